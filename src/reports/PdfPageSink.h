#pragma once

#include "reports/PagedPageSink.h"

#include <QPdfWriter>

namespace reports {

// A report saved as a PDF file. The writer works at 1440 dots per inch, so a device unit
// is a twip and the report's positions are used as they are.
class PdfPageSink : public PagedPageSink {
public:
    explicit PdfPageSink(const QString& file, QPageSize pageSize = QPageSize(QPageSize::A4),
                         QPageLayout::Orientation orientation = QPageLayout::Portrait);
    ~PdfPageSink() override;

    const QString& file() const { return file_; }

private:
    QString file_;
    QPdfWriter writer_;
};

} // namespace reports
