#include "stock/StockBalance.h"

#include "context/AppContext.h"
#include "context/Prompter.h"
#include "store/Database.h"
#include "store/Dialect.h"
#include "store/Dates.h"
#include "store/Rounding.h"

namespace stock {

namespace {

// Lines are selected up to the date as stored text, which sorts as dates do.
QString upTo(bool inclusive) {
    return inclusive ? QStringLiteral("DataMov <= ?") : QStringLiteral("DataMov < ?");
}

const QString signedQuant = QStringLiteral("CASE WHEN NatMov = 'E' THEN COALESCE(Quant, 0) "
                                           "ELSE -COALESCE(Quant, 0) END");

// Quantity × price summed as money, over a whole-number quantity sum, as the purchase
// screens have always averaged; the quantity sum no longer stops at 32767.
std::optional<double> average(const QList<QSqlRecord>& rows, int casas2) {
    if (rows.isEmpty()) return std::nullopt;
    double total = 0;
    qint64 quantity = 0;
    for (const QSqlRecord& row : rows) {
        const double q = row.value(0).toDouble();
        total = store::Round(total + store::Round(q * row.value(1).toDouble(), casas2), casas2);
        quantity = store::RoundToInteger(static_cast<double>(quantity) + q);
    }
    if (total == 0 || quantity == 0) return 0.0;
    return store::Round(total / static_cast<double>(quantity), casas2);
}

} // namespace

std::optional<double> StockBalance::balance(store::Database& db, const QString& code, const QDate& date,
                                            bool inclusive) {
    const auto product =
        db.selectOne(QStringLiteral("SELECT QuantInicial FROM Produtos WHERE Codigo = ?"), {code});
    if (!product) return std::nullopt;
    const QVariant lines =
        db.scalar(QStringLiteral("SELECT SUM(") + signedQuant +
                      QStringLiteral(") FROM Movimentos WHERE CodProd = ? AND ") + upTo(inclusive),
                  {code, store::DateToDb(date)});
    return product->value(0).toDouble() + lines.toDouble();
}

double StockBalance::SaldoAntProd(context::AppContext& ctx, const QString& code, const QDate& date,
                                  bool inclusive) {
    if (const auto saldo = balance(ctx.db(), code, date, inclusive)) return *saldo;
    ctx.prompter.critical(QStringLiteral("SaldoAntProd: Código não cadastrado !"));
    return 0;
}

QHash<QString, double> StockBalance::balances(store::Database& db, const QDate& date, bool inclusive) {
    QHash<QString, double> result;
    // Lines are grouped as the table stores them (the dialect's unindexed form keeps each
    // engine off the index): walking the (CodProd, DataMov) index would fetch every line's
    // row out of order, which on a large table is several times slower than one pass and a sort.
    auto rows =
        db.cursor(QStringLiteral("SELECT p.Codigo, COALESCE(p.QuantInicial, 0) + COALESCE(m.Soma, 0) "
                                 "FROM Produtos p LEFT JOIN (SELECT CodProd, SUM(") +
                      signedQuant + QStringLiteral(") AS Soma FROM Movimentos WHERE ") + upTo(inclusive) +
                      QStringLiteral(" GROUP BY ") + db.dialect().unindexed(QStringLiteral("CodProd")) +
                      QStringLiteral(") m ON m.CodProd = p.Codigo"),
                  {store::DateToDb(date)});
    while (rows.next())
        result.insert(rows.value(0).toString(), rows.value(1).toDouble());
    return result;
}

double StockBalance::PrecoMedioCompra(store::Database& db, const QString& code, const QDate& first,
                                      const QDate& last, int casas2) {
    const auto rows = db.select(QStringLiteral("SELECT Quant, PrecoCompra FROM PrecosCompra WHERE CodPro = ? "
                                               "AND DataCompra >= ? AND DataCompra <= ? ORDER BY Sequencia"),
                                {code, store::DateToDb(first), store::DateToDb(last)});
    if (const auto mean = average(rows, casas2)) return *mean;
    return db
        .scalar(QStringLiteral(
                    "SELECT PrecoCompra FROM PrecosCompra WHERE CodPro = ? ORDER BY Sequencia DESC LIMIT 1"),
                {code})
        .toDouble();
}

double StockBalance::PrecoMedioVenda(store::Database& db, const QString& code, const QDate& first,
                                     const QDate& last, int casas2) {
    const auto rows =
        db.select(QStringLiteral("SELECT Quant, PreUnit FROM Movimentos WHERE CodProd = ? AND NatMov = 'S' "
                                 "AND DataMov >= ? AND DataMov <= ? ORDER BY Sequencia DESC LIMIT 1001"),
                  {code, store::DateToDb(first), store::DateToDb(last)});
    if (const auto mean = average(rows, casas2)) return *mean;
    return db
        .scalar(QStringLiteral("SELECT PreUnit FROM Movimentos WHERE CodProd = ? AND NatMov = 'S' "
                               "ORDER BY Sequencia DESC LIMIT 1"),
                {code})
        .toDouble();
}

} // namespace stock
