#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

namespace store {
class Database;
}

namespace catalogue {

// The bulk price maintenance: raising or lowering the sale price or the cost of one
// product, a group, a subgroup or the whole catalogue, and putting back the sale price the
// last update replaced. Each run is one transaction: all its products change or none.
class PriceUpdate {
public:
    enum class Scope { Product, All, Group, SubGroup };
    enum class Kind { Percent, AddValue, FixedValue };

    struct Request {
        Scope scope = Scope::All;
        QString code;      // product, group or subgroup code; unused for All
        bool raise = true; // "+" raises, "-" lowers (a fixed value ignores it)
        double amount = 0; // the percent, the value added or the fixed price
        Kind kind = Kind::Percent;
        bool onCost = false; // change Pc (and Pv through the markup) instead of Pv
    };

    // What one product went through, for the screen's and the command line's summary.
    struct Change {
        QString code;
        QString description;
        double oldPv = 0;
        double newPv = 0;
        double oldPc = 0;
        double newPc = 0;
    };

    // Called after each product with how many are done and how many there are.
    using Progress = std::function<void(int done, int total)>;

    // Applies the request to every product of its scope: the old Pv goes to UltimoPreco,
    // today to Dur, the new prices are stored and the product noted in the change log.
    // `casas` is the shop's price decimals. Throws store::DbError (nothing is changed then).
    static QList<Change> update(store::Database& db, const Request& request, int casas,
                                const QDate& today = QDate::currentDate(), const Progress& progress = {});

    // Puts back the sale price the last update replaced (UltimoPreco) on the products of the
    // scope. A product never updated (no UltimoPreco) keeps its price. Throws store::DbError.
    static QList<Change> restore(store::Database& db, Scope scope, const QString& code,
                                 const Progress& progress = {});

    // The new value of `value` under the request's rule, not rounded.
    static double apply(double value, const Request& request);
};

} // namespace catalogue
