#pragma once

namespace reports {
class UsrXRel;
struct ReportInputs;
} // namespace reports

namespace finance {

// "CHEQUES" in its three forms ("forma"): "A VENCER", the active cheques due from "de" to
// "ate"; "BAIXADOS", the cheques settled in the period; "POR CLIENTE", the active cheques
// due in the period grouped by customer or supplier, each with its total. "tipo" keeps the
// received ("R") or the issued ("P") cheques; empty lists both.
int relCheques(reports::UsrXRel& x, const reports::ReportInputs& in);

} // namespace finance
