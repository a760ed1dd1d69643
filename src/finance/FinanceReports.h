#pragma once

namespace reports {
class ReportCatalogue;
}

namespace finance {

// Adds the cash book's and the accounts' reports to the catalogue.
void registerReports(reports::ReportCatalogue& catalogue);

} // namespace finance
