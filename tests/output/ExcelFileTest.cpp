/*
 * Fixes the exact bytes ExcelFile writes for an .xls sheet. Every file is the start record, the
 * format count and 24 format records, then the records of the calls in between, then an end
 * record, so each case compares the whole file as hex. Calls return 0 on success or an error code,
 * and a failing call writes nothing. CreateFile must come first; CloseFile, the destructor or a
 * later CreateFile ends the file. The last test has xlrd, run in a separate python3, read such a
 * file and compares the cells it finds.
 */
#include "output/ExcelFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "support/PythonWith.h"

#include <gtest/gtest.h>

#include <functional>

using output::ExcelFile;
using Kind = ExcelFile::ValueKind;
using Align = ExcelFile::Alignment;

namespace {

// fromHex skips characters that are not hex digits, so the blanks in the literals only group the
// bytes.
QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

QByteArray readAll(const QString& path) {
    QFile f(path);
    // A file that cannot be opened reads as empty, so a missing file fails the comparisons instead
    // of crashing.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What every file starts with: the start record, the format count and the 24 formats.
QByteArray fileStart() {
    QByteArray out = hex("09 00 04 00 02 00 10 00") + hex("1F 00 02 00 17 00");
    const char* formats[] = {
        "General", "0", "0.00", "#,##0", "#,##0.00",
        R"(#,##0\ "$";\-#,##0\ "$")",
        R"(#,##0\ "$";[Red]\-#,##0\ "$")",
        R"(#,##0.00\ "$";\-#,##0.00\ "$")",
        R"(#,##0.00\ "$";[Red]\-#,##0.00\ "$")",
        "0%", "0.00%", "0.00E+00", "dd/mm/yy", R"(dd/\ mmm\ yy)", R"(dd/\ mmm)", R"(mmm\ yy)",
        R"(h:mm\ AM/PM)", R"(h:mm:ss\ AM/PM)", "hh:mm", "hh:mm:ss", R"(dd/mm/yy\ hh:mm)", "##0.0E+0",
        "mm:ss", "@",
    };
    for (const char* f : formats) {
        const QByteArray text(f);
        // Each format record is the "1E 00" id, a byte of text length + 1, a zero byte, a byte of
        // the text length and the text. A single length byte holds only texts below 255 bytes,
        // which all 24 are.
        out += hex("1E 00") + char(text.size() + 1) + '\0' + char(text.size()) + text;
    }
    return out;
}

const QByteArray kEnd = hex("0A 00 00 00");

// Each test gets a new temporary folder, removed with the fixture, and a writer that has no file
// open.
class ExcelFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("planilha.xls"));
    ExcelFile xls;
};

TEST_F(ExcelFileTest, AFileWithNoCellsIsTheStartTheFormatsAndTheEnd) {
    ASSERT_EQ(xls.CreateFile(path), 0);
    ASSERT_EQ(xls.CloseFile(), 0);
    const QByteArray bytes = readAll(path);
    EXPECT_EQ(bytes.toHex(' '), (fileStart() + kEnd).toHex(' '));
    // 8 + 6 + 24 records x 5 bytes of overhead + 256 + 4 = 394 bytes.
    EXPECT_EQ(bytes.size(), 8 + 6 + 24 * 5 + 256 + 4); // 256 bytes of format text
    // A second CloseFile returns 0 and neither writes another end record nor truncates the file.
    EXPECT_EQ(xls.CloseFile(), 0) << "closing again does nothing";
    EXPECT_EQ(readAll(path), bytes);
}

