#pragma once

namespace reports {
class UsrXRel;
struct ReportInputs;
} // namespace reports

namespace finance {

// "RELCONTASVENC", the accounts of one kind the lists' choices select (AccountFilter's
// params), with the open, settled and overall totals of their net values.
int relContasVenc(reports::UsrXRel& x, const reports::ReportInputs& in);

// "RELPAGRECFORCLI", the open accounts by customer ("tipo" "CLIENTE") or supplier
// ("FORNECEDOR"), each with its total, due from "de" on (every one when empty); "emissor"
// keeps one customer or supplier.
int relPagRecForCli(reports::UsrXRel& x, const reports::ReportInputs& in);

} // namespace finance
