#pragma once

#include "reports/ReportCatalogue.h"
#include "reports/ReportRefused.h"
#include "reports/UsrXRel.h"
#include "store/DbError.h"
#include "store/ShownPath.h"

#include <QString>

namespace reports {

// What writing a report into a file gave: the pages made, 0 when it failed, and then why.
struct ReportFileResult {
    int pages = 0;
    QString error;
};

// Builds report `code` into `sink`, a sink writing `file` (a PDF, a spreadsheet) that keeps
// the file as it was unless the report is finished.
template <typename Sink>
ReportFileResult buildToFile(const ReportCatalogue& catalogue, const QString& code, const ReportInputs& in,
                             Sink& sink, const QString& file) {
    ReportFileResult result;
    UsrXRel x(sink);
    try {
        result.pages = catalogue.build(code, x, in);
    } catch (const store::DbError& e) {
        // The sink goes unfinished: the file stays as it was.
        return {0, e.text()};
    } catch (const ReportRefused& e) {
        return {0, e.text()};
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
