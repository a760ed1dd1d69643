#pragma once

namespace reports {
class ReportCatalogue;
}

namespace shell {

// Every report of the program: each subsystem's, added by its registerReports. A new
// subsystem with reports adds its call here.
const reports::ReportCatalogue& allReports();

} // namespace shell
