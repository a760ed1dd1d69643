/*
 * Builds a catalogue report into an A4 PdfPageSink and passes back its page count and error;
 * leaving this scope destroys the sink, which discards the temporary file unless finish() ran.
 */
#include "reports/PdfReport.h"

#include "reports/PdfPageSink.h"
#include "reports/ReportToFile.h"

namespace reports {

PdfReport PdfReport::write(const ReportCatalogue& catalogue, const QString& code, const ReportInputs& in,
                           const QString& file, QPageLayout::Orientation orientation) {
    PdfReport result;
    PdfPageSink sink(file, QPageSize(QPageSize::A4), orientation);
    const ReportFileResult built = buildToFile(catalogue, code, in, sink, file);
    result.pages = built.pages;
    result.error = built.error;
    return result;
}

} // namespace reports
