/*
 * Backs the credit ledger entry screen for both debits and payments. The Tipo chosen at
 * construction fixes the caption, the date field's name and label, the kind of entry written and
 * listed, and whether a balance is shown. The grid lists every entry of that kind, and listed_
 * holds their Sequencia by row so a click can reload one. chosen_ is the entry being edited, 0 for
 * a new one. Database calls run inside context::guarded, and each writing button validates through
 * typed first, then refreshes the list and resets the form through btnNovo.
 */
#include "finance/Lancamentos.h"

#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Prompter.h"
#include "finance/CashBook.h"
#include "finance/LedgerCustomer.h"
#include "store/Dates.h"
#include "store/Numbers.h"

namespace finance {

Lancamentos::Lancamentos(context::AppContext& ctx, Tipo t)
    : tipo(t), caption(t == Tipo::Pagamentos ? QStringLiteral("CONFIA - Pagamentos")
                                             : QStringLiteral("CONFIA - Lançamentos de débitos")),
      txtDataName(t == Tipo::Pagamentos ? QStringLiteral("TxtDataRec") : QStringLiteral("TxtDataVenc")),
      lblData(t == Tipo::Pagamentos ? QStringLiteral("Data do pagamento") : QStringLiteral("Vencimento")),
      ctx_(ctx) {}

void Lancamentos::load(const QString& cliente) {
    result = QStringLiteral("OK");
    btnListaClientesEnabled = LedgerCustomer::canPick(ctx_);
    txtCodigo = cliente;
    lblNome.clear();
    // A customer passed in is looked up at once so its name is in lblNome before btnNovo picks the
    // focus.
    if (!txtCodigo.trimmed().isEmpty()) LedgerCustomer::leave(ctx_, txtCodigo, lblNome);
    refresh();
    btnNovo();
}

void Lancamentos::leaveTxtCodigo() {
    // Focus returns to the code only when the lookup fails and something was typed, so an empty
    // code lets the user move on.
    if (!LedgerCustomer::leave(ctx_, txtCodigo, lblNome) && !txtCodigo.isEmpty())
        focus = QStringLiteral("TxtCodigo");
    showSaldo();
}

void Lancamentos::btnListaClientes() {
    if (LedgerCustomer::pick(ctx_, txtCodigo, lblNome)) focus = txtDataName;
    showSaldo();
}

void Lancamentos::btnNovo() {
    chosen_ = 0;
    btnAlterarEnabled = btnExcluirEnabled = false;
    txtData = ctx_.session.workingDateOrToday();
    // Payments start with the standard payment description; debits start blank.
    txtDescricao = payments() ? CreditLedger::pagamentoNestaData : QString();
    txtValor.clear();
    showSaldo();
    focus = lblNome.isEmpty() ? QStringLiteral("TxtCodigo") : txtDataName;
}

void Lancamentos::refresh() {
    // grdLst and listed_ are filled together, so row i of the grid matches listed_[i], which
    // clickGrdLst relies on.
    grdLst.clear();
    listed_.clear();
    context::guarded(ctx_, [&] {
        for (const CreditLedger::Entry& e :
             CreditLedger(ctx_.db()).ofKind(payments() ? CreditLedger::pagamento : CreditLedger::debito)) {
            grdLst << QStringList{store::FormatCode(e.sequencia, 5),
                                  e.cliente,
                                  e.nomeCliente,
                                  e.dataVenda,
                                  e.dataRef,
                                  e.descricao,
                                  store::FormatNumber(e.valor, 2)};
            listed_ << e.sequencia;
        }
    });
}

void Lancamentos::showSaldo() {
    // Only the payment screen shows a balance. It is cleared first, so an unknown customer or a
    // failed read leaves it blank rather than stale.
    if (!payments()) return;
    lblSaldo.clear();
    if (lblNome.isEmpty()) return;
    if (const auto saldo = context::guarded(ctx_, [&] { return CreditLedger(ctx_.db()).saldo(txtCodigo); }))
        lblSaldo = store::FormatNumber(*saldo, 2);
}

bool Lancamentos::typed(CreditLedger::NewEntry& entry) {
    // Looked up again: the code may have been typed over since it was left.
    if (!LedgerCustomer::leave(ctx_, txtCodigo, lblNome)) {
        // Only an empty code gets this warning here.
        if (txtCodigo.isEmpty()) ctx_.prompter.warning(QStringLiteral("Cliente não cadastrado!"));
        focus = QStringLiteral("TxtCodigo");
        return false;
    }
    if (txtDescricao.trimmed().isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("Informe a descrição do lançamento!"));
        focus = QStringLiteral("TxtDescricao");
        return false;
    }
    const QString date = store::NormalizeDate(txtData);
    if (!store::ParseDateText(date).isValid()) {
        ctx_.prompter.warning(QStringLiteral("Data inválida!"));
        focus = txtDataName;
        return false;
    }
    txtData = date;
    const auto valor = store::ParseNumber(txtValor);
    // Zero and negative values are refused as well as text that is not a number.
    if (!valor || *valor <= 0) {
        ctx_.prompter.warning(QStringLiteral("Valor inválido!"));
        focus = QStringLiteral("TxtValor");
        return false;
    }
    entry.natureza = payments() ? CreditLedger::pagamento : CreditLedger::debito;
    entry.cliente = txtCodigo;
    entry.nomeCliente = lblNome;
    entry.dataRef = txtData;
    entry.descricao = txtDescricao.trimmed();
    entry.valor = *valor;
    return true;
}

