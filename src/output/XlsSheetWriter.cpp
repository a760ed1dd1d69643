/*
 * Writes a table to a .xls file through ExcelFile, one row at a time. begin opens the file and
 * writes the heading row, row appends data rows below it, and finish closes the file. ExcelFile
 * returns 0 on success and any other code is reported through failure. nextRow_ counts rows from
 * 1, and ExcelFile columns count from 1 too. textsCut_ counts the texts that writeCell had to
 * shorten to fit a cell.
 */
#include "output/XlsSheetWriter.h"

#include <QFileDevice>

namespace output {

// The message names the file from the last begin along with ExcelFile's code.
QString XlsSheetWriter::failure(int code) const {
    return QStringLiteral("Não foi possível gravar o arquivo %1 (erro %2).").arg(path_).arg(code);
}

QString XlsSheetWriter::begin(const QString& path, const QList<SheetColumn>& columns) {
    path_ = path;
    columns_ = columns;
    // The headings go on row 1, and data starts on row 2 after the increment below.
    nextRow_ = 1;
    textsCut_ = 0;
    if (const int code = xls_.CreateFile(path)) return failure(code);
    if (const int code = xls_.PrintGridLines(false)) return failure(code);
    for (int c = 0; c < columns.size(); ++c) {
        if (const int code = xls_.SetColumnWidth(c + 1, c + 1, columns[c].width)) return failure(code);
        if (const int code = writeCell(c, columns[c].heading, columns[c].number)) return failure(code);
    }
    ++nextRow_;
    return {};
}

QString XlsSheetWriter::row(const QVariantList& cells) {
    // This is checked before anything is written, so a refused row leaves the file as it was. Once
    // nextRow_ has passed maxRows, every later call is refused the same way.
    if (nextRow_ > maxRows())
        return QStringLiteral("Um arquivo .xls comporta no máximo %1 linhas.").arg(maxRows());
    // Cells beyond the declared columns are dropped. When there are fewer cells than columns, the
    // last columns stay empty.
    for (int c = 0; c < cells.size() && c < columns_.size(); ++c)
        if (const int code = writeCell(c, cells[c], columns_[c].number)) return failure(code);
    ++nextRow_;
    return {};
}

int XlsSheetWriter::writeCell(int column, const QVariant& value, bool number) {
    // A null value leaves the cell empty and still counts as a success.
    if (value.isNull()) return 0;
    const auto alignment = number ? ExcelFile::Alignment::Right : ExcelFile::Alignment::Left;
    // In a number column a QString value is written as right-aligned text, not converted to a
    // number.
    if (number && value.typeId() != QMetaType::QString)
        return xls_.WriteValue(ExcelFile::ValueKind::Number, ExcelFile::Font3, alignment, 0, nextRow_,
                               column + 1, value.toDouble());
    QString text = value.toString();
    int code = xls_.WriteValue(ExcelFile::ValueKind::Text, ExcelFile::Font3, alignment, 0, nextRow_,
                               column + 1, text);
    if (code != ExcelFile::TextTooLong) return code;
    // Most characters take one byte; one that does not shortens the text a little more.
    text.truncate(MaxText);
    // This loop drops one character at a time until ExcelFile accepts the text. For example, 300
    // characters with one multi-byte character among the first 255 are cut to 255, refused, then
    // chopped to 254 and written. If the text runs out first, TextTooLong is returned as a
    // failure.
    while (!text.isEmpty() &&
           (code = xls_.WriteValue(ExcelFile::ValueKind::Text, ExcelFile::Font3, alignment, 0, nextRow_,
                                   column + 1, text)) == ExcelFile::TextTooLong)
        text.chop(1);
    // Only a cut text that was actually written is counted.
    if (code == 0) ++textsCut_;
    return code;
}

QString XlsSheetWriter::finish() {
    if (const int code = xls_.CloseFile()) return failure(code);
    return {};
}

} // namespace output
