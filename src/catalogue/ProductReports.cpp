/*
 * Four text reports over products, kits, groups and stock, the helpers they share, and their
 * registration under a name in a reports::ReportCatalogue. Each report builds a PageHeader of
 * titled column widths and runs one query. It then calls startDocument and writePageHeader, writes
 * a row or band per record, and returns FINALIZA's result. The grouped reports spot a new group by
 * comparing each row with the one before, so they depend on the query's ORDER BY. Prices use the
 * decimals of each row's own unit.
 */
#include "catalogue/ProductReports.h"

#include "catalogue/CustomerReports.h"
#include "catalogue/ProductPricing.h"
#include "context/CompanyRecord.h"
#include "reports/ReportCatalogue.h"
#include "reports/ReportRows.h"
#include "reports/UsrXRel.h"
#include "store/Database.h"
#include "store/Dates.h"
#include "store/Numbers.h"

#include <QSqlRecord>

namespace catalogue {

namespace {

// Shown in place of a name when a LEFT JOIN found no group, subgroup or component row.
const QString notRegistered = QStringLiteral("NÃO CADASTRADO");

using reports::money;
using reports::writeBand;
using reports::writeRow;

QString text(const QSqlRecord& row, int i) {
    return reports::cellText(row, i);
}

// Only a NULL name, meaning the joined row is absent, shows "NÃO CADASTRADO". A present but empty
// name prints as "001 - ".
QString codeAndName(const QString& code, const QVariant& name) {
    return code + QStringLiteral(" - ") + (name.isNull() ? notRegistered : name.toString().trimmed());
}

} // namespace

// Forwards to ProductPricing so that the reports and the product screen share one rule.
int priceDecimals(const QString& unit, int casas2) {
    return catalogue::ProductPricing::priceDecimals(unit, casas2);
}

int companyCasas2(const context::CompanyRecord* company) {
    // A null pointer and a record that does not exist both give 2.
    return company && company->exists() ? company->integer(QStringLiteral("Casas2")) : 2;
}

QString tierTitle(const context::CompanyRecord* company, int tier) {
    // Reads NomePv1..NomePv4. A blank title falls through to a plain name: tier 1 gives "NORMAL"
    // and tier 3 gives "PREÇO 3".
    const QString title =
        company ? company->text(QStringLiteral("NomePv") + QString::number(tier)).trimmed() : QString();
    if (!title.isEmpty()) return title;
    return tier == 1 ? QStringLiteral("NORMAL") : QStringLiteral("PREÇO ") + QString::number(tier);
}

QString quantityText(double value) {
    // Zeros are trimmed only when a comma is present, so "120" stays as it is. "0,250" becomes
    // "0,25", and "3,000" becomes "3," and then "3".
    QString t = store::FormatNumber(value, 3);
    if (t.contains(QLatin1Char(','))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char(','))) t.chop(1);
    }
    return t;
}

