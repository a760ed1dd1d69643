/*
 * Writes a catalogue report to an .xlsx sheet named after the upper-cased code, on an A4 page
 * turned for landscape, and passes on buildToFile's page count and error.
 */
#include "reports/SheetReport.h"

#include "reports/ReportToFile.h"
#include "reports/SheetPageSink.h"

namespace reports {

SheetReport SheetReport::write(const ReportCatalogue& catalogue, const QString& code, const ReportInputs& in,
                               const QString& file, QPageLayout::Orientation orientation) {
    SheetReport result;
    const QSizeF a4(11906, 16838); // 210 x 297 mm
    SheetPageSink sink(file, code.toUpper(), orientation == QPageLayout::Landscape ? a4.transposed() : a4);
    const ReportFileResult built = buildToFile(catalogue, code, in, sink, file);
    result.pages = built.pages;
    result.error = built.error;
    return result;
}

} // namespace reports
