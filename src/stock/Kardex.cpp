/*
 * Turns the shared product-and-period choice into the KARDEX report: only a selection that passes
 * every check opens it, with the code, both dates and the order word.
 */
#include "stock/Kardex.h"

#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Navigator.h"
#include "context/Prompter.h"
#include "store/Database.h"
#include "store/Dates.h"

namespace stock {

bool Kardex::btnOK() {
    std::optional<Selection> s;
    // A database failure and a refused selection both return false, leaving result unchanged.
    if (!context::guarded(ctx_, [&] { s = selection(); })) return false;
    if (!s) return false;
    ctx_.navigator.openReport(QStringLiteral("KARDEX"),
                              {{QStringLiteral("codigo"), s->code},
                               {QStringLiteral("de"), store::FormatDate(s->first)},
                               {QStringLiteral("ate"), store::FormatDate(s->last)},
                               {QStringLiteral("ordem"), StockCard::orderWord(s->order)}});
    result = QStringLiteral("OK");
    return true;
}

} // namespace stock