int relTabPre(reports::UsrXRel& x, const reports::ReportInputs& in) {
    // Tier columns indexed by tier − 1. The clamp below keeps the index within the array: any
    // other value, including a text that toInt reads as 0, becomes tier 1.
    static const char* const tiers[] = {"Pv", "Pv2", "Pv3", "Pv4"};
    int tier = in.param(QStringLiteral("preco")).toInt();
    if (tier < 1 || tier > 4) tier = 1;
    // Any other "ordem", empty included, orders by code. The comparison ignores case.
    const bool alfabetica =
        in.param(QStringLiteral("ordem")).compare(QLatin1String("alfabetica"), Qt::CaseInsensitive) == 0;
    const reports::PageHeader header{alfabetica ? QStringLiteral("TABELA DE PREÇOS - ORDEM ALFABÉTICA")
                                                : QStringLiteral("TABELA DE PREÇOS"),
                                     {},
                                     {{QStringLiteral("Código"), 12},
                                      {QStringLiteral("Descrição"), 55},
                                      {QStringLiteral("UN"), 6},
                                      {tierTitle(in.company, tier), 18}}};
    // The tier column and the ORDER BY are put into the SQL text with arg(). Alphabetical order
    // uses the dialect's ordered form of Descricao, with Codigo breaking ties. Only products with
    // Listar = 1 are read.
    const auto rows =
        in.db.select(QStringLiteral("SELECT Codigo, Descricao, Unidade, %1 FROM Produtos WHERE Listar = ? "
                                    "ORDER BY %2")
                         .arg(QLatin1String(tiers[tier - 1]),
                              alfabetica ? in.db.dialect().ordered(QStringLiteral("Descricao")) +
                                               QStringLiteral(", Codigo")
                                         : QStringLiteral("Codigo")),
                     {1});
    const int casas = companyCasas2(in.company);
    reports::startDocument(x, in);
    reports::writePageHeader(x, in, header);
    for (const QSqlRecord& row : rows) {
        const QString unit = text(row, 2);
        writeRow(
            x, in, header, "EECD",
            {text(row, 0), text(row, 1), unit, money(row.value(3).toDouble(), priceDecimals(unit, casas))});
    }
    return x.FINALIZA();
}

int prodComp(reports::UsrXRel& x, const reports::ReportInputs& in) {
    const reports::PageHeader header{QStringLiteral("RELATÓRIO DE PRODUTOS + COMPOSIÇÕES"),
                                     {},
                                     {{QStringLiteral("Código"), 12},
                                      {QStringLiteral("Descrição"), 45},
                                      {QStringLiteral("UN"), 6},
                                      {QStringLiteral("Quantidade"), 14},
                                      {QStringLiteral("Custo"), 14}}};
    // The kits in code order, each with its lines in the order they were added; a component
    // that is no longer registered still shows, without cost.
    const auto rows = in.db.select(
        QStringLiteral("SELECT k.Codigo, k.Descricao, k.Unidade, c.CodComp, c.Quant, p.Codigo, p.Descricao, "
                       "p.Unidade, p.Pc FROM Composicao c INNER JOIN Produtos k ON k.Codigo = c.Codigo "
                       "LEFT JOIN Produtos p ON p.Codigo = c.CodComp ORDER BY k.Codigo, c.Sequencia"));
    const int casas = companyCasas2(in.company);
    reports::startDocument(x, in);
    reports::writePageHeader(x, in, header);
    // Rows come grouped by kit. The inner loop moves `end` past every row of the current kit while
    // adding up Quant × Pc, so the kit row, written first, already carries the total of the lines
    // written under it. Example: 2 × 1,50 and 1 × 4,00 give 7,00. A missing component's NULL Pc
    // reads as 0.
    for (qsizetype first = 0; first < rows.size();) {
        const QString kit = text(rows[first], 0);
        qsizetype end = first;
        double cost = 0;
        for (; end < rows.size() && text(rows[end], 0) == kit; ++end)
            cost += rows[end].value(4).toDouble() * rows[end].value(8).toDouble();
        const QString kitUnit = text(rows[first], 2);
        writeRow(x, in, header, "EECDD",
                 {kit, text(rows[first], 1), kitUnit, QString(), money(cost, priceDecimals(kitUnit, casas))},
                 true);
        for (qsizetype i = first; i < end; ++i) {
            const QSqlRecord& line = rows[i];
            // Column 5 is p.Codigo from the LEFT JOIN. It is NULL when the component is no longer
            // in Produtos; the line then shows the fixed name and an empty cost.
            const bool known = !line.value(5).isNull();
            const QString unit = text(line, 7);
            const double quant = line.value(4).toDouble();
            writeRow(
                x, in, header, "EECDD",
                {QStringLiteral("   ") + text(line, 3), known ? text(line, 6) : notRegistered, unit,
                 quantityText(quant),
                 known ? money(quant * line.value(8).toDouble(), priceDecimals(unit, casas)) : QString()});
        }
        first = end;
    }
    return x.FINALIZA();
}

