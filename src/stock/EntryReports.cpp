/*
 * Builds four printed reports from the movement tables and registers them under their catalogue
 * names: one entry document, entries per product over a period, purchases grouped by supplier, and
 * active expiry lots. Each report function reads its parameters from the inputs and refuses bad
 * ones by throwing ReportRefused. It then queries the database and writes the page header before
 * any row, and the closing totals last. Money is summed in a running total that is rounded to the
 * company's `casas2` places after every addition, so the printed total matches the printed values.
 * The anonymous helpers build the "code - name" texts shared by the headers and supplier bands.
 */
#include "stock/EntryReports.h"

#include "catalogue/ProductReports.h"
#include "reports/ReportCatalogue.h"
#include "reports/ReportRefused.h"
#include "reports/ReportRows.h"
#include "reports/UsrXRel.h"
#include "stock/MovementTypes.h"
#include "stock/StockCard.h"
#include "stock/StockReports.h"
#include "store/Database.h"
#include "store/Dates.h"
#include "store/Lookups.h"
#include "store/Numbers.h"
#include "store/Rounding.h"

#include <QSqlRecord>

namespace stock {

namespace {

using reports::money;
using reports::writeBand;
using reports::writeRow;

QString text(const QSqlRecord& row, int i) {
    return reports::cellText(row, i);
}

// Gives "code - description" from TipoMovimentos, or the code with StockCard::notRegistered when
// no row names it.
QString typeText(store::Database& db, const QString& tipo) {
    const QVariant name =
        db.scalar(QStringLiteral("SELECT Descricao FROM TipoMovimentos WHERE Codigo = ?"), {tipo});
    return tipo + QStringLiteral(" - ") +
           (name.isNull() ? StockCard::notRegistered : name.toString().trimmed());
}

// The supplier of an entry line or document; a consignment entry ("04") names a customer.
QString supplierText(store::Database& db, const QString& tipo, const QString& code) {
    // Consignment types look the code up among customers, every other type among suppliers, so one
    // code can resolve to different names depending on the type.
    store::Lookups lookups(db);
    const QString name =
        MovementTypes::namesCustomer(tipo) ? lookups.customerName(code).nome : lookups.supplierName(code).nome;
    return code + QStringLiteral(" - ") + name.trimmed();
}

// The period line, with the movement type when the report is restricted to one.
QString periodInfo(store::Database& db, const ReportDates& period, const QString& tipo) {
    // The leading blanks space the line away from the left margin; the type part is added only for
    // a restricted report, then the period text follows.
    QString info = QStringLiteral("      ");
    if (!tipo.isEmpty()) info += QStringLiteral("TIPO: ") + typeText(db, tipo) + QStringLiteral("      ");
    return info + period.text();
}

} // namespace

int relDocEntra(reports::UsrXRel& x, const reports::ReportInputs& in) {
    // Every refusal uses the same message, so a malformed number and an unknown one look alike to
    // the user.
    static const QString notFound = QStringLiteral("Documento não encontrado!");
    const QString numero = in.param(QStringLiteral("numero")).trimmed();
    // The number must be non-empty and all digits before toLongLong is trusted; anything else is
    // refused before querying.
    if (numero.isEmpty() || !store::AllDigits(numero)) throw reports::ReportRefused(notFound);
    // Only an entry document: an exit's number prints nothing here.
    const auto doc = in.db.selectOne(
        QStringLiteral("SELECT Ordem, DataEmissao, Documento, Cliente, TipoMov, TipoVenda, TipoPgto, Frete "
                       "FROM IdMovimento WHERE Numero = ? AND TipoMov < '20'"),
        {numero.toLongLong()});
    // An exit's number, or a number with no header, ends the report here with the same refusal.
    if (!doc) throw reports::ReportRefused(notFound);

    // `casas2` places are used for money and `casas` places for quantities, both from the company
    // record.
    const int casas2 = catalogue::companyCasas2(in.company);
    const int casas = StockCard::decimals(in.company).casas;
    // Column 4 is TipoMov; it decides both the label and the register searched for the partner
    // code in column 3.
    const QString tipo = text(*doc, 4);
    QStringList lines{
        (MovementTypes::namesCustomer(tipo) ? QStringLiteral("CLIENTE: ") : QStringLiteral("FORNECEDOR: ")) +
            supplierText(in.db, tipo, text(*doc, 3)),
        QStringLiteral("DOCUMENTO: ") + text(*doc, 2) + QStringLiteral("      TIPO: ") +
            typeText(in.db, tipo)};
    const QString venda = text(*doc, 5);
    // A sale type marked "CANCELADO" prints no payment line; the payment form is appended only
    // when present, e.g. "PAGAMENTO: 01 - 30 DIAS".
    if (!venda.isEmpty() && venda != QLatin1String("CANCELADO")) {
        const QString pgto = text(*doc, 6);
        lines << QStringLiteral("PAGAMENTO: ") + venda +
                     (pgto.isEmpty() ? QString() : QStringLiteral(" - ") + pgto);
    }
    const double frete = doc->value(7).toDouble();
    // Freight is printed only when non-zero.
    if (frete != 0) lines << QStringLiteral("FRETE: ") + store::FormatNumber(frete, casas2);

    // The column widths add up to 91 characters; the title line carries the order number and the
    // emission date read back from its stored form.
    const reports::PageHeader header{
        QStringLiteral("RELATÓRIO DE ENTRADAS DE MERCADORIAS"),
        QStringLiteral("      ORDEM Nº ") + QString::number(doc->value(0).toLongLong()) +
            QStringLiteral("      DATA: ") + store::FormatDate(store::DateFromDb(text(*doc, 1))),
        {{QStringLiteral("Código"), 10},
         {QStringLiteral("Descrição"), 34},
         {QStringLiteral("Quant."), 9},
         {QStringLiteral("UN"), 5},
         {QStringLiteral("P.Compra"), 11},
         {QStringLiteral("P.Venda"), 11},
         {QStringLiteral("Total"), 11}},
        lines};
    // A kit's components received with it (`Conta` 777) are part of the kit's line.
    const auto rows =
        in.db.select(QStringLiteral("SELECT CodProd, Descricao, Quant, Unidade, PreCompra, PreUnit, "
                                    "PreTot FROM Movimentos WHERE Numero = ? AND Conta <> '777' ORDER BY Sequencia"),
                     {numero.toLongLong()});

    // The document must be started and the page header written before any row is added.
    reports::startDocument(x, in);
    reports::writePageHeader(x, in, header);
    // The running total is rounded after each line, as the entry screen keeps it.
    double total = 0;
    for (const QSqlRecord& row : rows) {
        const QString unit = text(row, 3);
        // Unit prices use the decimals fixed for the line's unit, while line totals and the grand
        // total always use `casas2`.
        const int prices = catalogue::priceDecimals(unit, casas2);
        // The total adds PreTot, column 6, rounding each time; e.g. with 2 places, 10.005 then
        // 3.10 gives 10.01 and then 13.11.
        total = store::Round(total + row.value(6).toDouble(), casas2);
        // The format string has one letter per column, seven here for seven headings.
        writeRow(x, in, header, "EEDCDDD",
                 {text(row, 0), text(row, 1), StockCard::quantityText(row.value(2).toDouble(), casas), unit,
                  money(row.value(4).toDouble(), prices), money(row.value(5).toDouble(), prices),
                  money(row.value(6).toDouble(), casas2)});
    }
    writeRow(x, in, header, "EEDCDDD",
             {QString(), QStringLiteral("TOTAL"), QString(), QString(), QString(), QString(),
              money(total, casas2)},
             true);
    return x.FINALIZA();
}

// Groups the period's entry lines (NatMov 'E') by product and prints quantity, average cost and
// value per product.
int relEntrada(reports::UsrXRel& x, const reports::ReportInputs& in) {
    const ReportDates period = periodParams(in);
    // The typed type is brought to a two-character code; an empty result leaves every type in.
    const QString tipo = store::FormatCode(in.param(QStringLiteral("tipo")), 2);
    const reports::PageHeader header{QStringLiteral("RELATÓRIO DE ENTRADAS POR PERÍODO"),
                                     periodInfo(in.db, period, tipo),
                                     {{QStringLiteral("Código"), 10},
                                      {QStringLiteral("Descrição"), 38},
                                      {QStringLiteral("UN"), 5},
                                      {QStringLiteral("Quant."), 11},
                                      {QStringLiteral("Custo Médio"), 13},
                                      {QStringLiteral("Total"), 14}}};
    // One row per product; a free line keeps its own description.
    QString sql = QStringLiteral("SELECT CodProd, MAX(Descricao), MAX(Unidade), SUM(Quant), SUM(PreTot) "
                                 "FROM Movimentos WHERE NatMov = 'E' AND Conta <> '777' AND DataMov >= ? AND DataMov <= ?");
    // Both bounds are inclusive; they are turned into the stored date form so the comparison works
    // on the DataMov column.
    QVariantList values{store::DateToDb(period.first), store::DateToDb(period.last)};
    if (!tipo.isEmpty()) {
        sql += QStringLiteral(" AND TipoMov = ?");
        values << tipo;
    }
    // Grouping by CodProd merges every line of a product across documents, which is why
    // description and unit come through MAX.
    sql += QStringLiteral(" GROUP BY CodProd ORDER BY CodProd");
    const auto rows = in.db.select(sql, values);

    const int casas2 = catalogue::companyCasas2(in.company);
    const int casas = StockCard::decimals(in.company).casas;
    reports::startDocument(x, in);
    reports::writePageHeader(x, in, header);
    double total = 0;
    for (const QSqlRecord& row : rows) {
        const QString unit = text(row, 2);
        const double quant = row.value(3).toDouble();
        // The summed value is rounded first, so the row, the average and the total all start from
        // the printed figure.
        const double value = store::Round(row.value(4).toDouble(), casas2);
        const int prices = catalogue::priceDecimals(unit, casas2);
        total = store::Round(total + value, casas2);
        writeRow(x, in, header, "EECDDD",
                 {text(row, 0), text(row, 1), unit, StockCard::quantityText(quant, casas),
                  money(quant == 0 ? 0 : store::Round(value / quant, prices), prices), money(value, casas2)});
    }
    writeRow(x, in, header, "EEEEED",
             {QString(), QStringLiteral("TOTAL DE ENTRADAS"), QString(), QString(), QString(),
              money(total, casas2)},
             true);
    return x.FINALIZA();
}

// Lists each purchase line of the period, grouped by the document's partner code, with a subtotal
// per partner and a final total.
int relCompras(reports::UsrXRel& x, const reports::ReportInputs& in) {
    const ReportDates period = periodParams(in);
    const reports::PageHeader header{QStringLiteral("RELATÓRIO DE COMPRAS POR FORNECEDOR"),
                                     periodInfo(in.db, period, QString()),
                                     {{QStringLiteral("Data"), 9},
                                      {QStringLiteral("Documento"), 11},
                                      {QStringLiteral("Código"), 8},
                                      {QStringLiteral("Descrição"), 27},
                                      {QStringLiteral("Quant."), 9},
                                      {QStringLiteral("UN"), 4},
                                      {QStringLiteral("P.Compra"), 11},
                                      {QStringLiteral("Total"), 12}}};
    // Purchases are the entries of the types whose documents carry money.
    const auto rows = in.db.select(
        QStringLiteral(
            "SELECT Cliente, TipoMov, DataMov, Documento, CodProd, Descricao, Quant, Unidade, "
            "PreCompra, PreTot FROM Movimentos WHERE NatMov = 'E' AND Conta <> '777' AND DataMov >= ? AND DataMov <= ? "
            "AND TipoMov IN (SELECT Codigo FROM TipoMovimentos WHERE Codigo < '20' AND Valor = ?) "
            "ORDER BY Cliente, DataMov, Sequencia"),
        {store::DateToDb(period.first), store::DateToDb(period.last), QStringLiteral("X")});

    const int casas2 = catalogue::companyCasas2(in.company);
    const int casas = StockCard::decimals(in.company).casas;
    reports::startDocument(x, in);
    reports::writePageHeader(x, in, header);
    // Prints a partner's subtotal in the Total column only, labelled in the description column.
    const auto subtotal = [&](double value) {
        writeRow(x, in, header, "EEEEEEED",
                 {QString(), QString(), QString(), QStringLiteral("SUB-TOTAL"), QString(), QString(),
                  QString(), money(value, casas2)},
                 true);
    };
    double total = 0, supplierTotal = 0;
    QString supplier;
    // `started` keeps the first row from closing a group that was never opened.
    bool started = false;
    for (const QSqlRecord& row : rows) {
        const QString code = text(row, 0);
        // On each change of code the previous group is closed and a new band opened; e.g. codes A,
        // A, B give band A, two rows, subtotal A, band B, one row, then subtotal B after the loop.
        if (!started || code != supplier) {
            if (started) subtotal(supplierTotal);
            // The band uses the TipoMov of the group's first row to decide whether the code is
            // read as a customer or a supplier.
            writeBand(x, in, header,
                      QStringLiteral("FORNECEDOR: ") + supplierText(in.db, text(row, 1), code));
            supplier = code;
            supplierTotal = 0;
            started = true;
        }
        const QString unit = text(row, 7);
        const double value = store::Round(row.value(9).toDouble(), casas2);
        // The line value is added to both running totals, each rounded to `casas2`.
        supplierTotal = store::Round(supplierTotal + value, casas2);
        total = store::Round(total + value, casas2);
        writeRow(x, in, header, "CEEEDCDD",
                 {store::DateToDb(text(row, 2)), text(row, 3), text(row, 4), text(row, 5),
                  StockCard::quantityText(row.value(6).toDouble(), casas), unit,
                  money(row.value(8).toDouble(), catalogue::priceDecimals(unit, casas2)),
                  money(value, casas2)});
    }
    // The last group is closed only if any row was printed; an empty period prints just the zero
    // total.
    if (started) subtotal(supplierTotal);
    writeRow(x, in, header, "EEEEEEED",
             {QString(), QString(), QString(), QStringLiteral("TOTAL DE COMPRAS"), QString(), QString(),
              QString(), money(total, casas2)},
             true);
    return x.FINALIZA();
}

// Lists active lots by expiry date; an optional "dias" limits them to those expiring within that
// many days of the report date.
int lotes(reports::UsrXRel& x, const reports::ReportInputs& in) {
    const QString typed = in.param(QStringLiteral("dias")).trimmed();
    // An empty "dias" means no limit; anything other than digits is refused.
    if (!typed.isEmpty() && !store::AllDigits(typed))
        throw reports::ReportRefused(QStringLiteral("Informe o número de dias!"));
    const QDate parsed = store::ParseDateText(in.date);
    // The report's date comes from the inputs, falling back to the machine's current date when it
    // does not parse.
    const QDate today = parsed.isValid() ? parsed : QDate::currentDate();
    const reports::PageHeader header{QStringLiteral("RELATÓRIO DE LOTES DE PRODUTOS"),
                                     typed.isEmpty()
                                         ? QString()
                                         : QStringLiteral("      VENCENDO ATÉ ") +
                                               store::FormatDate(today.addDays(typed.toInt())) +
                                               QStringLiteral("      EMISSÃO: ") + store::FormatDate(today),
                                     {{QStringLiteral("Lote"), 7},
                                      {QStringLiteral("Código"), 10},
                                      {QStringLiteral("Descrição"), 31},
                                      {QStringLiteral("Quant."), 9},
                                      {QStringLiteral("Inclusão"), 10},
                                      {QStringLiteral("Validade"), 10},
                                      {QStringLiteral("Local"), 14}}};
    // The LEFT JOIN keeps lots whose product is no longer registered; they print
    // StockCard::notRegistered.
    const auto rows = in.db.select(QStringLiteral(
        "SELECT v.Lote, v.CodProd, p.Descricao, v.Quant, v.DataInclusao, v.DataValidade, v.Local "
        "FROM Validade v LEFT JOIN Produtos p ON p.Codigo = v.CodProd WHERE v.Ativo = 'S' "
        "ORDER BY v.DataValidade, v.Lote"));

    const int casas = StockCard::decimals(in.company).casas;
    reports::startDocument(x, in);
    reports::writePageHeader(x, in, header);
    for (const QSqlRecord& row : rows) {
        const QDate validade = store::DateFromDb(text(row, 5));
        // With a limit, a lot without a readable expiry date cannot be due.
        if (!typed.isEmpty() && (!validade.isValid() || today.daysTo(validade) > typed.toInt())) continue;
        writeRow(x, in, header, "CEEDCCE",
                 {QStringLiteral("%1").arg(row.value(0).toLongLong(), 5, 10, QLatin1Char('0')), text(row, 1),
                  row.value(2).isNull() ? StockCard::notRegistered : text(row, 2),
                  StockCard::quantityText(row.value(3).toDouble(), casas),
                  store::FormatDate(store::DateFromDb(text(row, 4))), store::FormatDate(validade),
                  text(row, 6)});
    }
    return x.FINALIZA();
}

void registerEntryReports(reports::ReportCatalogue& catalogue) {
    using reports::ReportParam;
    // Both period reports share the same typed "de" and "ate" parameters.
    const ReportParam de = ReportParam::typedDate("de"), ate = ReportParam::typedDate("ate");
    catalogue.add(QStringLiteral("RELDOCENTRA"), relDocEntra, {ReportParam::text("numero")});
    catalogue.add(QStringLiteral("RELENTRADA"), relEntrada, {de, ate, ReportParam::text("tipo")});
    catalogue.add(QStringLiteral("RELCOMPRAS"), relCompras, {de, ate});
    catalogue.add(QStringLiteral("LOTES"), lotes, {ReportParam::text("dias")});
}

} // namespace stock
