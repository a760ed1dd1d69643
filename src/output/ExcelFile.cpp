/*
 * Builds each record's data in a QByteArray with the little-endian helpers below, then hands it to
 * writeRecord, which puts the opcode and length in front and queues the record in buffer_. flush
 * moves that queue to the file once it reaches about 64 KiB, and again at CloseFile. Each public
 * call checks its arguments before building anything, so a refused call queues no record.
 * CreateFile must come first: it resets the state and writes the start record and the format
 * table, and writeRecord accepts records only while file_ is open. Page breaks are only collected
 * in pageBreaks_ and are written, sorted, just before the end record.
 */
#include "output/ExcelFile.h"

#include "store/Cp1252.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace output {

namespace {

// Record opcodes, each written as the first 16 bits of its record header.
constexpr std::uint16_t kBof = 0x0009;
constexpr std::uint16_t kEof = 0x000A;
constexpr std::uint16_t kInteger = 0x0002;
constexpr std::uint16_t kNumber = 0x0003;
constexpr std::uint16_t kLabel = 0x0004;
constexpr std::uint16_t kRow = 0x0008;
constexpr std::uint16_t kProtect = 0x0012;
constexpr std::uint16_t kHeader = 0x0014;
constexpr std::uint16_t kFooter = 0x0015;
constexpr std::uint16_t kPageBreaks = 0x001B;
constexpr std::uint16_t kFormat = 0x001E;
constexpr std::uint16_t kFormatCount = 0x001F;
constexpr std::uint16_t kColumnWidth = 0x0024;
constexpr std::uint16_t kDefaultRowHeight = 0x0025;
constexpr std::uint16_t kGridLines = 0x002B;
constexpr std::uint16_t kFont = 0x0031;

// The records are written to the file in blocks of about this size.
constexpr qsizetype kFlushAt = 1 << 16;

// Low byte first, whatever the host's byte order: 0x1234 appends 0x34, then 0x12.
void put16(QByteArray& out, std::uint16_t v) {
    const char b[2] = {char(v & 0xFF), char(v >> 8)};
    out.append(b, 2);
}

// Copies the double's bit pattern into an integer so qToLittleEndian can order its 8 bytes; the
// value's bits are written unchanged.
void putDouble(QByteArray& out, double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    char b[8];
    qToLittleEndian(bits, b);
    out.append(b, 8);
}

// The text as Windows-1252 bytes after their length byte; false when it takes more than 255.
bool putText(QByteArray& out, const QString& text) {
    // Counts the bytes after conversion, not the QString's characters, because the length byte
    // holds the encoded size.
    const QByteArray bytes = store::toCp1252(text);
    if (bytes.size() > 255) return false;
    out.append(char(bytes.size()));
    out.append(bytes);
    return true;
}

// Points to twentieths of a point, as the 16-bit records hold them; -1 when it does not fit.
int twentieths(double points) {
    // NaN, infinities and negatives are refused before the multiply. 12 points gives 240, and
    // 3,276.75 gives 65,535, the largest value that fits; 3,276.8 rounds to 65,536 and gives -1.
    if (!std::isfinite(points) || points < 0) return -1;
    const double t = std::round(points * 20);
    return t > 65535 ? -1 : int(t);
}

// Bounds are in the callers' 1-based numbering; the records subtract 1 before writing.
bool validRow(int row) { return row >= 1 && row <= ExcelFile::MaxRows; }
bool validColumn(int column) { return column >= 1 && column <= ExcelFile::MaxColumns; }

} // namespace

