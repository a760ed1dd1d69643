/*
 * Builds the stock reports into a UsrXRel document and registers them by name with the parameters
 * each one reads. The reports are the kardex of one product, stock on a date, the count sheet for
 * a balance, the inventory over a period, and the entry and exit movement lists. Each report reads
 * its parameters (dates through dateParam or periodParams, groups through groupCodes) and fills a
 * PageHeader. It then calls startDocument and writePageHeader, writes one row per record and, in
 * most reports, a total row, and returns FINALIZA(). Quantities are written through
 * StockCard::quantityText with the company's quantity decimals. Money uses companyCasas2, and unit
 * prices use priceDecimals of the unit.
 */
#include "stock/StockReports.h"

#include "catalogue/ProductReports.h"
#include "context/CompanyRecord.h"
#include "reports/ReportCatalogue.h"
#include "reports/ReportRows.h"
#include "reports/UsrXRel.h"
#include "stock/EntryReports.h"
#include "stock/LabelReport.h"
#include "stock/StockBalance.h"
#include "stock/StockCard.h"
#include "store/Database.h"
#include "store/Dates.h"
#include "store/Numbers.h"
#include "store/Rounding.h"

#include <QHash>
#include <QRegularExpression>
#include <QSqlRecord>

namespace stock {

namespace {

using stock::StockCard;

using reports::Cell;
using reports::money;
using reports::writeBand;
using reports::writeCells;
using reports::writeRow;

QString text(const QSqlRecord& row, int i) {
    return reports::cellText(row, i);
}

// Uses the run's date when one was given, else today's text.
QString emission(const reports::ReportInputs& in) {
    return QStringLiteral("      EMISSÃO: ") + (in.date.isEmpty() ? store::TodayText() : in.date);
}

// A date param as typed ("5/3/24" too); the fallback when it is empty or no date.
QDate dateParam(const reports::ReportInputs& in, const char* name, const QDate& fallback) {
    // The typed text is normalized before parsing, so short forms such as "5/3/24" parse. Blank or
    // unparseable text yields the fallback.
    const QString typed = in.param(QLatin1String(name)).trimmed();
    if (typed.isEmpty()) return fallback;
    const QDate date = store::ParseDateText(store::NormalizeDate(typed));
    return date.isValid() ? date : fallback;
}

using Period = ReportDates;

// The stock-controlled products of the chosen groups (all when none), by group and
// description, with the group's name; `extra` names more product columns to read.
QList<QSqlRecord> productsByGroup(store::Database& db, const QStringList& groups, const QString& extra) {
    // Column order is group, group name, code, description, unit, then `extra` at index 5.
    // groupBand and the callers read the record by these positions.
    QString sql =
        QStringLiteral("SELECT p.Grupo, g.Descricao, p.Codigo, p.Descricao, p.Unidade, ") + extra +
        QStringLiteral(" FROM Produtos p LEFT JOIN Grupos g ON g.Codigo = p.Grupo WHERE p.Estoque = ?");
    // Only products with Estoque = 1 are read. The value is bound as a parameter like the group
    // codes.
    QVariantList values{1};
    if (!groups.isEmpty()) {
        // One placeholder per group code, e.g. three groups give "IN (?, ?, ?)".
        sql += QStringLiteral(" AND p.Grupo IN (") +
               QStringList(groups.size(), QStringLiteral("?")).join(QStringLiteral(", ")) + QLatin1Char(')');
        for (const QString& g : groups)
            values << g;
    }
    // Within a group, the dialect's ordering expression sorts the description. The code then
    // breaks ties, so the row order is the same on every run.
    sql += QStringLiteral(" ORDER BY p.Grupo, ") + db.dialect().ordered(QStringLiteral("p.Descricao")) +
           QStringLiteral(", p.Codigo");
    return db.select(sql, values);
}

// Writes the group's band when `row` opens a new group.
void groupBand(reports::UsrXRel& x, const reports::ReportInputs& in, const reports::PageHeader& header,
               const QSqlRecord& row, QString& group, bool& started) {
    const QString g = text(row, 0);
    // `started` makes the first row open a band even when its group code equals the empty `group`
    // passed in.
    if (started && g == group) return;
    // A null name means the LEFT JOIN found no Grupos row, so "NÃO CADASTRADO" is shown.
    const QVariant name = row.value(1);
    writeBand(x, in, header,
              QStringLiteral("GRUPO: ") + g + QStringLiteral(" - ") +
                  (name.isNull() ? StockCard::notRegistered : name.toString().trimmed()));
    group = g;
    started = true;
}

QString groupsInfo(const QStringList& groups) {
    return groups.isEmpty() ? QStringLiteral("TODOS OS GRUPOS")
                            : QStringLiteral("GRUPOS: ") + groups.join(QStringLiteral(", "));
}

int movements(reports::UsrXRel& x, const reports::ReportInputs& in, bool entries) {
    // Entry and exit lists differ only in NatMov, their title and the price column. PreCompra is
    // used for entries and PreUnit for exits.
    const Period period = periodParams(in);
    const QString tipo = store::FormatCode(in.param(QStringLiteral("tipo")), 2);
    QString info = QStringLiteral("      ");
    // The type's name is looked up only when a type was typed. A code with no TipoMovimentos row
    // shows "NÃO CADASTRADO".
    if (!tipo.isEmpty()) {
        const QVariant name =
            in.db.scalar(QStringLiteral("SELECT Descricao FROM TipoMovimentos WHERE Codigo = ?"), {tipo});
        info += QStringLiteral("TIPO: ") + tipo + QStringLiteral(" - ") +
                (name.isNull() ? StockCard::notRegistered : name.toString().trimmed()) +
                QStringLiteral("      ");
    }
    info += period.text();
    const reports::PageHeader header{entries ? QStringLiteral("RELATÓRIO DE MOVIMENTOS DE ENTRADA")
                                             : QStringLiteral("RELATÓRIO DE MOVIMENTOS DE SAÍDA"),
                                     info,
                                     {{QStringLiteral("Data"), 9},
                                      {QStringLiteral("Tipo"), 5},
                                      {QStringLiteral("Documento"), 11},
                                      {QStringLiteral("Código"), 8},
                                      {QStringLiteral("Descrição"), 24},
                                      {QStringLiteral("Quant"), 9},
                                      {QStringLiteral("UN"), 4},
                                      {QStringLiteral("Pr. Unit."), 10},
                                      {QStringLiteral("Total"), 11}}};

    // The period's lines as the days went (the DataMov text sorts as dates).
    QString sql =
        QStringLiteral("SELECT DataMov, TipoMov, Documento, CodProd, Descricao, Quant, Unidade, %1, "
                       "PreTot, Sinal FROM Movimentos WHERE NatMov = ? AND DataMov >= ? AND DataMov <= ?")
            .arg(entries ? QLatin1String("PreCompra") : QLatin1String("PreUnit"));
    QVariantList values{entries ? QStringLiteral("E") : QStringLiteral("S"), store::DateToDb(period.first),
                        store::DateToDb(period.last)};
    // Without a type, every movement type of that nature in the period is listed.
    if (!tipo.isEmpty()) {
        sql += QStringLiteral(" AND TipoMov = ?");
        values << tipo;
    }
    sql += QStringLiteral(" ORDER BY DataMov, Sequencia");
    const auto rows = in.db.select(sql, values);

    const int casas2 = catalogue::companyCasas2(in.company);
    const int casas = StockCard::decimals(in.company).casas;
    reports::startDocument(x, in);
    reports::writePageHeader(x, in, header);
    double total = 0;
    for (const QSqlRecord& row : rows) {
        const QString unit = text(row, 6);
        // Discount lines of a sale take their value off the document.
        const double value = (text(row, 9) == QLatin1String("-") ? -1 : 1) * row.value(8).toDouble();
        total += value;
        writeRow(x, in, header, "ECEEEDCDD",
                 {store::DateToDb(text(row, 0)), text(row, 1), text(row, 2), text(row, 3), text(row, 4),
                  StockCard::quantityText(row.value(5).toDouble(), casas), unit,
                  money(row.value(7).toDouble(), catalogue::priceDecimals(unit, casas2)),
                  money(value, casas2)});
    }
    // Only the description and value cells of the total row are filled. The total is the running
    // sum of the signed values above.
    writeRow(x, in, header, "EEEEEDCDD",
             {QString(), QString(), QString(), QString(),
              entries ? QStringLiteral("TOTAL DE ENTRADAS") : QStringLiteral("TOTAL DE SAÍDAS"), QString(),
              QString(), QString(), money(total, casas2)},
             true);
    return x.FINALIZA();
}

} // namespace

QString ReportDates::text() const {
    return QStringLiteral("PERÍODO: ") + store::FormatDate(first) + QStringLiteral(" A ") +
           store::FormatDate(last);
}

ReportDates periodParams(const reports::ReportInputs& in) {
    // Without "ate" the period ends today. Without "de" it starts on the 1st of the end date's
    // month, so an end on the 15th gives the 1st to the 15th of that month.
    const QDate last = dateParam(in, "ate", QDate::currentDate());
    return {dateParam(in, "de", QDate(last.year(), last.month(), 1)), last};
}

QStringList groupCodes(const QString& param) {
    QStringList codes;
    for (const QString& part :
         param.split(QRegularExpression(QStringLiteral("[,;\\s]+")), Qt::SkipEmptyParts)) {
        const QString code = store::FormatCode(part, 3);
        // Duplicates are checked on the formatted code. The first appearance keeps its place.
        if (!codes.contains(code)) codes << code;
    }
    return codes;
}

int kardex(reports::UsrXRel& x, const reports::ReportInputs& in) {
    const Period period = periodParams(in);
    // The typed code goes through typedCode before reading, so a shop with numeric codes can type
    // it without its leading zeros.
    const QString code = StockCard::typedCode(in.company, in.param(QStringLiteral("codigo")));
    // Any other word lists by date, as the screen does by default.
    const StockCard::Order order =
        StockCard::orderNamed(in.param(QStringLiteral("ordem")).toLower()).value_or(StockCard::Order::Data);
    // nullopt when no product has that code. The page then shows only the header, with "NÃO
    // CADASTRADO" after the code.
    const auto card = StockCard::read(in.db, code, period.first, period.last, order);

    // The card's columns, some headings shortened to fit the page.
    static const int widths[] = {4, 5, 9, 6, 11, 16, 8, 4, 10, 10, 8};
    static const char aligns[] = "CCCDEEDCDDD";
    QStringList headings = StockCard::columns();
    headings[5] = QStringLiteral("Cliente/Forn.");
    headings[8] = QStringLiteral("Pr. Unit.");
    headings[9] = QStringLiteral("Pr. Total");
    reports::PageHeader header{QStringLiteral("MOVIMENTAÇÃO POR ÍTEM (KARDEX)"),
                               QStringLiteral("      PRODUTO: ") + code + QStringLiteral(" - ") +
                                   (card ? card->descricao.left(35) : StockCard::notRegistered) +
                                   QStringLiteral("      ") + period.text(),
                               {}};
    for (int i = 0; i < headings.size(); ++i)
        header.headings << reports::PageHeader::Heading{headings[i], widths[i]};

    reports::startDocument(x, in);
    reports::writePageHeader(x, in, header);
    if (card) {
        const QList<QStringList> rows = card->rows(StockCard::decimals(in.company));
        for (int r = 0; r < rows.size(); ++r) {
            const QStringList& row = rows[r];
            // StockCard::rows puts "SALDO ANTERIOR" first and the two totals rows last, so these
            // three are written as label rows.
            const bool label = r == 0 || r >= rows.size() - 2;
            if (!label) {
                writeRow(x, in, header, aligns, row);
                continue;
            }
            // The label spans the first three columns; the numbers stay in theirs.
            QList<Cell> cells{Cell{row[0], widths[0] + widths[1] + widths[2], 'E'}};
            for (int c = 3; c < row.size(); ++c)
                cells << Cell{row[c], widths[c], aligns[c]};
            writeCells(x, in, header, cells, true);
        }
    }
    return x.FINALIZA();
}

int relEstoque(reports::UsrXRel& x, const reports::ReportInputs& in) {
    const QDate date = dateParam(in, "data", QDate::currentDate());
    const reports::PageHeader header{QStringLiteral("RELATÓRIO DE ESTOQUE NA DATA DE ") +
                                         store::FormatDate(date),
                                     {},
                                     {{QStringLiteral("Código"), 10},
                                      {QStringLiteral("Descrição"), 40},
                                      {QStringLiteral("UN"), 5},
                                      {QStringLiteral("Estoque"), 11},
                                      {QStringLiteral("Custo"), 12},
                                      {QStringLiteral("Valor"), 13}}};
    // Every balance in one grouped pass over the lines, then the products.
    const QHash<QString, double> balances = stock::StockBalance::balances(in.db, date, true);
    const auto rows = in.db.select(
        QStringLiteral(
            "SELECT Codigo, Descricao, Unidade, Pc FROM Produtos WHERE Estoque = ? ORDER BY Codigo"),
        {1});

    const int casas2 = catalogue::companyCasas2(in.company);
    const int casas = StockCard::decimals(in.company).casas;
    reports::startDocument(x, in);
    reports::writePageHeader(x, in, header);
    double total = 0;
    for (const QSqlRecord& row : rows) {
        const QString code = text(row, 0);
        const QString unit = text(row, 2);
        const double balance = balances.value(code);
        const double cost = row.value(3).toDouble();
        // Each value is rounded before it is added, so the total equals the sum of the printed
        // values. For example, 3 × 1.333 = 3.999 prints 4.00 with two money decimals.
        const double value = store::Round(balance * cost, casas2);
        total += value;
        writeRow(x, in, header, "EECDDD",
                 {code, text(row, 1), unit, StockCard::quantityText(balance, casas),
                  money(cost, catalogue::priceDecimals(unit, casas2)), money(value, casas2)});
    }
    writeRow(x, in, header, "EEEEED",
             {QString(), QStringLiteral("TOTAL"), QString(), QString(), QString(), money(total, casas2)},
             true);
    return x.FINALIZA();
}

int relBalanco(reports::UsrXRel& x, const reports::ReportInputs& in) {
    const QStringList groups = groupCodes(in.param(QStringLiteral("grupos")));
    const reports::PageHeader header{
        QStringLiteral("RELATÓRIO PARA BALANÇO (") +
            (groups.isEmpty() ? QStringLiteral("LISTAGEM GERAL") : QStringLiteral("POR GRUPOS")) +
            QLatin1Char(')'),
        QStringLiteral("      ") + groupsInfo(groups) + emission(in),
        {{QStringLiteral("Código"), 10},
         {QStringLiteral("Descrição"), 46},
         {QStringLiteral("UN"), 5},
         {QStringLiteral("Estoque"), 12},
         {QStringLiteral("Contagem"), 18}}};
    // COALESCE turns a null QuantInicial or Quant into 0 instead of making the sum null.
    const auto rows =
        productsByGroup(in.db, groups, QStringLiteral("COALESCE(p.QuantInicial, 0) + COALESCE(p.Quant, 0)"));
    const int casas = StockCard::decimals(in.company).casas;
    reports::startDocument(x, in);
    reports::writePageHeader(x, in, header);
    QString group;
    bool started = false;
    for (const QSqlRecord& row : rows) {
        groupBand(x, in, header, row, group, started);
        // The count is written by hand in the last cell.
        writeRow(x, in, header, "EECDE",
                 {text(row, 2), text(row, 3), text(row, 4),
                  StockCard::quantityText(row.value(5).toDouble(), casas), QString()});
    }
    return x.FINALIZA();
}

int relInventario(reports::UsrXRel& x, const reports::ReportInputs& in) {
    const QStringList groups = groupCodes(in.param(QStringLiteral("grupos")));
    const Period period = periodParams(in);
    const reports::PageHeader header{
        QStringLiteral("RELATÓRIO DE INVENTÁRIO (") +
            (groups.isEmpty() ? QStringLiteral("LISTAGEM GERAL") : QStringLiteral("POR GRUPOS")) +
            QLatin1Char(')'),
        QStringLiteral("      ") + groupsInfo(groups) + QStringLiteral("      ") + period.text(),
        {{QStringLiteral("Código"), 8},
         {QStringLiteral("Descrição"), 26},
         {QStringLiteral("UN"), 4},
         {QStringLiteral("Inicial"), 9},
         {QStringLiteral("Entradas"), 9},
         {QStringLiteral("Saídas"), 9},
         {QStringLiteral("Final"), 9},
         {QStringLiteral("Custo"), 8},
         {QStringLiteral("Valor"), 9}}};

    // The opening balance is taken at the period's first day. The period's own movements are then
    // added from the grouped query below.
    const QHash<QString, double> opening = stock::StockBalance::balances(in.db, period.first, false);
    struct Moved {
        double entradas = 0, saidas = 0;
    };
    QHash<QString, Moved> moved;
    // Per product, the period's quantities are summed by nature. Any NatMov other than 'E', a null
    // included, counts as an exit, and a null Quant counts as 0.
    auto lines =
        in.db.cursor(QStringLiteral("SELECT CodProd, SUM(CASE WHEN NatMov = 'E' THEN COALESCE(Quant, 0) "
                                    "ELSE 0 END), SUM(CASE WHEN NatMov = 'E' THEN 0 ELSE "
                                    "COALESCE(Quant, 0) END) FROM Movimentos WHERE DataMov >= ? AND "
                                    "DataMov <= ? GROUP BY CodProd"),
                     {store::DateToDb(period.first), store::DateToDb(period.last)});
    while (lines.next())
        moved.insert(lines.value(0).toString(), {lines.value(1).toDouble(), lines.value(2).toDouble()});
    const auto rows = productsByGroup(in.db, groups, QStringLiteral("p.Pc"));

    const int casas2 = catalogue::companyCasas2(in.company);
    const int casas = StockCard::decimals(in.company).casas;
    const auto quantity = [&](double v) { return StockCard::quantityText(v, casas); };
    reports::startDocument(x, in);
    reports::writePageHeader(x, in, header);
    QString group;
    bool started = false;
    double total = 0;
    for (const QSqlRecord& row : rows) {
        groupBand(x, in, header, row, group, started);
        const QString code = text(row, 2);
        const QString unit = text(row, 4);
        const double initial = opening.value(code);
        // A product with no movement in the period gets a default Moved of zeros.
        const Moved m = moved.value(code);
        // For example, an opening of 10 with 5 in and 3 out gives a final of 12. The value is that
        // final times Pc, rounded like in relEstoque.
        const double last = initial + m.entradas - m.saidas;
        const double cost = row.value(5).toDouble();
        const double value = store::Round(last * cost, casas2);
        total += value;
        writeRow(x, in, header, "EECDDDDDD",
                 {code, text(row, 3), unit, quantity(initial), quantity(m.entradas), quantity(m.saidas),
                  quantity(last), money(cost, catalogue::priceDecimals(unit, casas2)), money(value, casas2)});
    }
    writeRow(x, in, header, "EEEEEEEED",
             {QString(), QStringLiteral("TOTAL"), QString(), QString(), QString(), QString(), QString(),
              QString(), money(total, casas2)},
             true);
    return x.FINALIZA();
}

int relMovEntrada(reports::UsrXRel& x, const reports::ReportInputs& in) {
    return movements(x, in, true);
}

int relMovSaida(reports::UsrXRel& x, const reports::ReportInputs& in) {
    return movements(x, in, false);
}

void registerReports(reports::ReportCatalogue& catalogue) {
    using reports::ReportParam;
    // The same "de" and "ate" parameters serve the kardex, the inventory and both movement lists,
    // which all read them through periodParams.
    const reports::ReportParam de = reports::ReportParam::typedDate("de"),
                               ate = reports::ReportParam::typedDate("ate");
    catalogue.add(QStringLiteral("KARDEX"), kardex,
                  {reports::ReportParam::text("codigo"), de, ate, reports::ReportParam::text("ordem")});
    catalogue.add(QStringLiteral("RELESTOQUE"), relEstoque, {reports::ReportParam::typedDate("data")});
    catalogue.add(QStringLiteral("RELBALANCO"), relBalanco, {reports::ReportParam::text("grupos")});
    catalogue.add(QStringLiteral("RELINVENTARIO"), relInventario,
                  {reports::ReportParam::text("grupos"), de, ate});
    catalogue.add(QStringLiteral("RELMOVENTRADA"), relMovEntrada,
                  {de, ate, reports::ReportParam::text("tipo")});
    catalogue.add(QStringLiteral("RELMOVSAIDA"), relMovSaida, {de, ate, reports::ReportParam::text("tipo")});
    // The entry reports and the label report are registered in the same catalogue along with
    // these.
    registerEntryReports(catalogue);
    LabelReport::registerIn(catalogue);
}

} // namespace stock
