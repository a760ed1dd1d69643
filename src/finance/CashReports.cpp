/*
 * Two report writers over CashBook, each reading the register named by the "numero" parameter and
 * writing rows into a UsrXRel through the reports helpers. relFechaCaixa regroups the entries
 * since the last opening by kind and payment form, recomputes the balance in that order and closes
 * each group with a total line. relCaixa takes a period's entries with the balances inPeriod
 * computed and writes them by date. Both return what FINALIZA returns.
 */
#include "finance/CashReports.h"

#include "catalogue/ProductReports.h"
#include "context/CompanyRecord.h"
#include "finance/CashBook.h"
#include "reports/ReportCatalogue.h"
#include "reports/ReportRows.h"
#include "reports/UsrXRel.h"
#include "store/Dates.h"
#include "store/Numbers.h"
#include "store/Rounding.h"

#include <algorithm>

namespace finance {

namespace {

// The text for an entry that takes from the balance is the caller's, so the two reports print
// "(-)" and "(- )".
QString sign(const CashBook::Entry& e, const QString& minus) {
    return e.adds() ? QStringLiteral("(+)") : minus;
}

// A blank or unparseable date falls back to today, so neither bound is ever invalid.
QDate dateParam(const reports::ReportInputs& in, const char* name) {
    const QString typed = in.param(QLatin1String(name)).trimmed();
    const QDate date = typed.isEmpty() ? QDate() : store::ParseDateText(store::NormalizeDate(typed));
    return date.isValid() ? date : QDate::currentDate();
}

} // namespace

int relFechaCaixa(reports::UsrXRel& x, const reports::ReportInputs& in) {
    CashBook book(in.db);
    const QString numero = CashBook::registerNumber(in.param(QStringLiteral("numero")));
    // Read only for the header's open/closed flag.
    const bool open = book.CaixaAberto(numero);
    QList<CashBook::Entry> entries = book.sinceOpening(numero);
    // Stable order by kind, then payment form, then Sequencia, so each group is contiguous and,
    // for example, "E" entries come before "S" ones.
    std::stable_sort(entries.begin(), entries.end(), [](const CashBook::Entry& a, const CashBook::Entry& b) {
        if (a.tipo != b.tipo) return a.tipo < b.tipo;
        if (a.tipoPgto != b.tipoPgto) return a.tipoPgto < b.tipoPgto;
        return a.sequencia < b.sequencia;
    });

    // in.date when given, otherwise today.
    const QString date = in.date.isEmpty() ? store::TodayText() : in.date;
    const reports::PageHeader header{QStringLiteral("RELATÓRIO DE FECHAMENTO DE CAIXA"),
                                     QStringLiteral("      DATA DO FECHAMENTO: ") + date +
                                         QStringLiteral("      CAIXA Nº ") + numero +
                                         (open ? QStringLiteral("      *** CAIXA ABERTO ***")
                                               : QStringLiteral("      *** CAIXA FECHADO ***")),
                                     {{QStringLiteral("Seq."), 6},
                                      {QStringLiteral("Tipo"), 5},
                                      {QStringLiteral("Data"), 10},
                                      {QStringLiteral("Descrição"), 31},
                                      {QStringLiteral("Pgto."), 15},
                                      {QStringLiteral("Valor"), 12},
                                      {QStringLiteral("Saldo"), 12}}};
    const int casas2 = catalogue::companyCasas2(in.company);
    // One letter per column, seven in the header's order.
    const char* aligns = "CCCEEDD";

    reports::startDocument(x, in);
    reports::writePageHeader(x, in, header);
    double saldo = 0, subtotal = 0;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const CashBook::Entry& e = entries[i];
        // The balance is recomputed in group order, so only the last row shows the register's
        // final balance: E/DINHEIRO 100, S/CARTAO 30, E/DINHEIRO 50 sort to 100, 50, 30 and print
        // 100, 150, 120.
        saldo = store::Round(e.adds() ? saldo + e.valor : saldo - e.valor, 2);
        // Values are summed without their sign, so an exit group's total prints positive.
        subtotal = store::Round(subtotal + e.valor, 2);
        reports::writeRow(x, in, header, aligns,
                          {store::FormatCode(e.sequencia, 6), sign(e, QStringLiteral("(-)")),
                           store::DateToDb(e.data), e.descricao, e.tipoPgto, reports::money(e.valor, casas2),
                           reports::money(saldo, casas2)});
        // A group ends at the last entry or where the next one differs in kind or payment form;
        // its TOTAL row is written with the last argument true and the subtotal restarts.
        const bool groupEnds =
            i + 1 == entries.size() || entries[i + 1].tipo != e.tipo || entries[i + 1].tipoPgto != e.tipoPgto;
        if (groupEnds) {
            reports::writeRow(x, in, header, aligns,
                              {QString(), QString(), QString(), QStringLiteral("TOTAL:"), QString(),
                               reports::money(subtotal, casas2), QString()},
                              true);
            subtotal = 0;
        }
    }
    return x.FINALIZA();
}

int relCaixa(reports::UsrXRel& x, const reports::ReportInputs& in) {
    const QString numero = CashBook::registerNumber(in.param(QStringLiteral("numero")));
    // Each bound falls back to today on its own, so a "de" alone reports from that date to today.
    const QDate de = dateParam(in, "de"), ate = dateParam(in, "ate");
    const QList<CashBook::Entry> entries = CashBook(in.db).inPeriod(numero, de, ate);

    // Without a company record the name is blank.
    const QString fantasia =
        in.company ? in.company->text(QStringLiteral("NomeFantasia")).trimmed() : QString();
    const reports::PageHeader header{
        QStringLiteral("RELATÓRIO DE FLUXO DE CAIXA"),
        QStringLiteral("EMPRESA: ") + fantasia + QStringLiteral("     Período: ") + store::FormatDate(de) +
            QStringLiteral(" a ") + store::FormatDate(ate) + QStringLiteral("     Caixa Nº ") + numero,
        {{QStringLiteral("Seq."), 5},
         {QStringLiteral("Mov."), 10},
         {QStringLiteral("Data"), 10},
         {QStringLiteral("Descrição"), 40},
         {QStringLiteral("Valor"), 13},
         {QStringLiteral("Saldo"), 13}}};
    const int casas2 = catalogue::companyCasas2(in.company);

    x.Config(QStringLiteral("Saida:") + in.saida + QStringLiteral(" MargemEsq:500 MargemSup:300"));
    x.Size(QStringLiteral("TamPag:14000"));
    reports::writePageHeader(x, in, header);
    // The balance column comes from inPeriod, so it restarts at each opening in the period.
    for (const CashBook::Entry& e : entries)
        reports::writeRow(x, in, header, "CCCEDD",
                          {store::FormatCode(e.sequencia, 5), sign(e, QStringLiteral("(- )")),
                           store::DateToDb(e.data), e.descricao, reports::money(e.valor, casas2),
                           reports::money(e.saldo, casas2)});
    return x.FINALIZA();
}

} // namespace finance
