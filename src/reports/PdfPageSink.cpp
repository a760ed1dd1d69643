#include "reports/PdfPageSink.h"

#include <QPageLayout>

namespace reports {

PdfPageSink::PdfPageSink(const QString& file, QPageSize pageSize, QPageLayout::Orientation orientation)
    : PainterPageSink(writer_, 1), file_(file), writer_(file) {
    writer_.setResolution(1440);
    writer_.setPageLayout(QPageLayout(pageSize, orientation, QMarginsF(0, 0, 0, 0)));
    writer_.setCreator(QStringLiteral("TOLV"));
}

PdfPageSink::~PdfPageSink() {
    if (painter_) painter_->end();
}

QSizeF PdfPageSink::pageSize() const {
    // From millimetres: the sizes in points or pixels are rounded to whole points.
    return writer_.pageLayout().fullRect(QPageLayout::Millimeter).size() * (1440 / 25.4);
}

void PdfPageSink::beginPage(int) {
    if (failed_ && !painter_) return;
    if (!painter_) {
        painter_ = std::make_unique<QPainter>();
        // An unwritable file shows here: the painter does not start.
        if (!painter_->begin(&writer_)) {
            failed_ = true;
            painter_.reset();
            return;
        }
    } else if (!writer_.newPage()) {
        failed_ = true;
    }
    setUpPainter(*painter_);
}

bool PdfPageSink::finish() {
    if (painter_) {
        failed_ = !painter_->end() || failed_;
        painter_.reset();
    }
    return !failed_;
}

} // namespace reports
