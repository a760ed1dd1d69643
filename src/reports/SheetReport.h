#pragma once

#include <QPageLayout>
#include <QString>

namespace reports {

class ReportCatalogue;
struct ReportInputs;

// A report of the catalogue written to a spreadsheet file (.xlsx, through SheetPageSink, so
// the file is replaced only when complete): the pages the report made, 0 when it failed,
// and then why, in words for the user. The pages are those of the report on an A4 sheet in
// the given orientation. Whether the file may be written at all (OutputTarget) is the
// caller's.
struct SheetReport {
    int pages = 0;
    QString error;

    static SheetReport write(const ReportCatalogue& catalogue, const QString& code, const ReportInputs& in,
                             const QString& file,
                             QPageLayout::Orientation orientation = QPageLayout::Portrait);
};

} // namespace reports
