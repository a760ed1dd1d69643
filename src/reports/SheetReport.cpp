#include "reports/SheetReport.h"

#include "reports/ReportCatalogue.h"
#include "reports/ReportRefused.h"
#include "reports/SheetPageSink.h"
#include "reports/UsrXRel.h"
#include "store/DbError.h"
#include "store/ShownPath.h"

namespace reports {

SheetReport SheetReport::write(const ReportCatalogue& catalogue, const QString& code, const ReportInputs& in,
                               const QString& file, QPageLayout::Orientation orientation) {
    SheetReport result;
    const QSizeF a4(11906, 16838); // 210 x 297 mm
    SheetPageSink sink(file, code.toUpper(), orientation == QPageLayout::Landscape ? a4.transposed() : a4);
    UsrXRel x(sink);
    try {
        result.pages = catalogue.build(code, x, in);
    } catch (const store::DbError& e) {
        // The sink goes unfinished: the file stays as it was.
        result.error = e.text();
        return result;
    } catch (const ReportRefused& e) {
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