// A cell's format byte holds an index into this list, so the order must not change;
// WriteDefaultFormats writes the entries in this same order.
const QVector<QString>& ExcelFile::DefaultFormats() {
    // 5 to 8: the currency sign after the number, set off by an escaped blank.
    static const QVector<QString> formats = {
        QStringLiteral("General"),
        QStringLiteral("0"),
        QStringLiteral("0.00"),
        QStringLiteral("#,##0"),
        QStringLiteral("#,##0.00"),
        QStringLiteral(R"(#,##0\ "$";\-#,##0\ "$")"),
        QStringLiteral(R"(#,##0\ "$";[Red]\-#,##0\ "$")"),
        QStringLiteral(R"(#,##0.00\ "$";\-#,##0.00\ "$")"),
        QStringLiteral(R"(#,##0.00\ "$";[Red]\-#,##0.00\ "$")"),
        QStringLiteral("0%"),
        QStringLiteral("0.00%"),
        QStringLiteral("0.00E+00"),
        QStringLiteral("dd/mm/yy"),
        QStringLiteral(R"(dd/\ mmm\ yy)"),
        QStringLiteral(R"(dd/\ mmm)"),
        QStringLiteral(R"(mmm\ yy)"),
        QStringLiteral(R"(h:mm\ AM/PM)"),
        QStringLiteral(R"(h:mm:ss\ AM/PM)"),
        QStringLiteral("hh:mm"),
        QStringLiteral("hh:mm:ss"),
        QStringLiteral(R"(dd/mm/yy\ hh:mm)"),
        QStringLiteral("##0.0E+0"),
        QStringLiteral("mm:ss"),
        QStringLiteral("@"),
    };
    return formats;
}

ExcelFile::~ExcelFile() { CloseFile(); }

int ExcelFile::CreateFile(const QString& path) {
    if (file_.isOpen()) CloseFile();
    // The state is reset even when no file was open, so nothing left over from earlier calls
    // reaches the new file.
    buffer_.clear();
    pageBreaks_.clear();
    rowCount_ = 0;
    file_.setFileName(path);
    // An existing file is removed first. A failed remove or open returns its QFileDevice error,
    // and no file is left open.
    if (file_.exists() && !file_.remove()) return file_.error();
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate)) return file_.error();

    QByteArray bof;
    put16(bof, 0x0002); // version
    // The sheet type a worksheet's start record carries. The layout this file follows wrote
    // 0x000A here, which no reader takes for a worksheet (LibreOffice and xlrd refuse the
    // file); 0x0010 is the worksheet's.
    put16(bof, 0x0010); // type
    // A nonzero code from the start record returns before the formats are written.
    if (const int rc = writeRecord(kBof, bof)) return rc;
    return WriteDefaultFormats();
}

int ExcelFile::CloseFile() {
    if (!file_.isOpen()) return NoError;
    int rc = NoError;
    // Sorting happens here rather than on insert, so breaks may be added in any order.
    if (!pageBreaks_.isEmpty()) {
        std::sort(pageBreaks_.begin(), pageBreaks_.end());
        QByteArray data;
        put16(data, std::uint16_t(pageBreaks_.size()));
        // Each break is stored 0-based: a break before row 10 is written as 9.
        for (int row : pageBreaks_) data.append(MKI(std::int16_t(std::uint16_t(row - 1))));
        rc = writeRecord(kPageBreaks, data);
    }
    // Each step runs only if the one before it succeeded. The file is closed and the state cleared
    // whatever the outcome, so the object is ready for CreateFile again.
    if (!rc) rc = writeRecord(kEof, {});
    if (!rc) rc = flush();
    file_.close();
    // An error raised by the close itself is reported only when nothing earlier failed.
    if (!rc && file_.error() != QFileDevice::NoError) rc = file_.error();
    buffer_.clear();
    pageBreaks_.clear();
    return rc;
}

int ExcelFile::InsertHorizPageBreak(int row) {
    if (!file_.isOpen()) return NotOpen;
    // The count and every row share one record of at most 65,535 bytes.
    if (!validRow(row) || 2 + 2 * (pageBreaks_.size() + 1) > 0xFFFF) return OutOfRange;
    // With 32,766 breaks the record takes 65,534 bytes; a 32,767th break would need 65,536 and is
    // refused.
    pageBreaks_.append(row);
    return NoError;
}

