#pragma once

namespace reports {
class UsrXRel;
struct ReportInputs;
} // namespace reports

namespace finance {

// The credit ledger's reports. Dates are typed as dd/mm/yyyy; an empty end date is today.

// "CONTASCLIENTE": one customer's ("cliente") entries up to "ate", with the running balance.
int contasCliente(reports::UsrXRel& x, const reports::ReportInputs& in);
// "CONTASVENCIDAS": the open debits of every customer due from "de" to "ate".
int contasVencidas(reports::UsrXRel& x, const reports::ReportInputs& in);
// "CONFIA": the whole ledger (or one "cliente"'s), customer by customer with each balance.
int relConfia(reports::UsrXRel& x, const reports::ReportInputs& in);
// "CONFIACONTAS": the open debits due up to "ate", customer by customer, with the days late.
int relConfiaContas(reports::UsrXRel& x, const reports::ReportInputs& in);

} // namespace finance
