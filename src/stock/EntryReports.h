#pragma once

namespace reports {
class ReportCatalogue;
class UsrXRel;
struct ReportInputs;
} // namespace reports
namespace stock {

// Adds the reports of entries and purchases, and of the expiry lots, to the catalogue.
void registerEntryReports(reports::ReportCatalogue& catalogue);

// "RELDOCENTRA": one entry document (param "numero", its `IdMovimento.Numero`) with its
// supplier, its lines at cost and sale price, and its total. Refused when the number names
// no entry document.
int relDocEntra(reports::UsrXRel& x, const reports::ReportInputs& in);
// "RELENTRADA": the products entered in the period "de".."ate" (only the movement type
// "tipo" when given), each with its quantity, average cost and value, and their total.
int relEntrada(reports::UsrXRel& x, const reports::ReportInputs& in);
// "RELCOMPRAS": the purchase lines of the period "de".."ate" (entries of the types that carry
// money), by supplier, with each supplier's subtotal and the total.
int relCompras(reports::UsrXRel& x, const reports::ReportInputs& in);
// "LOTES": the active expiry lots by expiry date; with "dias", only those expiring at most
// that many days after the report's date (expired ones included).
int lotes(reports::UsrXRel& x, const reports::ReportInputs& in);

} // namespace stock
