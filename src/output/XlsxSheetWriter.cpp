/*
 * Writes a table as one .xlsx sheet through XlsxFile: a bold heading row on row 0 that stays
 * frozen, then one row per call to row. XlsxFile remembers its first failure and ignores later
 * calls, so each method just returns error(), which stays empty while everything has worked.
 */
#include "output/XlsxSheetWriter.h"

namespace output {

QString XlsxSheetWriter::begin(const QString& path, const QList<SheetColumn>& columns) {
    columns_ = columns;
    xlsx_ = std::make_unique<XlsxFile>(path);
    // The result is not checked here, because any failure shows up in the error() returned below.
    xlsx_->addSheet(QStringLiteral("Planilha"));
    for (int c = 0; c < columns.size(); ++c) {
        xlsx_->setColumnWidth(c, columns[c].width);
        xlsx_->text(0, c, columns[c].heading, true);
    }
    xlsx_->freezeRows(1);
    nextRow_ = 1;
    return xlsx_->error();
}

QString XlsxSheetWriter::row(const QVariantList& cells) {
    if (!xlsx_) return QStringLiteral("A planilha não foi aberta.");
    for (int c = 0; c < cells.size() && c < columns_.size(); ++c) {
        const QVariant& value = cells[c];
        if (value.isNull()) continue;
        if (columns_[c].number)
            xlsx_->number(nextRow_, c, value.toDouble(), 2);
        else
            xlsx_->text(nextRow_, c, value.toString());
    }
    ++nextRow_;
    return xlsx_->error();
}

QString XlsxSheetWriter::finish() {
    if (!xlsx_) return QStringLiteral("A planilha não foi aberta.");
    xlsx_->close();
    return xlsx_->error();
}

} // namespace output
