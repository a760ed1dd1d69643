#pragma once

namespace reports {
class UsrXRel;
struct ReportInputs;
} // namespace reports

namespace finance {

// "RELFECHACAIXA", the closing report of a register: its entries since the last opening,
// grouped by kind and payment form with a "TOTAL:" line after each group, and the running
// balance. Param "numero" (the register; "001" when empty).
int relFechaCaixa(reports::UsrXRel& x, const reports::ReportInputs& in);

// "RELCAIXA", the cash flow of a register over a period, by date, with the balance that
// starts again at each opening. Params "numero", "de" and "ate" (dd/mm/yyyy; default today).
int relCaixa(reports::UsrXRel& x, const reports::ReportInputs& in);

} // namespace finance
