/*
 * Builds the customer list, the supplier list and the two reports of sellers with their customers'
 * sales, and registers them in the report catalogue by name. Each report reads its params from the
 * inputs and runs one query. When that query returns no row it throws ReportRefused before any
 * output is started. Otherwise it starts the document, writes the page header, writes one row per
 * record and returns what x.FINALIZA() gives. The on-credit and in-cash seller reports share
 * sellersAndCustomers, which is given the kind of sale as the text stored in TipoVenda.
 */
#include "catalogue/CustomerReports.h"

#include "catalogue/ProductReports.h"
#include "reports/ReportCatalogue.h"
#include "reports/ReportRefused.h"
#include "reports/ReportRows.h"
#include "reports/UsrXRel.h"
#include "store/Database.h"
#include "store/Dates.h"
#include "store/Rounding.h"

#include <QSqlRecord>

namespace catalogue {

namespace {

using reports::money;
using reports::writeBand;
using reports::writeRow;

QString text(const QSqlRecord& row, int i) {
    return reports::cellText(row, i);
}

// A stored birth date (yyyymmdd) as the lists show it; blank when there is none.
QString birthDate(const QString& stored) {
    // Trimmed first so a padded stored value still parses; an empty or malformed value gives an
    // invalid date, and so a blank cell rather than an error.
    const QDate date = store::DateFromDb(stored.trimmed());
    return date.isValid() ? store::FormatDate(date) : QString();
}

// Indexed by month minus one; relClientes only reads it once the month is known to be 1 to 12.
const QStringList months = {
    QStringLiteral("JANEIRO"), QStringLiteral("FEVEREIRO"), QStringLiteral("MARÇO"),
    QStringLiteral("ABRIL"),   QStringLiteral("MAIO"),      QStringLiteral("JUNHO"),
    QStringLiteral("JULHO"),   QStringLiteral("AGOSTO"),    QStringLiteral("SETEMBRO"),
    QStringLiteral("OUTUBRO"), QStringLiteral("NOVEMBRO"),  QStringLiteral("DEZEMBRO")};

// A date param as typed ("5/3/24" too); the fallback when it is empty or no date.
QDate dateParam(const reports::ReportInputs& in, const char* name, const QDate& fallback) {
    const QString typed = in.param(QLatin1String(name)).trimmed();
    if (typed.isEmpty()) return fallback;
    // Normalised before parsing; because a failed parse takes the fallback, a mistyped "de" or
    // "ate" both filters and prints the default period instead of stopping the report.
    const QDate date = store::ParseDateText(store::NormalizeDate(typed));
    return date.isValid() ? date : fallback;
}

int sellersAndCustomers(reports::UsrXRel& x, const reports::ReportInputs& in, const QString& tipoVenda) {
    const QDate last = dateParam(in, "ate", QDate::currentDate());
    // The default start is taken from the end date, not from today: with "ate" 15/03/2024 and no
    // "de", the period runs from 01/03/2024.
    const QDate first = dateParam(in, "de", QDate(last.year(), last.month(), 1));
    const reports::PageHeader header{QStringLiteral("RELATÓRIO DE VENDEDORES E SEUS CLIENTES"),
                                     {},
                                     {{QStringLiteral("Código"), 9},
                                      {QStringLiteral("Cliente"), 42},
                                      {QStringLiteral("Cidade"), 16},
                                      {QStringLiteral("Vendas"), 8},
                                      {QStringLiteral("Total"), 16}},
                                     {QStringLiteral("VENDAS ") + tipoVenda + QStringLiteral(" - PERÍODO: ") +
                                      store::FormatDate(first) + QStringLiteral(" A ") +
                                      store::FormatDate(last)}};
    // Every customer that has a usual seller, with its sales of the kind in the period.
    const auto rows = in.db.select(
        QStringLiteral("SELECT c.Vendedor, v.Nome, c.Codigo, c.Nome, c.Cidade, "
                       "(SELECT COUNT(*) FROM IdMovimento m WHERE m.Cliente = c.Codigo AND m.TipoVenda = ? "
                       "AND m.DataEmissao BETWEEN ? AND ?), "
                       "(SELECT SUM(m.ValorConta) FROM IdMovimento m WHERE m.Cliente = c.Codigo AND "
                       "m.TipoVenda = ? AND m.DataEmissao BETWEEN ? AND ?) "
                       "FROM Clientes c LEFT JOIN Vendedores v ON v.Codigo = c.Vendedor "
                       "WHERE c.Vendedor IS NOT NULL AND c.Vendedor <> '' ORDER BY c.Vendedor, ") +
            in.db.dialect().ordered(QStringLiteral("c.Nome")) + QStringLiteral(", c.Codigo"),
        {tipoVenda, store::DateToDb(first), store::DateToDb(last), tipoVenda, store::DateToDb(first),
         store::DateToDb(last)});
    // Every customer with a seller code comes back, even one without sales in the period: its
    // count is 0 and its SUM is NULL, which reads as 0 below. The LEFT JOIN keeps customers whose
    // seller code has no Vendedores row. The ORDER BY on the seller code keeps each seller's
    // customers together, which the grouping loop needs. An empty result means no customer has a
    // seller at all.
    if (rows.isEmpty())
        throw reports::ReportRefused(QStringLiteral("Não há clientes com vendedor informado!"));
    // Decimal places for money from the company; each customer's value is rounded to them before
    // it is added, and the sum is rounded again for the seller's line.
    const int casas = companyCasas2(in.company);
    reports::startDocument(x, in);
    reports::writePageHeader(x, in, header);
    // Here first is a row index, shadowing the period's date: it marks the first row of the
    // current seller, and the inner loop moves end to the first row of the next one. With seller
    // codes 01, 01, 02 the first band covers rows 0 and 1, then first becomes 2.
    for (qsizetype first = 0; first < rows.size();) {
        const QString seller = text(rows[first], 0);
        // A null seller name means the LEFT JOIN found no seller with that code.
        const QString name =
            rows[first].value(1).isNull() ? QStringLiteral("NÃO CADASTRADO") : text(rows[first], 1);
        writeBand(x, in, header, QStringLiteral("VENDEDOR: ") + seller + QStringLiteral(" - ") + name);
        int count = 0;
        double total = 0;
        qsizetype end = first;
        for (; end < rows.size() && text(rows[end], 0) == seller; ++end) {
            const QSqlRecord& row = rows[end];
            const int sales = row.value(5).toInt();
            const double value = store::Round(row.value(6).toDouble(), casas);
            count += sales;
            total += value;
            writeRow(x, in, header, "EEEDD",
                     {text(row, 2), text(row, 3), text(row, 4), QString::number(sales), money(value, casas)});
        }
        // Closes the seller's group with its summed number of sales and its total.
        writeRow(x, in, header, "EEEDD",
                 {QString(), QStringLiteral("TOTAL DO VENDEDOR:"), QString(), QString::number(count),
                  money(store::Round(total, casas), casas)},
                 true);
        first = end;
    }
    return x.FINALIZA();
}

} // namespace

int relClientes(reports::UsrXRel& x, const reports::ReportInputs& in) {
    // Any "ordem" other than "aniversario", in any letter case, empty included, lists by name. A
    // "mes" that is not a number reads as 0, so with "aniversario" every birthday is listed;
    // without it "mes" is ignored.
    const bool birthdays =
        in.param(QStringLiteral("ordem")).compare(QLatin1String("aniversario"), Qt::CaseInsensitive) == 0;
    const int month = in.param(QStringLiteral("mes")).toInt();
    const bool oneMonth = birthdays && month >= 1 && month <= 12;
    QString subtitle =
        birthdays ? QStringLiteral("POR DATA DE ANIVERSÁRIO") : QStringLiteral("POR ORDEM ALFABÉTICA");
    if (oneMonth) subtitle += QStringLiteral(" - MÊS DE ") + months[month - 1];
    const reports::PageHeader header{QStringLiteral("RELATÓRIO DE CLIENTES"),
                                     {},
                                     {{QStringLiteral("Código"), 9},
                                      {QStringLiteral("Nome"), 34},
                                      {QStringLiteral("Cidade"), 17},
                                      {QStringLiteral("UF"), 4},
                                      {QStringLiteral("Fone"), 15},
                                      {QStringLiteral("Nascimento"), 12}},
                                     {subtitle}};
    const QString name = in.db.dialect().ordered(QStringLiteral("Nome"));
    QString sql = QStringLiteral("SELECT Codigo, Nome, Cidade, UF, Fone, Nasc FROM Clientes");
    QVariantList params;
    // Only values exactly eight characters long take part, so blank or partial birth dates never
    // reach SUBSTR.
    if (birthdays) {
        // Stored yyyymmdd: the month and day sit from the fifth character on.
        sql += QStringLiteral(" WHERE Nasc IS NOT NULL AND LENGTH(Nasc) = 8");
        if (oneMonth) {
            sql += QStringLiteral(" AND SUBSTR(Nasc, 5, 2) = ?");
            // Month 3 is passed as "03", to match the two month characters of a yyyymmdd value.
            params << QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
        }
        // SUBSTR(Nasc, 5, 4) is month and day, so 19850312 sorts as 0312: birthdays run through
        // the calendar year whatever the birth year, equal days by name, then code.
        sql += QStringLiteral(" ORDER BY SUBSTR(Nasc, 5, 4), ") + name + QStringLiteral(", Codigo");
    } else {
        sql += QStringLiteral(" ORDER BY ") + name + QStringLiteral(", Codigo");
    }
    const auto rows = in.db.select(sql, params);
    // In birthday order this also refuses a month in which no customer was born.
    if (rows.isEmpty()) throw reports::ReportRefused(QStringLiteral("Nenhum registro encontrado"));
    reports::startDocument(x, in);
    reports::writePageHeader(x, in, header);
    // In name order customers without a valid birth date are still listed, with the date column
    // blank.
    for (const QSqlRecord& row : rows)
        writeRow(
            x, in, header, "EEECEC",
            {text(row, 0), text(row, 1), text(row, 2), text(row, 3), text(row, 4), birthDate(text(row, 5))});
    return x.FINALIZA();
}

int relFornecedores(reports::UsrXRel& x, const reports::ReportInputs& in) {
    const reports::PageHeader header{QStringLiteral("RELATÓRIO DE F0RNECEDORES"),
                                     {},
                                     {{QStringLiteral("Código"), 9},
                                      {QStringLiteral("Nome"), 32},
                                      {QStringLiteral("Cidade"), 15},
                                      {QStringLiteral("UF"), 4},
                                      {QStringLiteral("Fone"), 14},
                                      {QStringLiteral("CNPJ/CPF"), 17}}};
    // Suppliers by name in the database's own name ordering, equal names by code; this report
    // reads no params.
    const auto rows =
        in.db.select(QStringLiteral("SELECT Codigo, Nome, Cidade, UF, Fone, CGC FROM Fornecedores "
                                    "ORDER BY ") +
                     in.db.dialect().ordered(QStringLiteral("Nome")) + QStringLiteral(", Codigo"));
    if (rows.isEmpty()) throw reports::ReportRefused(QStringLiteral("Nenhum registro encontrado"));
    reports::startDocument(x, in);
    reports::writePageHeader(x, in, header);
    for (const QSqlRecord& row : rows)
        writeRow(x, in, header, "EEECEE",
                 {text(row, 0), text(row, 1), text(row, 2), text(row, 3), text(row, 4), text(row, 5)});
    return x.FINALIZA();
}

int relVenCliPrazo(reports::UsrXRel& x, const reports::ReportInputs& in) {
    // The kind of sale is the text compared with IdMovimento.TipoVenda and also printed in the
    // subtitle.
    return sellersAndCustomers(x, in, QStringLiteral("A PRAZO"));
}

int relVenCliVista(reports::UsrXRel& x, const reports::ReportInputs& in) {
    return sellersAndCustomers(x, in, QStringLiteral("A VISTA"));
}

void registerCustomerReports(reports::ReportCatalogue& catalogue) {
    using reports::ReportParam;
    catalogue.add(QStringLiteral("RELCLIENTES"), relClientes,
                  {ReportParam::text("ordem"), ReportParam::text("mes")});
    catalogue.add(QStringLiteral("RELFORNECEDORES"), relFornecedores);
    // The period screen also hands over the kind of sale, which the code already says.
    const QList<ReportParam> period = {ReportParam::typedDate("de"), ReportParam::typedDate("ate"),
                                       ReportParam::text("tipo")};
    // Both seller reports take the same three params; only "de" and "ate" are read.
    catalogue.add(QStringLiteral("RELVENCLIPRAZO"), relVenCliPrazo, period);
    catalogue.add(QStringLiteral("RELVENCLIVISTA"), relVenCliVista, period);
}

} // namespace catalogue