int relProGruSub(reports::UsrXRel& x, const reports::ReportInputs& in) {
    const reports::PageHeader header{QStringLiteral("RELATÓRIO DE PRODUTOS + GRUPOS + SUBGRUPOS"),
                                     {},
                                     {{QStringLiteral("Código"), 12},
                                      {QStringLiteral("Descrição"), 55},
                                      {QStringLiteral("UN"), 6},
                                      {QStringLiteral("Referência"), 18}}};
    // Both joins are LEFT, so a product whose group or subgroup row is missing still prints, under
    // "NÃO CADASTRADO". A subgroup is matched on its group and its code together.
    const auto rows = in.db.select(
        QStringLiteral("SELECT p.Grupo, g.Descricao, p.SubGrupo, s.Descricao, p.Codigo, p.Descricao, "
                       "p.Unidade, p.Referencia FROM Produtos p "
                       "LEFT JOIN Grupos g ON g.Codigo = p.Grupo "
                       "LEFT JOIN SubGrupos s ON s.Grupo = p.Grupo AND s.Codigo = p.SubGrupo "
                       "ORDER BY p.Grupo, p.SubGrupo, p.Codigo"));
    reports::startDocument(x, in);
    reports::writePageHeader(x, in, header);
    QString group, subgroup;
    bool started = false;
    for (const QSqlRecord& row : rows) {
        const QString g = text(row, 0);
        const QString s = text(row, 2);
        // `started` forces both bands on the first row even if its group equals the empty starting
        // value. A new group always prints the subgroup band again, even when the subgroup code is
        // the same as the last one.
        const bool newGroup = !started || g != group;
        if (newGroup) writeBand(x, in, header, QStringLiteral("GRUPO: ") + codeAndName(g, row.value(1)));
        if (newGroup || s != subgroup)
            writeBand(x, in, header, QStringLiteral("      SUBGRUPO: ") + codeAndName(s, row.value(3)));
        group = g;
        subgroup = s;
        started = true;
        writeRow(x, in, header, "EECE", {text(row, 4), text(row, 5), text(row, 6), text(row, 7)});
    }
    return x.FINALIZA();
}

