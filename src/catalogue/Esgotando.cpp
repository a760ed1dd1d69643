/*
 * Collects, for the running-out panel, every product whose stock on hand is below its minimum, as
 * text rows in code order plus a count line; closing the panel only sets result.
 */
#include "catalogue/Esgotando.h"

#include "catalogue/ProductReports.h"
#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Prompter.h"
#include "store/Database.h"

#include <QSqlRecord>

namespace catalogue {

const QStringList& Esgotando::columns() {
    static const QStringList list{QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("UN"),
                                  QStringLiteral("Estoque"), QStringLiteral("Mínimo")};
    return list;
}

Esgotando::Esgotando(context::AppContext& ctx) : ctx_(ctx) {}

void Esgotando::load() {
    grdLst.clear();
    // Empty quantities count as 0, so a product with a minimum and no stock yet is listed.
    const QString stock = QStringLiteral("(COALESCE(QuantInicial, 0) + COALESCE(Quant, 0))");
    context::guarded(ctx_, [&] {
        // QString::arg fills both %1 places with the stock expression. A product with no minimum
        // compares with 0 and is listed only when its stock is negative; with QuantInicial 5,
        // Quant -3 and EstMin 4 the stock is 2, and the product is listed.
        for (const QSqlRecord& row : ctx_.db().select(
                 QStringLiteral("SELECT Codigo, Descricao, Unidade, %1, COALESCE(EstMin, 0) FROM Produtos "
                                "WHERE %1 < COALESCE(EstMin, 0) ORDER BY Codigo")
                     .arg(stock)))
            grdLst << QStringList{row.value(0).toString().trimmed(), row.value(1).toString().trimmed(),
                                  row.value(2).toString().trimmed(),
                                  catalogue::quantityText(row.value(3).toDouble()),
                                  catalogue::quantityText(row.value(4).toDouble())};
    });
    // The count is taken from the rows actually loaded, so it always matches the grid.
    lblTotal = QString::number(grdLst.size()) + QStringLiteral(" produto(s) abaixo do estoque mínimo");
}

void Esgotando::btnFechaPicEstMin() {
    result = QStringLiteral("OK");
}

} // namespace catalogue
