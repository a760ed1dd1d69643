#pragma once

namespace reports {
class ReportCatalogue;
}

namespace finance {

// Adds the reports of the cash book, the accounts, the cheques and the credit ledger to the
// catalogue.
void registerReports(reports::ReportCatalogue& catalogue);

} // namespace finance
