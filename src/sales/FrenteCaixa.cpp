/*
 * Runs the till's sale screen on top of a SaleEngine. Items are read by code or barcode into
 * current_, included in the engine, and the engine's lines are mirrored as text rows in lstSaidas.
 * btnOK takes a cupom number, opens FechaConta through closingDialog, closes the sale by cash or
 * sees it closed on terms, prints, and then starts a new sale or asks the window to close. load()
 * must run first: it identifies the user when the company asks, and resumes or cancels any sale
 * this workstation left unfinished. The window supplies the callbacks; printer and deliveryText
 * default to SaleReceipt.
 */
#include "sales/FrenteCaixa.h"

#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Navigator.h"
#include "context/Prompter.h"
#include "sales/FechaConta.h"
#include "sales/IncluiExtras.h"
#include "sales/SaleReceipt.h"
#include "store/Numbers.h"
#include "store/Rounding.h"

#include <QFileInfo>
#include <QTime>

namespace sales {

namespace {

// Text that does not parse as a number counts as 0.
double number(const QString& typed) {
    return store::ParseNumber(typed).value_or(0);
}

// The till's engine options differ from the defaults only in recoveryKey.
SaleEngine::Options checkout() {
    SaleEngine::Options o;
    o.recoveryKey = FrenteCaixa::recoveryKey;
    return o;
}

// Added to the warnings that refuse another screen while a sale with value is open.
const QString closeFirst = QStringLiteral("\nFeche o cupom atual e tente novamente!");
const QString denied = QStringLiteral("Permissão de acesso negada!");

} // namespace

// Payments in these forms are posted to the cash book without asking, when the company keeps the
// cash flow; other forms are asked about in btnOK.
const QStringList& FrenteCaixa::cashForms() {
    static const QStringList forms{QStringLiteral("DINHEIRO"), QStringLiteral("CARTÃO DÉBITO"),
                                   QStringLiteral("CHEQUE"), QStringLiteral("DÉBITO EM CONTA")};
    return forms;
}

const QStringList& FrenteCaixa::columns() {
    static const QStringList list{QStringLiteral("Seq"),        QStringLiteral("Cód"),       QStringLiteral("Quant"),
                                  QStringLiteral("UN"),         QStringLiteral("Descricao"), QStringLiteral("Referencia"),
                                  QStringLiteral("P.Unitario"), QStringLiteral("P.Total"),   QStringLiteral("+/-")};
    return list;
}

const QList<int>& FrenteCaixa::widths() {
    // One width for each of the nine columns, in the same order.
    static const QList<int> list{5, 9, 9, 5, 40, 15, 12, 13, 3};
    return list;
}

// The printer and deliveryText lambdas capture `this` and only work while this object exists.
FrenteCaixa::FrenteCaixa(context::AppContext& ctx) : ctx_(ctx), engine_(ctx, checkout()) {
    moeda_ = ctx_.company ? ctx_.company->text(QStringLiteral("Moeda")).trimmed() : QString();
    lblTotalCaption = QStringLiteral("Total ") + moeda_ + QStringLiteral(":");
    printer = [this](qint64 numero, const QString& delivery) { return SaleReceipt::print(ctx_, numero, delivery); };
    deliveryText = [this] { return SaleReceipt::deliveryText(ctx_.settings); };
}

FrenteCaixa::~FrenteCaixa() = default;

QString FrenteCaixa::setting(const QString& key) const {
    return ctx_.settings.GetSetting(key).trimmed();
}

bool FrenteCaixa::load() {
    // When the company requires identification, cancelling the identification screen stops the
    // till from opening.
    if (ctx_.company && ctx_.company->flag(QStringLiteral("InfoUsuario")) &&
        ctx_.navigator.openScreen(QStringLiteral("Identifica2")) == QLatin1String("CANCELADO"))
        return false;
    engine_.setSeller(ctx_.session.userCode(), ctx_.session.userName());
    // The description can be edited only when AltDesc is 1. The price can be edited only by the
    // super user or with AlteraPreco.
    txtDescricaoLocked = !(ctx_.company && ctx_.company->integer(QStringLiteral("AltDesc")) == 1);
    txtPrecoLocked = !(ctx_.session.superUser() || ctx_.session.can(QStringLiteral("AlteraPreco")));
    optPerc = setting(QStringLiteral("TipoDesconto")) == QLatin1String("1");
    const QString fundo = setting(QStringLiteral("ImgFrenteCaixa"));
    // The background is used only when the setting names an existing file.
    imgFundo = !fundo.isEmpty() && QFileInfo(fundo).isFile() ? fundo : QString();
    tick();

    // An empty `left` means guarded() did not finish; a present inner value is the sale this
    // workstation left unfinished.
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
        // Resuming keeps that sale's number and lines; the cupom label comes back only when a
        // cupom number was already taken.
        if (goOn) {
            if (!context::guarded(ctx_, [&] { engine_.resume(open.numero); })) return false;
            clearItem();
            txtDesconto = store::FormatNumber(0, engine_.casas2());
            lblVendedor = engine_.sellerName();
            lblCupom.clear();
            if (engine_.cupomTaken()) lblCupom = QStringLiteral("CUPOM Nº ") + QString::number(engine_.cupomTaken());
            showSale();
            focus = QStringLiteral("TxtCodigo");
            return true;
        }
        // Per the question's text, answering No cancels the sale and returns its stock, then a new
        // sale starts.
        if (!context::guarded(ctx_, [&] { engine_.cancelInterrupted(open.numero); })) return false;
    }
    newSale();
    // Returns true only when the engine holds a sale number after newSale.
    return engine_.numero() != 0;
}

