#pragma once

#include "output/SheetWriter.h"
#include "output/XlsxFile.h"

#include <memory>

namespace output {

// A table written as an .xlsx file through XlsxFile: the heading row bold and frozen, the
// columns as wide as asked, numbers as number cells with two decimals.
class XlsxSheetWriter : public SheetWriter {
public:
    int maxRows() const override { return XlsxFile::maxRows; }
    QString begin(const QString& path, const QList<SheetColumn>& columns) override;
    QString row(const QVariantList& cells) override;
    QString finish() override;

private:
    std::unique_ptr<XlsxFile> xlsx_;
    QList<SheetColumn> columns_;
    int nextRow_ = 0;
};

} // namespace output
