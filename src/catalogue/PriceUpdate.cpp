#include "catalogue/PriceUpdate.h"

#include "catalogue/ProductPricing.h"
#include "store/ChangeLog.h"
#include "store/Database.h"
#include "store/Dates.h"
#include "store/Rounding.h"
#include "store/Transaction.h"

#include <QSqlRecord>

namespace catalogue {

namespace {

const QString productsTable = QStringLiteral("Produtos");

// The products of a scope, with the columns the updates read, in code order. The code is
// always a bound value.
QList<QSqlRecord> productsOf(store::Database& db, PriceUpdate::Scope scope, const QString& code) {
    QString sql =
        QStringLiteral("SELECT Codigo, Descricao, Unidade, Pc, Pv, Acrescimo, UltimoPreco FROM Produtos");
    QVariantList params;
    switch (scope) {
    case PriceUpdate::Scope::Product:
        sql += QStringLiteral(" WHERE Codigo = ?");
        params << code;
        break;
    case PriceUpdate::Scope::Group:
        sql += QStringLiteral(" WHERE Grupo = ?");
        params << code;
        break;
    case PriceUpdate::Scope::SubGroup:
        sql += QStringLiteral(" WHERE SubGrupo = ?");
        params << code;
        break;
    case PriceUpdate::Scope::All:
        break;
    }
    sql += QStringLiteral(" ORDER BY Codigo") + db.dialect().forUpdate();
    return db.select(sql, params);
}

} // namespace

double PriceUpdate::apply(double value, const Request& request) {
    switch (request.kind) {
    case Kind::Percent:
        return request.raise ? value + value * request.amount / 100 : value - value * request.amount / 100;
    case Kind::AddValue:
        return request.raise ? value + request.amount : value - request.amount;
    case Kind::FixedValue:
        return request.amount;
    }
    return value;
}

QList<PriceUpdate::Change> PriceUpdate::update(store::Database& db, const Request& request, int casas,
                                               const QDate& today, const Progress& progress) {
    store::Transaction tx(db);
    const QList<QSqlRecord> rows = productsOf(db, request.scope, request.code);
    const QString dur = store::DateToDb(today);
    QList<Change> changes;
    QStringList codes;
    changes.reserve(rows.size());
    for (const QSqlRecord& row : rows) {
        Change c;
        c.code = row.value(QStringLiteral("Codigo")).toString();
        c.description = row.value(QStringLiteral("Descricao")).toString();
        c.oldPv = row.value(QStringLiteral("Pv")).toDouble();
        c.oldPc = row.value(QStringLiteral("Pc")).toDouble();
        // Goods sold by the gram or millilitre keep four decimals, as on the product screen.
        const int decimals =
            ProductPricing::priceDecimals(row.value(QStringLiteral("Unidade")).toString(), casas);
        double pv = c.oldPv;
        double pc = c.oldPc;
        if (!request.onCost) {
            pv = apply(pv, request);
        } else {
            pc = apply(pc, request);
            const double markup = row.value(QStringLiteral("Acrescimo")).toDouble();
            if (markup != 0) pv = ProductPricing::priceWithMarkup(pc, markup, decimals);
        }
        c.newPv = store::Round(pv, decimals);
        c.newPc = pc;
        db.exec(
            QStringLiteral("UPDATE Produtos SET UltimoPreco = ?, Dur = ?, Pc = ?, Pv = ? WHERE Codigo = ?"),
            {c.oldPv, dur, c.newPc, c.newPv, c.code});
        codes << c.code;
        changes << c;
        if (progress) progress(int(changes.size()), int(rows.size()));
    }
    store::ChangeLog::recordAll(db, productsTable, codes);
    tx.commit();
    return changes;
}

QList<PriceUpdate::Change> PriceUpdate::restore(store::Database& db, Scope scope, const QString& code,
                                                const Progress& progress) {
    store::Transaction tx(db);
    const QList<QSqlRecord> rows = productsOf(db, scope, code);
    QList<Change> changes;
    QStringList codes;
    int done = 0;
    for (const QSqlRecord& row : rows) {
        ++done;
        // A product that no update ever touched has no earlier price: putting 0 in its place
        // would lose the price, so it is left alone.
        const QVariant last = row.value(QStringLiteral("UltimoPreco"));
        if (!last.isNull()) {
            Change c;
            c.code = row.value(QStringLiteral("Codigo")).toString();
            c.description = row.value(QStringLiteral("Descricao")).toString();
            c.oldPv = row.value(QStringLiteral("Pv")).toDouble();
            c.oldPc = c.newPc = row.value(QStringLiteral("Pc")).toDouble();
            c.newPv = last.toDouble();
            db.exec(QStringLiteral("UPDATE Produtos SET Pv = ? WHERE Codigo = ?"), {c.newPv, c.code});
            codes << c.code;
            changes << c;
        }
        if (progress) progress(done, int(rows.size()));
    }
    store::ChangeLog::recordAll(db, productsTable, codes);
    tx.commit();
    return changes;
}

} // namespace catalogue
