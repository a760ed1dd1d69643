#include "stock/MovementCleanup.h"

#include "store/Database.h"
#include "store/Dates.h"
#include "store/Transaction.h"

namespace stock {

void MovementCleanup::run(store::Database& db, const QDate& date, const Progress& progress) {
    const QString cut = store::DateToDb(date);
    store::Transaction transaction(db);
    const int total = db.scalar(QStringLiteral("SELECT COUNT(*) FROM Produtos")).toInt();
    if (progress) progress(0, total);
    // The lines folded into the initial quantity are exactly those deleted below, summed per
    // product in one statement (through the (CodProd, DataMov) index). A product without
    // such lines keeps its quantity; one without any (NULL) gets 0, as every product always
    // has after a clean-up.
    const QString deleted = QStringLiteral("DataMov > '00000000' AND DataMov < ?");
    db.exec(QStringLiteral("UPDATE Produtos SET QuantInicial = COALESCE(QuantInicial, 0) + COALESCE(("
                           "SELECT SUM(CASE WHEN m.NatMov = 'E' THEN COALESCE(m.Quant, 0) "
                           "ELSE -COALESCE(m.Quant, 0) END) FROM Movimentos m "
                           "WHERE m.CodProd = Produtos.Codigo AND ") +
                deleted + QStringLiteral("), 0) WHERE QuantInicial IS NULL OR Codigo IN (SELECT CodProd "
                                         "FROM Movimentos WHERE ") +
                deleted + QLatin1Char(')'),
            {cut, cut});
    if (progress) progress(total, total);
    // Documents and lines are cut at the same date: a document of the reference day keeps
    // its lines, which stay in the balances.
    db.exec(QStringLiteral("DELETE FROM IdMovimento WHERE DataEmissao > '00000000' AND DataEmissao < ?"),
            {cut});
    db.exec(QStringLiteral("DELETE FROM Movimentos WHERE ") + deleted, {cut});
    transaction.commit();
}

} // namespace stock
