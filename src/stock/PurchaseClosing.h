#pragma once
// Closes an entry document with how it is paid.
#include "context/AppContext.h"
#include "stock/MovementWriter.h"
#include "stock/PurchasePayment.h"
#include "store/Outcome.h"
namespace stock {
class PurchaseClosing {
public:
    explicit PurchaseClosing(context::AppContext& ctx) : ctx_(ctx) {}
    store::Outcome<int> close(qint64 numero, double total, const PurchasePayment& p) {
        Closing c;
        c.tipoPgto = p.tipoPgto;
        c.dadosPgto = p.dadosPgto;
        c.valorConta = total;
        c.tipoVenda = p.tipoVenda;
        return MovementWriter(ctx_.db()).close(numero, c);
    }
private:
    context::AppContext& ctx_;
};
}
