#pragma once

#include "sales/Prazo.h"
#include "sales/SaleEngine.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace context {
struct AppContext;
}

namespace sales {

// The closing screen of the checkout front: the sale's total and cupom, two payment forms
// with their amounts, the customer, and on workstations that may choose it the receipt
// printer's type. It only checks and asks: OK hands the payment back to the caller, which
// closes the sale and posts it to the cash book; closing on terms is done here, through the
// instalment screen, whose recording closes the sale; Cancelar leaves the sale open.
class FechaConta {
public:
    static inline const QString caption = QStringLiteral("Fechamento da Conta");
    // The printer types a workstation may choose, stored as chosen in `TipoImpressora`.
    static const QStringList& printerTypes();

    FechaConta(context::AppContext& ctx, SaleEngine& engine);

    // The instalment screen as the windowed program shows it; unset, closing on terms is refused.
    Prazo::Dialog termsDialog;
    // Whether selling to a customer may go on (the overdue-accounts check, unless replaced).
    std::function<bool(const QString& cliente)> overdueCheck;
    // Opens the cash drawer (the receipt printer's port, unless replaced).
    std::function<bool()> drawer;

    QString lblTotalCaption; // "Total " and the currency
    QString lblTotal;
    QString lblCupom; // "CUPOM Nº " and the number
    QStringList tiposPgto;
    QString txtTipoPgto;
    QString txtTipoPgto2;
    QString txtRecebido;
    QString txtRecebido2;
    QString lblTroco;
    QString txtCliente;
    QString lblCliente;
    QString lblVendedor;
    bool cmbImpressoraVisible = false; // the workstation may choose the printer type
    int cmbImpressora = -1;
    QString focus;

    // "OK" (the payment below, to be closed by the caller), "PRAZO" (closed on terms here)
    // or "CANCELAR".
    QString result = QStringLiteral("CANCELAR");
    SaleEngine::CashPayment payment;

    int casas2() const { return engine_.casas2(); }

    // Fills the screen for the engine's open sale; false when the payment forms could not be read.
    bool load();
    void changeRecebido();
    // The customer: on leaving its field, or chosen from the customer list.
    void leaveTxtCliente();
    void btnLocCli();
    // The printer type chosen is kept for this workstation.
    void changeCmbImpressora(int index);
    // Checks the cash payment; true and "OK" when the caller may close the sale.
    bool btnOK();
    // Closes on terms through the instalment screen; true and "PRAZO" when recorded.
    bool btnPrazo();
    void btnCancelar();
    // Opens the drawer after asking.
    void btnAbrirGaveta();

private:
    void chooseCustomer(const QString& code);
    QString setting(const QString& key) const;

    context::AppContext& ctx_;
    SaleEngine& engine_;
};

} // namespace sales
