#pragma once

namespace reports {
class ReportCatalogue;
class UsrXRel;
struct ReportInputs;
} // namespace reports

namespace office {

// "RELAGENDA", the telephone book (table Agenda) by name.
int relAgenda(reports::UsrXRel& x, const reports::ReportInputs& in);

// Adds the office tools' reports to the catalogue.
void registerReports(reports::ReportCatalogue& catalogue);

} // namespace office
