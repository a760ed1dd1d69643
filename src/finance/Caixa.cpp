/*
 * Holds the cash book screen's state as plain fields and turns its commands into CashBook calls
 * for one register. load fills the account and payment-form lists and calls refresh, which
 * rebuilds the grid, the parallel list of Sequencia values, the balance and the open/closed label
 * from the book. Every command that writes goes through add, which posts with the form's date and
 * then refreshes, so lblSitCaixa and saldo_ follow each write. The opening and closing commands
 * fill the form and reuse btnIncluir's checks, while the withdrawal calls add directly with the
 * current balance.
 */
#include "finance/Caixa.h"

#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Navigator.h"
#include "context/Prompter.h"
#include "store/Dates.h"
#include "store/Numbers.h"

#include <QSqlRecord>

namespace finance {

namespace {

// "VÁRIOS" is the payment form set for the opening and closing accounts; "DINHEIRO" is the form
// used whenever none is chosen.
const QString varios = QStringLiteral("VÁRIOS");
const QString dinheiro = QStringLiteral("DINHEIRO");

} // namespace

Caixa::Caixa(context::AppContext& ctx) : ctx_(ctx), book_(ctx.db()) {}

void Caixa::load() {
    // An empty session register becomes "001", as registerNumber does for every stored number.
    numero_ = CashBook::registerNumber(ctx_.session.caixa());
    txtData = ctx_.session.workingDateOrToday();
    contas.clear();
    formas.clear();
    context::guarded(ctx_, [&] {
        for (const QSqlRecord& row :
             ctx_.db().select(QStringLiteral("SELECT Descricao FROM Plano ORDER BY Codigo")))
            contas << row.value(0).toString().trimmed();
        formas = book_.paymentForms();
    });
    txtTipoPgto = dinheiro;
    refresh();
    focus = QStringLiteral("TxtConta");
}

void Caixa::refresh() {
    lblNumeroCaixa = QStringLiteral("CAIXA Nº ") + numero_;
    grdLst.clear();
    listed_.clear();
    // Reset so that a register with no entries shows a zero balance; otherwise it ends as the last
    // entry's running balance.
    saldo_ = 0;
    context::guarded(ctx_, [&] {
        for (const CashBook::Entry& e : book_.sinceOpening(numero_)) {
            grdLst << QStringList{store::FormatCode(e.sequencia, 6),
                                  e.adds() ? QStringLiteral("(+)") : QStringLiteral("(-)"),
                                  store::DateToDb(e.data),
                                  e.descricao,
                                  e.tipoPgto,
                                  store::FormatNumber(e.valor, 2),
                                  store::FormatNumber(e.saldo, 2)};
            // Kept row for row with grdLst, so a grid row index finds its entry's Sequencia in
            // deleteGrdLst.
            listed_ << e.sequencia;
            saldo_ = e.saldo;
        }
        // btnIncluir and btnRelFecha test this label, so their open/closed checks use the state of
        // the last refresh.
        lblSitCaixa = book_.CaixaAberto(numero_) ? aberto : fechado;
    });
    // Without a company record the currency text is empty.
    const QString moeda = ctx_.company ? ctx_.company->text(QStringLiteral("Moeda")).trimmed() : QString();
    lblSaldo =
        QStringLiteral("Saldo do caixa ") + moeda + QStringLiteral(": ") + store::FormatNumber(saldo_, 2);
}

void Caixa::leaveTxtConta() {
    const QString conta = txtConta.trimmed();
    // Only the two fixed accounts lock the description; any other account leaves the typed
    // description and payment form as they are.
    descricaoLocked = conta == CashBook::abertura || conta == CashBook::fechamento;
    if (!descricaoLocked) return;
    txtDescricao = conta;
    txtTipoPgto = varios;
    focus = QStringLiteral("TxtValor");
}

bool Caixa::btnIncluir() {
    const QString conta = txtConta.trimmed();
    if (conta.isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("Informe a conta!"));
        focus = QStringLiteral("TxtConta");
        return false;
    }
    if (conta == CashBook::fechamento && lblSitCaixa == fechado) {
        ctx_.prompter.warning(QStringLiteral("O caixa já está fechado!"));
        return false;
    }
    if (conta == CashBook::abertura && lblSitCaixa == aberto) {
        ctx_.prompter.warning(QStringLiteral("O caixa já está aberto!"));
        return false;
    }
    // An empty value posts as zero; text that does not parse is refused.
    const auto valor = txtValor.trimmed().isEmpty() ? std::optional<double>(0) : store::ParseNumber(txtValor);
    if (!valor) {
        ctx_.prompter.warning(QStringLiteral("Valor inválido!"));
        focus = QStringLiteral("TxtValor");
        return false;
    }
    // The date must parse after normalising; add posts that same normalised text.
    if (!store::ParseDateText(store::NormalizeDate(txtData)).isValid()) {
        ctx_.prompter.warning(QStringLiteral("Data inválida!"));
        focus = QStringLiteral("TxtData");
        return false;
    }
    // The description falls back to the account and the payment form to "DINHEIRO".
    const QString descricao = txtDescricao.trimmed().isEmpty() ? conta : txtDescricao.trimmed();
    if (!add(conta, descricao, txtTipoPgto.trimmed().isEmpty() ? dinheiro : txtTipoPgto.trimmed(), *valor))
        return false;
    // The form is cleared only after a successful post, so a refusal leaves it for correction.
    txtConta.clear();
    txtDescricao.clear();
    txtValor.clear();
    txtTipoPgto = dinheiro;
    descricaoLocked = false;
    focus = QStringLiteral("TxtConta");
    return true;
}

