/*
 * Gathers the reports of every subsystem into one catalogue, built on the first call through a
 * function-local static, and returns that same catalogue on each later call.
 */
#include "shell/AllReports.h"

#include "catalogue/ProductReports.h"
#include "finance/FinanceReports.h"
#include "office/AgendaReport.h"
#include "reports/ReportCatalogue.h"
#include "sales/SaleReports.h"
#include "stock/StockReports.h"

namespace shell {

const reports::ReportCatalogue& allReports() {
    static const reports::ReportCatalogue everything = [] {
        reports::ReportCatalogue c;
        office::registerReports(c);
        catalogue::registerReports(c);
        finance::registerReports(c);
        stock::registerReports(c);
        sales::registerReports(c);
        return c;
    }();
    return everything;
}

} // namespace shell
