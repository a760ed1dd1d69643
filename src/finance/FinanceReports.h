#pragma once

namespace reports {
class ReportCatalogue;
}

namespace finance {

// Adds the cash book's, the accounts' and the credit ledger's reports to the catalogue.
void registerReports(reports::ReportCatalogue& catalogue);

} // namespace finance