// Every case recreates the same path, so each comparison sees only that case's records. Calls are
// combined with "|", which is 0 only when every call returned 0.
TEST_F(ExcelFileTest, EachCallWritesItsRecord) {
    const struct {
        const char* what;
        std::function<int(ExcelFile&)> call;
        const char* record; // between the formats and the end
    } cases[] = {
        {"heading Total of the stock export",
         [](ExcelFile& x) {
             // Font choice 192 and column 8 on row 1; rows and columns are counted from 1 here.
             return x.WriteValue(Kind::Text, 192, Align::Right, 0, 1, 8, QStringLiteral("Total"));
         },
         "04 00 0D 00 00 00 07 00 00 C0 03 05 54 6F 74 61 6C"},
        {"width of column 3 alone", [](ExcelFile& x) { return x.SetColumnWidth(3, 3, 50); },
         "24 00 04 00 02 02 00 32"},
        {"page breaks sorted, counted from 0",
         [](ExcelFile& x) {
             // The breaks are given out of order on purpose; all three end up in one record, in
             // ascending order.
             return x.InsertHorizPageBreak(30) | x.InsertHorizPageBreak(10) | x.InsertHorizPageBreak(20);
         },
         "1B 00 08 00 03 00 09 00 13 00 1D 00"},
        {"repeated page breaks are kept",
         [](ExcelFile& x) { return x.InsertHorizPageBreak(5) | x.InsertHorizPageBreak(5); },
         "1B 00 06 00 02 00 04 00 04 00"},
        {"accented text in Windows-1252, the last row and column",
         [](ExcelFile& x) {
             // Row 65536 and column 256 are the last ones accepted, and format 23 the last format.
             return x.WriteValue(Kind::Text, 0, Align::Left, ExcelFile::Locked, 65536, 256,
                                 QStringLiteral("Pão €"), 23);
         },
         "04 00 0D 00 FF FF FF 00 40 17 01 05 50 E3 6F 20 80"},
        {"integer with font 64, centred, format 1",
         [](ExcelFile& x) { return x.WriteValue(Kind::Integer, 64, Align::Centre, 0, 2, 3, 513, 1); },
         "02 00 09 00 01 00 02 00 00 41 02 01 02"},
        {"integer without a place in the short record goes as a number",
         [](ExcelFile& x) { return x.WriteValue(Kind::Integer, 0, Align::Right, 0, 1, 1, -2); },
         "03 00 0F 00 00 00 00 00 00 00 03 00 00 00 00 00 00 00 C0"},
        {"number, font 128, hidden and locked, format 4",
         [](ExcelFile& x) {
             return x.WriteValue(Kind::Number, 128, Align::Right, ExcelFile::Hidden | ExcelFile::Locked, 300, 2,
                                 1.5, 4);
         },
         "03 00 0F 00 2B 01 01 00 C0 84 03 00 00 00 00 00 00 F8 3F"},
        {"font", [](ExcelFile& x) { return x.SetFont(QStringLiteral("Arial"), 10, 1); },
         "31 00 0A 00 C8 00 01 00 05 41 72 69 61 6C"},
        {"header and footer",
         [](ExcelFile& x) { return x.SetHeader(QStringLiteral("&C")) | x.SetFooter(QString()); },
         "14 00 03 00 02 26 43 15 00 01 00 00"},
        {"grid lines and protection",
         [](ExcelFile& x) {
             return x.PrintGridLines(false) | x.PrintGridLines(true) | x.ProtectSpreadsheet(true);
         },
         "2B 00 02 00 00 00 2B 00 02 00 01 00 12 00 02 00 01 00"},
        {"the four margins",
         [](ExcelFile& x) {
             return x.SetMargin(ExcelFile::Margin::Left, 0.5) | x.SetMargin(ExcelFile::Margin::Right, 0.5) |
                    x.SetMargin(ExcelFile::Margin::Top, 1) | x.SetMargin(ExcelFile::Margin::Bottom, 2);
         },
         "26 00 08 00 00 00 00 00 00 00 E0 3F 27 00 08 00 00 00 00 00 00 00 E0 3F"
         "28 00 08 00 00 00 00 00 00 00 F0 3F 29 00 08 00 00 00 00 00 00 00 00 40"},
        {"row heights",
         [](ExcelFile& x) { return x.SetDefaultRowHeight(12.75) | x.SetRowHeight(3, 15); },
         "25 00 02 00 FF 00 08 00 10 00 02 00 00 00 00 01 2C 01 00 00 00 00 00 00 00 00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(xls.CreateFile(path), 0);
        EXPECT_EQ(c.call(xls), 0);
        ASSERT_EQ(xls.CloseFile(), 0);
        EXPECT_EQ(readAll(path).toHex(' '), (fileStart() + hex(c.record) + kEnd).toHex(' '));
    }
    // MKI writes 16 bits little-endian, so -2 becomes FE FF and 0x1234 becomes 34 12.
    EXPECT_EQ(ExcelFile::MKI(-2), hex("FE FF"));
    EXPECT_EQ(ExcelFile::MKI(0x1234), hex("34 12"));
}

// A call that cannot be written fails and leaves the file as it was; the rows and columns
// the format holds are all usable, and the file is still whole afterwards.
TEST_F(ExcelFileTest, ACallThatDoesNotFitFailsWithoutWriting) {
    EXPECT_EQ(xls.WriteValue(Kind::Text, 0, Align::Left, 0, 1, 1, QStringLiteral("x")), ExcelFile::NotOpen);
    EXPECT_EQ(xls.InsertHorizPageBreak(2), ExcelFile::NotOpen);
    // With no file open, RowCount is 0 and every call returns NotOpen.
    EXPECT_EQ(xls.RowCount(), 0);

    ASSERT_EQ(xls.CreateFile(path), 0);
    // In Windows-1252 each "ç" takes one byte, so 255 of them reach the byte limit exactly and one
    // more letter passes it.
    const QString longest(255, QChar(0xE7)); // ç, one byte each
    const struct {
        const char* what;
        std::function<int(ExcelFile&)> call;
        int error;
    } cases[] = {
        {"text of 256 bytes",
         [&](ExcelFile& x) { return x.WriteValue(Kind::Text, 192, Align::Left, 0, 2, 1, longest + 'a'); },
         ExcelFile::TextTooLong},
        {"row past the last",
         [](ExcelFile& x) { return x.WriteValue(Kind::Number, 192, Align::Right, 0, 65537, 1, 1.0); },
         ExcelFile::OutOfRange},
        {"row 0", [](ExcelFile& x) { return x.WriteValue(Kind::Integer, 0, Align::Right, 0, 0, 1, 1); },
         ExcelFile::OutOfRange},
        {"column past the last",
         [](ExcelFile& x) { return x.WriteValue(Kind::Integer, 0, Align::Right, 0, 1, 257, 1); },
         ExcelFile::OutOfRange},
        {"format past the last",
         [](ExcelFile& x) { return x.WriteValue(Kind::Integer, 0, Align::Right, 0, 1, 1, 1, 24); },
         ExcelFile::OutOfRange},
        {"font choice not a multiple of 64",
         [](ExcelFile& x) { return x.WriteValue(Kind::Integer, 100, Align::Right, 0, 1, 1, 1); },
         ExcelFile::OutOfRange},
        {"not a number", [](ExcelFile& x) { return x.WriteValue(Kind::Number, 0, Align::Right, 0, 1, 1, "abc"); },
         ExcelFile::OutOfRange},
        {"header of 256 bytes", [&](ExcelFile& x) { return x.SetHeader(longest + 'a'); },
         ExcelFile::TextTooLong},
        {"column width of 256", [](ExcelFile& x) { return x.SetColumnWidth(1, 1, 256); }, ExcelFile::OutOfRange},
        {"page break past the last row", [](ExcelFile& x) { return x.InsertHorizPageBreak(65537); },
         ExcelFile::OutOfRange},
        {"file password", [](ExcelFile& x) { return x.SetFilePassword(QStringLiteral("segredo")); },
         ExcelFile::NotSupported},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case fails with its own code; none of them may write a record or count a row.
        EXPECT_EQ(c.call(xls), c.error);
    }
    EXPECT_EQ(xls.RowCount(), 0);

    // The 255-byte text passes, and RowCount becomes the row written.
    EXPECT_EQ(xls.WriteValue(Kind::Text, 192, Align::Left, 0, 1, 1, longest), 0);
    EXPECT_EQ(xls.RowCount(), 1);
    EXPECT_EQ(xls.WriteValue(Kind::Number, 192, Align::Right, 0, 65536, 256, 2.0), 0);
    // Writing row 65536 raises RowCount to 65536 without writing the rows between.
    EXPECT_EQ(xls.RowCount(), 65536);
    ASSERT_EQ(xls.CloseFile(), 0);
    // Only the two successful records are in the file, which shows that the eleven failing calls
    // above wrote nothing.
    EXPECT_EQ(readAll(path).toHex(' '),
              (fileStart() + hex("04 00 07 01 00 00 00 00 00 C0 01 FF") + QByteArray(255, char(0xE7)) +
               hex("03 00 0F 00 FF FF FF 00 00 C0 03 00 00 00 00 00 00 00 40") + kEnd)
                  .toHex(' '));
}

TEST_F(ExcelFileTest, CreatingReplacesTheFileAndReportsWhatFails) {
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // 5000 bytes is longer than anything written below, so the exact comparison at the end
        // proves that CreateFile truncated the old content.
        old.write(QByteArray(5000, 'x'));
    }
    ASSERT_EQ(xls.CreateFile(path), 0);
    EXPECT_EQ(xls.WriteValue(Kind::Integer, 0, Align::Right, 0, 5, 1, 1), 0);
    EXPECT_EQ(xls.RowCount(), 5);

    // A second file in the same object ends the first as a whole file and starts afresh.
    const QString second = dir.filePath(QStringLiteral("outra.xls"));
    // Opening the second file writes the end record to the first and resets RowCount to 0.
    ASSERT_EQ(xls.CreateFile(second), 0);
    EXPECT_EQ(xls.RowCount(), 0);
    EXPECT_EQ(readAll(path), fileStart() + hex("02 00 09 00 04 00 00 00 00 00 03 01 00") + kEnd);
    xls.CloseFile();

    // The folder does not exist, so creation fails with a nonzero code and leaves the writer
    // closed, and later writes return NotOpen.
    const int rc = xls.CreateFile(dir.filePath(QStringLiteral("no-such-folder/planilha.xls")));
    EXPECT_NE(rc, 0);
    EXPECT_FALSE(xls.IsOpen());
    EXPECT_EQ(xls.WriteValue(Kind::Integer, 0, Align::Right, 0, 1, 1, 1), ExcelFile::NotOpen);
}

