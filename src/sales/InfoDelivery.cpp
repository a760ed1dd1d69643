/*
 * Keeps the delivery screen's six fields in the workstation settings under `keys()`. `load` blanks
 * the fields, `btnOK` writes their trimmed values and `btnCancelar` writes empty values, so the
 * settings hold either this sale's delivery or nothing.
 */
#include "sales/InfoDelivery.h"

#include "context/AppContext.h"

namespace sales {

const QStringList& InfoDelivery::keys() {
    static const QStringList list{QStringLiteral("NomeCliente"),  QStringLiteral("Endereco1"),
                                  QStringLiteral("Endereco2"),    QStringLiteral("ObsDelivery1"),
                                  QStringLiteral("ObsDelivery2"), QStringLiteral("ObsDelivery3")};
    return list;
}

InfoDelivery::InfoDelivery(context::AppContext& ctx) : ctx_(ctx) {}

void InfoDelivery::load() {
    // Each sale starts blank: the last sale's delivery is not this one's.
    txtCliente.clear();
    txtEndereco1.clear();
    txtEndereco2.clear();
    txtObs1.clear();
    txtObs2.clear();
    txtObs3.clear();
    result = QStringLiteral("CANCELADO");
    focus = QStringLiteral("TxtCliente");
}

bool InfoDelivery::btnOK() {
    const QStringList values{txtCliente, txtEndereco1, txtEndereco2, txtObs1, txtObs2, txtObs3};
    // The values are paired with `keys()` by index, so a new field needs the same position in both
    // lists.
    for (qsizetype i = 0; i < keys().size(); ++i)
        ctx_.settings.SaveSetting(keys()[i], values[i].trimmed());
    result = QStringLiteral("OK");
    return true;
}

void InfoDelivery::btnCancelar() {
    // The stored values are blanked, not left alone, so an earlier delivery cannot reach this
    // receipt.
    for (const QString& key : keys())
        ctx_.settings.SaveSetting(key, QString());
    result = QStringLiteral("CANCELADO");
}

} // namespace sales
