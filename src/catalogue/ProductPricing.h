#pragma once

#include <QString>
#include <optional>

namespace store {
class Database;
}

namespace catalogue {

// The price rules of the products that other screens share: markup, kit cost, decimals.
class ProductPricing {
public:
    // The markup percent that takes `cost` to `price`: Round((price − cost) × 100 / cost, 2).
    // A cost of 0 has no markup: nullopt, and the caller keeps the markup it had.
    static std::optional<double> Movp(double cost, double price);

    // The sale price `markup` percent above `cost`, rounded to `decimals`.
    static double priceWithMarkup(double cost, double markup, int decimals);

    // The cost of a kit: each composition line's quantity times its component's purchase
    // cost, in line order, summed and rounded to `decimals`. A component no longer in the
    // catalogue costs 0. Throws store::DbError.
    static double CustoComposicao(store::Database& db, const QString& code, int decimals);

    // The decimals of a product's prices: the shop's price decimals, 4 for goods sold by the
    // gram or the millilitre ("GR", "ML").
    static int priceDecimals(const QString& unit, int casas2);

    // Whether adding `component` to the composition of `kit` would make the kit contain
    // itself, directly or through other kits. Throws store::DbError.
    static bool wouldContain(store::Database& db, const QString& kit, const QString& component);
};

} // namespace catalogue