TEST_F(ExcelFileTest, TheObjectClosesItsFileWhenItGoes) {
    {
        // No CloseFile is called: the destructor must write the end record.
        ExcelFile scoped;
        ASSERT_EQ(scoped.CreateFile(path), 0);
        ASSERT_EQ(scoped.InsertHorizPageBreak(3), 0);
    }
    EXPECT_EQ(readAll(path), fileStart() + hex("1B 00 04 00 01 00 02 00") + kEnd);
}

// The python3 that has xlrd: Debian's package installs it for the system's python3, which
// may not be the first python3 on the path.
QString pythonWithXlrd() {
    // Returns an empty string when no python3 with xlrd is found, which the test below turns into
    // a failed assertion.
    return testing_support::python3With(QStringLiteral("xlrd"));
}

// Reads the sheet with xlrd and prints its cells as JSON: [row, column, type, value, format
// text, font index, alignment]. The file has no code page record, as its writer intends the
// workstation's code page: Windows-1252.
constexpr const char* kReader = R"PY(
import json, sys, xlrd
data = open(sys.argv[1], 'rb').read()
book = xlrd.open_workbook(file_contents=data, encoding_override='cp1252',
                          formatting_info=True, logfile=sys.stderr)
sheet = book.sheet_by_index(0)
cells = []
for r in range(sheet.nrows):
    for c in range(sheet.ncols):
        cell = sheet.cell(r, c)
        if cell.ctype == xlrd.XL_CELL_EMPTY:
            continue
        xf = book.xf_list[cell.xf_index]
        cells.append([r, c, 'text' if cell.ctype == xlrd.XL_CELL_TEXT else 'number', cell.value,
                      book.format_map[xf.format_key].format_str, xf.font_index, xf.alignment.hor_align])
