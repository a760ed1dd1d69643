/*
 * Reads a product's purchases from PrecosCompra with each supplier's name, works out the rounded
 * total of each row and averages them into a unit cost. It also stores a corrected price on one
 * purchase row. The rows that rows returns are what averageCost takes. Because it divides the sum
 * of the totals by the sum of the quantities, the average is weighted by quantity.
 */
#include "catalogue/PurchaseHistory.h"

#include "store/Database.h"
#include "store/Dates.h"
#include "store/Lookups.h"
#include "store/Rounding.h"
#include "store/Transaction.h"

#include <QSqlRecord>

namespace catalogue {

QList<PurchaseHistory::Row> PurchaseHistory::rows(store::Database& db, const QString& code, int casas) {
    QList<Row> out;
    // The LEFT JOIN keeps purchases whose supplier is no longer in Fornecedores; their name comes
    // back null and becomes NaoCadastrado below. Sorting by Sequencia after the date keeps
    // purchases of the same day in the order they were stored.
    for (const QSqlRecord& r :
         db.select(QStringLiteral("SELECT p.Sequencia, p.DataCompra, p.Quant, p.PrecoCompra, f.Nome "
                                  "FROM PrecosCompra p LEFT JOIN Fornecedores f ON f.Codigo = p.Fornecedor "
                                  "WHERE p.CodPro = ? ORDER BY p.DataCompra, p.Sequencia"),
                   {code})) {
        Row row;
        row.sequencia = r.value(0).toLongLong();
        row.dataCompra = store::FormatDate(store::DateFromDb(r.value(1).toString()));
        row.quant = r.value(2).toDouble();
        row.precoCompra = r.value(3).toDouble();
        // The average is built from these rounded totals, not from the raw products of quantity
        // and price.
        row.total = store::Round(row.quant * row.precoCompra, casas);
        row.fornecedor = r.value(4).isNull() ? store::Lookups::NaoCadastrado : r.value(4).toString();
        out << row;
    }
    return out;
}

// Example: rows of quantity 2 with total 10 and quantity 3 with total 18 give 28 / 5 = 5.6, before
// rounding to casas.
double PurchaseHistory::averageCost(const QList<Row>& rows, int casas) {
    double total = 0;
    double quant = 0;
    for (const Row& r : rows) {
        total += r.total;
        quant += r.quant;
    }
    // Rows of quantity 0 alone would divide by zero: there is no average then.
    return quant == 0 ? 0 : store::Round(total / quant, casas);
}

bool PurchaseHistory::correct(store::Database& db, qint64 sequencia, double price) {
    store::Transaction tx(db);
    const int changed = db.exec(QStringLiteral("UPDATE PrecosCompra SET PrecoCompra = ? WHERE Sequencia = ?"),
                                {price, sequencia});
    tx.commit();
    // Zero rows changed means no purchase has that Sequencia; the transaction is committed all the
    // same.
    return changed > 0;
}

} // namespace catalogue
