// The CSV reader: quoting, the separator of the first line, encodings, and files that are not
// CSV at all, which must be refused after reading a bounded amount.
#include "store/CsvReader.h"

#include <QBuffer>
#include <gtest/gtest.h>

using store::CsvReader;

namespace {

struct Record {
    int line = 0;
    QStringList fields;
    bool operator==(const Record&) const = default;
};

// Lets gtest print a Record in failure messages as "line: [a|b|c]". gtest finds it by
// argument-dependent lookup because it sits in the same namespace as Record.
void PrintTo(const Record& record, std::ostream* os) {
    *os << record.line << ": [" << record.fields.join(QLatin1Char('|')).toStdString() << ']';
}

// next() returns false both at the end of the input and after an error, so this loop stops in
// either case. Callers tell the two apart through error(). The one QStringList is refilled on each
// call and copied into each Record.
std::vector<Record> readAll(CsvReader& reader) {
    std::vector<Record> records;
    QStringList fields;
    while (reader.next(fields))
        records.push_back({reader.line(), fields});
    return records;
}

// An input without end: `head` once, then `fill` over and over, counting the bytes handed out.
class EndlessDevice : public QIODevice {
public:
    // Opens itself in the constructor so the reader gets a device that is ready. Unbuffered keeps
    // QIODevice from reading ahead into its own buffer, so served() counts what the reader asked
    // for.
    EndlessDevice(QByteArray head, QByteArray fill) : head_(std::move(head)), fill_(std::move(fill)) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    // A sequential device has no size and cannot seek, so the reader cannot learn the length in
    // advance and has to stop on its own.
    bool isSequential() const override { return true; }
    qint64 served() const { return served_; }

protected:
    // Fills every request in full and never returns 0, so the input never ends. Example: with head
    // "a;b\n" (4 bytes) and fill "x", byte 4 and every byte after it is 'x'. The modulo needs a
    // non-empty fill, and every case here gives one.
    qint64 readData(char* data, qint64 max) override {
        for (qint64 i = 0; i < max; ++i, ++served_)
            data[i] =
                served_ < head_.size() ? head_[served_] : fill_[(served_ - head_.size()) % fill_.size()];
        return max;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray head_, fill_;
    qint64 served_ = 0;
};

// The separator is the one the first line uses more. In "a,b;c,d" there are two commas and one
// semicolon, so ',' wins. "b;c" and the later "2;x" then stay single fields.
TEST(CsvReader, FollowsQuotingAndChoosesTheSeparatorFromTheFirstLine) {
    const struct {
        const char* name;
        QByteArray input;
        char separator;
        std::vector<Record> records;
    } cases[] = {
        {"a doubled quote is one quote",
         "UF;Cidade\nPA;\"Pau D\"\"Arco\"\n\"\"\"\";\"\"\n",
         ';',
         {{1, {"UF", "Cidade"}}, {2, {"PA", "Pau D\"Arco"}}, {3, {"\"", ""}}}},
        {"a quoted field holds the separator",
         "codigo,nome,uf\n1,\"Embu, SP\",35\n2;x,\"a;b\",\"\"\n",
         ',',
         {{1, {"codigo", "nome", "uf"}}, {2, {"1", "Embu, SP", "35"}}, {3, {"2;x", "a;b", ""}}}},
        {"a quoted field spans lines, and the lines after it keep their numbers",
         "a;b\r\n\"linha 1\r\nlinha 2\";c\r\n\r\nd;e\r\n",
         ';',
         {{1, {"a", "b"}}, {2, {"linha 1\r\nlinha 2", "c"}}, {5, {"d", "e"}}}},
        {"empty fields, blank lines, a BOM and no line break at the end",
         "\xEF\xBB\xBF\n\na,b,c\n,\"\",\n\nx,y,z",
         ',',
         {{3, {"a", "b", "c"}}, {4, {"", "", ""}}, {6, {"x", "y", "z"}}}},
        {"spaces around quotes are dropped, a quote inside a plain field is kept",
         "a;b;c\n  \"Santos\"  ;Pau D\"Arco; x \n",
         ';',
         {{1, {"a", "b", "c"}}, {2, {"Santos", "Pau D\"Arco", " x "}}}},
        {"the separator the first line uses more",
         "a,b;c,d\n\"x;y\",z,w\n",
         ',',
         {{1, {"a", "b;c", "d"}}, {2, {"x;y", "z", "w"}}}},
        {"UTF-8, then Windows-1252 from the first record that is not UTF-8",
         "UF;Cidade\nSP;S\xC3\xA3o Paulo\nPE;Itamarac\xE1\nSP;S\xE3o Jos\xE9\n",
         ';',
         {{1, {"UF", "Cidade"}},
          {2, {"SP", QStringLiteral("São Paulo")}},
          {3, {"PE", QStringLiteral("Itamaracá")}},
          {4, {"SP", QStringLiteral("São José")}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QBuffer buffer;
        buffer.setData(c.input);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        CsvReader reader(buffer);
        EXPECT_EQ(readAll(reader), c.records);
        // On failure, errorText() is streamed so the reason shows next to the failed check.
        EXPECT_EQ(reader.error(), CsvReader::Error::None) << reader.errorText().toStdString();
        EXPECT_EQ(reader.separator(), QLatin1Char(c.separator));
        // bytesRead() must equal the whole input, BOM and any unterminated last line included, so
        // nothing is left unread after the last record.
        EXPECT_EQ(reader.bytesRead(), c.input.size());
    }
}

// Each input is endless: head once, then fill repeated. The reader must stop on its own, report an
// error with its line and keep the records it returned before the error.
TEST(CsvReader, RefusesWhatIsNotCsvAfterReadingLittle) {
    const struct {
        const char* name;
        QByteArray head, fill;
        CsvReader::Error error;
        int line;
        int recordsBefore; // records read before the error
    } cases[] = {
        {"NUL bytes", "", QByteArray(1, '\0'), CsvReader::Error::NotText, 1, 0},
        {"a first line without end", "", "x", CsvReader::Error::TooLong, 1, 0},
        {"lines without a separator", "", "texto qualquer\n", CsvReader::Error::NoSeparator, 1, 0},
        {"a line without end after good ones", "a;b\n1;2\n", "x", CsvReader::Error::TooLong, 3, 2},
        {"a quote never closed", "a;b\n1;\"2\n", "texto;texto\n", CsvReader::Error::OpenQuote, 2, 1},
        {"NUL bytes after good lines", "a;b\r\n1;2\r\n3;", QByteArray(1, '\0'), CsvReader::Error::NotText, 3,
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EndlessDevice device(c.head, c.fill);
        // The reader gets a limit of 4096. The served() check further down allows up to 64 KiB, so
        // the test bounds how far the reader reads without fixing an exact number.
        CsvReader reader(device, 4096);
        EXPECT_EQ(int(readAll(reader).size()), c.recordsBefore);
        EXPECT_EQ(reader.error(), c.error);
        EXPECT_EQ(reader.errorLine(), c.line);
        EXPECT_TRUE(reader.errorText().startsWith(QStringLiteral("Linha %1: ").arg(c.line)))
            << reader.errorText().toStdString();
        EXPECT_LE(device.served(), 64 * 1024) << "read on past the cap";
        QStringList fields;
        // An error is final: any later call to next() keeps returning false.
        EXPECT_FALSE(reader.next(fields)) << "an error ends the reading";
    }

    // The input ends inside quotes.
    QBuffer buffer;
    buffer.setData("a;b\n1;\"2\n3;4\n");
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    CsvReader reader(buffer);
    EXPECT_EQ(readAll(reader).size(), 1u);
    EXPECT_EQ(reader.error(), CsvReader::Error::OpenQuote);
    EXPECT_EQ(reader.errorText(), QStringLiteral("Linha 2: aspas abertas e não fechadas."));
}

} // namespace
