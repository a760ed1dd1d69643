#pragma once

#include "sales/SaleEngine.h"

#include <QString>
#include <QStringList>

namespace context {
struct AppContext;
}

namespace sales {

// The extras screen of a sale: a line typed by hand (a service, a charge, a refund) with its
// quantity, unit, prices, sign and kind.
class IncluiExtras {
public:
    static inline const QString caption = QStringLiteral("Extras");

    explicit IncluiExtras(context::AppContext& ctx);

    QString txtDescricao;
    QString txtQuant = QStringLiteral("1");
    QString txtUnidade = QStringLiteral("UN");
    QString txtUnitario;
    QString txtTotal;
    QString txtCusto;
    QString cmbSinal = QStringLiteral("+");
    QStringList sinais{QStringLiteral("+"), QStringLiteral("-")};
    QString txtPS;
    QStringList tiposPS{QStringLiteral("P-Produto"), QStringLiteral("S-Serviço")};
    // Captions of the money fields, ending in the shop's currency.
    QString lblCusto, lblUnitario, lblTotal;
    QString focus;
    QString result = QStringLiteral("CANCELAR");
    // The line, once confirmed.
    SaleEngine::FreeItem item;

    // The total again, as quantity or unit price change.
    void recompute();
    // Confirms the line; false (and a message) when a value is missing or wrong.
    bool btnOK();
    void btnCancelar() { result = QStringLiteral("CANCELAR"); }

private:
    context::AppContext& ctx_;
    int casas2_ = 2;
};

} // namespace sales
