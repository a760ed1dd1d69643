#pragma once

#include "reports/PagedPageSink.h"

#include <QPdfWriter>
#include <QSaveFile>

#include <memory>

namespace reports {

// A report saved as a PDF file. The writer works at 1440 dots per inch, so a device unit
// is a twip and the report's positions are used as they are.
//
// The document is written to a temporary file beside the target and renamed over it when
// finish() succeeds; a report that fails or is abandoned halfway leaves the target as it
// was. Whether the target may be written at all (OutputTarget) is the caller's question.
class PdfPageSink : public PagedPageSink {
public:
    explicit PdfPageSink(const QString& file, QPageSize pageSize = QPageSize(QPageSize::A4),
                         QPageLayout::Orientation orientation = QPageLayout::Portrait);
    ~PdfPageSink() override;

    const QString& file() const { return file_; }

    void beginPage(int number) override;
    bool finish() override;
    // Why the file could not be written; empty when it was (or has not been tried).
    const QString& error() const { return error_; }

private:
    QString file_;
    std::unique_ptr<QSaveFile> out_;
    QPdfWriter writer_;
    bool finished_ = false;
    QString error_;
};

} // namespace reports
