#pragma once

#include "output/ExcelFile.h"
#include "output/SheetWriter.h"

namespace output {

// A table written as a .xls file through ExcelFile: grid lines off, each column's width set
// alone before its heading, every cell with the fourth font and the general format, texts
// left-aligned and numbers right-aligned. A text longer than a cell holds (255 bytes) is
// cut to fit rather than left out.
class XlsSheetWriter : public SheetWriter {
public:
    int maxRows() const override { return ExcelFile::MaxRows; }
    QString begin(const QString& path, const QList<SheetColumn>& columns) override;
    QString row(const QVariantList& cells) override;
    QString finish() override;
    int textsCut() const override { return textsCut_; }

    // The longest text a cell holds, in bytes.
    static constexpr int MaxText = 255;

private:
    int writeCell(int column, const QVariant& value, bool number);
    QString failure(int code) const;

    ExcelFile xls_;
    QString path_;
    QList<SheetColumn> columns_;
    int nextRow_ = 1;
    int textsCut_ = 0;
};

} // namespace output
