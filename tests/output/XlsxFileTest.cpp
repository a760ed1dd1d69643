// The .xlsx writer: what it writes is read back by an independent reader (openpyxl) with the
// same cells, and a write that fails says why and leaves the target as it was.
#include "output/XlsxFile.h"

#include "support/XlsxReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using output::XlsxFile;

namespace {

// Gives the file's bytes, or an empty array when it cannot be opened, so a missing file never
// equals the expected old contents.
QByteArray contents(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(XlsxFile, CellsWidthsAndFrozenHeadingReadBack) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("dados.xlsx"));
    {
        // Kept in its own block so the writer is gone before the folder listing checks that only
        // the target remains.
        XlsxFile x(file);
        ASSERT_TRUE(x.addSheet(QStringLiteral("Produtos: A/B"))); // characters a sheet name cannot hold
        x.setColumnWidth(0, 8);
        x.setColumnWidth(1, 30);
        x.freezeRows(1);
        // The last argument true makes the cell bold, as the bold flags read back show.
        x.text(0, 0, QStringLiteral("Código"), true);
        x.text(0, 1, QStringLiteral("Descrição"), true);
        x.text(0, 2, QStringLiteral("Preço"), true);
        x.text(1, 0, QStringLiteral("0001"));
        // The control character is read back as a space.
        x.text(1, 1, QStringLiteral("AÇÚCAR\x01MASCAVO"));
        // The decimals argument sets the number format: 2 gives #,##0.00, 0 gives #,##0 and 4
        // gives #,##0.0000. A trailing true makes the cell bold, as with text.
        x.number(1, 2, 1234.5, 2);
        x.number(2, 2, -3, 0, true);
        x.number(2, 3, 0.0459, 4);
        x.text(2, 0, QString(40000, QLatin1Char('x'))); // longer than a cell holds: cut
        ASSERT_TRUE(x.addSheet(QStringLiteral("Outra")));
        x.text(0, 0, QStringLiteral("B"));
        // close reports failure by returning false, and error() holds the reason, so the message
        // is streamed for a failing run.
        ASSERT_TRUE(x.close()) << x.error().toStdString();
    }
    // An .xlsx is a zip archive, and zip data begins with PK.
    EXPECT_TRUE(contents(file).startsWith("PK"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("dados.xlsx")})
        << "no temporary file is left";

    const testing_support::XlsxRead read = testing_support::readXlsx(file);
    ASSERT_TRUE(read.error.isEmpty()) << read.error.toStdString();
    ASSERT_EQ(read.sheets.size(), 2);
    const QJsonObject sheet = read.sheets[0].toObject();
    // Both the colon and the slash come back as hyphens.
    EXPECT_EQ(sheet[QStringLiteral("name")].toString(), QStringLiteral("Produtos- A-B"));
    // Freezing one row puts the top-left of the unfrozen pane at A2.
    EXPECT_EQ(sheet[QStringLiteral("freeze")].toString(), QStringLiteral("A2"));
    const QJsonObject widths = sheet[QStringLiteral("widths")].toObject();
    // Widths are compared with a tolerance of one unit, not exactly.
    EXPECT_NEAR(widths[QStringLiteral("A")].toDouble(), 8, 1);
    EXPECT_NEAR(widths[QStringLiteral("B")].toDouble(), 30, 1);

