/*
 * Builds four credit ledger reports from CreditLedger's entries: one customer's statement, the
 * open debits due in a period, the whole ledger by customer, and the overdue debits by customer
 * with days late. Each report first reads its typed parameters, where a bad date or an unknown
 * customer throws reports::ReportRefused before anything is written. It then starts the document,
 * writes the page header and one row per entry, and returns FINALIZA's result. The grouped reports
 * need each customer's entries to come together: they open a band when the customer changes and
 * close the group with a total line when the next entry's customer differs.
 */
#include "finance/LedgerReports.h"

#include "catalogue/ProductReports.h"
#include "finance/CreditLedger.h"
#include "reports/ReportCatalogue.h"
#include "reports/ReportRefused.h"
#include "reports/ReportRows.h"
#include "reports/UsrXRel.h"
#include "store/Dates.h"
#include "store/Lookups.h"
#include "store/Numbers.h"
#include "store/Rounding.h"

#include <algorithm>

namespace finance {

namespace {

// A typed date of the request; `missing` when none was typed. A date that is none is refused.
QDate dateParam(const reports::ReportInputs& in, const char* name, const QDate& missing) {
    // Only an empty box takes the default. Anything typed is normalized and parsed, and a text
    // that does not parse refuses the whole report, quoting the text as typed.
    const QString typed = in.param(QLatin1String(name)).trimmed();
    if (typed.isEmpty()) return missing;
    const QDate date = store::ParseDateText(store::NormalizeDate(typed));
    if (!date.isValid()) throw reports::ReportRefused(QStringLiteral("Data inválida: ") + typed);
    return date;
}

QString sign(const CreditLedger::Entry& e) {
    // Debits show "+" and every other entry shows "-" in the Mov. column.
    return e.debit() ? QStringLiteral("+") : QStringLiteral("-");
}

// The columns of the entries with their balance, in the customer's and the ledger's reports.
const QList<reports::PageHeader::Heading>& statementHeadings() {
    // The widths add up to 91, the same total as the columns of the other two reports here, so
    // every total line spans the same page width.
    static const QList<reports::PageHeader::Heading> headings{
        {QStringLiteral("Seq."), 6},         {QStringLiteral("Data Venda"), 12},
        {QStringLiteral("Venc./Pgto."), 12}, {QStringLiteral("Descrição"), 30},
        {QStringLiteral("Mov."), 5},         {QStringLiteral("Valor"), 13},
        {QStringLiteral("Saldo"), 13}};
    return headings;
}

void statementRow(reports::UsrXRel& x, const reports::ReportInputs& in, const reports::PageHeader& header,
                  const CreditLedger::Entry& e, int casas2) {
    // The format string has one letter per column, in heading order. 'D' is the right-aligned
    // letter that totalLine also uses, and here it covers Valor and Saldo.
    reports::writeRow(x, in, header, "CCCECDD",
                      {store::FormatCode(e.sequencia, 5), e.dataVenda, e.dataRef, e.descricao, sign(e),
                       reports::money(e.valor, casas2), reports::money(e.saldo, casas2)});
}

// A bold total: its label right-aligned across the columns but the last, the value in the last.
void totalLine(reports::UsrXRel& x, const reports::ReportInputs& in, const reports::PageHeader& header,
               const QString& label, double value, int casas2) {
    // For statementHeadings the label gets 6+12+12+30+5+13 = 78 and the value gets the last 13.
    int width = 0;
    for (qsizetype i = 0; i + 1 < header.headings.size(); ++i)
        width += header.headings[i].tam;
    // The value is rounded to two places here, so callers can pass raw sums.
    reports::writeCells(
        x, in, header,
        {reports::Cell{label, width, 'D'},
         reports::Cell{reports::money(store::Round(value, 2), casas2), header.headings.back().tam, 'D'}},
        true);
}

} // namespace

int contasCliente(reports::UsrXRel& x, const reports::ReportInputs& in) {
    const QString cliente = store::FormatCode(in.param(QStringLiteral("cliente")).trimmed(), 6);
    // This check runs on the formatted code, and the report is refused before any output is
    // started.
    if (cliente.isEmpty()) throw reports::ReportRefused(QStringLiteral("Favor selecionar o cliente!"));
    const store::Lookups::Customer customer =
        store::Lookups(in.db).customerName(cliente, store::Lookups::Missing::Empty);
    // An unknown customer refuses the report rather than printing an empty statement.
    if (!customer.found) throw reports::ReportRefused(QStringLiteral("Cliente não cadastrado!"));
    // With no end date typed, the statement runs up to today.
    const QDate ate = dateParam(in, "ate", QDate::currentDate());
    const QList<CreditLedger::Entry> entries = CreditLedger(in.db).statementUpTo(cliente, ate);

    reports::PageHeader header{QStringLiteral("RELATÓRIO DE CONTAS POR CLIENTE"),
                               QStringLiteral("      CLIENTE: ") + cliente + QStringLiteral(" - ") +
                                   customer.nome.trimmed() + QStringLiteral("      ATÉ: ") +
                                   store::FormatDate(ate),
                               statementHeadings()};
    const int casas2 = catalogue::companyCasas2(in.company);
    reports::startDocument(x, in);
    reports::writePageHeader(x, in, header);
    for (const CreditLedger::Entry& e : entries)
        statementRow(x, in, header, e, casas2);
    // Each entry carries its running saldo, so the last one's saldo is the balance at ate. With no
    // entries the line prints 0.
    totalLine(x, in, header, QStringLiteral("SALDO:"), entries.isEmpty() ? 0.0 : entries.back().saldo,
              casas2);
    return x.FINALIZA();
}

int contasVencidas(reports::UsrXRel& x, const reports::ReportInputs& in) {
    // With no start date typed, de stays an invalid QDate. It is handed to openDebitsDue as it is
    // and shown as "..." in the subtitle.
    const QDate de = dateParam(in, "de", QDate());
    const QDate ate = dateParam(in, "ate", QDate::currentDate());
    const QList<CreditLedger::Entry> entries = CreditLedger(in.db).openDebitsDue(de, ate);

    reports::PageHeader header{QStringLiteral("RELATÓRIO DE CONTAS VENCIDAS"),
                               QStringLiteral("      PERÍODO: ") +
                                   (de.isValid() ? store::FormatDate(de) : QStringLiteral("...")) +
                                   QStringLiteral(" A ") + store::FormatDate(ate),
                               {{QStringLiteral("Seq."), 6},
                                {QStringLiteral("Cliente"), 8},
                                {QStringLiteral("Nome"), 22},
                                {QStringLiteral("Data Venda"), 12},
                                {QStringLiteral("Vencimento"), 12},
                                {QStringLiteral("Descrição"), 19},
                                {QStringLiteral("Valor"), 12}}};
    const int casas2 = catalogue::companyCasas2(in.company);
    reports::startDocument(x, in);
    reports::writePageHeader(x, in, header);
    // The sum is kept unrounded, and totalLine rounds it once.
    double total = 0;
    for (const CreditLedger::Entry& e : entries) {
        total += e.valor;
        reports::writeRow(x, in, header, "CCECCED",
                          {store::FormatCode(e.sequencia, 5), e.cliente, e.nomeCliente, e.dataVenda,
                           e.dataRef, e.descricao, reports::money(e.valor, casas2)});
    }
    totalLine(x, in, header, QStringLiteral("TOTAL:"), total, casas2);
    return x.FINALIZA();
}

int relConfia(reports::UsrXRel& x, const reports::ReportInputs& in) {
    const QString typed = in.param(QStringLiteral("cliente")).trimmed();
    // An empty box is passed on as an empty code instead of being formatted.
    const QString cliente = typed.isEmpty() ? QString() : store::FormatCode(typed, 6);
    const QList<CreditLedger::Entry> entries = CreditLedger(in.db).byCustomer(cliente);

    reports::PageHeader header{QStringLiteral("CONFIA - RELAÇÃO DE CONTAS "), {}, statementHeadings()};
    const int casas2 = catalogue::companyCasas2(in.company);
    reports::startDocument(x, in);
    reports::writePageHeader(x, in, header);
    double total = 0;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const CreditLedger::Entry& e = entries[i];
        // A band opens on the first entry and whenever the customer differs from the previous
        // entry's, which relies on byCustomer returning each customer's entries together.
        if (i == 0 || entries[i - 1].cliente != e.cliente)
            reports::writeBand(x, in, header,
                               QStringLiteral("CLIENTE: ") + e.cliente + QStringLiteral(" - ") +
                                   e.nomeCliente);
        statementRow(x, in, header, e, casas2);
        // The last entry of a customer's run closes the group: its running saldo is that
        // customer's balance, and that saldo is what goes into the grand total. For entries A1,
        // A2, B1 the grand total is A2's saldo plus B1's.
        if (i + 1 == entries.size() || entries[i + 1].cliente != e.cliente) {
            totalLine(x, in, header, QStringLiteral("SALDO:"), e.saldo, casas2);
            total += e.saldo;
        }
    }
    totalLine(x, in, header, QStringLiteral("TOTAL GERAL:"), total, casas2);
    return x.FINALIZA();
}

