/*
 * Fills the on-screen stock card: the grid is emptied first, then, inside the guarded call, the
 * checked selection is read as a StockCard and its rows are formatted with the company's decimals.
 */
#include "stock/KardexVideo.h"

#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Prompter.h"
#include "store/Database.h"

namespace stock {

void KardexVideo::btnListar() {
    grdLst.clear();
    context::guarded(ctx_, [&] {
        const auto s = selection();
        if (!s) return;
        const auto card = StockCard::read(ctx_.db(), s->code, s->first, s->last, s->order);
        if (!card) return; // removed meanwhile by another workstation
        grdLst = card->rows(StockCard::decimals(ctx_.company.get()));
        focus = QStringLiteral("GrdLst");
    });
}

} // namespace stock
