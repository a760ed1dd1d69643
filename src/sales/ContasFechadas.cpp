/*
 * Lists every closed sale so one can be picked; numbers_ runs parallel to grdLst, so a row index
 * turns into that sale's Numero. load() must run before any choice. result stays "CANCELAR" until
 * a row is chosen.
 */
#include "sales/ContasFechadas.h"

#include "catalogue/ProductReports.h"
#include "context/AppContext.h"
#include "context/Guarded.h"

namespace sales {

ContasFechadas::ContasFechadas(context::AppContext& ctx) : ctx_(ctx) {}

void ContasFechadas::load() {
    result = QStringLiteral("CANCELAR");
    grdLst.clear();
    numbers_.clear();
    const int casas2 = catalogue::companyCasas2(ctx_.company.get());
    context::guarded(ctx_, [&] {
        for (const ClosedSales::Row& row : ClosedSales(ctx_.db()).list()) {
            grdLst << ClosedSales::texts(row, casas2);
            numbers_ << row.numero;
        }
    });
    // With no closed sales, current is -1, so btnOK returns false.
    current = int(numbers_.size()) - 1;
    focus = QStringLiteral("GrdLst");
}

void ContasFechadas::clickGrdLst(int row) {
    if (row >= 0 && row < numbers_.size()) current = row;
}

bool ContasFechadas::chooseGrdLst(int row) {
    if (row < 0 || row >= numbers_.size()) return false;
    current = row;
    result = QString::number(numbers_[row]);
    return true;
}

bool ContasFechadas::btnOK() {
    return chooseGrdLst(current);
}

void ContasFechadas::btnCancelar() {
    result = QStringLiteral("CANCELAR");
}

} // namespace sales
