#include "stock/QuantityCorrection.h"

#include "store/Database.h"
#include "store/Dates.h"
#include "store/Rounding.h"
#include "store/Transaction.h"

#include <QSqlRecord>

namespace stock {

namespace {

struct Row {
    QString codigo;
    QString descricao;
    double quantInicial = 0;
    double quant = 0;
    double lines = 0; // entries less exits up to the date
};

// Every product with the signed sum of its lines up to the date, in code order. The
// lines are summed as the table stores them, in one pass and a sort: walking the
// (CodProd, DataMov) index instead fetches every line's row out of order, several times
// slower on SQLite and, once the table outgrows the server's cache, many times slower on
// MariaDB.
QList<Row> readAll(store::Database& db, const QDate& date) {
    QList<Row> rows;
    auto cursor = db.cursor(
        QStringLiteral("SELECT p.Codigo, p.Descricao, COALESCE(p.QuantInicial, 0), COALESCE(p.Quant, 0), "
                       "COALESCE(m.Soma, 0) FROM Produtos p LEFT JOIN (SELECT CodProd, "
                       "SUM(CASE WHEN NatMov = 'E' THEN COALESCE(Quant, 0) ELSE -COALESCE(Quant, 0) END) "
                       "AS Soma FROM Movimentos WHERE DataMov <= ? GROUP BY ") +
            db.dialect().unindexed(QStringLiteral("CodProd")) +
            QStringLiteral(") m ON m.CodProd = p.Codigo ORDER BY p.Codigo"),
        {store::DateToDb(date)});
    while (cursor.next())
        rows.append({cursor.value(0).toString(), cursor.value(1).toString().trimmed(),
                     cursor.value(2).toDouble(), cursor.value(3).toDouble(), cursor.value(4).toDouble()});
    return rows;
}

} // namespace

QuantityCorrection::Summary QuantityCorrection::run(store::Database& db, const QDate& date, int casas,
                                                    const Progress& progress) {
    Summary summary;
    store::Transaction tx(db);
    // Read whole before writing: a cursor still open on Produtos must not see the updates.
    const QList<Row> rows = readAll(db, date);
    const int total = static_cast<int>(rows.size());
    summary.products = total;
    if (progress) progress(0, total);
    constexpr int step = 1000;
    for (int i = 0; i < total; ++i) {
        const Row& r = rows[i];
        const double balance = r.quantInicial + r.lines;
        const double quant = store::Round(balance - r.quantInicial, casas);
        if (quant != r.quant) {
            db.exec(QStringLiteral("UPDATE Produtos SET Quant = ? WHERE Codigo = ?"), {quant, r.codigo});
            summary.changes.append({r.codigo, r.descricao, r.quant, quant});
        }
        if (progress && ((i + 1) % step == 0 || i + 1 == total)) progress(i + 1, total);
    }
    tx.commit();
    return summary;
}

} // namespace stock