int ExcelFile::WriteValue(ValueKind kind, int fontChoice, Alignment alignment, int hiddenLocked, int row,
                          int column, const QVariant& value, int format) {
    // Every check runs before any byte is built, so a refused cell queues nothing and leaves
    // rowCount_ unchanged.
    if (!file_.isOpen()) return NotOpen;
    if (!validRow(row) || !validColumn(column)) return OutOfRange;
    // Only 0, 64, 128 and 192 pass, so the font choice fills the top two bits of the format byte.
    if (fontChoice < 0 || fontChoice > 192 || fontChoice % 64 != 0) return OutOfRange;
    if (format < 0 || format >= DefaultFormats().size()) return OutOfRange;
    // Any bit other than Locked (0x40) and Hidden (0x80) is refused.
    if ((hiddenLocked & ~(Locked | Hidden)) != 0) return OutOfRange;
    const int align = int(alignment);
    if (align < 0 || align > 3) return OutOfRange;

    // Record layout: row and column as 0-based 16-bit values, then the three attribute bytes, then
    // the value.
    QByteArray data;
    put16(data, std::uint16_t(row - 1));
    put16(data, std::uint16_t(column - 1));
    data.append(char(hiddenLocked));
    // Format indexes stay below 64, so the sum never carries into the font bits: Font2 with format
    // 4 gives 132.
    data.append(char(format + fontChoice));
    data.append(char(align));

    std::uint16_t opcode = 0;
    bool ok = false;
    switch (kind) {
    case ValueKind::Integer: {
        const qlonglong v = value.toLongLong(&ok);
        if (!ok) return OutOfRange;
        // The short record holds only 0 to 65,535, so 70000 or -1 go into the 8-byte number record
        // as doubles.
        if (v >= 0 && v <= 0xFFFF) {
            opcode = kInteger;
            put16(data, std::uint16_t(v));
        } else {
            opcode = kNumber;
            putDouble(data, double(v));
        }
        break;
    }
    case ValueKind::Number: {
        const double v = value.toDouble(&ok);
        if (!ok || !std::isfinite(v)) return OutOfRange;
        opcode = kNumber;
        putDouble(data, v);
        break;
    }
    case ValueKind::Text:
        opcode = kLabel;
        // A text over 255 encoded bytes is refused with TextTooLong rather than cut short.
        if (!putText(data, value.toString())) return TextTooLong;
        break;
    // Any kind outside the three enumerators is refused.
    default:
        return OutOfRange;
    }
    if (const int rc = writeRecord(opcode, data)) return rc;
    // rowCount_ changes only after the record was queued, and it keeps the highest row, not a
    // count of calls.
    rowCount_ = std::max(rowCount_, row);
    return NoError;
}

int ExcelFile::SetColumnWidth(int firstColumn, int lastColumn, int width) {
    // Columns are written as single 0-based bytes, so column 256 becomes 255.
    if (!validColumn(firstColumn) || !validColumn(lastColumn) || firstColumn > lastColumn) return OutOfRange;
    if (width < 0 || width > 255) return OutOfRange;
    QByteArray data;
    data.append(char(firstColumn - 1));
    data.append(char(lastColumn - 1));
    // The record holds the width in 256ths of a character: 10 becomes 2,560, and 255 gives 65,280,
    // still within 16 bits.
    put16(data, std::uint16_t(width * 256));
    return writeRecord(kColumnWidth, data);
}

int ExcelFile::SetFont(const QString& name, double height, int attributes) {
    const int h = twentieths(height);
    if (h < 0 || attributes < 0 || attributes > 255) return OutOfRange;
    QByteArray data;
    // The height in twentieths, the attribute byte and a zero byte, then the name after its length
    // byte.
    put16(data, std::uint16_t(h));
    data.append(char(attributes));
    data.append('\0');
    if (!putText(data, name)) return TextTooLong;
    return writeRecord(kFont, data);
}

