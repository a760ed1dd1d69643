#pragma once

#include <QString>
#include <QStringList>

namespace context {
struct AppContext;
}
namespace sales {

// The delivery data of a cash sale: who receives it, two address lines and three remarks,
// kept in the workstation's settings for the receipt to print.
class InfoDelivery {
public:
    static inline const QString caption = QStringLiteral("Informações para Delivery");
    // The settings keys, in the order of the fields.
    static const QStringList& keys();

    explicit InfoDelivery(context::AppContext& ctx);

    QString txtCliente;
    QString txtEndereco1, txtEndereco2;
    QString txtObs1, txtObs2, txtObs3;
    QString focus;
    QString result; // "OK" when stored, "CANCELADO" otherwise

    void load();
    // Stores the six fields.
    bool btnOK();
    // Clears the six keys: the receipt prints no delivery data.
    void btnCancelar();

private:
    context::AppContext& ctx_;
};

} // namespace sales
