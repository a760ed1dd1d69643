/*
 * Writes the products' extra sale price tiers. It can copy Pv into Pv2 to Pv4 for every product,
 * or recompute one tier from Pv by a percentage over a chosen scope. Both run inside a
 * store::Transaction, record every product code they touched in the change log and commit only
 * after all writes.
 */
#include "catalogue/PriceTiers.h"

#include "catalogue/ProductPricing.h"
#include "store/ChangeLog.h"
#include "store/Database.h"
#include "store/Rounding.h"
#include "store/Transaction.h"

#include <QSqlRecord>
#include <stdexcept>

namespace catalogue {

QString PriceTiers::column(int tier) {
    if (tier == 1) return QStringLiteral("Pv");
    if (tier >= 2 && tier <= 4) return QStringLiteral("Pv") + QString::number(tier);
    return {};
}

int PriceTiers::copySalePrice(store::Database& db) {
    store::Transaction tx(db);
    QStringList codes;
    // Codes are read inside the transaction before the single UPDATE, so the change log gets every
    // product it touches.
    for (const QSqlRecord& row : db.select(QStringLiteral("SELECT Codigo FROM Produtos ORDER BY Codigo")))
        codes << row.value(0).toString();
    db.exec(QStringLiteral("UPDATE Produtos SET Pv2 = Pv, Pv3 = Pv, Pv4 = Pv"));
    store::ChangeLog::recordAll(db, QStringLiteral("Produtos"), codes);
    tx.commit();
    // The count is of products read, not of rows the UPDATE reports.
    return int(codes.size());
}

QStringList PriceTiers::updateTier(store::Database& db, int tier, bool raise, double percent,
                                   PriceUpdate::Scope scope, const QString& code, int casas) {
    const QString target = column(tier);
    // Checked because the column name goes into the SQL text rather than being bound.
    if (target.isEmpty()) throw std::invalid_argument("price tier outside 1..4");
    QString sql = QStringLiteral("SELECT Codigo, Unidade, Pv FROM Produtos");
    QVariantList params;
    // Scope All adds no filter and selects every product.
    if (scope == PriceUpdate::Scope::Group) {
        sql += QStringLiteral(" WHERE Grupo = ?");
        params << code;
    } else if (scope == PriceUpdate::Scope::SubGroup) {
        sql += QStringLiteral(" WHERE SubGrupo = ?");
        params << code;
    } else if (scope == PriceUpdate::Scope::Product) {
        sql += QStringLiteral(" WHERE Codigo = ?");
        params << code;
    }
    store::Transaction tx(db);
    const QString update = QStringLiteral("UPDATE Produtos SET %1 = ? WHERE Codigo = ?").arg(target);
    QStringList codes;
    for (const QSqlRecord& row :
         db.select(sql + QStringLiteral(" ORDER BY Codigo") + db.dialect().forUpdate(), params)) {
        const double pv = row.value(2).toDouble();
        // Decimals depend on each product's unit.
        const int decimals = ProductPricing::priceDecimals(row.value(1).toString(), casas);
        // The change is a share of Pv, not of the tier's current value. Example: Pv 20.00 raised
        // by 10% writes 22.00 to the tier whatever it held, and lowered writes 18.00.
        const double change = pv * percent / 100;
        const QString c = row.value(0).toString();
        db.exec(update, {store::Round(raise ? pv + change : pv - change, decimals), c});
        codes << c;
    }
    store::ChangeLog::recordAll(db, QStringLiteral("Produtos"), codes);
    tx.commit();
    return codes;
}

} // namespace catalogue
