/*
 * Fills the closing screen from a SaleEngine's open sale, checks what is typed, and returns the
 * outcome through `result` and `payment`. The engine holds the sale's total, cupom, customer and
 * seller, and does the cash check and the closing on terms; this class copies its values into
 * labels and reads the fields back. load() must run before any button. OK leaves the closing to
 * the caller, while btnPrazo records it through the instalment screen. The constructor sets
 * overdueCheck and drawer to the overdue-accounts check and the drawer, and both may be replaced.
 */
#include "sales/FechaConta.h"

#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Navigator.h"
#include "context/Prompter.h"
#include "finance/CashBook.h"
#include "sales/OverdueCheck.h"
#include "sales/SaleReceipt.h"
#include "store/Numbers.h"

namespace sales {

namespace {

// Text that does not parse as a number counts as 0.
double number(const QString& typed) {
    return store::ParseNumber(typed).value_or(0);
}

} // namespace

const QStringList& FechaConta::printerTypes() {
    return sales::SaleReceipt::printerTypes();
}

FechaConta::FechaConta(context::AppContext& ctx, SaleEngine& engine) : ctx_(ctx), engine_(engine) {
    // Both callbacks capture `this`, so they may only be called while this screen object exists.
    overdueCheck = [this](const QString& cliente) { return OverdueCheck::allows(ctx_, cliente); };
    drawer = [this] { return SaleReceipt::openDrawer(ctx_, SaleReceipt::Drawer::Closing); };
}

QString FechaConta::setting(const QString& key) const {
    return ctx_.settings.GetSetting(key).trimmed();
}

bool FechaConta::load() {
    const QString moeda = ctx_.company ? ctx_.company->text(QStringLiteral("Moeda")).trimmed() : QString();
    lblTotalCaption = QStringLiteral("Total ") + moeda + QStringLiteral(":");
    lblTotal = store::FormatNumber(engine_.total(), engine_.casas2());
    // A cupomTaken() of 0 means no cupom number yet, and the label stays empty.
    lblCupom = engine_.cupomTaken() ? QStringLiteral("CUPOM Nº ") + QString::number(engine_.cupomTaken()) : QString();
    const auto forms = context::guarded(ctx_, [&] { return finance::CashBook(ctx_.db()).paymentForms(); });
    // When the payment forms cannot be read, load returns false before any field is set for this
    // sale.
    if (!forms) return false;
    tiposPgto = *forms;
    txtTipoPgto = QStringLiteral("DINHEIRO");
    txtTipoPgto2.clear();
    // Both amounts start at zero, and the change is worked out from them straight away.
    txtRecebido = txtRecebido2 = store::FormatNumber(0, engine_.casas2());
    changeRecebido();
    txtCliente = engine_.customer();
    lblCliente = txtCliente.isEmpty() ? QString() : engine_.customerName(txtCliente);
    lblVendedor = engine_.sellerName();
    cmbImpressoraVisible = setting(QStringLiteral("PermTipoImp")) == QLatin1String("1");
    const QString tipo = setting(QStringLiteral("TipoImpressora"));
    cmbImpressora = -1;
    // The printer type is matched on its first two characters; the loop keeps the last match, and
    // cmbImpressora stays -1 when the setting is empty or nothing matches.
    for (int i = 0; i < printerTypes().size(); ++i)
        if (!tipo.isEmpty() && printerTypes().at(i).left(2) == tipo.left(2)) cmbImpressora = i;
    result = QStringLiteral("CANCELAR");
    focus = QStringLiteral("TxtRecebido");
    return true;
}

void FechaConta::changeRecebido() {
    lblTroco = store::FormatNumber(engine_.change(number(txtRecebido), number(txtRecebido2)), engine_.casas2());
}

void FechaConta::chooseCustomer(const QString& typed) {
    // Three outcomes besides acceptance: an empty code clears the name; a failed lookup leaves the
    // field as returned; a refused customer (for instance by overdueCheck) is cleared, and focus
    // goes back to the field. On acceptance the seller label is read again, because the engine may
    // change the seller with the customer.
    const SaleEngine::ChosenCustomer chosen = engine_.chooseCustomer(typed, overdueCheck);
    txtCliente = chosen.code;
    if (chosen.code.isEmpty()) {
        lblCliente.clear();
        return;
    }
    if (chosen.failed) return;
    if (!chosen.accepted) {
        txtCliente.clear();
        lblCliente.clear();
        focus = QStringLiteral("TxtCliente");
        return;
    }
    lblCliente = chosen.name;
    lblVendedor = engine_.sellerName();
}

void FechaConta::leaveTxtCliente() {
    // An unchanged code skips a second lookup and a second overdue check.
    if (txtCliente.trimmed() == engine_.customer()) return;
    chooseCustomer(txtCliente);
}

void FechaConta::btnLocCli() {
    const QString code = ctx_.navigator.openScreen(QStringLiteral("ListaClientes"));
    if (code.isEmpty() || code == QLatin1String("CANCELAR")) return;
    chooseCustomer(code);
    focus = QStringLiteral("TxtTipoPgto");
}

void FechaConta::changeCmbImpressora(int index) {
    if (index < 0 || index >= printerTypes().size()) return;
    cmbImpressora = index;
    // The whole type text is saved; load() matches it back by its first two characters.
    ctx_.settings.SaveSetting(QStringLiteral("TipoImpressora"), printerTypes().at(index));
}

bool FechaConta::btnOK() {
    SaleEngine::CashPayment p;
    p.tipoPgto = txtTipoPgto.trimmed();
    p.tipoPgto2 = txtTipoPgto2.trimmed();
    p.recebido = number(txtRecebido);
    p.recebido2 = number(txtRecebido2);
    // When the ValorRecebido setting is "1", the received amount must be filled in.
    const bool mandatory = setting(QStringLiteral("ValorRecebido")) == QLatin1String("1");
    // checkCash may adjust `p` and sets focus on the field it refuses; the received amount is
    // shown again from `p` afterwards.
    if (!engine_.checkCash(p, mandatory, &focus)) return false;
    txtRecebido = store::FormatNumber(p.recebido, engine_.casas2());
    changeRecebido();
    payment = p;
    result = QStringLiteral("OK");
    return true;
}

bool FechaConta::btnPrazo() {
    // Closing on terms needs a customer and a non-zero total.
    if (engine_.customer().trimmed().isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("Favor informar o cliente!"));
        focus = QStringLiteral("TxtCliente");
        return false;
    }
    if (engine_.scaledTotal() == 0) {
        ctx_.prompter.warning(QStringLiteral("Não pode fechar com valor zero!"));
        return false;
    }
    // engine_.cupom() takes the cupom number here, before the instalment screen opens.
    if (!termsDialog || !engine_.cupom()) return false;
    Prazo prazo(ctx_);
    prazo.total = engine_.total();
    prazo.numero = engine_.numero();
    prazo.cupom = engine_.cupomTaken();
    prazo.cliente = engine_.customer();
    // Recording the instalments closes the sale through the engine, so "PRAZO" means the sale is
    // already closed when the caller sees it.
    prazo.record = [this](const TermsPlan& plan) { return engine_.closeOnTerms(plan, QString()); };
    prazo.load();
    termsDialog(prazo);
    if (prazo.result != QLatin1String("OK")) return false;
    result = QStringLiteral("PRAZO");
    return true;
}

void FechaConta::btnCancelar() {
    result = QStringLiteral("CANCELAR");
}

void FechaConta::btnAbrirGaveta() {
    if (!ctx_.prompter.question(QStringLiteral("Tem certeza que deseja abrir a gaveta?"))) return;
    // A drawer callback cleared by the caller makes the button do nothing after the question.
    if (drawer) drawer();
}

} // namespace sales
