/*
 * Lists the NF-e batches in Lotes for picking. load() rebuilds the display rows together with the
 * parallel batch numbers, and choose() turns a row index into the answer.
 */
#include "stock/ConsultaLote.h"

#include "context/AppContext.h"
#include "context/Guarded.h"
#include "store/Database.h"
#include "store/Dates.h"
#include "store/Numbers.h"

namespace stock {

ConsultaLote::ConsultaLote(context::AppContext& ctx) : ctx_(ctx) {}

QStringList ConsultaLote::columns() {
    return {QStringLiteral("Numero"), QStringLiteral("Data"), QStringLiteral("Quant. NFe's"),
            QStringLiteral("Recibo")};
}

void ConsultaLote::load() {
    QList<QStringList> found;
    QList<int> foundNumbers;
    // Results go into locals first, so a failed read leaves the previous list in place.
    const bool read = context::guarded(ctx_, [&] {
        const auto records =
            ctx_.db().select(QStringLiteral("SELECT Numero, Data, QuantNFe, Recibo FROM Lotes") +
                             (chkTodosLotes ? QString() : QStringLiteral(" WHERE Enviado = 'S'")) +
                             QStringLiteral(" ORDER BY Numero"));
        for (const auto& r : records) {
            foundNumbers.append(r.value(0).toInt());
            // The number is zero-padded to six digits, so 42 shows as "000042"; the invoice count
            // is shown with no decimals.
            found.append({QStringLiteral("%1").arg(r.value(0).toInt(), 6, 10, QLatin1Char('0')),
                          store::FormatDate(store::DateFromDb(r.value(1).toString())),
                          store::FormatNumber(r.value(2).toDouble(), 0), r.value(3).toString()});
        }
    });
    if (!read) return;
    rows = found;
    numbers = foundNumbers;
}

bool ConsultaLote::choose(int row) {
    if (row < 0 || row >= numbers.size()) return false;
    // The answer is the plain number: row "000042" answers "42".
    result = QString::number(numbers[row]);
    return true;
}

} // namespace stock