// These setters do not check for an open file themselves; writeRecord returns NotOpen when none is
// open.
int ExcelFile::SetHeader(const QString& text) {
    QByteArray data;
    if (!putText(data, text)) return TextTooLong;
    return writeRecord(kHeader, data);
}

int ExcelFile::SetFooter(const QString& text) {
    QByteArray data;
    if (!putText(data, text)) return TextTooLong;
    return writeRecord(kFooter, data);
}

// Ignores the password and writes nothing, whether or not a file is open.
int ExcelFile::SetFilePassword(const QString&) { return NotSupported; }

int ExcelFile::PrintGridLines(bool print) {
    QByteArray data;
    put16(data, print ? 1 : 0);
    return writeRecord(kGridLines, data);
}

int ExcelFile::ProtectSpreadsheet(bool protect) {
    QByteArray data;
    put16(data, protect ? 1 : 0);
    return writeRecord(kProtect, data);
}

int ExcelFile::SetMargin(Margin margin, double inches) {
    if (!std::isfinite(inches)) return OutOfRange;
    QByteArray data;
    putDouble(data, inches);
    // The Margin value itself is the opcode, so each margin is its own record; its data is the
    // 8-byte double.
    return writeRecord(std::uint16_t(margin), data);
}

int ExcelFile::SetDefaultRowHeight(double height) {
    const int h = twentieths(height);
    if (h < 0) return OutOfRange;
    QByteArray data;
    put16(data, std::uint16_t(h));
    return writeRecord(kDefaultRowHeight, data);
}

int ExcelFile::SetRowHeight(int row, double height) {
    const int h = twentieths(height);
    if (!validRow(row) || h < 0) return OutOfRange;
    QByteArray data;
    // The row is 0-based, and the height goes in as twentieths of a point.
    put16(data, std::uint16_t(row - 1));
    put16(data, 0);   // first column
    put16(data, 256); // last column
    put16(data, std::uint16_t(h));
    put16(data, 0);
    data.append('\0');
    put16(data, 0);
    data.append(3, '\0');
    return writeRecord(kRow, data);
}

int ExcelFile::WriteDefaultFormats() {
    const QVector<QString>& formats = DefaultFormats();
    QByteArray count;
    // With 24 formats this writes 23.
    put16(count, std::uint16_t(formats.size() - 1)); // the highest index, as the format expects
    if (const int rc = writeRecord(kFormatCount, count)) return rc;
    for (const QString& f : formats) {
        QByteArray data;
        putText(data, f);
        if (const int rc = writeRecord(kFormat, data)) return rc;
    }
    return NoError;
}

QByteArray ExcelFile::MKI(std::int16_t value) {
    QByteArray out;
    // The same bytes as put16, in an array of their own: -1 gives 0xFF 0xFF.
    put16(out, std::uint16_t(value));
    return out;
}

int ExcelFile::writeRecord(std::uint16_t opcode, const QByteArray& data) {
    if (!file_.isOpen()) return NotOpen;
    // A record with more than 65,535 data bytes cannot fit the 16-bit length, so it is refused
    // before anything is queued.
    if (data.size() > 0xFFFF) return OutOfRange;
    put16(buffer_, opcode);
    put16(buffer_, std::uint16_t(data.size()));
    buffer_.append(data);
    // Records stay in buffer_ until it holds 65,536 bytes or more; only then does the file receive
    // them.
    return buffer_.size() >= kFlushAt ? flush() : NoError;
}

int ExcelFile::flush() {
    if (buffer_.isEmpty()) return NoError;
    const qint64 written = file_.write(buffer_);
    // After a short write the queue is cleared anyway, and the call returns the file's error, or
    // WriteError when the device reports none.
    if (written != buffer_.size()) {
        buffer_.clear();
        return file_.error() != QFileDevice::NoError ? int(file_.error()) : int(QFileDevice::WriteError);
    }
    buffer_.clear();
    // Pushes out QFile's own buffered data as well.
    if (!file_.flush()) return file_.error();
    return NoError;
}

} // namespace output
