#include "reports/PdfPageSink.h"

#include <QPageLayout>

namespace reports {

PdfPageSink::PdfPageSink(const QString& file, QPageSize pageSize, QPageLayout::Orientation orientation)
    : PagedPageSink(writer_, 1440), file_(file), writer_(file) {
    writer_.setResolution(1440);
    writer_.setPageLayout(QPageLayout(pageSize, orientation, QMarginsF(0, 0, 0, 0)));
    writer_.setCreator(QStringLiteral("TOLV"));
}

// The document is ended while the writer still exists.
PdfPageSink::~PdfPageSink() {
    finish();
}

} // namespace reports
