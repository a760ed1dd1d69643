#pragma once

#include "stock/PurchasePayment.h"
#include "store/Outcome.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace context {
struct AppContext;
}

namespace stock {

// Closes an entry (purchase) document as its closing dialog answered: the header closed
// with its order number, the cash part posted to the user's register when the company
// keeps a cash flow (`FluxoCaixa`) and the user asked for it, and on terms one payable
// per instalment. All of it is one transaction: a refusal or a database failure leaves
// the document open and writes nothing.
//
// A document closed before (it has its order number) and reopened to be corrected keeps
// the settlement of its first closing: closing it again only updates the header's payment
// type, details and value, and writes no cash entry and no payable, so nothing is counted
// twice.
class PurchaseClosing {
public:
    using Clock = std::function<QDateTime()>;

    static inline const QString contaSaida = QStringLiteral("SAÍDA DE CAIXA");
    static inline const QString tipoDoc = QStringLiteral("000-PARCELA");
    static inline const QString centroCustos = QStringLiteral("001-COMPRAS");
    static inline const QString razaoSocial = QStringLiteral("000");

    static QString descricaoAVista(int ordem);
    static QString descricaoEntrada(int ordem);
    static QString descricaoParcela(int ordem);
    // Instalment k of n: "001/003-" and the order number.
    static QString numeroDoc(int k, int n, int ordem);

    explicit PurchaseClosing(context::AppContext& ctx, Clock now = {});

    // Closes document `numero` of value `total`; its order number. Refused, with nothing
    // written: no such entry document, incomplete terms, or a cash entry due on a closed
    // register. A database failure throws store::DbError after rolling everything back.
    store::Outcome<int> close(qint64 numero, double total, const PurchasePayment& payment);

private:
    QDateTime now() const;

    context::AppContext& ctx_;
    Clock clock_;
};

} // namespace stock
