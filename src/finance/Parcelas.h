#pragma once

#include "finance/Accounts.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace context {
struct AppContext;
}
namespace finance {

// The generic instalment screen of the account registers: splits one account into
// instalments with the term presets and the shared arithmetic (InstalmentPlan) and writes
// one open account per instalment. The caller hands over the account's texts and values.
class Parcelas {
public:
    static inline const QString caption = QStringLiteral("Parcelamento");

    explicit Parcelas(context::AppContext& ctx);

    // From the caller. The document number of instalment i of N is "i/N-" and this one.
    Accounts::NewAccount account;

    QString lblTotal;
    QString txtPrazo; // a preset name
    QString txtParcelas;
    QString txtValorParcela;
    QString txtDataInicial;
    QString txtVencimento; // days between instalments
    bool chkMensal = true;
    QStringList prazos;             // the presets, in the list's order
    QList<QStringList> grdParcelas; // Parcela, Vencimento, Valor: what OK will write
    QString focus;
    QString result; // "OK" once written, "CANCELAR" otherwise
    bool recorded = false;
    QList<qint64> written; // the sequences of the instalments written, in order
    // The notes and the booklet, once written: they are the customer's, so receivables only.
    bool btnNPEnabled = false;

    void load();
    // A preset: instalments, interval and start date; any but the first unticks monthly.
    void changeTxtPrazo();
    // The instalments' value and dates again, after any change.
    void recompute();
    // Writes the instalments; false (nothing written) when refused.
    bool btnOK();
    void btnCancelar() { result = QStringLiteral("CANCELAR"); }
    // After recording: the promissory notes ("RELNP") and the payment booklet ("RELCARNE")
    // of the instalments just written.
    void btnNP();
    void btnCarne();

private:
    QVariantMap writtenParams() const;

    context::AppContext& ctx_;
    CashBook cash_;
    Accounts accounts_;
    double diferenca_ = 0;
};

} // namespace finance