print(json.dumps(cells))
)PY";

// The writer counts rows and columns from 1 and xlrd from 0, so row 1 column 1 is [0, 0]. In the
// expected cells, font choices 0, 64, 128 and 192 come back as font indexes 0 to 3, and Left,
// Centre and Right as alignments 1, 2 and 3. Formats 4, 8 and 12 come back as their format texts,
// and a value without a format as "General".
TEST_F(ExcelFileTest, AnIndependentReaderReadsTheSameCells) {
    const QString python = pythonWithXlrd();
    ASSERT_FALSE(python.isEmpty())
        << "python3 with xlrd not found: install the package python3-xlrd "
           "(scripts/install-deps.sh --testes installs it)";

    ASSERT_EQ(xls.CreateFile(path), 0);
    ASSERT_EQ(xls.PrintGridLines(false), 0);
    const QStringList headings = {QStringLiteral("Código"), QStringLiteral("Descrição"),
                                  QStringLiteral("Preço de venda"), QStringLiteral("Emissão")};
    for (int c = 0; c < headings.size(); ++c) {
        ASSERT_EQ(xls.SetColumnWidth(c + 1, c + 1, 15), 0);
        ASSERT_EQ(xls.WriteValue(Kind::Text, 192, Align::Left, 0, 1, c + 1, headings[c]), 0);
    }
    ASSERT_EQ(xls.WriteValue(Kind::Integer, 192, Align::Right, 0, 2, 1, 65535), 0);
    ASSERT_EQ(xls.WriteValue(Kind::Text, 0, Align::Left, 0, 2, 2, QStringLiteral("Pão de queijo – 1€ ÀÉÎÕÜ")), 0);
    ASSERT_EQ(xls.WriteValue(Kind::Number, 64, Align::Right, 0, 2, 3, 1234.56, 4), 0);
    ASSERT_EQ(xls.WriteValue(Kind::Number, 128, Align::Centre, 0, 2, 4, 46004.0, 12), 0);
    ASSERT_EQ(xls.WriteValue(Kind::Integer, 192, Align::Right, 0, 3, 1, -40000), 0);
    ASSERT_EQ(xls.WriteValue(Kind::Number, 192, Align::Right, 0, 3, 3, -0.1, 8), 0);
    ASSERT_EQ(xls.InsertHorizPageBreak(3), 0);
    ASSERT_EQ(xls.CloseFile(), 0);

    QProcess p;
    p.start(python, {QStringLiteral("-c"), QString::fromUtf8(kReader), path});
    // The reader gets up to 60 seconds; a hung python3 fails the test instead of blocking it.
    ASSERT_TRUE(p.waitForFinished(60000));
    const QByteArray out = p.readAllStandardOutput();
    // xlrd's log goes to stderr, which is shown when the reader exits with an error.
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QJsonArray cells = QJsonDocument::fromJson(out).array();

    const QString json = QStringLiteral(R"([
        [0, 0, "text", "Código", "General", 3, 1],
        [0, 1, "text", "Descrição", "General", 3, 1],
        [0, 2, "text", "Preço de venda", "General", 3, 1],
        [0, 3, "text", "Emissão", "General", 3, 1],
        [1, 0, "number", 65535, "General", 3, 3],
        [1, 1, "text", "Pão de queijo – 1€ ÀÉÎÕÜ", "General", 0, 1],
        [1, 2, "number", 1234.56, "#,##0.00", 1, 3],
        [1, 3, "number", 46004, "dd/mm/yy", 2, 2],
        [2, 0, "number", -40000, "General", 3, 3],
        [2, 2, "number", -0.1, "#,##0.00\\ \"$\";[Red]\\-#,##0.00\\ \"$\"", 3, 3]
    ])");
    const QJsonArray expected = QJsonDocument::fromJson(json.toUtf8()).array();
    // A mistake in the expected literal would parse to an empty array; this stops an empty reading
    // from then passing the size check.
    ASSERT_FALSE(expected.isEmpty());
    const auto text = [](const QJsonValue& cell) {
        return QString::fromUtf8(QJsonDocument(cell.toArray()).toJson(QJsonDocument::Compact));
    };
    ASSERT_EQ(cells.size(), expected.size()) << out.toStdString();
    // Both sides are turned into compact JSON text, so value, type and order inside each cell must
    // all match.
    for (qsizetype i = 0; i < cells.size(); ++i) EXPECT_EQ(text(cells[i]), text(expected[i]));
}

} // namespace
