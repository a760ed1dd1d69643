#pragma once

#include <QDate>
#include <QHash>
#include <QString>

#include <optional>

namespace context {
struct AppContext;
}
namespace store {
class Database;
}

namespace stock {

// A product's stock as its lines tell it: the balance at a date and the average purchase
// and sale prices of a period. Dates are calendar dates; the stored eight-character form
// is the store's business.
class StockBalance {
public:
    // QuantInicial plus the product's entry lines minus its exit lines up to `date`
    // (the lines of that day included when `inclusive`). nullopt when the product does not
    // exist. The product's `Estoque` flag plays no part.
    static std::optional<double> balance(store::Database& db, const QString& code, const QDate& date,
                                         bool inclusive);
    // The same, showing "SaldoAntProd: Código não cadastrado !" and giving 0 for a product
    // that does not exist.
    static double SaldoAntProd(context::AppContext& ctx, const QString& code, const QDate& date,
                               bool inclusive);
    // The balances of every product at `date` in one grouped query, by product code (for
    // the reports over all products).
    static QHash<QString, double> balances(store::Database& db, const QDate& date, bool inclusive);

    // Average purchase price of the period from the purchase-price history, rounded to
    // `casas2` places; without purchases in the period, the last purchase price; 0 when
    // never bought.
    static double PrecoMedioCompra(store::Database& db, const QString& code, const QDate& first,
                                   const QDate& last, int casas2);
    // Average sale price over the product's exit lines of the period (the newest 1001 at
    // most); without sales in the period, the price of its last sale; 0 when never sold.
    static double PrecoMedioVenda(store::Database& db, const QString& code, const QDate& first,
                                  const QDate& last, int casas2);
};

} // namespace stock
