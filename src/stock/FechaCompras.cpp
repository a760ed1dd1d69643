/*
 * Backs the purchase-closing dialog. load fills every field from the company record and the
 * reopened flag. recompute redraws the amount to finance, the interest and the instalment value
 * from the typed texts through finance::InstalmentPlan::amounts. btnOK turns the chosen option
 * into a PurchasePayment held in `payment`, with the matching `result`. Unreadable typed numbers
 * count as zero, so recompute can run after any keystroke. load must run first, because it sets
 * casas2_ and fluxoCaixa_, which drive the number formatting and the cash-book checkbox.
 */
#include "stock/FechaCompras.h"

#include "catalogue/ProductReports.h"
#include "context/AppContext.h"
#include "context/CompanyRecord.h"
#include "context/Navigator.h"
#include "context/Prompter.h"
#include "finance/InstalmentPlan.h"
#include "stock/LabelReport.h"
#include "store/Dates.h"
#include "store/Numbers.h"
#include "store/Rounding.h"

namespace stock {

namespace {

// Any text ParseNumber cannot read counts as 0, so empty or half-typed fields never stop the
// arithmetic; btnOK later refuses a zero instalment value.
double number(const QString& typed) {
    return store::ParseNumber(typed).value_or(0);
}

} // namespace

// A function-local static built once on first call; load copies it into tiposPgto and preselects
// its first entry.
const QStringList& FechaCompras::paymentTypes() {
    static const QStringList list{QStringLiteral("DINHEIRO"),       QStringLiteral("CHEQUE"),
                                  QStringLiteral("CARTÃO CRÉDITO"), QStringLiteral("CARTÃO DÉBITO"),
                                  QStringLiteral("NOTA"),           QStringLiteral("CRÉDITO EM CONTA"),
                                  QStringLiteral("VÁRIOS")};
    return list;
}

FechaCompras::FechaCompras(context::AppContext& ctx, double total, bool reopened)
    : ctx_(ctx), total_(total), reopened_(reopened) {}

void FechaCompras::btnEtiquetas() {
    // Without an entry number there are no lines to label, so nothing opens; otherwise the report
    // gets the workstation's label parameters, origin documento and the number.
    if (numero <= 0) return;
    QVariantMap params = LabelReport::workstationParams(ctx_);
    params.insert(QStringLiteral("origem"), LabelReport::documento);
    params.insert(QStringLiteral("numero"), QString::number(numero));
    ctx_.navigator.openReport(LabelReport::code, params);
}

void FechaCompras::load() {
    const QString moeda = ctx_.company ? ctx_.company->text(QStringLiteral("Moeda")).trimmed() : QString();
    casas2_ = catalogue::companyCasas2(ctx_.company.get());
    // Cash flow counts only when the company's FluxoCaixa is exactly 1; with no company record it
    // is off and the currency captions end in a bare space.
    fluxoCaixa_ = ctx_.company && ctx_.company->integer(QStringLiteral("FluxoCaixa")) == 1;
    lblTotal = store::FormatNumber(total_, casas2_);
    lblEntradaCaption = QStringLiteral("Entrada ") + moeda;
    lblValorParcelaCaption = QStringLiteral("Valor de cada parcela ") + moeda;
    tiposPgto = paymentTypes();
    txtTipoPgto = tiposPgto.first();
    txtDadosPgto.clear();
    // A reopened document was settled by its first closing: only the correction is offered,
    // and nothing goes to the cash book again.
    opcEntradaCaption = reopened_ ? QStringLiteral("Somente alteração") : QStringLiteral("Entrada");
    opcAVista = !reopened_;
    opcAPrazo = false;
    opcEntrada = reopened_;
    chkCaixaEnabled = fluxoCaixa_ && !reopened_;
    chkCaixa = chkCaixaEnabled;
    txtEntrada = store::FormatNumber(0, casas2_);
    txtJuros = store::FormatNumber(0, 2);
    txtParcelas = QStringLiteral("1");
    txtDataInicial = ctx_.session.workingDateOrToday();
    chkMensal = true;
    txtVencimento = QStringLiteral("30");
    // Read once here, so the entry screen must set numero before load for the label button to be
    // enabled.
    btnEtiquetasEnabled = numero > 0;
    result = cancelar;
    payment = PurchasePayment{};
    recompute();
    focus = QStringLiteral("TxtTipoPgto");
}

// The down payment counts only while the Entrada option is active on a document not reopened;
// otherwise a leftover typed value is ignored and 0 is used.
double FechaCompras::entrada() const {
    return entradaEnabled() ? number(txtEntrada) : 0;
}

void FechaCompras::changeOption() {
    recompute();
    // Focus moves to the first input the new option uses; for A vista it stays where it was.
    if (entradaEnabled())
        focus = QStringLiteral("TxtEntrada");
    else if (termsEnabled())
        focus = QStringLiteral("TxtParcelas");
}

void FechaCompras::recompute() {
    // toInt gives 0 for unreadable text. The instalment value is shown only for 1 to 99
    // instalments, and the interest label only when interest is not 0.
    const int n = txtParcelas.trimmed().toInt();
    const double juros = number(txtJuros);
    const auto amounts = finance::InstalmentPlan::amounts(total_, entrada(), juros, n);
    lblValorParcelar = store::FormatNumber(amounts.valorParcelar, casas2_);
    lblJuros = juros != 0 ? store::FormatNumber(amounts.comJuros, 2) : QString();
    txtValorParcela = n >= 1 && n <= 99 ? store::FormatNumber(amounts.parcela, 2) : QString();
}

void FechaCompras::changeTxtDadosPgto() {
    txtDadosPgto = txtDadosPgto.toUpper();
}

bool FechaCompras::btnOK() {
    PurchasePayment p;
    p.tipoPgto = txtTipoPgto.trimmed();
    p.dadosPgto = txtDadosPgto.trimmed().toUpper();
    txtDadosPgto = txtDadosPgto.toUpper();
    // A reopened document skips every check: only payment type and details are taken, and caixa is
    // forced off so nothing reaches the cash book again.
    if (reopened_) {
        p.caixa = false;
        payment = p;
        result = somenteAlteracao;
        return true;
    }
    if (opcAVista) {
        p.tipoVenda = PurchasePayment::aVista;
        // The cash-book flag holds only while the checkbox is enabled, so a ticked but disabled
        // box still gives false.
        p.caixa = chkCaixaEnabled && chkCaixa;
        payment = p;
        result = PurchasePayment::aVista;
        return true;
    }
    const int n = txtParcelas.trimmed().toInt();
    const double parcela = number(txtValorParcela);
    const QString typedStart = txtDataInicial.trimmed();
    // A blank date gives an invalid QDate, which the check below refuses just like an unparsable
    // one.
    const QDate start =
        typedStart.isEmpty() ? QDate() : store::ParseDateText(store::NormalizeDate(typedStart));
    const int dias = txtVencimento.trimmed().toInt();
    // Refused unless the instalment value is positive, the start date valid, the count 1 to 99,
    // and, when not monthly, the interval positive; focus goes to the first failing field in that
    // order.
    if (parcela <= 0 || !start.isValid() || n < 1 || n > 99 || (!chkMensal && dias <= 0)) {
        ctx_.prompter.warning(QStringLiteral("Dados incompletos, verifique!"));
        focus = n < 1 || n > 99    ? QStringLiteral("TxtParcelas")
                : parcela <= 0     ? QStringLiteral("TxtValorParcela")
                : !start.isValid() ? QStringLiteral("TxtDataInicial")
                                   : QStringLiteral("TxtVencimento");
        return false;
    }
    p.tipoVenda = PurchasePayment::aPrazo;
    p.caixa = chkCaixaEnabled && chkCaixa;
    p.entrada = entrada();
    p.parcelas = n;
    p.valorParcela = parcela;
    const auto amounts = finance::InstalmentPlan::amounts(total_, p.entrada, number(txtJuros), n);
    // The financed total is recorded only when the typed instalment still matches the computed one
    // to two decimals, e.g. computed 33.333 and typed 33.33 both round to 33.33; an edited
    // instalment leaves valorFinanciado at its default.
    if (store::Round(amounts.parcela, 2) == store::Round(parcela, 2)) p.valorFinanciado = amounts.comJuros;
    p.dataInicial = start;
    p.mensal = chkMensal;
    // A blank or zero interval is stored as 30 days.
    p.intervalo = dias > 0 ? dias : 30;
    // The field is rewritten in the standard date format so it shows the date that was accepted.
    txtDataInicial = store::FormatDate(start);
    payment = p;
    result = PurchasePayment::aPrazo;
    return true;
}

} // namespace stock