int estoqueMinimo(reports::UsrXRel& x, const reports::ReportInputs& in) {
    const bool maximo =
        in.param(QStringLiteral("tipo")).compare(QLatin1String("maximo"), Qt::CaseInsensitive) == 0;
    // FormatCode with width 3 gives the bounds the form of the stored group codes for the text
    // comparisons below. A blank parameter stays empty and leaves that end open.
    const QString de = store::FormatCode(in.param(QStringLiteral("grupoDe")), 3);
    const QString ate = store::FormatCode(in.param(QStringLiteral("grupoAte")), 3);

    QString range;
    if (!de.isEmpty() && !ate.isEmpty())
        range = QStringLiteral("GRUPOS DE %1 ATÉ %2").arg(de, ate);
    else if (!de.isEmpty())
        range = QStringLiteral("GRUPOS A PARTIR DE ") + de;
    else if (!ate.isEmpty())
        range = QStringLiteral("GRUPOS ATÉ ") + ate;
    else
        range = QStringLiteral("TODOS OS GRUPOS");
    // A report without a date shows today's.
    const QString date = in.date.isEmpty() ? store::TodayText() : in.date;
    const reports::PageHeader header{maximo ? QStringLiteral("RELATÓRIO DE ESTOQUE MÁXIMO")
                                            : QStringLiteral("RELATÓRIO DE ESTOQUE MÍNIMO"),
                                     QStringLiteral("      ") + range + QStringLiteral("      EMISSÃO: ") +
                                         date,
                                     {{QStringLiteral("Código"), 12},
                                      {QStringLiteral("Descrição"), 43},
                                      {QStringLiteral("UN"), 6},
                                      {QStringLiteral("Estoque"), 10},
                                      {maximo ? QStringLiteral("Máximo") : QStringLiteral("Mínimo"), 10},
                                      {maximo ? QStringLiteral("Excesso") : QStringLiteral("Falta"), 10}}};

    // Stock on hand is the initial quantity plus the moved quantity, each NULL read as 0. The same
    // expression serves the select list and the filter.
    const QString stock = QStringLiteral("(COALESCE(p.QuantInicial, 0) + COALESCE(p.Quant, 0))");
    // A maximum of 0 is one never set: such products are never over it.
    QString sql = QStringLiteral("SELECT p.Grupo, g.Descricao, p.Codigo, p.Descricao, p.Unidade, %1, "
                                 "COALESCE(p.EstMin, 0), COALESCE(p.EstMax, 0) FROM Produtos p "
                                 "LEFT JOIN Grupos g ON g.Codigo = p.Grupo WHERE p.Estoque = ? AND ")
                      .arg(stock);
    // Example for the minimum: QuantInicial 5, Quant −3 and EstMin 4 give a stock of 2 < 4, listed
    // with Falta 2. For the maximum, the EstMax > 0 test leaves out products that have no maximum.
    sql += maximo ? QStringLiteral("COALESCE(p.EstMax, 0) > 0 AND %1 > p.EstMax").arg(stock)
                  : QStringLiteral("%1 < COALESCE(p.EstMin, 0)").arg(stock);
    // The first bound value fills the Estoque = ? placeholder. Group bounds are appended in the
    // same order as their placeholders are added to the SQL.
    QVariantList values{1};
    if (!de.isEmpty()) {
        sql += QStringLiteral(" AND p.Grupo >= ?");
        values << de;
    }
    if (!ate.isEmpty()) {
        sql += QStringLiteral(" AND p.Grupo <= ?");
        values << ate;
    }
    sql += QStringLiteral(" ORDER BY p.Grupo, p.Codigo");
    const auto rows = in.db.select(sql, values);

    reports::startDocument(x, in);
    reports::writePageHeader(x, in, header);
    QString group;
    bool started = false;
    for (const QSqlRecord& row : rows) {
        const QString g = text(row, 0);
        if (!started || g != group)
            writeBand(x, in, header, QStringLiteral("GRUPO: ") + codeAndName(g, row.value(1)));
        group = g;
        started = true;
        const double onHand = row.value(5).toDouble();
        // Column 7 is EstMax and 6 is EstMin, both already COALESCEd to 0. The last column is
        // always how far the stock is past the limit, as a positive number.
        const double limit = row.value(maximo ? 7 : 6).toDouble();
        writeRow(x, in, header, "EECDDD",
                 {text(row, 2), text(row, 3), text(row, 4), quantityText(onHand), quantityText(limit),
                  quantityText(maximo ? onHand - limit : limit - onHand)});
    }
    return x.FINALIZA();
}

// Each report is registered under the name callers use, with the parameter names it reads. The
// customer reports are added through registerCustomerReports in the same call.
void registerReports(reports::ReportCatalogue& catalogue) {
    using reports::ReportParam;
    catalogue.add(QStringLiteral("RELTABPRE"), relTabPre,
                  {reports::ReportParam::text("preco"), reports::ReportParam::text("ordem")});
    catalogue.add(QStringLiteral("PRODCOMP"), prodComp);
    catalogue.add(QStringLiteral("RELPROGRUSUB"), relProGruSub);
    catalogue.add(QStringLiteral("ESTOQUEMINIMO"), estoqueMinimo,
                  {reports::ReportParam::text("tipo"), reports::ReportParam::text("grupoDe"),
                   reports::ReportParam::text("grupoAte")});
    registerCustomerReports(catalogue);
}

} // namespace catalogue
