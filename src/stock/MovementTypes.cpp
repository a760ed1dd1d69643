/*
 * Classifies movement type codes by comparing them as text with the sales code "20", and reads the
 * `TipoMovimentos` table for the entry and exit screens and for a type's `Valor` flag.
 */
#include "stock/MovementTypes.h"

#include "store/Database.h"

namespace stock {

namespace {

// Binds `venda` as the only parameter, so each `where` given here must hold exactly one
// placeholder.
QStringList listed(store::Database& db, const QString& where) {
    QStringList items;
    for (const QSqlRecord& row :
         db.select(QStringLiteral("SELECT Codigo, Descricao FROM TipoMovimentos WHERE ") + where +
                       QStringLiteral(" ORDER BY Codigo"),
                   {MovementTypes::venda}))
        items << row.value(0).toString() + QStringLiteral(" - ") + row.value(1).toString();
    return items;
}

} // namespace

// Plain text comparison: "04" and "19" are entries, "20" and "35" are exits.
bool MovementTypes::isEntry(const QString& code) {
    return code < venda;
}

bool MovementTypes::namesCustomer(const QString& code) {
    return !isEntry(code) || code == QLatin1String("04");
}

QStringList MovementTypes::entries(store::Database& db) {
    return listed(db, QStringLiteral("Codigo < ?"));
}

QStringList MovementTypes::exits(store::Database& db) {
    return listed(db, QStringLiteral("Codigo >= ?"));
}

QString MovementTypes::valor(store::Database& db, const QString& code) {
    return db.scalar(QStringLiteral("SELECT Valor FROM TipoMovimentos WHERE Codigo = ?"), {code}).toString();
}

bool MovementTypes::carriesMoney(store::Database& db, const QString& code) {
    return valor(db, code) == QLatin1String("X");
}

} // namespace stock
