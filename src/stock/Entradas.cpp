/*
 * Runs the entry screen for one document described by its EntryHeader. load() reads the company
 * and settings options, then shows the lines the document already has. Each btnIncluir() looks up
 * the product, checks quantity and cost, and writes the line through StockEntry. btnOK() hands the
 * running total to closingDialog and PurchaseClosing. result becomes "OK" once the document is
 * closed or deleted, and done() then ends further closing and lets the screen close.
 */
#include "stock/Entradas.h"

#include "context/AppContext.h"
#include "context/CompanyRecord.h"
#include "context/Guarded.h"
#include "context/Navigator.h"
#include "context/Prompter.h"
#include "context/Session.h"
#include "context/SettingsStore.h"
#include "stock/MovementWriter.h"
#include "stock/PurchaseClosing.h"
#include "stock/StockCard.h"
#include "stock/StockEntry.h"
#include "store/Database.h"
#include "store/Dates.h"
#include "store/Dialect.h"
#include "store/Numbers.h"
#include "store/Rounding.h"

#include <QSqlRecord>

namespace stock {

namespace {

constexpr int refWidth = 15; // Movimentos.Ref1, Ref2

// Descriptions of a lookup table, trimmed and sorted in the dialect's ordering, to fill the combo
// lists.
QStringList descriptions(store::Database& db, const QString& table) {
    QStringList found;
    for (const QSqlRecord& r : db.select(QStringLiteral("SELECT Descricao FROM ") + table +
                                         QStringLiteral(" ORDER BY ") + db.dialect().ordered(QStringLiteral("Descricao"))))
        found << r.value(0).toString().trimmed();
    return found;
}

} // namespace

QStringList Entradas::columns() {
    return {QStringLiteral("Seq."),  QStringLiteral("Código"),   QStringLiteral("Descrição"),
            QStringLiteral("Referência"), QStringLiteral("Quant."), QStringLiteral("UN"),
            QStringLiteral("P.Compra"), QStringLiteral("P.venda"), QStringLiteral("Total")};
}

Entradas::Entradas(context::AppContext& ctx, EntryHeader header) : ctx_(ctx), header_(std::move(header)) {}

bool Entradas::load() {
    const StockCard::Decimals d = StockCard::decimals(ctx_.company.get());
    casas_ = d.casas;
    casas2_ = d.casas2;
    const context::CompanyRecord* c = ctx_.company.get();
    validade = c && c->integer(QStringLiteral("Validade")) == 1;
    ref = c && c->integer(QStringLiteral("Ref")) == 1;
    quantIni_ = c ? c->number(QStringLiteral("QuantIni")) : 0;
    nomeRef1 = c ? c->text(QStringLiteral("NomeRef1")).trimmed() : QString();
    nomeRef2 = c ? c->text(QStringLiteral("NomeRef2")).trimmed() : QString();
    codBarra = ctx_.settings.GetSetting(QStringLiteral("CodBarra")).trimmed() == QLatin1String("1");
    desativarAcrescimo_ = ctx_.settings.GetSetting(QStringLiteral("DesativarAcrescimo")).trimmed().toDouble() != 0;
    lblDocumento = header_.documento;
    lblFornecedor = header_.nomeFornecedor;
    // The place and reference lists are read only when their boxes are shown; a reopened document
    // shows its saved lines.
    const bool loaded = context::guarded(ctx_, [&] {
        if (validade) locais = descriptions(ctx_.db(), QStringLiteral("Locais"));
        if (ref) {
            refs1 = descriptions(ctx_.db(), QStringLiteral("Ref1"));
            refs2 = descriptions(ctx_.db(), QStringLiteral("Ref2"));
        }
        showLines(StockEntry(ctx_.db(), {}).lines(header_.numero));
    });
    if (!loaded) return false;
    // Starts the first line empty, with the default quantity.
    clearLine();
    return true;
}

void Entradas::showLines(const QList<EntryResult>& lines) {
    lstEntradas.clear();
    total_ = 0;
    for (const EntryResult& line : lines) {
        lstEntradas << rowOf(line);
        // Rounded after each addition: 0.1 plus 0.2 gives 0.3 with casas2 at 2, so no binary drift
        // accumulates.
        total_ = store::Round(total_ + line.total, casas2_);
    }
    lblTotalItens = QString::number(lstEntradas.size());
    lblTotal = store::FormatNumber(total_, casas2_);
}

Entradas::Row Entradas::rowOf(const EntryResult& line) const {
    Row r;
    r.sequencia = line.sequencia;
    r.seq = store::FormatCode(line.sequencia, 5);
    r.codigo = line.codigo;
    r.descricao = line.descricao;
    r.referencia = line.referencia;
    r.quant = StockCard::quantityText(line.quant, casas_);
    r.unidade = line.unidade;
    r.pc = store::FormatNumber(line.custo, casas2_);
    r.pv = store::FormatNumber(line.pv, casas2_);
    r.total = store::FormatNumber(line.total, casas2_);
    return r;
}

void Entradas::clearLine() {
    txtCodigo.clear();
    lblDescricao.clear();
    lblUnidade.clear();
    txtPc.clear();
    txtVencimento.clear();
    txtLocal.clear();
    txtRef1.clear();
    txtRef2.clear();
    // Each new line starts with the company's QuantIni as its quantity.
    txtQuant = StockCard::quantityText(quantIni_, casas_);
    // Cleared so the next btnIncluir() looks the code up again.
    shownCode_.clear();
    focus = QStringLiteral("TxtCodigo");
}

StockEntry::Options Entradas::entryOptions() const {
    StockEntry::Options options;
    options.workingDate = store::ParseDateText(ctx_.session.workingDateOrToday());
    // An unset or unreadable working date falls back to today.
    if (!options.workingDate.isValid()) options.workingDate = QDate::currentDate();
    options.casas = casas_;
    options.casas2 = casas2_;
    options.desativarAcrescimo = desativarAcrescimo_;
    options.vendedor = ctx_.session.userCode();
    return options;
}

QString Entradas::paddedCode(const QString& typed, bool barcode) const {
    return barcode ? typed.trimmed() : StockCard::typedCode(ctx_.company.get(), typed);
}

bool Entradas::leaveTxtCodigo() {
    return lookUp(codBarra);
}

bool Entradas::lookUp(bool barcode) {
    txtCodigo = paddedCode(txtCodigo, barcode);
    // An empty code fails silently, with no message.
    if (txtCodigo.isEmpty()) return false;
    const auto found = context::guarded(
        ctx_, [&] { return StockEntry(ctx_.db(), {}).product(txtCodigo, barcode); });
    if (!found) return false;
    if (!*found) {
        lblDescricao.clear();
        lblUnidade.clear();
        shownCode_.clear();
        // The barcode message suggests unticking the barcode option when a plain code was typed.
        ctx_.prompter.warning(barcode ? notFoundBarcode : notFound);
        focus = QStringLiteral("TxtCodigo");
        return false;
    }
    const EntryProduct& p = **found;
    // A barcode is shown as the product's code from here on.
    txtCodigo = p.codigo;
    shownCode_ = p.codigo;
    lblDescricao = p.descricao;
    lblUnidade = p.unidade;
    // The registered purchase price is offered as the cost.
    txtPc = store::FormatNumber(p.pc, casas2_);
    focus = QStringLiteral("TxtQuant");
    return true;
}

void Entradas::btnIncluir() {
    if (txtCodigo.trimmed().isEmpty()) {
        ctx_.prompter.warning(noCodeOrQuantity);
        focus = QStringLiteral("TxtCodigo");
        return;
    }
    // The code typed last is the one entered, even when the cursor never left it.
    if (shownCode_.isEmpty() || paddedCode(txtCodigo, codBarra) != shownCode_) {
        const QString quant = txtQuant, pc = txtPc;
        if (!leaveTxtCodigo()) return;
        txtQuant = quant;
        if (!pc.trimmed().isEmpty()) txtPc = pc;
    }
    const std::optional<double> quant = store::ParseNumber(txtQuant);
    if (!quant || *quant <= 0) {
        ctx_.prompter.warning(noCodeOrQuantity);
        focus = QStringLiteral("TxtQuant");
        return;
    }
    const std::optional<double> custo =
        txtPc.trimmed().isEmpty() ? std::optional<double>(0) : store::ParseNumber(txtPc);
    if (!custo || *custo < 0) {
        ctx_.prompter.warning(QStringLiteral("Valor inválido!"));
        focus = QStringLiteral("TxtPc");
        return;
    }
    // A document that carries money needs a non-zero cost per line.
    if (header_.carriesMoney() && *custo == 0) {
        ctx_.prompter.warning(noCost);
        focus = QStringLiteral("TxtPc");
        return;
    }
    EntryItem item;
    item.codigo = shownCode_;
    item.quant = *quant;
    item.custo = *custo;
    // Expiry and place are stored only when the option is on and a date was typed; the place is
    // cut to 35 characters.
    if (validade && !txtVencimento.trimmed().isEmpty()) {
        if (!leaveTxtVencimento()) return;
        item.validade = store::ParseDateText(txtVencimento);
        item.local = txtLocal.trimmed().left(35);
    }
    if (ref) {
        item.ref1 = txtRef1.trimmed().left(refWidth);
        item.ref2 = txtRef2.trimmed().left(refWidth);
    }
    EntryDocument doc{header_.numero, header_.tipoMov, header_.documento, header_.fornecedor, header_.data};
    const auto written =
        context::guarded(ctx_, [&] { return StockEntry(ctx_.db(), entryOptions()).addLine(doc, item); });
    if (!written) return;
    // The write failed for a reason StockEntry reports, shown as a warning.
    if (!*written) {
        ctx_.prompter.warning(written->message);
        focus = QStringLiteral("TxtCodigo");
        return;
    }
    // The new line is appended from the written result without re-reading the document.
    lstEntradas << rowOf(**written);
    total_ = store::Round(total_ + (*written)->total, casas2_);
    lblTotalItens = QString::number(lstEntradas.size());
    lblTotal = store::FormatNumber(total_, casas2_);
    clearLine();
}

bool Entradas::leaveTxtVencimento() {
    if (txtVencimento.trimmed().isEmpty()) return true;
    // A two-digit year is this century's up to 50 (an expiry date lies ahead).
    txtVencimento = store::NormalizeDate(txtVencimento);
    if (store::ParseDateText(txtVencimento).isValid()) return true;
    ctx_.prompter.warning(badDate);
    focus = QStringLiteral("TxtVencimento");
    return false;
}

// A row outside the list does nothing.
void Entradas::btnDel(int row) {
    if (row < 0 || row >= lstEntradas.size()) return;
    // When ExcBalcao is 1, deleting a line first needs the permission check to pass.
    const bool admin = ctx_.company && ctx_.company->integer(QStringLiteral("ExcBalcao")) == 1;
    if (admin && !ctx_.navigator.permissao()) return;
    const qint64 sequencia = lstEntradas[row].sequencia;
    const auto removed = context::guarded(ctx_, [&] {
        StockEntry entry(ctx_.db(), entryOptions());
        auto outcome = entry.removeLine(sequencia);
        // Lines are read again after removal, so the list and total match the database.
        if (outcome) showLines(entry.lines(header_.numero));
        return outcome;
    });
    if (!removed) return;
    if (!*removed) ctx_.prompter.critical(removed->message);
    focus = QStringLiteral("TxtCodigo");
}

void Entradas::btnListaPro() {
    // An empty code means the picker was cancelled.
    const QString code = ctx_.navigator.listaProd();
    if (code.isEmpty()) return;
    txtCodigo = code;
    // The picker gives the product's own code, whatever the code box takes.
    lookUp(false);
}

void Entradas::btnAddProd() {
    if (!ctx_.session.can(QStringLiteral("CadastroProdutos"))) {
        ctx_.prompter.warning(denied);
        return;
    }
    ctx_.navigator.openScreen(QStringLiteral("Produtos"));
}

void Entradas::btnDigitar() {
    const auto typed = ctx_.prompter.input(askBarcode);
    // A cancelled or blank entry changes nothing.
    if (!typed || typed->trimmed().isEmpty()) return;
    // The barcode is only placed in the code box; the lookup runs when the cursor leaves it or at
    // btnIncluir().
    txtCodigo = typed->trimmed();
    focus = QStringLiteral("TxtCodigo");
}

void Entradas::btnOK() {
    if (done()) return;
    // A document that carries money cannot close with a zero total.
    if (header_.carriesMoney() && total_ == 0) {
        ctx_.prompter.warning(noValue);
        return;
    }
    // Without a closing dialog set, the document cannot be closed.
    if (!closingDialog) return;
    const std::optional<PurchasePayment> payment = closingDialog(total_, header_.reopened);
    if (!payment) {
        // A cancelled dialog returns the cursor to the code box, and the document stays open.
        focus = QStringLiteral("TxtCodigo");
        return;
    }
    const auto order = context::guarded(
        ctx_, [&] { return PurchaseClosing(ctx_).close(header_.numero, total_, *payment); });
    if (!order) return;
    if (!*order) {
        ctx_.prompter.warning(order->message);
        return;
    }
    result = QStringLiteral("OK");
    // The entry document report opens only when one named RELDOCENTRA exists.
    if (ctx_.navigator.hasReport(QStringLiteral("RELDOCENTRA")))
        ctx_.navigator.openReport(QStringLiteral("RELDOCENTRA"), {{QStringLiteral("numero"), header_.numero}});
    ctx_.prompter.info(closed);
}

void Entradas::btnExcluirDoc() {
    // Needs both permission and confirmation; once deleted the screen may close.
    if (!ctx_.navigator.permissao()) return;
    if (!ctx_.prompter.question(askDelete)) return;
    const auto gone = context::guarded(ctx_, [&] { return StockEntry(ctx_.db(), {}).deleteDocument(header_.numero); });
    if (!gone) return;
    result = QStringLiteral("OK");
    lstEntradas.clear();
    ctx_.prompter.info(deleted);
}

void Entradas::calculadora() {
    ctx_.navigator.openScreen(QStringLiteral("TopCalc"));
}

bool Entradas::queryClose() {
    if (done()) return true;
    if (header_.carriesMoney() && total_ == 0) {
        // An empty money-carrying document is stamped cancelled, and the screen closes only if
        // that write succeeds.
        const auto stamped = context::guarded(ctx_, [&] { return MovementWriter(ctx_.db()).abandon(header_.numero); });
        return stamped.has_value();
    }
    // Any other open document must be closed with OK first.
    ctx_.prompter.warning(closeFirst);
    return false;
}

} // namespace stock
