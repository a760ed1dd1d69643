#pragma once

#include <QString>
#include <QStringList>

namespace store {
class Database;
}

namespace stock {

// The kinds of movement documents (`TipoMovimentos`). A code below "20", compared as
// text, is an entry; from "20" up an exit.
class MovementTypes {
public:
    static inline const QString compra = QStringLiteral("01"); // purchases and upward adjustments
    static inline const QString venda = QStringLiteral("20");  // sales and downward adjustments

    static bool isEntry(const QString& code);
    // Whether the `Cliente` of a document of the type is a customer's code: exits, and the
    // consignment entries ("04"); the other entries name a supplier.
    static bool namesCustomer(const QString& code);
    // "01 - COMPRAS", ... in code order, as the entry and exit screens offer them.
    static QStringList entries(store::Database& db);
    static QStringList exits(store::Database& db);
    // The type's `Valor` ("X" when its documents carry money); empty for an unknown code.
    static QString valor(store::Database& db, const QString& code);
    // Whether documents of the type need prices and are settled when closed.
    static bool carriesMoney(store::Database& db, const QString& code);
};

} // namespace stock
