/*
 * Shows a customer's statement from the credit ledger. load and the code field resolve the
 * customer through LedgerCustomer. refresh then rebuilds grdLst and lblSaldo from
 * CreditLedger::statement, but only when a name was found. Printing needs the same found customer
 * and sends the working date, or today, as the report's end date.
 */
#include "finance/ContasCliente.h"

#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Navigator.h"
#include "context/Prompter.h"
#include "finance/CreditLedger.h"
#include "finance/LedgerCustomer.h"
#include "store/Numbers.h"

namespace finance {

void ContasCliente::load(const QString& cliente) {
    result = QStringLiteral("OK");
    btnListaClientesEnabled = LedgerCustomer::canPick(ctx_);
    txtCodigo = cliente;
    LedgerCustomer::leave(ctx_, txtCodigo, lblNome);
    refresh();
    // Focus goes to the grid only when the given code named a customer.
    focus = lblNome.isEmpty() ? QStringLiteral("TxtCodigo") : QStringLiteral("GrdLst");
}

void ContasCliente::leaveTxtCodigo() {
    const bool found = LedgerCustomer::leave(ctx_, txtCodigo, lblNome);
    refresh();
    // An unknown non-empty code keeps focus in the field. An empty code lets focus move on.
    if (!found && !txtCodigo.isEmpty()) focus = QStringLiteral("TxtCodigo");
}

void ContasCliente::btnListaClientes() {
    if (!LedgerCustomer::pick(ctx_, txtCodigo, lblNome)) return;
    refresh();
    focus = QStringLiteral("GrdLst");
}

void ContasCliente::refresh() {
    grdLst.clear();
    lblSaldo.clear();
    // Without a customer name there is no statement, so the grid and the balance stay empty.
    if (lblNome.isEmpty()) return;
    context::guarded(ctx_, [&] {
        double saldo = 0;
        for (const CreditLedger::Entry& e : CreditLedger(ctx_.db()).statement(txtCodigo)) {
            grdLst << QStringList{store::FormatCode(e.sequencia, 5), e.dataRef, e.descricao,
                                  (e.debit() ? QStringLiteral("+ ") : QStringLiteral("- ")) +
                                      store::FormatNumber(e.valor, 2),
                                  store::FormatNumber(e.saldo, 2)};
            // The balance shown is the running saldo of the last entry. With no entries it is zero
            // at two decimals.
            saldo = e.saldo;
        }
        lblSaldo = store::FormatNumber(saldo, 2);
    });
}

void ContasCliente::btnImprimir() {
    if (lblNome.isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("Favor selecionar o cliente!"));
        focus = QStringLiteral("TxtCodigo");
        return;
    }
    ctx_.navigator.openReport(
        QStringLiteral("CONTASCLIENTE"),
        {{QStringLiteral("cliente"), txtCodigo}, {QStringLiteral("ate"), ctx_.session.workingDateOrToday()}});
}

} // namespace finance
