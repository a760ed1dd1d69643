#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

namespace store {
class Database;
}

namespace stock {

// Recomputes every product's `Quant` from its movement lines: the balance at the date
// (lines of that day included) less `QuantInicial`, rounded to the shop's quantity
// decimals. The balances of all products come from one grouped query, and the products
// whose `Quant` differs are stored in one transaction, so a run that fails changes nothing.
class QuantityCorrection {
public:
    // Products looked at so far, and in all.
    using Progress = std::function<void(int done, int total)>;

    struct Change {
        QString codigo;
        QString descricao;
        double before = 0; // `Quant` as it was
        double after = 0;  // and as it is now
    };
    struct Summary {
        int products = 0;      // products looked at
        QList<Change> changes; // those whose `Quant` was changed, in code order
    };

    // Throws store::DbError (nothing is then changed).
    static Summary run(store::Database& db, const QDate& date, int casas, const Progress& progress = {});
};

} // namespace stock
