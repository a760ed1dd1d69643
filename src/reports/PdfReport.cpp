#include "reports/PdfReport.h"

#include "reports/PdfPageSink.h"
#include "reports/ReportCatalogue.h"
#include "reports/ReportRefused.h"
#include "reports/UsrXRel.h"
#include "store/DbError.h"
#include "store/ShownPath.h"

namespace reports {

PdfReport PdfReport::write(const ReportCatalogue& catalogue, const QString& code, const ReportInputs& in,
                           const QString& file, QPageLayout::Orientation orientation) {
    PdfReport result;
    PdfPageSink sink(file, QPageSize(QPageSize::A4), orientation);
    UsrXRel x(sink);
    try {
        result.pages = catalogue.build(code, x, in);
    } catch (const store::DbError& e) {
        // The sink goes unfinished: the file stays as it was.
        result.pages = 0;
        result.error = e.text();
        return result;
    } catch (const ReportRefused& e) {
        result.pages = 0;
        result.error = e.text();
        return result;
    }
    if (result.pages <= 0) {
        result.pages = 0;
        result.error = sink.error().isEmpty()
                           ? QStringLiteral("Não foi possível gravar o arquivo ") + store::ShownPath(file)
                           : sink.error();
    }
    return result;
}

} // namespace reports
