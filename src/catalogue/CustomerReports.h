#pragma once

#include <QString>

namespace reports {
class ReportCatalogue;
class UsrXRel;
struct ReportInputs;
} // namespace reports

namespace catalogue {

// Adds the customer and supplier reports to the catalogue (called by registerReports).
void registerCustomerReports(reports::ReportCatalogue& catalogue);

// "RELCLIENTES": the customers with their city, phone and birth date. Params: "ordem"
// ("nome", the default, or "aniversario": the customers with a birth date, by day and
// month of birth) and "mes" (1 to 12: with "aniversario", only those born in that month).
int relClientes(reports::UsrXRel& x, const reports::ReportInputs& in);
// "RELFORNECEDORES": the suppliers by name, with their city, phone and tax number.
int relFornecedores(reports::UsrXRel& x, const reports::ReportInputs& in);
// "RELVENCLIPRAZO" and "RELVENCLIVISTA": each seller with the customers whose usual seller
// they are, and what each customer bought on credit ("A PRAZO") or in cash ("A VISTA") in
// the period: the number of sales and their total, with the seller's total. Params "de"
// and "ate" (by default from the first of the month to today).
int relVenCliPrazo(reports::UsrXRel& x, const reports::ReportInputs& in);
int relVenCliVista(reports::UsrXRel& x, const reports::ReportInputs& in);

} // namespace catalogue