    const QJsonArray rows = sheet[QStringLiteral("rows")].toArray();
    ASSERT_EQ(rows.size(), 3);
    const auto cell = [&](int r, int c) { return rows[r].toArray()[c].toObject(); };
    const struct {
        int row, column;
        QJsonValue value;
        bool number, bold;
        const char* format;
    } cases[] = {
        {0, 0, QStringLiteral("Código"), false, true, "General"},
        {0, 2, QStringLiteral("Preço"), false, true, "General"},
        {1, 0, QStringLiteral("0001"), false, false, "General"},
        {1, 1, QStringLiteral("AÇÚCAR MASCAVO"), false, false, "General"},
        {1, 2, 1234.5, true, false, "#,##0.00"},
        {2, 2, -3, true, true, "#,##0"},
        {2, 3, 0.0459, true, false, "#,##0.0000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.column);
        const QJsonObject got = cell(c.row, c.column);
        EXPECT_EQ(got[QStringLiteral("v")], c.value);
        EXPECT_EQ(got[QStringLiteral("num")].toBool(), c.number);
        EXPECT_EQ(got[QStringLiteral("bold")].toBool(), c.bold);
        EXPECT_EQ(got[QStringLiteral("fmt")].toString(), QLatin1String(c.format));
    }
    // 32767 characters is where the 40000-character text was cut.
    EXPECT_EQ(cell(2, 0)[QStringLiteral("v")].toString().size(), 32767);
    // Row 0 has only its three written cells, and the unwritten cell at row 2, column 1 reads back
    // as null.
    EXPECT_TRUE(rows[0].toArray().size() == 3 && rows[2].toArray()[1].isNull());
    EXPECT_EQ(read.sheets[1]
                  .toObject()[QStringLiteral("rows")]
                  .toArray()[0]
                  .toArray()[0]
                  .toObject()[QStringLiteral("v")]
                  .toString(),
              QStringLiteral("B"));
}

TEST(XlsxFile, AFailedWriteSaysWhyAndLeavesTheTargetAsItWas) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("antigo.xlsx"));
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("conteúdo antigo");
    }
    // Each case writes something that makes close fail. The error must start with the shared
    // prefix naming the file in native separators and must contain the case's reason.
    const struct {
        const char* name;
        std::function<void(XlsxFile&)> write;
        const char* says;
    } cases[] = {
        {"a row above one already left",
         [](XlsxFile& x) {
             x.addSheet(QStringLiteral("A"));
             x.text(5, 0, QStringLiteral("seis"));
             // Rows must arrive top to bottom. The message counts rows from one, so indexes 5 and
             // 1 are reported as rows 6 and 2.
             x.text(1, 0, QStringLiteral("dois"));
         },
         "a linha 2 veio depois da linha 6; as linhas são gravadas de cima para baixo"},
        {"past the last row",
         [](XlsxFile& x) {
             x.addSheet(QStringLiteral("A"));
             // maxRows is one past the last valid row index, so this row overflows the sheet.
             x.number(XlsxFile::maxRows, 0, 1, 0);
         },
         "a planilha passa do limite de 1.048.576 linhas"},
        {"past the last column",
         [](XlsxFile& x) {
             x.addSheet(QStringLiteral("A"));
             x.text(0, XlsxFile::maxColumns, QStringLiteral("x"));
         },
         "a planilha passa do limite de 16.384 colunas"},
        {"a sheet name used twice",
         [](XlsxFile& x) {
             x.addSheet(QStringLiteral("A"));
             // Names are compared without regard to case, so a repeats A, and the message quotes
             // the second name.
             x.addSheet(QStringLiteral("a"));
         },
         "nome de planilha inválido ou repetido (a)"},
        {"no sheet", [](XlsxFile& x) { x.text(0, 0, QStringLiteral("x")); }, "nenhuma planilha foi criada"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        XlsxFile x(file);
        c.write(x);
        EXPECT_FALSE(x.close());
        EXPECT_TRUE(x.error().startsWith(QStringLiteral("Não foi possível gravar o arquivo ") +
                                         QDir::toNativeSeparators(file)))
            << x.error().toStdString();
        EXPECT_TRUE(x.error().contains(QString::fromUtf8(c.says))) << x.error().toStdString();
        // Every failed case leaves the old bytes in place.
        EXPECT_EQ(contents(file), QByteArray("conteúdo antigo"));
    }
    // A folder that does not exist: said at once, and nothing written anywhere.
    XlsxFile missing(dir.filePath(QStringLiteral("nao-existe/novo.xlsx")));
    // A missing folder already shows in ok() right after construction, before anything is written.
    EXPECT_FALSE(missing.ok());
    missing.text(0, 0, QStringLiteral("x"));
    EXPECT_FALSE(missing.close());
    EXPECT_TRUE(missing.error().contains(QStringLiteral("nao-existe"))) << missing.error().toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("antigo.xlsx")});

    // Never closed: the target stays and the temporary file goes.
    {
        // The writer is destroyed without close. Its work must vanish and the old file must stay.
        XlsxFile abandoned(file);
        abandoned.addSheet(QStringLiteral("A"));
        abandoned.text(0, 0, QStringLiteral("novo"));
    }
    EXPECT_EQ(contents(file), QByteArray("conteúdo antigo"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("antigo.xlsx")});
}