void FrenteCaixa::tick() {
    lblHora = QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
}

void FrenteCaixa::newSale() {
    // The till sells at the first price tier.
    if (setting(QStringLiteral("PrecoVenda")) != QLatin1String("0"))
        ctx_.settings.SaveSetting(QStringLiteral("PrecoVenda"), QStringLiteral("0"));
    engine_.setSeller(ctx_.session.userCode(), ctx_.session.userName());
    // When start() does not finish, the screen is left as it was, and timersRunning is not set
    // again.
    if (!context::guarded(ctx_, [&] { engine_.start(); })) return;
    clearItem();
    lblVendedor = engine_.sellerName();
    txtDesconto = store::FormatNumber(0, engine_.casas2());
    // The cupom number is taken when the sale is closed: a till left idle numbers nothing.
    lblCupom.clear();
    showSale();
    // btnOK stops the timers while the closing screen is open; a new sale starts them again.
    timersRunning = true;
    focus = QStringLiteral("TxtCodigo");
}

void FrenteCaixa::clearItem() {
    current_.reset();
    txtCodigo.clear();
    txtDescricao.clear();
    // The quantity starts at the company's QuantIni, or 0 without a company.
    const double quantIni = ctx_.company ? ctx_.company->number(QStringLiteral("QuantIni")) : 0;
    txtQuant = store::FormatNumber(quantIni, engine_.casas());
    txtPreco = store::FormatNumber(0, engine_.casas2());
    txtTotalItem = store::FormatNumber(0, engine_.casas2());
    lblQuant.clear();
    imgImagem.clear();
}

void FrenteCaixa::changeItem() {
    // Rounded to casas2 before formatting: 3 × 1.333 = 3.999, which at 2 places becomes 4.00.
    txtTotalItem = store::FormatNumber(store::Round(number(txtQuant) * number(txtPreco), engine_.casas2()),
                                       engine_.casas2());
}

