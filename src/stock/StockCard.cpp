/*
 * Builds a product's stock card for a date range and turns it into display rows. read takes the
 * balance before the first day from StockBalance. It then walks the range's lines in the chosen
 * order, keeping a running balance and separate entry and exit totals. rows formats the opening
 * balance, one row per line and the two totals rows, using the company decimals from decimals().
 * typedCode and orderNamed turn typed input into a product code and an order.
 */
#include "stock/StockCard.h"

#include "context/CompanyRecord.h"
#include "stock/StockBalance.h"
#include "store/Database.h"
#include "store/Dates.h"
#include "store/Numbers.h"

#include <QSqlRecord>

#include <algorithm>

namespace stock {

namespace {

// Goods sold by the gram or the millilitre carry four decimals in their unit price.
int unitPriceDecimals(const QString& unit, int casas2) {
    // Units are compared trimmed and in upper case, so " gr" and "ml" both get 4 decimals.
    const QString u = unit.trimmed().toUpper();
    return u == QLatin1String("GR") || u == QLatin1String("ML") ? 4 : casas2;
}

// The other party's name in the same query: suppliers for entries, customers for exits
// and for consignment entries ("04"), whose documents name a customer.
const QString cardQuery = QStringLiteral(
    "SELECT m.NatMov, m.TipoMov, m.DataMov, m.Sequencia, m.Documento, m.Quant, m.Unidade, m.PreCompra, "
    "m.PreUnit, m.PreTot, CASE WHEN m.NatMov = 'E' AND m.TipoMov <> '04' "
    "THEN (SELECT MIN(f.Nome) FROM Fornecedores f WHERE f.Codigo = m.Cliente) "
    "ELSE (SELECT MIN(c.Nome) FROM Clientes c WHERE c.Codigo = m.Cliente) END "
    "FROM Movimentos m WHERE m.CodProd = ? AND m.DataMov >= ? AND m.DataMov <= ? ORDER BY ");

} // namespace

QString StockCard::orderWord(Order order) {
    return order == Order::Data ? QStringLiteral("data") : QStringLiteral("documento");
}

std::optional<StockCard::Order> StockCard::orderNamed(const QString& word) {
    // Only the exact lower-case words "data" and "documento" match; anything else gives nullopt.
    for (const Order order : {Order::Data, Order::Documento})
        if (word == orderWord(order)) return order;
    return std::nullopt;
}

std::optional<StockCard> StockCard::read(store::Database& db, const QString& code, const QDate& first,
                                         const QDate& last, Order order) {
    const auto product =
        db.selectOne(QStringLiteral("SELECT Descricao FROM Produtos WHERE Codigo = ?"), {code});
    // A missing product gives nullopt before any line is read.
    if (!product) return std::nullopt;
    // Not inclusive: lines dated on the first day stay out of the opening balance, because the
    // card lists them itself.
    const auto before = StockBalance::balance(db, code, first, false);
    if (!before) return std::nullopt;

    StockCard card;
    card.codigo = code;
    card.descricao = product->value(0).toString().trimmed();
    card.saldoAnterior = *before;
    double saldo = *before;
    // Sequencia is the last key, so lines of one day, or of one document and day, keep the order
    // they were numbered in.
    auto rows =
        db.cursor(cardQuery + (order == Order::Data ? QStringLiteral("m.DataMov, m.Sequencia")
                                                    : QStringLiteral("m.Documento, m.DataMov, m.Sequencia")),
                  {code, store::DateToDb(first), store::DateToDb(last)});
    while (rows.next()) {
        Line l;
        l.natMov = rows.value(0).toString().trimmed();
        l.tipoMov = rows.value(1).toString().trimmed();
        l.dataMov = store::DateFromDb(rows.value(2).toString());
        l.sequencia = rows.value(3).toLongLong();
        l.documento = rows.value(4).toString().trimmed();
        l.quant = rows.value(5).toDouble();
        l.unidade = rows.value(6).toString().trimmed();
        const bool entry = l.natMov == QLatin1String("E");
        // Entries show the purchase price (PreCompra), exits the sale unit price (PreUnit).
        l.precoUnit = rows.value(entry ? 7 : 8).toDouble();
        l.precoTotal = rows.value(9).toDouble();
        const QVariant nome = rows.value(10);
        // A null name comes from a missing or unmatched party, since MIN over no rows is null, and
        // shows as notRegistered.
        l.nome = nome.isNull() ? notRegistered : nome.toString().trimmed();
        // Any nature other than "E" subtracts. From an opening of 10, an entry of 5 then an exit
        // of 3 give running balances of 15 and 12.
        saldo += entry ? l.quant : -l.quant;
        l.saldo = saldo;
        Totals& totals = entry ? card.entradas : card.saidas;
        ++totals.lines;
        totals.quant += l.quant;
        totals.value += l.precoTotal;
        card.lines.append(l);
    }
    return card;
}

const QStringList& StockCard::columns() {
    static const QStringList list = {
        QStringLiteral("Nat"),         QStringLiteral("Tipo"),      QStringLiteral("Data"),
        QStringLiteral("Seq"),         QStringLiteral("Documento"), QStringLiteral("Cliente/fornecedor"),
        QStringLiteral("Quant"),       QStringLiteral("UN"),        QStringLiteral("Preço Unit"),
        QStringLiteral("Preço Total"), QStringLiteral("Saldo")};
    return list;
}

// These are the indexes of Seq, Quant, Preço Unit, Preço Total and Saldo in columns().
bool StockCard::numeric(int column) {
    return column == 3 || column == 6 || column == 8 || column == 9 || column == 10;
}

QString StockCard::typedCode(const context::CompanyRecord* company, const QString& typed) {
    const QString code = typed.trimmed();
    const bool numeric = company && company->numericCodes();
    // Only an all-digit entry for a company with numeric codes goes through FormatCode with width
    // 6. A null company or any other entry keeps the trimmed text.
    return numeric && store::AllDigits(code) ? store::FormatCode(code, 6) : code;
}

StockCard::Decimals StockCard::decimals(const context::CompanyRecord* company) {
    Decimals d;
    // With no company record, the defaults of Decimals are kept.
    if (!company || !company->exists()) return d;
    // Settings are clamped to 0..10 decimals, and a null Casas2 keeps the default.
    d.casas = std::clamp(company->integer(QStringLiteral("Casas")), 0, 10);
    const QVariant casas2 = company->value(QStringLiteral("Casas2"));
    if (!casas2.isNull()) d.casas2 = std::clamp(casas2.toInt(), 0, 10);
    return d;
}

QString StockCard::quantityText(double value, int casas) {
    if (casas > 0) return store::FormatNumber(value, casas);
    // Without the shop's decimals a fraction still shows: 0,5 kg is not 1.
    QString t = store::FormatNumber(value, 3);
    if (t.contains(QLatin1Char(','))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char(','))) t.chop(1);
    }
    return t;
}

