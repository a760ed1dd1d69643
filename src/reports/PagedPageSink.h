#pragma once

#include "reports/PainterPageSink.h"

#include <QPagedPaintDevice>

#include <memory>

namespace reports {

// Pages laid on a paged device (a PDF writer or a printer): the first page opens the
// painter, each further page asks the device for a new sheet, and the end of the document
// closes the painter, which ends the file or the print job. A device unit is
// 1440 / resolution twips.
class PagedPageSink : public PainterPageSink {
public:
    ~PagedPageSink() override;

    QSizeF pageSize() const override;
    void beginPage(int number) override;
    void endPage() override {}
    bool finish() override;

protected:
    // `dpi` is the device's resolution; the device may still be under construction.
    PagedPageSink(QPagedPaintDevice& device, double dpi);
    QPainter* painter() override { return painter_.get(); }

private:
    QPagedPaintDevice& device_;
    std::unique_ptr<QPainter> painter_;
    bool failed_ = false;
};

} // namespace reports
