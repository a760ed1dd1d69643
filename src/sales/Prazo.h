#pragma once

#include "sales/TermsPlan.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace context {
struct AppContext;
}
namespace sales {

// The instalment screen of a sale on terms: the down payment and its payment form, the
// interest, the term preset, the instalments' number, value, first date and interval. OK
// records the down payment and one receivable per instalment; the inputs then lock and
// the promissory notes and the payment booklet of those instalments can be printed.
//
// The caller hands over the sale's total, number, cupom and customer and, normally, the
// `record` hook: the sale's closing, which writes its header, the cupom number and this
// plan in one transaction. Without a hook the screen writes the plan itself.
class Prazo {
public:
    static inline const QString caption = QStringLiteral("Venda a Prazo");
    // Writes the plan; the receivables' sequences, or nullopt when refused or failed (it
    // said why), and the screen stays open for another try.
    using Record = std::function<std::optional<QList<qint64>>(const TermsPlan&)>;
    // How a caller shows the screen (the windowed program opens its view) and waits.
    using Dialog = std::function<void(Prazo&)>;

    explicit Prazo(context::AppContext& ctx);

    // From the caller, before load().
    double total = 0;
    qint64 numero = 0; // the sale's `IdMovimento`
    qint64 cupom = 0;
    QString cliente;
    Record record;
    std::function<QDate()> today; // the computer's date

    // The captions of the money fields, ending in the shop's currency.
    QString lblEntradaCaption, lblValorParcelarCaption, lblValorParcelaCaption;
    QString lblTotal;
    QString txtEntrada;
    QString txtTipoPgto;
    QStringList tiposPgto; // the payment forms, by description
    QString lblValorParcelar;
    QString txtJuros; // percent
    QString lblJuros; // the amount with the interest
    QString txtPrazo; // a preset name
    QStringList prazos;
    QString txtParcelas;
    QString txtValorParcela;
    QString txtDataInicial;
    QString txtVencimento; // days between instalments
    bool chkMensal = true;
    QList<QStringList> grdParcelas; // Parcela, Vencimento, Valor: what OK will write

    // Once recorded the inputs lock; printing and leaving remain.
    bool recorded = false;
    QList<qint64> written; // the receivables written, in instalment order
    TermsPlan plan;        // what was recorded: the down payment's form and the initial date
    QString focus;
    QString result; // "OK" once recorded, "CANCELAR" otherwise

    void load();
    // A preset: instalments, interval and start date; any but the first unticks monthly.
    void changeTxtPrazo();
    // The amounts and the instalments again, after the down payment, the interest, the
    // number, the first date, the interval or monthly changed.
    void recompute();
    // Records the plan; false (nothing written) when refused.
    bool btnOK();
    void btnCancelar();
    // After recording: the promissory notes ("RELNP") and the payment booklet ("RELCARNE")
    // of the instalments just written.
    void btnNP();
    void btnCarne();

private:
    // The typed plan; nullopt when a value is missing or not a number.
    std::optional<TermsPlan> typedPlan() const;
    QString money(double value) const;
    void openNotes(const QString& report);

    context::AppContext& ctx_;
    int casas2_ = 2;
};

} // namespace sales
