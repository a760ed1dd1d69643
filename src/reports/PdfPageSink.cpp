/*
 * Saves a report as a PDF: a QPdfWriter at 1440 dots per inch, one unit a twip, writes into a
 * QSaveFile that reaches the target only when finish() commits it.
 */
#include "reports/PdfPageSink.h"
#include "store/FileProblem.h"

#include "store/ShownPath.h"

#include <QPageLayout>

namespace reports {

namespace {

std::unique_ptr<QSaveFile> openOutput(const QString& file) {
    auto out = std::make_unique<QSaveFile>(file);
    // A failed open is not reported here; the constructor reads isOpen() and sets error_.
    out->open(QIODevice::WriteOnly);
    return out;
}

} // namespace

PdfPageSink::PdfPageSink(const QString& file, QPageSize pageSize, QPageLayout::Orientation orientation)
    : PagedPageSink(writer_, 1440), file_(file), out_(openOutput(file)), writer_(out_.get()) {
    writer_.setResolution(1440);
    writer_.setPageLayout(QPageLayout(pageSize, orientation, QMarginsF(0, 0, 0, 0)));
    writer_.setCreator(QStringLiteral("TOLV"));
    if (!out_->isOpen())
        error_ = QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                     .arg(store::ShownPath(file), store::FileProblem(file, true, out_->errorString()));
}

// A document never finished is not a report: the temporary file goes, the target stays.
PdfPageSink::~PdfPageSink() {
    if (!finished_) {
        PagedPageSink::finish();
        out_->cancelWriting();
    }
}

void PdfPageSink::beginPage(int number) {
    // With no file open no painter starts, so the report's drawing calls do nothing.
    if (!out_->isOpen()) return;
    PagedPageSink::beginPage(number);
}

bool PdfPageSink::finish() {
    // A second call repeats the first outcome.
    if (finished_) return error_.isEmpty();
    finished_ = true;
    const bool drawn = PagedPageSink::finish() && out_->isOpen();
    if (drawn && out_->commit()) return true;
    // An open failure keeps the reason found in the constructor.
    if (error_.isEmpty())
        error_ = QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                     .arg(store::ShownPath(file_), store::FileProblem(file_, true, out_->errorString()));
    out_->cancelWriting();
    return false;
}

} // namespace reports
