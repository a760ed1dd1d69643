#pragma once

#include "stock/KardexFilter.h"

namespace stock {

// The printed stock card: the same choice as on screen, handed to the report "KARDEX".
class Kardex : public KardexFilter {
public:
    static inline const QString caption = QStringLiteral("Movimentação por ítem (Kardex)");

    explicit Kardex(context::AppContext& ctx) : KardexFilter(ctx) {}

    QString result; // "OK" once the report was shown, "CANCELAR"

    // Shows the report for the product and period in the chosen order; false (with the
    // reason) when the product or a date is not valid.
    bool btnOK();
    void btnCancelar() { result = QStringLiteral("CANCELAR"); }
};

} // namespace stock