// Posts with idMov 0 and the description upper-cased; when guarded reports failure, false is
// returned and no refresh happens.
bool Caixa::add(const QString& conta, const QString& descricao, const QString& tipoPgto, double valor) {
    if (!context::guarded(ctx_, [&] {
            book_.LancaCaixa(numero_, 0, store::NormalizeDate(txtData), descricao.toUpper(), valor, conta,
                             tipoPgto);
        }))
        return false;
    refresh();
    return true;
}

bool Caixa::btnAbrirCaixa() {
    // The value is the balance of the last refresh, formatted to two places and parsed again by
    // btnIncluir, which refuses an opening while the label says the register is open.
    txtConta = CashBook::abertura;
    leaveTxtConta();
    txtValor = store::FormatNumber(saldo_, 2);
    return btnIncluir();
}

bool Caixa::btnFecharCaixa() {
    txtConta = CashBook::fechamento;
    leaveTxtConta();
    txtValor = store::FormatNumber(saldo_, 2);
    return btnIncluir();
}

bool Caixa::btnSangria() {
    // Bypasses btnIncluir, so none of its open/closed, value or date checks apply; the value is
    // the balance of the last refresh.
    if (!ctx_.prompter.question(QStringLiteral("Tem certeza que deseja fazer a sangria do caixa?"), true))
        return false;
    // An exit on the closing account that is no closing: the register stays open.
    return add(CashBook::fechamento, QStringLiteral("SANGRIA DE CAIXA"), dinheiro, saldo_);
}

void Caixa::btnMudarCaixa() {
    // A refused permission or a cancelled input does nothing; a blank number is refused with a
    // warning.
    if (!ctx_.navigator.permissao()) return;
    const auto typed =
        ctx_.prompter.input(QStringLiteral("Informe o número do caixa que deseja visualizar!"));
    if (!typed) return;
    if (typed->trimmed().isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("Caixa inválido!"));
        return;
    }
    // Formatted to three places, as registerNumber does for stored numbers.
    numero_ = store::FormatCode(typed->trimmed(), 3);
    // The register shown is the one posted to for the rest of the login.
    ctx_.session.setUser(ctx_.session.userCode(), ctx_.session.userName(), numero_);
    refresh();
}

void Caixa::deleteGrdLst(int row) {
    // Rows outside listed_ are ignored.
    if (row < 0 || row >= listed_.size()) return;
    if (!ctx_.session.superUser()) {
        ctx_.prompter.warning(QStringLiteral("Exclusão permitida somente para administrador!"));
        return;
    }
    if (!ctx_.prompter.question(QStringLiteral("Tem certeza que deseja excluir este lançamento?"), true))
        return;
    context::guarded(ctx_, [&] { book_.remove(listed_[row]); });
    refresh();
}

void Caixa::btnRelFecha() {
    // Needs the "FluxoCaixa" permission; the report receives the register shown as its "numero"
    // parameter.
    if (!ctx_.session.can(QStringLiteral("FluxoCaixa"))) {
        ctx_.prompter.warning(QStringLiteral("Permissão de acesso negada !"));
        return;
    }
    if (lblSitCaixa == aberto)
        ctx_.prompter.warning(QStringLiteral("Atenção! O caixa ainda não está fechado, por isso os valores "
                                             "apresentados poderão estar incorretos!"));
    ctx_.navigator.openReport(QStringLiteral("RELFECHACAIXA"), {{QStringLiteral("numero"), numero_}});
}

} // namespace finance
