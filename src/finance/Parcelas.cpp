/*
 * Splits one account, taken from the public account field, into up to 99 instalments and records
 * them. load sets its defaults from account.valor, so account has to be filled before load runs.
 * changeTxtPrazo applies a named term, and recompute rebuilds the shown instalment value and the
 * grid each time. btnOK writes the instalments from the shown value and the diferenca_ kept by the
 * last recompute, so a recompute after the last edit keeps the written values equal to the grid.
 * The sequences it records feed the note and booklet reports.
 */
#include "finance/Parcelas.h"

#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Navigator.h"
#include "context/Prompter.h"
#include "finance/InstalmentPlan.h"
#include "store/Dates.h"
#include "store/Numbers.h"
#include "store/Rounding.h"
#include "store/Transaction.h"

namespace finance {

namespace {

QDate workingDate(context::AppContext& ctx) {
    return store::ParseDateText(ctx.session.workingDateOrToday());
}

} // namespace

Parcelas::Parcelas(context::AppContext& ctx) : ctx_(ctx), cash_(ctx.db()), accounts_(ctx.db(), cash_) {}

void Parcelas::load() {
    // Only a successful btnOK turns this into "OK", so closing the screen earlier reads as a
    // cancel.
    result = QStringLiteral("CANCELAR");
    prazos.clear();
    for (const InstalmentPlan::Preset& p : InstalmentPlan::presets())
        prazos << p.name;
    txtPrazo = InstalmentPlan::manual;
    lblTotal = store::FormatNumber(account.valor, 2);
    txtParcelas = QStringLiteral("1");
    txtVencimento = QStringLiteral("30");
    txtDataInicial = store::FormatDate(workingDate(ctx_));
    recompute();
    focus = QStringLiteral("TxtPrazo");
}

void Parcelas::changeTxtPrazo() {
    // Every change of term starts again from the working date, so moving from a later-starting
    // preset to another term drops that later start.
    txtDataInicial = store::FormatDate(workingDate(ctx_));
    if (const auto preset = InstalmentPlan::preset(txtPrazo)) {
        chkMensal = false;
        txtParcelas = QString::number(preset->parcelas);
        txtVencimento = QString::number(preset->days);
        // The presets that start later count from the computer's date; the others keep
        // the working date.
        if (preset->startMonths != 0 || preset->startDays != 0)
            txtDataInicial = store::FormatDate(preset->start(QDate::currentDate()));
    } else {
        focus = QStringLiteral("TxtDataInicial");
    }
    recompute();
}

void Parcelas::recompute() {
    grdParcelas.clear();
    // A box that is not a number reads as 0, which blanks the value and leaves the grid empty.
    const int n = txtParcelas.trimmed().toInt();
    const auto amounts = InstalmentPlan::amounts(account.valor, 0, 0, n);
    txtValorParcela = n > 0 ? store::FormatNumber(amounts.parcela, 2) : QString();
    // Kept for btnOK, which rebuilds the instalment values from it together with the shown value.
    diferenca_ = amounts.diferenca;
    const QDate start = store::ParseDateText(store::NormalizeDate(txtDataInicial));
    if (n <= 0 || !start.isValid()) return;
    const QList<double> values = InstalmentPlan::values(amounts, n);
    const QList<QDate> due = InstalmentPlan::dueDates(start, n, chkMensal, txtVencimento.trimmed().toInt());
    for (int i = 0; i < n; ++i)
        grdParcelas << QStringList{QStringLiteral("%1/%2").arg(i + 1).arg(n), store::FormatDate(due[i]),
                                   store::FormatNumber(values[i], 2)};
}

bool Parcelas::btnOK() {
    const int n = txtParcelas.trimmed().toInt();
    const auto parcela = store::ParseNumber(txtValorParcela);
    const QDate start = store::ParseDateText(store::NormalizeDate(txtDataInicial));
    // Recording needs a nonzero value, 1 to 99 instalments, a valid start date and, unless
    // payments are monthly, a positive day count.
    if (!parcela || *parcela == 0 || n <= 0 || n > 99 || !start.isValid() ||
        (!chkMensal && txtVencimento.trimmed().toInt() <= 0)) {
        ctx_.prompter.warning(QStringLiteral("Dados incompletos, verifique!"));
        return false;
    }
    InstalmentPlan::Amounts amounts;
    amounts.parcela = *parcela;
    amounts.diferenca = diferenca_;
    const QList<double> values = InstalmentPlan::values(amounts, n);
    const QList<QDate> due = InstalmentPlan::dueDates(start, n, chkMensal, txtVencimento.trimmed().toInt());
    // The tax is split as the value is, the first instalment carrying its cents.
    const auto taxes = InstalmentPlan::values(InstalmentPlan::amounts(account.imposto, 0, 0, n), n);
    if (!context::guarded(ctx_, [&] {
            store::Transaction transaction(ctx_.db());
            // Cleared inside the guarded write, so a second attempt lists only its own sequences.
            written.clear();
            for (int i = 0; i < n; ++i) {
                Accounts::NewAccount part = account;
                // Document "1234" in 3 instalments gives "1/3-1234", "2/3-1234" and "3/3-1234".
                // The booklet reads this "i/N-" prefix back as the instalment number.
                part.numeroDoc = QStringLiteral("%1/%2-%3").arg(i + 1).arg(n).arg(account.numeroDoc);
                part.valor = values[i];
                part.imposto = taxes[i];
                // The net amount is each share's value less its share of the tax, rounded to
                // cents.
                part.valorLiquido = store::Round(values[i] - taxes[i], 2);
                part.vencimento = store::FormatDate(due[i]);
                // Every instalment starts open and unpaid with no settlement date, whatever the
                // source account held.
                part.situacao = QStringLiteral("A");
                part.pago = QStringLiteral("N");
                part.dataBaixa.clear();
                written << accounts_.IncluiConta(part);
            }
            transaction.commit();
        }))
        return false;
    recorded = true;
    // Notes and booklet are offered only for receivables, since those are the only type their
    // reports print.
    btnNPEnabled = account.tipo == QLatin1String("R");
    result = QStringLiteral("OK");
    focus = QStringLiteral("BtnSair");
    ctx_.prompter.info(QStringLiteral("Lancamentos efetuados com sucesso!"));
    return true;
}

QVariantMap Parcelas::writtenParams() const {
    QStringList sequences;
    for (const qint64 sequencia : written)
        sequences << QString::number(sequencia);
    // Written sequences 12, 13 and 14 give sequencias "12,13,14", the list the note reports parse.
    return {{QStringLiteral("sequencias"), sequences.join(QLatin1Char(','))}};
}

void Parcelas::btnNP() {
    if (btnNPEnabled) ctx_.navigator.openReport(QStringLiteral("RELNP"), writtenParams());
}

void Parcelas::btnCarne() {
    if (btnNPEnabled) ctx_.navigator.openReport(QStringLiteral("RELCARNE"), writtenParams());
}

} // namespace finance
