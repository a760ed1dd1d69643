/*
 * Turns a tab-separated file's bytes into text, and that text into records. decode picks UTF-8 or
 * Windows-1252 from the bytes alone. read then walks the text line by line after the heading,
 * cutting each line into a fixed number of TAB-ended fields, and stops at the first line that has
 * too few.
 */
#include "maintenance/TabRecords.h"

#include "store/Cp1252.h"

#include <QStringDecoder>
#include <algorithm>

namespace maintenance {

QString TabRecords::decode(const QByteArray& bytes) {
    // Pure ASCII reads the same in both encodings, so it goes straight to Windows-1252; a BOM is
    // not ASCII, so it is only met on the UTF-8 path.
    const bool ascii = std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return uchar(c) < 0x80; });
    if (!ascii) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
        QString text = utf8.decode(bytes);
        // A single invalid sequence, such as a lone Windows-1252 accented letter, sends the whole
        // file to the decoder below.
        if (!utf8.hasError()) {
            if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
            return text;
        }
    }
    return store::fromCp1252(bytes);
}

TabRecords::Result TabRecords::read(const QString& text, int fieldCount) {
    Result result;
    const QChar tab(u'\t');
    qsizetype pos = text.indexOf(QLatin1Char('\n')); // the heading line is not read
    int line = 1;
    while (pos >= 0 && pos + 1 <= text.size()) {
        const qsizetype start = pos + 1;
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        const qsizetype stop = end < 0 ? text.size() : end;
        ++line;
        QStringView rest = QStringView(text).mid(start, stop - start);
        if (rest.endsWith(u'\r')) rest.chop(1);
        Record record;
        record.line = line;
        record.fields.reserve(fieldCount);
        qsizetype from = 0;
        for (int f = 0; f < fieldCount; ++f) {
            const qsizetype next = rest.indexOf(tab, from);
            if (next < 0) break;
            record.fields.append(rest.mid(from, next - from).trimmed().toString());
            from = next + 1;
        }
        if (record.fields.size() < fieldCount) {
            // Blank lines at the end are only the end of the file.
            if (!QStringView(text).mid(start).trimmed().isEmpty()) result.stoppedAt = line;
            break;
        }
        result.records.append(std::move(record));
        pos = end;
    }
    return result;
}

} // namespace maintenance
