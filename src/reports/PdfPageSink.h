#pragma once

#include "reports/PainterPageSink.h"

#include <QPdfWriter>

#include <memory>

namespace reports {

// A report saved as a PDF file. The writer works at 1440 dots per inch, so a device unit
// is a twip and the report's positions are used as they are.
class PdfPageSink : public PainterPageSink {
public:
    explicit PdfPageSink(const QString& file, QPageSize pageSize = QPageSize(QPageSize::A4),
                         QPageLayout::Orientation orientation = QPageLayout::Portrait);
    ~PdfPageSink() override;

    QSizeF pageSize() const override;
    void beginPage(int number) override;
    void endPage() override {}
    bool finish() override;

    const QString& file() const { return file_; }

protected:
    QPainter* painter() override { return painter_.get(); }

private:
    QString file_;
    QPdfWriter writer_;
    std::unique_ptr<QPainter> painter_;
    bool failed_ = false;
};

} // namespace reports
