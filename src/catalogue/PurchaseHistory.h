#pragma once

#include <QList>
#include <QString>

namespace store {
class Database;
}

namespace catalogue {

// The purchase prices a product was bought at (table PrecosCompra), their average cost, and
// the correction of one price.
class PurchaseHistory {
public:
    struct Row {
        qint64 sequencia = 0;
        QString dataCompra; // dd/mm/yyyy
        double quant = 0;
        double precoCompra = 0;
        double total = 0;   // Round(quant × price, casas)
        QString fornecedor; // the supplier's name, "NÃO CADASTRADO" when missing
    };

    // The product's purchases by date. Throws store::DbError.
    static QList<Row> rows(store::Database& db, const QString& code, int casas);
    // Round(sum of the totals / sum of the quantities, casas); 0 when nothing was bought.
    static double averageCost(const QList<Row>& rows, int casas);
    // Stores a new price on one purchase row; false when the row does not exist.
    // Throws store::DbError.
    static bool correct(store::Database& db, qint64 sequencia, double price);
};

} // namespace catalogue
