#pragma once

#include "catalogue/PriceUpdate.h"

#include <QString>

namespace store {
class Database;
}

namespace catalogue {

// The four sale price tiers of the products (Pv, Pv2, Pv3, Pv4): setting them all to the
// sale price, and raising or lowering one tier of all products, a group or a subgroup by a
// percentage of the sale price. Each run is one transaction.
class PriceTiers {
public:
    // Pv2, Pv3 and Pv4 of every product take its Pv. Returns how many products changed.
    // Throws store::DbError.
    static int copySalePrice(store::Database& db);

    // Tier 1 is Pv itself, changed by p percent; tiers 2 to 4 become Pv changed by p percent
    // (Pv itself is left alone). Only the scopes All, Group and SubGroup are meant here.
    // Returns the codes changed. Throws store::DbError.
    static QStringList updateTier(store::Database& db, int tier, bool raise, double percent,
                                  PriceUpdate::Scope scope, const QString& code, int casas);

    // The column of a tier: "Pv", "Pv2", "Pv3" or "Pv4"; empty outside 1..4.
    static QString column(int tier);
};

} // namespace catalogue
