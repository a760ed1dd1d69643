#pragma once

#include "stock/KardexFilter.h"

#include <QList>
#include <QStringList>

namespace stock {

// The stock card of one product on screen: the balance before the period, the period's
// lines with the running balance, and the totals of entries and exits.
class KardexVideo : public KardexFilter {
public:
    static inline const QString caption = QStringLiteral("Kardex (movimentações por item)");

    explicit KardexVideo(context::AppContext& ctx) : KardexFilter(ctx) {}

    QList<QStringList> grdLst; // the card's rows, in StockCard::columns()

    // Fills the grid; the reason is shown, and the grid left empty, when the product or a
    // date is not valid.
    void btnListar();
};

} // namespace stock
