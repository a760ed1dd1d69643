#pragma once

#include "stock/PurchasePayment.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace context {
struct AppContext;
}

namespace stock {

// The closing dialog of an entry document: how the document's total is paid, in cash or on
// terms (with or without a down payment), with the instalments' arithmetic shown as the
// user types. It only checks and asks: the entry screen closes the document with the
// answer (PurchaseClosing). A reopened document, already settled by its first closing,
// offers "Somente alteração" instead of the down payment: only its payment type and
// details are taken again.
class FechaCompras {
public:
    static inline const QString caption = QStringLiteral("Fechamento da Compra");
    static inline const QString cancelar = QStringLiteral("CANCELAR");
    // The answer for a reopened document: its header is corrected, nothing more is written.
    static inline const QString somenteAlteracao = QStringLiteral("SOMENTE ALTERAÇÃO");
    // The payment types offered, "DINHEIRO" first.
    static const QStringList& paymentTypes();

    // How the entry screen shows the dialog (modal), set by its view.
    using Dialog = std::function<void(FechaCompras&)>;

    FechaCompras(context::AppContext& ctx, double total, bool reopened);

    QString lblTotal;
    bool opcAVista = true;
    bool opcAPrazo = false;
    bool opcEntrada = false;
    QString opcEntradaCaption; // "Entrada", or "Somente alteração" for a reopened document
    QStringList tiposPgto;
    QString txtTipoPgto;
    QString txtDadosPgto;
    bool chkCaixa = false;
    bool chkCaixaEnabled = false; // only where the company keeps a cash flow
    QString lblEntradaCaption;    // "Entrada " and the currency
    QString txtEntrada;
    QString txtJuros;
    QString txtParcelas;
    QString lblValorParcelaCaption; // "Valor de cada parcela " and the currency
    QString txtValorParcela;
    QString txtDataInicial;
    bool chkMensal = true;
    QString txtVencimento; // days between instalments when not monthly
    QString lblValorParcelar;
    QString lblJuros;
    bool btnEtiquetasEnabled = false;
    QString focus;
    // The entry's own number, set by the entry screen: its lines get barcode labels.
    qint64 numero = 0;

    // "CANCELAR", "A VISTA", "A PRAZO", or for a reopened document "SOMENTE ALTERAÇÃO";
    // with the payment to close the document with.
    QString result = cancelar;
    PurchasePayment payment;

    bool reopened() const { return reopened_; }
    double total() const { return total_; }
    int casas2() const { return casas2_; }
    // Which inputs the chosen option uses.
    bool termsEnabled() const { return !reopened_ && (opcAPrazo || opcEntrada); }
    bool entradaEnabled() const { return !reopened_ && opcEntrada; }

    void load();
    // An option chosen: the terms' figures again.
    void changeOption();
    // The amount to finance, the interest and the instalment value again, after any change.
    void recompute();
    void changeTxtDadosPgto();
    // Checks and answers; false (the dialog stays) when refused.
    bool btnOK();
    void btnCancelar() { result = cancelar; }
    // Barcode labels for the document's products, one per unit of each line (report
    // "CODBARRA" on this workstation's label sheet); the dialog stays open.
    void btnEtiquetas();

private:
    double entrada() const;

    context::AppContext& ctx_;
    double total_;
    bool reopened_;
    bool fluxoCaixa_ = false;
    int casas2_ = 2;
};

} // namespace stock
