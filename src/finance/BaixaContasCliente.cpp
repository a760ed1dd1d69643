/*
 * Lists a customer's debits from CreditLedger and settles the one selected in the grid. The
 * customer comes from load, from leaving the code field or from the picker, and each of these
 * paths calls refresh. refresh rebuilds grdLst together with listed_, a parallel list of
 * sequences, so a grid row index maps to a sequence through listed_. Without a customer name, the
 * list stays empty.
 */
#include "finance/BaixaContasCliente.h"

#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Prompter.h"
#include "finance/CreditLedger.h"
#include "finance/LedgerCustomer.h"
#include "store/Numbers.h"

#include <algorithm>

namespace finance {

void BaixaContasCliente::load(const QString& cliente) {
    // result is "OK" from the start, and btnSair sets the same value.
    result = QStringLiteral("OK");
    btnListaClientesEnabled = LedgerCustomer::canPick(ctx_);
    txtCodigo = cliente;
    // An empty lblNome after leave means no customer was found, so focus stays on the code field.
    LedgerCustomer::leave(ctx_, txtCodigo, lblNome);
    refresh();
    focus = lblNome.isEmpty() ? QStringLiteral("TxtCodigo") : QStringLiteral("GrdLst");
}

void BaixaContasCliente::leaveTxtCodigo() {
    const bool found = LedgerCustomer::leave(ctx_, txtCodigo, lblNome);
    refresh();
    // An unknown code keeps focus on the code field, while an empty code leaves focus unchanged.
    if (found)
        focus = QStringLiteral("GrdLst");
    else if (!txtCodigo.isEmpty())
        focus = QStringLiteral("TxtCodigo");
}

void BaixaContasCliente::btnListaClientes() {
    if (!LedgerCustomer::pick(ctx_, txtCodigo, lblNome)) return;
    refresh();
    focus = QStringLiteral("GrdLst");
}

void BaixaContasCliente::refresh() {
    grdLst.clear();
    listed_.clear();
    grdLstRow = -1;
    // Without a customer name no query runs, so the grid stays empty and grdLstRow stays at -1.
    if (lblNome.isEmpty()) return;
    context::guarded(ctx_, [&] {
        for (const CreditLedger::Entry& e : CreditLedger(ctx_.db()).debitsOf(txtCodigo)) {
            grdLst << QStringList{store::FormatCode(e.sequencia, 5),
                                  e.dataVenda,
                                  e.dataRef,
                                  e.descricao,
                                  store::FormatNumber(e.valor, 2),
                                  e.settled() ? QStringLiteral("SIM") : QStringLiteral("NÃO")};
            listed_ << e.sequencia;
        }
    });
}

void BaixaContasCliente::btnBaixar() {
    // Checked against listed_, which has exactly one entry per grid row.
    if (grdLstRow < 0 || grdLstRow >= listed_.size()) return;
    const qint64 sequencia = listed_[grdLstRow];
    // The row index is kept so the selection can be restored after refresh rebuilds the list.
    const int row = grdLstRow;
    if (!ctx_.prompter.question(
            QStringLiteral("Tem certeza que deseja baixar a conta selecionada na listagem?")))
        return;
    const auto settled = context::guarded(ctx_, [&] { return CreditLedger(ctx_.db()).settle(sequencia); });
    if (!settled) return;
    if (*settled)
        ctx_.prompter.info(QStringLiteral("Conta baixada com sucesso!"));
    else
        ctx_.prompter.warning(QStringLiteral("Sequência não encontrada: ") + store::FormatCode(sequencia, 5));
    refresh();
    // Restores the same index, clamped to the new list. For example, row 5 with 3 rows left
    // becomes 2, and an empty list gives -1.
    grdLstRow = std::min<int>(row, int(listed_.size()) - 1);
    focus = QStringLiteral("GrdLst");
}

} // namespace finance