bool Lancamentos::btnIncluir() {
    CreditLedger::NewEntry entry;
    if (!typed(entry)) return false;
    const auto written = context::guarded(ctx_, [&] { return CreditLedger(ctx_.db()).add(entry); });
    // An empty result means the guarded insert failed; the form keeps what was typed.
    if (!written) return false;
    refresh();
    showSaldo();
    // Posting to the cash book is offered only for payments, after the ledger row is saved, and it
    // is dated with the working date rather than the payment's own date.
    if (payments() && ctx_.prompter.question(QStringLiteral("Deseja lançar o valor da conta no caixa?"))) {
        CreditLedger::Entry payment;
        // Only the name and value are filled, since lancaCaixa reads no other field.
        payment.nomeCliente = entry.nomeCliente;
        payment.valor = entry.valor;
        context::guarded(ctx_, [&] {
            CashBook cash(ctx_.db());
            CreditLedger::lancaCaixa(cash, payment, ctx_.session.workingDateOrToday());
        });
    }
    btnNovo();
    return true;
}

void Lancamentos::clickGrdLst(int row) {
    // Rows outside listed_ are ignored.
    if (row < 0 || row >= listed_.size()) return;
    const auto found = context::guarded(ctx_, [&] { return CreditLedger(ctx_.db()).find(listed_[row]); });
    if (!found) return;
    // The outer optional is the guarded call and the inner one is the lookup: a row removed since
    // the grid was filled only refreshes the list.
    if (!*found) {
        refresh();
        return;
    }
    const CreditLedger::Entry& e = **found;
    chosen_ = e.sequencia;
    txtCodigo = e.cliente;
    lblNome = e.nomeCliente;
    txtData = e.dataRef;
    txtDescricao = e.descricao;
    txtValor = store::FormatNumber(e.valor, 2);
    btnAlterarEnabled = btnExcluirEnabled = true;
    showSaldo();
    focus = QStringLiteral("TxtDescricao");
}

bool Lancamentos::btnAlterar() {
    // With no entry chosen, there is nothing to rewrite; the same check guards btnExcluir.
    if (chosen_ == 0) return false;
    CreditLedger::NewEntry entry;
    if (!typed(entry)) return false;
    if (!context::guarded(ctx_, [&] { CreditLedger(ctx_.db()).rewrite(chosen_, entry); })) return false;
    ctx_.prompter.info(QStringLiteral("Registro alterado com sucesso!"));
    refresh();
    btnNovo();
    return true;
}

bool Lancamentos::btnExcluir() {
    if (chosen_ == 0) return false;
    if (!ctx_.prompter.question(QStringLiteral("Tem certeza que deseja excluir este lançamento?"), true))
        return false;
    if (!context::guarded(ctx_, [&] { CreditLedger(ctx_.db()).remove(chosen_); })) return false;
    // After removal, the list is reloaded and the form goes back to a new entry with chosen_ reset
    // to 0.
    refresh();
    btnNovo();
    return true;
}

} // namespace finance