int relConfiaContas(reports::UsrXRel& x, const reports::ReportInputs& in) {
    const QDate ate = dateParam(in, "ate", QDate::currentDate());
    // With an invalid start date, this asks for the open debits due up to ate, as in
    // contasVencidas.
    QList<CreditLedger::Entry> entries = CreditLedger(in.db).openDebitsDue(QDate(), ate);
    // Customer by customer, each one's by due date (the query's order, kept by the stable sort).
    std::stable_sort(
        entries.begin(), entries.end(),
        [](const CreditLedger::Entry& a, const CreditLedger::Entry& b) { return a.cliente < b.cliente; });

    reports::PageHeader header{QStringLiteral("CONFIA - RELAÇÃO DE CONTAS VENCIDAS"),
                               QStringLiteral("      VENCIDAS ATÉ: ") + store::FormatDate(ate),
                               {{QStringLiteral("Seq."), 6},
                                {QStringLiteral("Data Venda"), 12},
                                {QStringLiteral("Vencimento"), 12},
                                {QStringLiteral("Descrição"), 38},
                                {QStringLiteral("Dias"), 8},
                                {QStringLiteral("Valor"), 15}}};
    const int casas2 = catalogue::companyCasas2(in.company);
    reports::startDocument(x, in);
    reports::writePageHeader(x, in, header);
    // subtotal belongs to one customer and is reset after each TOTAL line, while total runs
    // through the whole report.
    double subtotal = 0, total = 0;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const CreditLedger::Entry& e = entries[i];
        if (i == 0 || entries[i - 1].cliente != e.cliente)
            reports::writeBand(x, in, header,
                               QStringLiteral("CLIENTE: ") + e.cliente + QStringLiteral(" - ") +
                                   e.nomeCliente);
        subtotal += e.valor;
        total += e.valor;
        // Counts the days from the due date to ate and never goes below 0. A debit due 01/03 with
        // ate 11/03 gives 10, and one due after ate gives 0. QDate::daysTo also gives 0 when the
        // stored date does not parse.
        const qint64 late = std::max<qint64>(0, store::ParseDateText(e.dataRef).daysTo(ate));
        reports::writeRow(x, in, header, "CCCEDD",
                          {store::FormatCode(e.sequencia, 5), e.dataVenda, e.dataRef, e.descricao,
                           QString::number(late), reports::money(e.valor, casas2)});
        // Uses the same closing test as relConfia, but the total here is the sum of the customer's
        // open values rather than a running balance.
        if (i + 1 == entries.size() || entries[i + 1].cliente != e.cliente) {
            totalLine(x, in, header, QStringLiteral("TOTAL:"), subtotal, casas2);
            subtotal = 0;
        }
    }
    totalLine(x, in, header, QStringLiteral("TOTAL GERAL:"), total, casas2);
    return x.FINALIZA();
}

} // namespace finance