QList<QStringList> StockCard::rows(const Decimals& d) const {
    const auto quantity = [&](double v) { return quantityText(v, d.casas); };
    const auto money = [&](double v) { return store::FormatNumber(v, d.casas2); };
    const auto labelled = [](const QString& label) {
        // An empty row as wide as columns(), with the label in the first column.
        QStringList row(columns().size());
        row[0] = label;
        return row;
    };

    QList<QStringList> result;
    // The three extra rows are the opening balance and the two totals.
    result.reserve(lines.size() + 3);
    QStringList opening = labelled(saldoAnteriorText);
    // The opening balance sits in the Saldo column.
    opening[10] = quantity(saldoAnterior);
    result << opening;
    for (const Line& l : lines)
        result << QStringList{l.natMov,
                              l.tipoMov,
                              store::FormatDate(l.dataMov),
                              QString::number(l.sequencia),
                              l.documento,
                              l.nome,
                              quantity(l.quant),
                              l.unidade,
                              store::FormatNumber(l.precoUnit, unitPriceDecimals(l.unidade, d.casas2)),
                              money(l.precoTotal),
                              quantity(l.saldo)};
    // Each totals row puts the line count under Seq, the quantity under Quant and the value under
    // Preço Total.
    for (const auto& [label, totals] : {std::pair{entradasText, &entradas}, std::pair{saidasText, &saidas}}) {
        QStringList row = labelled(label);
        row[3] = QString::number(totals->lines);
        row[6] = quantity(totals->quant);
        row[9] = money(totals->value);
        result << row;
    }
    return result;
}

} // namespace stock
