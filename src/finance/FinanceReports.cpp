/*
 * Registers each finance report in the catalogue under the name it is looked up by, together with
 * its report function and its parameters in order. ReportParam::text declares a plain text
 * parameter and ReportParam::typedDate a typed date. The reports cover the cash book, the
 * accounts, the cheques and the credit ledger.
 */
#include "finance/FinanceReports.h"

#include "finance/AccountReports.h"
#include "finance/CashReports.h"
#include "finance/ChequeReports.h"
#include "finance/LedgerReports.h"
#include "finance/NoteReports.h"
#include "reports/ReportCatalogue.h"

namespace finance {

// RELCAIXA, RELCONTASVENC, CHEQUES and CONTASVENCIDAS take a de/ate pair of typed dates. RELNP and
// RELCARNE share the same two text parameters, sequencias and idmov. CONFIA takes only a customer
// code, and CONFIACONTAS only an ate date.
void registerReports(reports::ReportCatalogue& catalogue) {
    using reports::ReportParam;
    catalogue.add(QStringLiteral("RELFECHACAIXA"), relFechaCaixa, {ReportParam::text("numero")});
    catalogue.add(QStringLiteral("RELCAIXA"), relCaixa,
                  {ReportParam::text("numero"), ReportParam::typedDate("de"), ReportParam::typedDate("ate")});
    catalogue.add(QStringLiteral("RELCONTASVENC"), relContasVenc,
                  {ReportParam::text("razao"), ReportParam::text("tipoData"), ReportParam::typedDate("data"),
                   ReportParam::typedDate("de"), ReportParam::typedDate("ate"), ReportParam::text("emissor"),
                   ReportParam::text("tipo"), ReportParam::text("situacao"), ReportParam::text("imposto"),
                   ReportParam::text("ordem")});
    catalogue.add(QStringLiteral("RELPAGRECFORCLI"), relPagRecForCli,
                  {ReportParam::text("tipo"), ReportParam::typedDate("de"), ReportParam::text("emissor")});
    catalogue.add(QStringLiteral("RELNP"), relNP,
                  {ReportParam::text("sequencias"), ReportParam::text("idmov")});
    catalogue.add(QStringLiteral("RELCARNE"), relCarne,
                  {ReportParam::text("sequencias"), ReportParam::text("idmov")});
    catalogue.add(QStringLiteral("CHEQUES"), relCheques,
                  {ReportParam::text("forma"), ReportParam::typedDate("de"), ReportParam::typedDate("ate"),
                   ReportParam::text("tipo")});
    catalogue.add(QStringLiteral("CONTASCLIENTE"), contasCliente,
                  {ReportParam::text("cliente"), ReportParam::typedDate("ate")});
    catalogue.add(QStringLiteral("CONTASVENCIDAS"), contasVencidas,
                  {ReportParam::typedDate("de"), ReportParam::typedDate("ate")});
    catalogue.add(QStringLiteral("CONFIA"), relConfia, {ReportParam::text("cliente")});
    catalogue.add(QStringLiteral("CONFIACONTAS"), relConfiaContas, {ReportParam::typedDate("ate")});
}

} // namespace finance
