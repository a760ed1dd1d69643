/*
 * Sets a product's stock to a counted quantity in one transaction. product reads the Produtos row
 * with the dialect's for-update clause. adjust takes the difference between the count and
 * QuantInicial plus Quant. A nonzero difference is written as a movement line, and Quant becomes
 * the count less QuantInicial. The constructor's clock, when given, dates the line.
 */
#include "stock/StockAdjustment.h"

#include "stock/MovementTypes.h"
#include "stock/MovementWriter.h"
#include "store/Database.h"
#include "store/Dialect.h"
#include "store/Rounding.h"
#include "store/Transaction.h"

#include <QSqlRecord>
#include <cmath>

namespace stock {

double StockAdjustment::Product::onHand(int casas) const {
    // QuantInicial 10 and Quant 2.5 give 12.5 on hand.
    return store::Round(quantInicial + quant, casas);
}

StockAdjustment::StockAdjustment(store::Database& db, Clock now) : db_(db), clock_(std::move(now)) {}

QDateTime StockAdjustment::now() const {
    // An empty Clock falls back to the system time.
    return clock_ ? clock_() : QDateTime::currentDateTime();
}

std::optional<StockAdjustment::Product> StockAdjustment::product(const QString& code) {
    const auto row =
        db_.selectOne(QStringLiteral("SELECT Codigo, Descricao, QuantInicial, Quant FROM Produtos "
                                     "WHERE Codigo = ?") +
                          db_.dialect().forUpdate(),
                      {code});
    if (!row) return std::nullopt;
    return Product{row->value(0).toString(), row->value(1).toString().trimmed(), row->value(2).toDouble(),
                   row->value(3).toDouble()};
}

std::optional<StockAdjustment::Result> StockAdjustment::adjust(const QString& code, double counted, int casas,
                                                               const QString& vendedor) {
    // Nothing is committed until tx.commit(); the nullopt return leaves the function before it.
    store::Transaction tx(db_);
    // The row is locked before it is read, so a sale written meanwhile on another
    // workstation waits and then counts from the adjusted stock.
    const std::optional<Product> p = product(code);
    if (!p) return std::nullopt;
    Result result{p->codigo, p->descricao, p->onHand(casas), counted, 0, 0};
    // The difference uses the unrounded sum. With casas 2, stored 10 + 2.5 and a count of 11 give
    // -1.5, written as an exit of 1.5.
    result.difference = store::Round(counted - (p->quant + p->quantInicial), casas);
    if (result.difference != 0) {
        const QDateTime moment = now();
        MovementLine line;
        line.numero = 0; // no header
        const bool up = result.difference > 0;
        line.natMov = up ? QStringLiteral("E") : QStringLiteral("S");
        // The sign picks both nature and type; the quantity is stored positive and sinal is "+"
        // either way.
        line.tipoMov = up ? MovementTypes::compra : MovementTypes::venda;
        line.quant = std::abs(result.difference);
        line.sinal = QStringLiteral("+");
        line.conta = 0;
        line.sitConta = QStringLiteral("F");
        line.descricao = p->descricao;
        line.dataMov = moment.date();
        line.codProd = p->codigo;
        line.vendedor = vendedor;
        line.unidade = QStringLiteral("UN");
        line.documento = documento;
        // The stock is set below whatever the product's `Estoque`: the line only records it.
        result.sequencia =
            MovementWriter(db_, [moment] { return moment; }).addLine(line, MovementWriter::Stock::Keep);
    }
    // Runs even when the difference is zero. Continuing the example, QuantInicial 10 and count 11
    // store Quant 1.
    db_.exec(QStringLiteral("UPDATE Produtos SET Quant = ? WHERE Codigo = ?"),
             {store::Round(counted - p->quantInicial, casas), p->codigo});
    tx.commit();
    return result;
}

} // namespace stock
