/*
 * Reads closed sales (SitConta "F" and TipoMov from "20" up) from IdMovimento, oldest number
 * first, with optional date, order, customer and not-cancelled filters. Seller and customer names
 * are resolved once all rows have been read, through per-call caches, so each distinct code is
 * looked up at most once. texts() then turns each row into eight cells in the order of headings().
 */
#include "sales/ClosedSales.h"

#include "context/UserLookup.h"
#include "store/Database.h"
#include "store/Dates.h"
#include "store/Lookups.h"
#include "store/Numbers.h"

#include <QHash>

namespace sales {

const QStringList& ClosedSales::headings() {
    static const QStringList list{QStringLiteral("Nº Id"),     QStringLiteral("Ordem"),
                                  QStringLiteral("Documento"), QStringLiteral("Vendedor"),
                                  QStringLiteral("Data"),      QStringLiteral("Hora"),
                                  QStringLiteral("Cliente"),   QStringLiteral("Valor Conta")};
    return list;
}

const QList<int>& ClosedSales::widths() {
    static const QList<int> list{6, 6, 13, 20, 9, 7, 22, 12};
    return list;
}

// A default-constructed QDate is invalid, so passing one leaves that side of the range open.
QList<ClosedSales::Row> ClosedSales::list(const QDate& de, const QDate& ate) {
    Filter filter;
    filter.de = de;
    filter.ate = ate;
    return list(filter);
}

QList<ClosedSales::Row> ClosedSales::list(const Filter& filter) {
    const QDate& de = filter.de;
    const QDate& ate = filter.ate;
    QString sql =
        QStringLiteral("SELECT Numero, Ordem, Documento, Vendedor, DataEmissao, HoraEmissao, Cliente, "
                       "ValorConta FROM IdMovimento WHERE TipoMov >= ? AND SitConta = ?");
    // Each added filter appends its value in the same order as its placeholder.
    QVariantList values{QStringLiteral("20"), QStringLiteral("F")};
    if (de.isValid()) {
        sql += QStringLiteral(" AND DataEmissao >= ?");
        values << store::DateToDb(de);
    }
    if (ate.isValid()) {
        sql += QStringLiteral(" AND DataEmissao <= ?");
        values << store::DateToDb(ate);
    }
    if (filter.ordem) {
        sql += QStringLiteral(" AND Ordem = ?");
        values << *filter.ordem;
    }
    if (!filter.cliente.isEmpty()) {
        sql += QStringLiteral(" AND Cliente = ?");
        values << filter.cliente;
    }
    if (filter.semCancelados) {
        // In SQL, "<>" is never true for NULL, so without the IS NULL test, sales with no
        // TipoVenda would drop out.
        sql += QStringLiteral(" AND (TipoVenda IS NULL OR TipoVenda <> ?)");
        values << QStringLiteral("CANCELADO");
    }
    sql += QStringLiteral(" ORDER BY Numero");

    store::Lookups lookups(db_);
    QHash<QString, store::Lookups::User> sellers;
    QHash<QString, QString> customers;
    const auto seller = [&](const QString& code) {
        // The administrator code is never looked up. It always shows as a registered seller named
        // ADMINISTRADOR.
        if (code == context::UserLookup::administratorCode)
            return store::Lookups::User{true, QStringLiteral("ADMINISTRADOR"), {}};
        auto it = sellers.constFind(code);
        // Cached per code, so fifty sales by one seller cost a single lookup.
        if (it == sellers.constEnd()) it = sellers.insert(code, lookups.userName(code));
        return *it;
    };
    const auto customerName = [&](const QString& code) {
        // A sale without a customer code shows NaoCadastrado without any lookup.
        if (code.isEmpty()) return store::Lookups::NaoCadastrado;
        auto it = customers.constFind(code);
        if (it == customers.constEnd()) it = customers.insert(code, lookups.customerName(code).nome);
        return *it;
    };

    QList<Row> rows;
    // The names are looked up once the sales are read, so no lookup runs while the list is open.
    QList<QPair<QString, QString>> codes;
    store::Cursor cursor = db_.cursor(sql, values);
    while (cursor.next()) {
        Row r;
        r.numero = cursor.value(0).toLongLong();
        r.ordem = cursor.value(1).toLongLong();
        r.documento = cursor.value(2).toString().trimmed();
        r.data = store::DateToDb(cursor.value(4).toString().trimmed());
        r.hora = cursor.value(5).toString().trimmed();
        r.valorConta = cursor.value(7).toDouble();
        codes.append({cursor.value(3).toString().trimmed(), cursor.value(6).toString().trimmed()});
        rows << r;
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const store::Lookups::User user = seller(codes[i].first);
        rows[i].vendedor = user.nome;
        rows[i].vendedorCadastrado = user.found;
        rows[i].cliente = customerName(codes[i].second);
    }
    return rows;
}

// Sale and order numbers go through FormatCode with 6, and the value uses the caller's money
// decimals.
QStringList ClosedSales::texts(const Row& r, int casas2) {
    return {store::FormatCode(r.numero, 6),
            store::FormatCode(r.ordem, 6),
            r.documento,
            r.vendedor,
            r.data,
            r.hora,
            r.cliente,
            store::FormatNumber(r.valorConta, casas2)};
}

} // namespace sales
