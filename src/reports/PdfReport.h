#pragma once

#include <QPageLayout>
#include <QString>

namespace reports {

class ReportCatalogue;
struct ReportInputs;

// A report of the catalogue written to a PDF file (through PdfPageSink, so the file is
// replaced only when complete): the pages made, 0 when it failed, and then why, in words
// for the user. Whether the file may be written at all (OutputTarget) is the caller's.
struct PdfReport {
    int pages = 0;
    QString error;

    static PdfReport write(const ReportCatalogue& catalogue, const QString& code, const ReportInputs& in,
                           const QString& file, QPageLayout::Orientation orientation = QPageLayout::Portrait);
};

} // namespace reports