// The sequence is padded to five places; the last column is blank for a line whose adds() is true
// and "-" otherwise.
QStringList FrenteCaixa::row(const SaleLine& l) const {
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

void FrenteCaixa::showSale() {
    lstSaidas.clear();
    for (const SaleLine& l : engine_.lines())
        lstSaidas << row(l);
    showTotal();
}

void FrenteCaixa::showTotal() {
    const QList<SaleLine>& lines = engine_.lines();
    // An inclusion adds one row at the end; anything else redraws the list.
    if (lines.size() == lstSaidas.size() + 1) {
        lstSaidas << row(lines.last());
    } else if (lines.size() != lstSaidas.size() || (!lines.isEmpty() && lstSaidas.last() != row(lines.last()))) {
        lstSaidas.clear();
        for (const SaleLine& l : lines)
            lstSaidas << row(l);
    }
    // An empty sale shows caixaLivre in place of a total.
    lblTotal = lines.isEmpty() ? caixaLivre : store::FormatNumber(engine_.total(), engine_.casas2());
    lblTotalItens = lines.isEmpty() ? QString() : QString::number(lines.size());
    if (lines.isEmpty()) {
        lblUltimoItem.clear();
    } else {
        const SaleLine& last = lines.last();
        // The last line's summary: description, then quantity × unit price = total, with "-"
        // before the total when adds() is false.
        lblUltimoItem = last.descricao + QStringLiteral("\n") + store::FormatNumber(last.quant, engine_.casas()) +
                        QStringLiteral(" x ") + store::FormatNumber(last.preUnit, engine_.casas2()) +
                        QStringLiteral(" = ") + (last.adds() ? QString() : QStringLiteral("-")) +
                        store::FormatNumber(last.preTot, engine_.casas2());
    }
}

// byCode forces a lookup by code even when barcode reading is on, as for a code chosen from the
// product list. With numeric codes, a typed code is padded to six places; a barcode is looked up
// as typed.
bool FrenteCaixa::readItem(bool byCode) {
    QString code = txtCodigo.trimmed();
    current_.reset();
    if (code.isEmpty()) return false;
    const bool barcode = setting(QStringLiteral("CodBarra")) == QLatin1String("1") && !byCode;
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
    // A barcode stays as typed; a code is replaced by the product's own code, such as the padded
    // form.
    txtCodigo = barcode ? txtCodigo.trimmed() : current_->codigo;
    txtDescricao = current_->descricao;
    // The till always shows the first price tier, matching the tier 0 used when the item is
    // included.
    txtPreco = store::FormatNumber(current_->price(0), engine_.casas2());
    changeItem();
    lblQuant = store::FormatNumber(current_->onHand(), engine_.casas());
    const QString picture = current_->imagem.trimmed();
    imgImagem = !picture.isEmpty() && QFileInfo(picture).isFile() ? picture : QString();
    // With PularQuant set to "1", the item is included at once with the quantity field as it
    // stands, normally QuantIni.
    if (setting(QStringLiteral("PularQuant")) == QLatin1String("1")) return btnIncluiMov();
    focus = QStringLiteral("TxtQuant");
    return true;
}

void FrenteCaixa::leaveTxtCodigo() {
    readItem(false);
}

bool FrenteCaixa::btnIncluiMov() {
    // Reads the code when no product is current yet. When readItem has just included the item
    // through PularQuant, clearItem has reset current_, so the next check stops a second inclusion
    // and returns false.
    if (!current_ && !readItem(false)) {
        if (txtCodigo.trimmed().isEmpty()) focus = QStringLiteral("TxtCodigo");
        return false;
    }
    if (!current_) return false;
    SaleEngine::Item item;
    item.codigo = current_->codigo;
    item.quant = number(txtQuant);
    item.preco = number(txtPreco);
    item.tier = 0;
    item.descricao = txtDescricao;
    const bool avisar = setting(QStringLiteral("AvisarEstoqueBalcao")) == QLatin1String("1");
    const bool agrupar = setting(QStringLiteral("Agrupar")) == QLatin1String("1");
    if (!engine_.include(item, avisar, agrupar)) {
        // Focus goes to the quantity when it is outside (0, 1000], and otherwise to the code; a
        // price of 0 or less overrides both. Quantity 0 with price 0 focuses TxtPreco.
        focus = item.quant <= 0 || item.quant > 1000 ? QStringLiteral("TxtQuant") : QStringLiteral("TxtCodigo");
        if (item.preco <= 0) focus = QStringLiteral("TxtPreco");
        return false;
    }
    clearItem();
    // A grouped item changes a line already listed, which need not be the last one.
    if (engine_.lines().size() == lstSaidas.size()) lstSaidas.clear();
    // With lstSaidas emptied, showTotal sees the counts differ by more than one and rebuilds every
    // row; a one-line sale is simply appended.
    showTotal();
    focus = QStringLiteral("TxtCodigo");
    return true;
}

void FrenteCaixa::changeOptPerc(bool percent) {
    optPerc = percent;
    // The percent or value choice is kept for this workstation, and load() reads it back.
    ctx_.settings.SaveSetting(QStringLiteral("TipoDesconto"), percent ? QStringLiteral("1") : QStringLiteral("0"));
}

void FrenteCaixa::btnExcluiItem(int index) {
    // The index is checked against the engine's lines, not the text rows.
    if (index < 0 || index >= engine_.lines().size()) {
        ctx_.prompter.warning(QStringLiteral("Favor selecione o lançamento a excluir!"));
        return;
    }
    // `admin` is true only when the company's ExcBalcao is 1.
    const bool admin = ctx_.company && ctx_.company->integer(QStringLiteral("ExcBalcao")) == 1;
    engine_.remove(engine_.lines().at(index).sequencia, admin);
    showTotal();
    focus = QStringLiteral("TxtCodigo");
}

void FrenteCaixa::btnDesconto() {
    engine_.typedDiscount(number(txtDesconto), optPerc, moeda_);
    // The discount field returns to zero after each attempt.
    txtDesconto = store::FormatNumber(0, engine_.casas2());
    showTotal();
    focus = QStringLiteral("TxtCodigo");
}

void FrenteCaixa::btnExtra() {
    // Without an extrasDialog, the button does nothing.
    if (!extrasDialog) return;
    IncluiExtras extras(ctx_);
    if (!extrasDialog(extras) || extras.result != QLatin1String("OK")) return;
    engine_.includeFree(extras.item, true);
    showTotal();
    focus = QStringLiteral("TxtCodigo");
}

void FrenteCaixa::btnListaPro() {
    const QString code = ctx_.navigator.listaProd();
    if (code.isEmpty()) {
        focus = QStringLiteral("TxtCodigo");
        return;
    }
    txtCodigo = code;
    // A code from the product list is looked up as a code, even with barcode reading on.
    readItem(true);
}

void FrenteCaixa::btnDigitar() {
    const auto typed = ctx_.prompter.input(QStringLiteral("Digite o código de barras"));
    // A cancelled or blank answer does nothing; with CodBarra on, the typed text is read as a
    // barcode.
    if (!typed || typed->trimmed().isEmpty()) return;
    txtCodigo = typed->trimmed();
    readItem(false);
}

void FrenteCaixa::imgImagemClick() {
    if (!current_ || imgImagem.isEmpty()) {
        ctx_.prompter.info(QStringLiteral("Não há imagem cadastrada para este produto!"));
        return;
    }
    if (pictureViewer) pictureViewer(imgImagem, txtDescricao);
}

void FrenteCaixa::btnLogOut() {
    if (ctx_.navigator.openScreen(QStringLiteral("Identifica2")) == QLatin1String("CANCELADO")) return;
    // After a new identification, the seller and the price lock are read again; the description
    // lock depends only on the company and stays.
    engine_.setSeller(ctx_.session.userCode(), ctx_.session.userName());
    lblVendedor = engine_.sellerName();
    txtPrecoLocked = !(ctx_.session.superUser() || ctx_.session.can(QStringLiteral("AlteraPreco")));
    focus = QStringLiteral("TxtCodigo");
}

bool FrenteCaixa::allowed(const QString& permission) {
    if (ctx_.session.superUser() || ctx_.session.can(permission)) return true;
    ctx_.prompter.warning(denied);
    return false;
}

bool FrenteCaixa::noOpenSale(const QString& what) {
    // A sale whose total is zero counts as no open sale, even when it holds lines.
    if (engine_.scaledTotal() == 0) return true;
    ctx_.prompter.warning(QStringLiteral("Não pode acessar ") + what + QStringLiteral(" com o cupom atual em aberto!") +
                          closeFirst);
    focus = QStringLiteral("TxtCodigo");
    return false;
}

void FrenteCaixa::btnFluxoCaixa() {
    if (!allowed(QStringLiteral("FluxoCaixa"))) return;
    ctx_.navigator.openScreen(QStringLiteral("Caixa"));
    focus = QStringLiteral("TxtCodigo");
}

void FrenteCaixa::troca() {
    if (!allowed(QStringLiteral("Troca")) || !noOpenSale(QStringLiteral("troca de mercadoria"))) return;
    // The exit document that takes the goods back does not exist in this program yet.
    ctx_.prompter.info(QStringLiteral("A troca de mercadoria ainda não está disponível nesta versão.\n"
                                      "Faça a troca pelo menu Movimentos quando ela estiver disponível."));
    focus = QStringLiteral("TxtCodigo");
}

void FrenteCaixa::contasPagar() {
    // The permission is checked first, so a user without it sees only the denial.
    if (!allowed(QStringLiteral("Pagar")) || !noOpenSale(QStringLiteral("contas a pagar"))) return;
    ctx_.navigator.openScreen(QStringLiteral("CadContasPagar"));
    focus = QStringLiteral("TxtCodigo");
}

void FrenteCaixa::contasReceber() {
    // The permission is checked first, as for contas a pagar.
    if (!allowed(QStringLiteral("Receber")) || !noOpenSale(QStringLiteral("contas a receber"))) return;
    ctx_.navigator.openScreen(QStringLiteral("CadContasReceber"));
    focus = QStringLiteral("TxtCodigo");
}

bool FrenteCaixa::print(qint64 numero, const QString& delivery) {
    // When the company asks before printing, answering No counts as printed, so the user is still
    // asked about a new sale.
    if (ctx_.company && ctx_.company->flag(QStringLiteral("ChkImprimir")) &&
        !ctx_.prompter.question(QStringLiteral("Deseja imprimir a conta?")))
        return true;
    // Without a printer callback, the sale also counts as printed.
    return !printer || printer(numero, delivery);
}

void FrenteCaixa::afterClosing(bool printed) {
    if (!printed) {
        // The sale is closed and recorded; its receipt can be printed again from the main
        // window. Nothing more may go into it, so the till goes on with a new sale.
        newSale();
        return;
    }
    if (ctx_.prompter.question(QStringLiteral("Cupom fechado!\nEfetuar uma nova venda?"))) {
        newSale();
        return;
    }
    // closedByUser_ lets queryClose accept the window closing without checking the sale.
    closedByUser_ = true;
    closeRequested = true;
    result = QStringLiteral("OK");
}

bool FrenteCaixa::btnOK() {
    if (engine_.scaledTotal() == 0) {
        ctx_.prompter.warning(QStringLiteral("Não pode fechar com valor zero!"));
        focus = QStringLiteral("TxtCodigo");
        return false;
    }
    QString delivery;
    // The delivery text is read only when InfoDelivery is "1" and the delivery screen was not
    // cancelled.
    if (setting(QStringLiteral("InfoDelivery")) == QLatin1String("1") &&
        ctx_.navigator.openScreen(QStringLiteral("InfoDelivery")) != QLatin1String("CANCELADO") && deliveryText)
        delivery = deliveryText();
    showSale();
    // The cupom number is taken before the closing screen opens; when that fails, the sale stays
    // open.
    if (!engine_.cupom()) return false;
    lblCupom = QStringLiteral("CUPOM Nº ") + QString::number(engine_.cupomTaken());
    if (!closingDialog) return false;
    // Every path below that returns false starts the timers again; on success, newSale starts them
    // or the window closes.
    timersRunning = false;
    FechaConta closing(ctx_, engine_);
    if (!closing.load()) {
        timersRunning = true;
        return false;
    }
    closingDialog(closing);
    // The closing screen may have changed the customer and with it the seller.
    lblVendedor = engine_.sellerName();
    // Read before afterClosing, because newSale replaces the engine's sale.
    const qint64 numero = engine_.numero();
    if (closing.result == QLatin1String("OK")) {
        const bool fluxo = ctx_.company && ctx_.company->flag(QStringLiteral("FluxoCaixa"));
        // Nothing is posted when the company does not keep the cash flow, and then the question is
        // not asked. A form outside cashForms is posted only when the user agrees.
        const bool post =
            fluxo && (cashForms().contains(closing.payment.tipoPgto) ||
                      ctx_.prompter.question(QStringLiteral("O tipo de pagamento não é em dinheiro.\n"
                                                            "Deseja lançar o valor da conta no caixa?")));
        if (!engine_.closeCash(closing.payment, post)) {
            timersRunning = true;
            return false;
        }
    } else if (closing.result != QLatin1String("PRAZO")) {
        timersRunning = true;
        focus = QStringLiteral("TxtCodigo");
        return false;
    }
    afterClosing(print(numero, delivery));
    return true;
}

void FrenteCaixa::calculadora() {
    ctx_.navigator.openScreen(QStringLiteral("TopCalc"));
}

bool FrenteCaixa::queryClose() {
    if (closedByUser_) return true;
    if (engine_.scaledTotal() != 0) {
        ctx_.prompter.warning(QStringLiteral("Feche o cupom atual antes de sair!"));
        focus = QStringLiteral("TxtCodigo");
        return false;
    }
    // Once the user has ended through afterClosing, the window may close. A sale with value blocks
    // closing. A sale with no number closes at once; otherwise closing depends on cancelEmpty().
    return engine_.numero() == 0 || engine_.cancelEmpty();
}

} // namespace sales
