#pragma once

namespace reports {
class UsrXRel;
struct ReportInputs;
} // namespace reports

namespace finance {

// "RELCONTASVENC", the accounts of one kind the lists' choices select (AccountFilter's
// params), with the open, settled and overall totals of their net values.
int relContasVenc(reports::UsrXRel& x, const reports::ReportInputs& in);

} // namespace finance
