/*
 * Models the counter-sale screen as plain fields that a view reads and writes (txt*, lbl*,
 * lstSaidas, focus, listChange), with handlers that pass each action to the SaleEngine, which owns
 * the sale's rules and data. load() picks up or cancels a sale this workstation left open, or else
 * starts a new one. After that, readItem() fills current_, btnIncluiMov() hands it to the engine,
 * and showTotal() brings the list, total and change up to date. btnOK() and btnPrazo() close the
 * sale, then print the receipt and either start the next sale or ask the view to close. The
 * printer, drawer, overdue check and delivery text are std::function hooks that the constructor
 * sets and that callers may replace.
 */
#include "sales/Balcao.h"

#include "catalogue/ProductReports.h"
#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Navigator.h"
#include "context/Prompter.h"
#include "finance/CashBook.h"
#include "sales/IncluiExtras.h"
#include "sales/OverdueCheck.h"
#include "sales/SaleReceipt.h"
#include "store/Numbers.h"

#include <QFileInfo>

namespace sales {

namespace {

// Typed text that does not parse counts as zero, so an empty received field gives 0 instead of an
// error.
double number(const QString& typed) {
    return store::ParseNumber(typed).value_or(0);
}

// The engine keeps its open sale under this screen's workstation setting, which is how load()
// later finds a sale that was never finished.
SaleEngine::Options counterSale() {
    SaleEngine::Options o;
    o.recoveryKey = Balcao::recoveryKey;
    return o;
}

} // namespace

// Nine headings, in the order of the nine cells that row() builds.
const QStringList& Balcao::columns() {
    static const QStringList list{QStringLiteral("Seq"),        QStringLiteral("Cód"),        QStringLiteral("Quant"),
                                  QStringLiteral("UN"),         QStringLiteral("Descricao"),  QStringLiteral("Referencia"),
                                  QStringLiteral("P.Unitario"), QStringLiteral("P.Total"),    QStringLiteral("+/-")};
    return list;
}

// One width per heading, in characters.
const QList<int>& Balcao::widths() {
    static const QList<int> list{6, 13, 10, 4, 43, 15, 12, 13, 3};
    return list;
}

Balcao::Balcao(context::AppContext& ctx) : ctx_(ctx), engine_(ctx, counterSale()) {
    // With no company loaded the currency is empty, and the total caption then reads "Total :".
    moeda_ = ctx_.company ? ctx_.company->text(QStringLiteral("Moeda")).trimmed() : QString();
    lblTotalCaption = QStringLiteral("Total ") + moeda_ + QStringLiteral(":");
    lblRecebidoCaption = QStringLiteral("Valor Recebido (F5) ") + moeda_ + QStringLiteral(":");
    lblTrocoCaption = QStringLiteral("Troco ") + moeda_ + QStringLiteral(":");
    // The names NomePv1 to NomePv4 become items 0 to 3, which is the range changeCmbPreco() clamps
    // to.
    for (int tier = 1; tier <= 4; ++tier)
        cmbPrecoItems << (ctx_.company ? ctx_.company->text(QStringLiteral("NomePv%1").arg(tier)).trimmed() : QString());
    // The default hooks capture this and ctx_, so they are valid only while this Balcao lives.
    overdueCheck = [this](const QString& cliente) { return OverdueCheck::allows(ctx_, cliente); };
    printer = [this](qint64 numero, const QString& delivery) { return SaleReceipt::print(ctx_, numero, delivery); };
    drawer = [this] { return SaleReceipt::openDrawer(ctx_); };
    deliveryText = [this] { return SaleReceipt::deliveryText(ctx_.settings); };
}

Balcao::~Balcao() = default;

QString Balcao::setting(const QString& key) const {
    return ctx_.settings.GetSetting(key).trimmed();
}

bool Balcao::load() {
    // When the shop asks for identification and the user cancels that screen, the sale screen does
    // not open.
    if (ctx_.company && ctx_.company->flag(QStringLiteral("InfoUsuario")) &&
        ctx_.navigator.openScreen(QStringLiteral("Identifica2")) == QLatin1String("CANCELADO"))
        return false;
    // The seller is set after identification, so it is the user who has just identified.
    engine_.setSeller(ctx_.session.userCode(), ctx_.session.userName());
    // Descriptions stay locked unless the company's AltDesc is exactly 1.
    txtDescricaoLocked = !(ctx_.company && ctx_.company->integer(QStringLiteral("AltDesc")) == 1);
    txtPrecoLocked = !(ctx_.session.superUser() || ctx_.session.can(QStringLiteral("AlteraPreco")));
    chkCodBarra = setting(QStringLiteral("CodBarra")) == QLatin1String("1");
    optPerc = setting(QStringLiteral("TipoDesconto")) == QLatin1String("1");
    // An empty result from guarded() means the read failed, and the screen then stays closed.
    const auto forms = context::guarded(ctx_, [&] { return finance::CashBook(ctx_.db()).paymentForms(); });
    if (!forms) return false;
    tiposPgto = *forms;

    // Two layers of optional: the outer one is empty when the read failed, and the inner one is
    // empty when no unfinished sale exists.
    const auto left = context::guarded(ctx_, [&] { return engine_.interrupted(); });
    if (!left) return false;
    if (*left) {
        const SaleEngine::OpenSale& open = **left;
        const bool goOn = ctx_.prompter.question(
            QStringLiteral("Esta estação tem uma venda que não foi concluída (Nº %1, %2 item(ns), total %3 %4).\n"
                           "Deseja continuar essa venda?\n"
                           "Respondendo Não, a venda será cancelada e o estoque dos itens devolvido.")
                .arg(store::FormatCode(open.numero, 6))
                .arg(open.itens)
                .arg(moeda_, store::FormatNumber(open.total, engine_.casas2())));
        if (goOn) {
            if (!context::guarded(ctx_, [&] { engine_.resume(open.numero); })) return false;
            // The saved tier goes back to 0 together with cmbPreco, so the setting and the combo
            // agree from the start of the resumed sale.
            ctx_.settings.SaveSetting(QStringLiteral("PrecoVenda"), QStringLiteral("0"));
            cmbPreco = 0;
            clearItem();
            txtCliente = engine_.customer();
            lblCliente = txtCliente.isEmpty() ? QString() : engine_.customerName(txtCliente);
            txtTipoPgto = QStringLiteral("DINHEIRO");
            txtTipoPgto2.clear();
            txtRecebido = txtRecebido2 = store::FormatNumber(0, engine_.casas2());
            txtDesconto = store::FormatNumber(0, engine_.casas2());
            lblTroco.clear();
            txtDadosPgto.clear();
            lblVendedor = engine_.sellerName();
            if (const auto number = engine_.cupom()) lblCupom = QStringLiteral("CUPOM Nº ") + QString::number(*number);
            showSale();
            focus = QStringLiteral("TxtCodigo");
            return true;
        }
        // If the user declines, the unfinished sale is cancelled before a new one starts. If that
        // cancellation fails, the screen does not open.
        if (!context::guarded(ctx_, [&] { engine_.cancelInterrupted(open.numero); })) return false;
    }
    newSale();
    // Opening counts as successful only when the engine ended up holding a sale number.
    return engine_.numero() != 0;
}

void Balcao::newSale() {
    // Rewriting the settings file costs a write to disk: only when the tier changed.
    if (setting(QStringLiteral("PrecoVenda")) != QLatin1String("0"))
        ctx_.settings.SaveSetting(QStringLiteral("PrecoVenda"), QStringLiteral("0"));
    cmbPreco = 0;
    // The seller is set before start(), which starts the engine's next sale.
    engine_.setSeller(ctx_.session.userCode(), ctx_.session.userName());
    // If start() fails, the fields keep the previous sale's values.
    if (!context::guarded(ctx_, [&] { engine_.start(); })) return;
    clearItem();
    txtCliente.clear();
    lblCliente.clear();
    // The seller label stays empty until chooseCustomer() accepts a customer.
    lblVendedor.clear();
    txtRecebido = txtRecebido2 = store::FormatNumber(0, engine_.casas2());
    lblTroco.clear();
    txtDadosPgto.clear();
    txtDesconto = store::FormatNumber(0, engine_.casas2());
    txtTipoPgto = QStringLiteral("DINHEIRO");
    txtTipoPgto2.clear();
    lblCupom.clear();
    // The coupon label appears only when the engine has a coupon number for the sale.
    if (const auto number = engine_.cupom()) lblCupom = QStringLiteral("CUPOM Nº ") + QString::number(*number);
    showSale();
    focus = QStringLiteral("TxtCodigo");
}

void Balcao::clearItem() {
    current_.reset();
    txtCodigo.clear();
    txtDescricao.clear();
    // The quantity starts at the company's QuantIni and uses the quantity decimals (casas). Prices
    // use casas2.
    const double quantIni = ctx_.company ? ctx_.company->number(QStringLiteral("QuantIni")) : 0;
    txtQuant = store::FormatNumber(quantIni, engine_.casas());
    txtPreco = store::FormatNumber(0, engine_.casas2());
    lblQuant.clear();
    imgImagem.clear();
}

// The last cell is "-" for a line whose adds() is false and a blank otherwise.
QStringList Balcao::row(const SaleLine& l) const {
    return {store::FormatCode(l.sequencia, 5),
            l.codProd,
            store::FormatNumber(l.quant, engine_.casas()),
            l.unidade,
            l.descricao,
            l.referencia,
            store::FormatNumber(l.preUnit, engine_.casas2()),
            store::FormatNumber(l.preTot, engine_.casas2()),
            l.adds() ? QStringLiteral(" ") : QStringLiteral("-")};
}

// Rebuilds the whole list. The following showTotal() then finds the sizes and the last row equal,
// so it leaves the list as it is.
void Balcao::showSale() {
    lstSaidas.clear();
    for (const SaleLine& l : engine_.lines())
        lstSaidas << row(l);
    listChange = ListChange::Rebuilt;
    showTotal();
}

// Updates lstSaidas as cheaply as it can: 3 rows against 4 engine lines appends one row, while 3
// rows against 2 lines, or a last row whose text changed, rebuilds the list. Otherwise listChange
// keeps the value the caller set.
void Balcao::showTotal() {
    const QList<SaleLine>& lines = engine_.lines();
    // An inclusion adds one row at the end; anything else redraws the list.
    if (lines.size() == lstSaidas.size() + 1) {
        lstSaidas << row(lines.last());
        listChange = ListChange::Appended;
    } else if (lines.size() != lstSaidas.size() ||
               (!lines.isEmpty() && lstSaidas.last() != row(lines.last()))) {
        lstSaidas.clear();
        for (const SaleLine& l : lines)
            lstSaidas << row(l);
        listChange = ListChange::Rebuilt;
    }
    // An empty sale shows "CX. LIVRE" in place of a zero total.
    lblTotal = lines.isEmpty() ? caixaLivre : store::FormatNumber(engine_.total(), engine_.casas2());
    lblTotalItens = lines.isEmpty() ? QString() : QString::number(lines.size());
    // The change is worked out again because the total may have moved.
    changeRecebido();
}

bool Balcao::readItem(bool byCode) {
    QString code = txtCodigo.trimmed();
    current_.reset();
    if (code.isEmpty()) return false;
    // A code picked from the product list (byCode) is always a product code, even with barcode
    // mode on.
    const bool barcode = chkCodBarra && !byCode;
    // Numeric product codes are normalized with FormatCode to 6 before the lookup. Barcodes are
    // looked up as typed.
    if (!barcode && ctx_.company && ctx_.company->numericCodes()) code = store::FormatCode(code, 6);
    const auto found = context::guarded(ctx_, [&] { return engine_.product(code, barcode); });
    if (!found) return false;
    if (!*found) {
        ctx_.prompter.warning(barcode ? QStringLiteral("Código de barra não cadastrado !")
                                      : QStringLiteral("Código não cadastrado !"));
        txtCodigo.clear();
        focus = QStringLiteral("TxtCodigo");
        return false;
    }
    current_ = **found;
    // With a barcode, the field keeps what was scanned. Otherwise it shows the catalogue's code.
    txtCodigo = barcode ? txtCodigo.trimmed() : current_->codigo;
    txtDescricao = current_->descricao;
    txtPreco = store::FormatNumber(current_->price(cmbPreco), engine_.casas2());
    lblQuant = store::FormatNumber(current_->onHand(), engine_.casas());
    const QString picture = current_->imagem.trimmed();
    // Only a picture path that names an existing file is kept, so imgImagemClick() reports "no
    // picture" for stale paths.
    imgImagem = !picture.isEmpty() && QFileInfo(picture).isFile() ? picture : QString();
    // With PularQuant on, the item is included straight away with the starting quantity, and this
    // call returns the inclusion's result.
    if (setting(QStringLiteral("PularQuant")) == QLatin1String("1")) return btnIncluiMov();
    focus = QStringLiteral("TxtQuant");
    return true;
}

void Balcao::leaveTxtCodigo() {
    readItem(false);
}

bool Balcao::btnIncluiMov() {
    listChange = ListChange::None;
    // When no item has been read yet, it is read now. That read can itself include the item when
    // PularQuant is on.
    if (!current_ && !readItem(false)) {
        if (txtCodigo.trimmed().isEmpty()) focus = QStringLiteral("TxtCodigo");
        return false;
    }
    // After a nested inclusion from readItem(), clearItem() has already reset current_, so
    // stopping here prevents a second inclusion.
    if (!current_) return false;
    SaleEngine::Item item;
    item.codigo = current_->codigo;
    item.quant = number(txtQuant);
    item.preco = number(txtPreco);
    item.tier = cmbPreco;
    item.descricao = txtDescricao;
    const bool avisar = setting(QStringLiteral("AvisarEstoqueBalcao")) == QLatin1String("1");
    const bool agrupar = setting(QStringLiteral("Agrupar")) == QLatin1String("1");
    // The line count before including shows whether the item was grouped into an existing line and
    // did not add one.
    const qsizetype listed = engine_.lines().size();
    const auto sequencia = engine_.include(item, avisar, agrupar);
    if (!sequencia) {
        // Focus follows the likely bad field: a quantity outside (0, 1000] goes to the quantity,
        // and a price of 0 or less goes to the price, which wins over the quantity. For example,
        // quantity 0 with price 0 ends on TxtPreco.
        focus = item.quant <= 0 || item.quant > 1000 ? QStringLiteral("TxtQuant") : QStringLiteral("TxtCodigo");
        if (item.preco <= 0) focus = QStringLiteral("TxtPreco");
        return false;
    }
    // Grouped into a line already listed, which need not be the last one.
    if (engine_.lines().size() == listed && lstSaidas.size() == listed) {
        for (qsizetype i = 0; i < listed; ++i)
            if (engine_.lines().at(i).sequencia == *sequencia) lstSaidas[i] = row(engine_.lines().at(i));
        listChange = ListChange::Rebuilt;
    }
    clearItem();
    showTotal();
    focus = QStringLiteral("TxtCodigo");
    return true;
}

void Balcao::changeCmbPreco(int tier) {
    // Out-of-range tiers are pinned, so 7 becomes 3 and -1 becomes 0.
    cmbPreco = std::clamp(tier, 0, 3);
    ctx_.settings.SaveSetting(QStringLiteral("PrecoVenda"), QString::number(cmbPreco));
    // Only the item being typed is re-priced. Lines already in the sale keep their prices.
    if (current_) txtPreco = store::FormatNumber(current_->price(cmbPreco), engine_.casas2());
}

void Balcao::changeChkCodBarra(bool on) {
    chkCodBarra = on;
    ctx_.settings.SaveSetting(QStringLiteral("CodBarra"), on ? QStringLiteral("1") : QStringLiteral("0"));
    focus = QStringLiteral("TxtCodigo");
}

void Balcao::changeOptPerc(bool percent) {
    optPerc = percent;
    ctx_.settings.SaveSetting(QStringLiteral("TipoDesconto"), percent ? QStringLiteral("1") : QStringLiteral("0"));
}

void Balcao::btnExcluiItem(int index) {
    listChange = ListChange::None;
    // The view passes -1 when no row is selected, which leads to the warning.
    if (index < 0 || index >= engine_.lines().size()) {
        ctx_.prompter.warning(QStringLiteral("Favor selecione o lançamento a excluir!"));
        return;
    }
    // The engine receives whether the company's ExcBalcao is exactly 1.
    const bool admin = ctx_.company && ctx_.company->integer(QStringLiteral("ExcBalcao")) == 1;
    engine_.remove(engine_.lines().at(index).sequencia, admin);
    showTotal();
    focus = QStringLiteral("TxtCodigo");
}

void Balcao::btnDesconto() {
    listChange = ListChange::None;
    const double value = number(txtDesconto);
    engine_.typedDiscount(value, optPerc, moeda_);
    // The field goes back to zero whatever the engine did with the discount.
    txtDesconto = store::FormatNumber(0, engine_.casas2());
    showTotal();
    focus = QStringLiteral("TxtCodigo");
}

void Balcao::btnIncluiDesconto() {
    listChange = ListChange::None;
    engine_.customerDiscount();
    showTotal();
}

void Balcao::btnExtra() {
    listChange = ListChange::None;
    // With no dialog hook set, extras are refused without any message.
    if (!extrasDialog) return;
    IncluiExtras extras(ctx_);
    // Only a dialog that returns true and leaves the result "OK" adds the extra.
    if (!extrasDialog(extras) || extras.result != QLatin1String("OK")) return;
    engine_.includeFree(extras.item, true);
    showTotal();
    focus = QStringLiteral("TxtCodigo");
}

// There are four outcomes. An empty code clears the label. A failed choice leaves the fields as
// they are. A refused customer clears both fields and returns focus to the customer field. An
// accepted customer shows its name and the seller.
void Balcao::chooseCustomer(const QString& typed) {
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

void Balcao::leaveTxtCliente() {
    // Leaving the field without changing the customer does not run the choice, or the overdue
    // check, again.
    if (txtCliente.trimmed() == engine_.customer()) return;
    chooseCustomer(txtCliente);
}

void Balcao::btnLocCli() {
    const QString code = ctx_.navigator.openScreen(QStringLiteral("ListaClientes"));
    // An empty result or "CANCELAR" means nothing was picked.
    if (code.isEmpty() || code == QLatin1String("CANCELAR")) return;
    chooseCustomer(code);
    focus = QStringLiteral("TxtTipoPgto");
}

void Balcao::btnClientes() {
    if (!ctx_.session.superUser() && !ctx_.session.can(QStringLiteral("Clientes"))) {
        ctx_.prompter.warning(QStringLiteral("Permissão de acesso negada!"));
        return;
    }
    const QString code = ctx_.navigator.openScreen(QStringLiteral("ClientesNovo"));
    // "OK" from the customer screen also carries no code to choose.
    if (code.isEmpty() || code == QLatin1String("CANCELAR") || code == QLatin1String("OK")) return;
    chooseCustomer(code);
}

void Balcao::btnCadProd() {
    if (!ctx_.session.superUser() && !ctx_.session.can(QStringLiteral("CadastroProdutos"))) {
        ctx_.prompter.warning(QStringLiteral("Permissão de acesso negada!"));
        return;
    }
    ctx_.navigator.openScreen(QStringLiteral("Produtos"));
    focus = QStringLiteral("TxtCodigo");
}

void Balcao::btnListaPro() {
    const QString code = ctx_.navigator.listaProd();
    if (code.isEmpty()) {
        focus = QStringLiteral("TxtCodigo");
        return;
    }
    txtCodigo = code;
    // true: the list returns product codes, so barcode mode is bypassed.
    readItem(true);
}

void Balcao::btnDigitar() {
    const auto typed = ctx_.prompter.input(QStringLiteral("Digite o código de barras"));
    if (!typed || typed->trimmed().isEmpty()) return;
    txtCodigo = typed->trimmed();
    // false: a typed barcode follows the barcode setting like a scanned one.
    readItem(false);
}

void Balcao::imgImagemClick() {
    if (!current_ || imgImagem.isEmpty()) {
        ctx_.prompter.info(QStringLiteral("Não há imagem cadastrada para este produto!"));
        return;
    }
    if (pictureViewer) pictureViewer(imgImagem, txtDescricao);
}

void Balcao::btnLogOut() {
    if (ctx_.navigator.openScreen(QStringLiteral("Identifica2")) == QLatin1String("CANCELADO")) return;
    engine_.setSeller(ctx_.session.userCode(), ctx_.session.userName());
    lblVendedor = engine_.sellerName();
    // A new user can have different price rights, so the price lock is worked out again. The
    // description lock is a company setting and stays as it is.
    txtPrecoLocked = !(ctx_.session.superUser() || ctx_.session.can(QStringLiteral("AlteraPreco")));
    focus = QStringLiteral("TxtCodigo");
}

void Balcao::changeRecebido() {
    // The engine works out the change from both amounts received together.
    lblTroco = store::FormatNumber(engine_.change(number(txtRecebido), number(txtRecebido2)), engine_.casas2());
}

bool Balcao::print(qint64 numero, const QString& delivery) {
    // When the shop asks first and the user declines, this still returns true, so afterClosing()
    // goes on to offer a new sale.
    if (ctx_.company && ctx_.company->flag(QStringLiteral("ChkImprimir")) &&
        !ctx_.prompter.question(QStringLiteral("Deseja imprimir a conta?")))
        return true;
    // With no printer hook set, the receipt counts as printed.
    return !printer || printer(numero, delivery);
}

void Balcao::afterClosing(bool printed) {
    if (!printed) {
        // The sale is closed and recorded; its receipt can be printed again from the main
        // window. Nothing more may go into it, so the screen goes on with a new sale.
        newSale();
        return;
    }
    if (ctx_.prompter.question(QStringLiteral("Cupom fechado!\nEfetuar uma nova venda?"))) {
        newSale();
        return;
    }
    // closedByUser_ lets queryClose() allow the close without checking the sale again.
    closedByUser_ = true;
    closeRequested = true;
    result = QStringLiteral("OK");
}

bool Balcao::btnOK() {
    listChange = ListChange::None;
    SaleEngine::CashPayment payment;
    payment.tipoPgto = txtTipoPgto.trimmed();
    payment.tipoPgto2 = txtTipoPgto2.trimmed();
    payment.recebido = number(txtRecebido);
    payment.recebido2 = number(txtRecebido2);
    payment.dadosPgto = txtDadosPgto;
    const bool mandatory = setting(QStringLiteral("ValorRecebido")) == QLatin1String("1");
    // checkCash() may adjust the amount received and set focus on refusal. The field is then
    // rewritten with the amount it left.
    if (!engine_.checkCash(payment, mandatory, &focus)) return false;
    txtRecebido = store::FormatNumber(payment.recebido, engine_.casas2());
    QString delivery;
    // Delivery text is taken only when the setting is on, the delivery screen was not cancelled,
    // and a hook is set.
    if (setting(QStringLiteral("InfoDelivery")) == QLatin1String("1") &&
        ctx_.navigator.openScreen(QStringLiteral("InfoDelivery")) != QLatin1String("CANCELADO") && deliveryText)
        delivery = deliveryText();
    const bool fluxo = ctx_.company && ctx_.company->flag(QStringLiteral("FluxoCaixa"));
    // The sale is posted to the cash book only when FluxoCaixa is on. LancarCaixa off posts
    // without asking, and LancarCaixa on posts only after the user agrees.
    const bool post = fluxo && (!(ctx_.company->flag(QStringLiteral("LancarCaixa"))) ||
                                ctx_.prompter.question(QStringLiteral("Deseja lançar o valor da conta no caixa?")));
    // The number is read before closeCash(), and the receipt prints with that value.
    const qint64 numero = engine_.numero();
    if (!engine_.closeCash(payment, post)) return false;
    afterClosing(print(numero, delivery));
    return true;
}

bool Balcao::btnPrazo() {
    listChange = ListChange::None;
    if (engine_.customer().trimmed().isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("Favor informar o cliente!"));
        focus = QStringLiteral("TxtCliente");
        return false;
    }
    // A sale with a zero total cannot be closed on terms.
    if (engine_.scaledTotal() == 0) {
        ctx_.prompter.warning(QStringLiteral("Não pode fechar com valor zero!"));
        return false;
    }
    // Without a coupon number, closing on terms stops without a message.
    if (!engine_.cupom()) return false;
    const qint64 numero = engine_.numero();
    if (!closeOnTerms()) return false;
    afterClosing(print(numero, QString()));
    return true;
}

bool Balcao::closeOnTerms() {
    // With no dialog hook set, closing on terms is refused.
    if (!termsDialog) return false;
    Prazo prazo(ctx_);
    prazo.total = engine_.total();
    prazo.numero = engine_.numero();
    prazo.cupom = engine_.cupomTaken();
    prazo.cliente = engine_.customer();
    // The dialog records the plan through the engine, which also receives the payment details
    // typed on this screen.
    prazo.record = [this](const TermsPlan& plan) { return engine_.closeOnTerms(plan, txtDadosPgto); };
    prazo.load();
    termsDialog(prazo);
    // The sale counts as closed only if the dialog left the result "OK".
    return prazo.result == QLatin1String("OK");
}

void Balcao::btnAbrirGaveta() {
    if (!ctx_.prompter.question(QStringLiteral("Tem certeza que deseja abrir a gaveta?"))) return;
    if (drawer) drawer();
}

void Balcao::calculadora() {
    ctx_.navigator.openScreen(QStringLiteral("TopCalc"));
}

bool Balcao::queryClose() {
    if (closedByUser_) return true;
    // An open sale with a non-zero total blocks the close.
    if (engine_.scaledTotal() != 0) {
        ctx_.prompter.warning(QStringLiteral("Feche o cupom atual antes de sair!"));
        focus = QStringLiteral("TxtCodigo");
        return false;
    }
    // With no sale number there is nothing to cancel. Otherwise the close depends on the engine
    // cancelling the empty sale.
    return engine_.numero() == 0 || engine_.cancelEmpty();
}

} // namespace sales
