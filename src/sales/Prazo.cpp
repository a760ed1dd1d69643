/*
 * Backs the sale-on-terms screen. `load` fills the captions, the preset names, the payment forms
 * and the defaults. `changeTxtPrazo` applies a preset, `recompute` refreshes the amounts and the
 * instalment grid, and `typedPlan` turns the boxes into a `TermsPlan` or nothing. `btnOK` writes
 * that plan once, either through `record` or inside a transaction, and keeps the returned
 * sequences so `btnNP` and `btnCarne` can open reports on them. After `recorded` is set, the
 * screen refuses to write again.
 */
#include "sales/Prazo.h"

#include "catalogue/ProductReports.h"
#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Navigator.h"
#include "context/Prompter.h"
#include "finance/CashBook.h"
#include "finance/InstalmentPlan.h"
#include "sales/SaleInstalments.h"
#include "store/Dates.h"
#include "store/Numbers.h"
#include "store/Transaction.h"

namespace sales {

using finance::InstalmentPlan;

namespace {

// A money or percent box: empty is nothing typed (0); text that is no number is none.
std::optional<double> typedOrZero(const QString& text) {
    if (text.trimmed().isEmpty()) return 0.0;
    return store::ParseNumber(text);
}

} // namespace

// `today` can be replaced. It dates the presets that start later and the down payment.
Prazo::Prazo(context::AppContext& ctx) : today([] { return QDate::currentDate(); }), ctx_(ctx) {}

QString Prazo::money(double value) const {
    return store::FormatNumber(value, casas2_);
}

void Prazo::load() {
    result = QStringLiteral("CANCELAR");
    casas2_ = catalogue::companyCasas2(ctx_.company.get());
    const QString moeda = ctx_.company ? ctx_.company->text(QStringLiteral("Moeda")).trimmed() : QString();
    lblEntradaCaption = QStringLiteral("Entrada ") + moeda + QLatin1Char(':');
    lblValorParcelarCaption = QStringLiteral("Valor a parcelar ") + moeda + QLatin1Char(':');
    lblValorParcelaCaption = QStringLiteral("Valor de cada parcela ") + moeda + QLatin1Char(':');
    prazos.clear();
    for (const InstalmentPlan::Preset& p : InstalmentPlan::presets())
        prazos << p.name;
    tiposPgto.clear();
    // If reading fails, `guarded` yields no value and the payment form list stays empty.
    if (const auto forms =
            context::guarded(ctx_, [&] { return finance::CashBook(ctx_.db()).paymentForms(); }))
        tiposPgto = *forms;
    // `total` is not set here, so the caller must fill it before `load`.
    lblTotal = money(total);
    txtEntrada = money(0);
    txtTipoPgto = QStringLiteral("DINHEIRO");
    txtJuros = store::FormatNumber(0, 2);
    // The screen starts on the manual plan, so no preset overrides the boxes typed below.
    txtPrazo = InstalmentPlan::manual;
    txtParcelas = QStringLiteral("1");
    txtVencimento = QStringLiteral("30");
    chkMensal = true;
    txtDataInicial = ctx_.session.workingDateOrToday();
    recompute();
    focus = QStringLiteral("TxtEntrada");
}

void Prazo::changeTxtPrazo() {
    txtDataInicial = ctx_.session.workingDateOrToday();
    // A name that is not a preset (the manual plan, for one) keeps the typed counts and sends
    // focus to the start date instead.
    if (const auto preset = InstalmentPlan::preset(txtPrazo)) {
        chkMensal = false;
        txtParcelas = QString::number(preset->parcelas);
        txtVencimento = QString::number(preset->days);
        // The presets that start later count from the computer's date.
        if (preset->startMonths != 0 || preset->startDays != 0)
            txtDataInicial = store::FormatDate(preset->start(today()));
    } else {
        focus = QStringLiteral("TxtDataInicial");
    }
    recompute();
}

void Prazo::recompute() {
    grdParcelas.clear();
    const auto entrada = typedOrZero(txtEntrada);
    const auto juros = typedOrZero(txtJuros);
    // `toInt` gives 0 for empty or non-numeric text. That leaves the instalment box blank and
    // `typedPlan` empty.
    const int n = txtParcelas.trimmed().toInt();
    // An unreadable down payment or interest clears every amount and leaves the grid empty.
    if (!entrada || !juros) {
        lblValorParcelar.clear();
        lblJuros.clear();
        txtValorParcela.clear();
        return;
    }
    const auto amounts = InstalmentPlan::amounts(total, *entrada, *juros, n);
    lblValorParcelar = money(amounts.valorParcelar);
    lblJuros = money(amounts.comJuros);
    txtValorParcela = n > 0 ? store::FormatNumber(amounts.parcela, 2) : QString();
    // The grid fills only when the whole plan is valid. Each row reads like "1/3", the due date
    // and the value.
    if (const auto typed = typedPlan()) {
        for (qsizetype i = 0; i < typed->parcelas.size(); ++i)
            grdParcelas << QStringList{QStringLiteral("%1/%2").arg(i + 1).arg(typed->parcelas.size()),
                                       store::FormatDate(typed->parcelas[i].vencimento),
                                       store::FormatNumber(typed->parcelas[i].valor, 2)};
    }
}

std::optional<TermsPlan> Prazo::typedPlan() const {
    const auto entrada = typedOrZero(txtEntrada);
    const auto juros = typedOrZero(txtJuros);
    const int n = txtParcelas.trimmed().toInt();
    const int days = txtVencimento.trimmed().toInt();
    // An empty date box is no date here: the instalments need one typed.
    const QDate start = txtDataInicial.trimmed().isEmpty()
                            ? QDate()
                            : store::ParseDateText(store::NormalizeDate(txtDataInicial));
    // The plan needs 1 to 99 instalments, a non-negative down payment and a valid start date. It
    // needs positive days only when the due dates are not monthly.
    if (!entrada || !juros || *entrada < 0 || n <= 0 || n > 99 || !start.isValid() ||
        (!chkMensal && days <= 0))
        return std::nullopt;
    const auto amounts = InstalmentPlan::amounts(total, *entrada, *juros, n);
    // Nothing left to split (or a down payment above the total) is no sale on terms.
    if (amounts.parcela <= 0) return std::nullopt;
    TermsPlan typed;
    typed.entrada = *entrada;
    typed.tipoPgto = txtTipoPgto.trimmed();
    typed.dataInicial = start;
    // The values and due dates are paired by index for each of the n instalments.
    const QList<double> values = InstalmentPlan::values(amounts, n);
    const QList<QDate> due = InstalmentPlan::dueDates(start, n, chkMensal, days);
    for (int i = 0; i < n; ++i)
        typed.parcelas << TermsPlan::Instalment{values[i], due[i]};
    return typed;
}

bool Prazo::btnOK() {
    // Once recorded, OK does nothing more, so the same plan is never written twice.
    if (recorded) return false;
    const auto typed = typedPlan();
    if (!typed) {
        ctx_.prompter.warning(QStringLiteral("Dados incompletos, verifique!"));
        return false;
    }
    if (!ctx_.prompter.question(QStringLiteral("Atenção! O valor da entrada (se houver) será\n"
                                               "lançado no caixa, e as parcelas em contas a receber!\n"
                                               "Tem certeza que deseja efetuar os lançamentos?"))) {
        // Declining puts the plan back to manual, and nothing is written.
        txtPrazo = InstalmentPlan::manual;
        return false;
    }
    std::optional<QList<qint64>> sequences;
    // When `record` is set, it does the writing and returns the sequences in place of the database
    // write below.
    if (record) {
        sequences = record(*typed);
    } else {
        sequences = context::guarded(ctx_, [&] {
            store::Transaction transaction(ctx_.db());
            const QList<qint64> rows = SaleInstalments(ctx_.db()).write(
                numero, cupom, cliente, *typed, SaleInstalments::downPayment(ctx_, today()));
            // The commit is reached only after `write` returned every row.
            transaction.commit();
            return rows;
        });
    }
    // When nothing came back, the screen stays unrecorded and `result` keeps its value.
    if (!sequences) return false;
    written = *sequences;
    plan = *typed;
    recorded = true;
    result = QStringLiteral("OK");
    focus = QStringLiteral("BtnSair");
    return true;
}

void Prazo::btnCancelar() {
    // After recording, Cancel leaves `result` as "OK", so the caller still learns that the
    // instalments were written.
    if (!recorded) result = QStringLiteral("CANCELAR");
}

void Prazo::openNotes(const QString& report) {
    if (!recorded || written.isEmpty()) return;
    QStringList sequences;
    for (const qint64 sequencia : written)
        sequences << QString::number(sequencia);
    // The report gets the written sequences joined by commas, for example "12,13,14".
    ctx_.navigator.openReport(report, {{QStringLiteral("sequencias"), sequences.join(QLatin1Char(','))}});
}

void Prazo::btnNP() {
    openNotes(QStringLiteral("RELNP"));
}

void Prazo::btnCarne() {
    openNotes(QStringLiteral("RELCARNE"));
}

} // namespace sales
