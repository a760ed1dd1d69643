/*
 * Markup arithmetic, a kit's cost and the decimals a unit's prices take, plus a walk over
 * Composicao that finds circles before a line is added. The arithmetic functions touch no state;
 * CustoComposicao and wouldContain only read the database. Every result that is rounded goes
 * through store::Round.
 */
#include "catalogue/ProductPricing.h"

#include "store/Database.h"
#include "store/Rounding.h"

#include <QSet>
#include <QStringList>

namespace catalogue {

std::optional<double> ProductPricing::Movp(double cost, double price) {
    // Testing the cost first keeps the division from running with 0. Example: cost 10 and price 13
    // give Round(3 × 100 / 10, 2) = 30.
    if (cost == 0) return std::nullopt;
    return store::Round((price - cost) * 100 / cost, 2);
}

double ProductPricing::priceWithMarkup(double cost, double markup, int decimals) {
    return store::Round(cost + cost * markup / 100, decimals);
}

double ProductPricing::CustoComposicao(store::Database& db, const QString& code, int decimals) {
    double total = 0;
    const QList<QSqlRecord> lines = db.select(
        QStringLiteral("SELECT c.Quant, p.Pc FROM Composicao c LEFT JOIN Produtos p ON p.Codigo = c.CodComp "
                       "WHERE c.Codigo = ? ORDER BY c.Sequencia"),
        {code});
    for (const QSqlRecord& line : lines)
        total += line.value(0).toDouble() * line.value(1).toDouble(); // a missing component: Pc is NULL, 0
    return store::Round(total, decimals);
}

int ProductPricing::priceDecimals(const QString& unit, int casas2) {
    const QString u = unit.trimmed().toUpper();
    // The unit is trimmed and upper-cased first, so "gr " also gets 4 while "KG" or an empty unit
    // gets casas2.
    return u == QLatin1String("GR") || u == QLatin1String("ML") ? 4 : casas2;
}

bool ProductPricing::wouldContain(store::Database& db, const QString& kit, const QString& component) {
    if (component == kit) return true;
    // Walk down from the component through the kits it is made of; reaching the kit closes a
    // circle. Circles already stored are walked once.
    QSet<QString> seen{component};
    QStringList pending{component};
    while (!pending.isEmpty()) {
        // takeLast makes the walk depth-first. The order only changes which rows are read first,
        // not the answer; `seen` keeps each code from being queued twice.
        const QString current = pending.takeLast();
        for (const QSqlRecord& row :
             db.select(QStringLiteral("SELECT CodComp FROM Composicao WHERE Codigo = ?"), {current})) {
            const QString part = row.value(0).toString();
            if (part == kit) return true;
            if (!seen.contains(part)) {
                seen.insert(part);
                pending << part;
            }
        }
    }
    return false;
}

} // namespace catalogue
