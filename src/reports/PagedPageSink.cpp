#include "reports/PagedPageSink.h"

#include <QPageLayout>

namespace reports {

PagedPageSink::PagedPageSink(QPagedPaintDevice& device, double dpi)
    : PainterPageSink(device, 1440.0 / (dpi > 0 ? dpi : 1440)), device_(device) {}

PagedPageSink::~PagedPageSink() {
    if (painter_) painter_->end();
}

QSizeF PagedPageSink::pageSize() const {
    // From millimetres: the sizes in points or pixels are rounded to whole points.
    return device_.pageLayout().fullRect(QPageLayout::Millimeter).size() * (1440 / 25.4);
}

void PagedPageSink::beginPage(int) {
    if (failed_ && !painter_) return;
    if (!painter_) {
        painter_ = std::make_unique<QPainter>();
        // An unwritable file or an unusable printer shows here: the painter does not start.
        if (!painter_->begin(&device_)) {
            failed_ = true;
            painter_.reset();
            return;
        }
    } else if (!device_.newPage()) {
        failed_ = true;
    }
    setUpPainter(*painter_);
}

bool PagedPageSink::finish() {
    if (painter_) {
        failed_ = !painter_->end() || failed_;
        painter_.reset();
    }
    return !failed_;
}

} // namespace reports
