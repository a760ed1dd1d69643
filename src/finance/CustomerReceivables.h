#pragma once

#include "catalogue/CustomerAccount.h"
#include "finance/AccountSettlement.h"

namespace context {
struct AppContext;
}
namespace finance {

// The customer register's account: the customer's receivables read through Accounts and
// settled through AccountSettlement, with the cash rows marked "CONTAS RECEBIDAS".
class CustomerReceivables : public catalogue::CustomerAccount {
public:
    CustomerReceivables(context::AppContext& ctx, AccountSettlement::Dialog dialog);

    QList<Entry> entries(const QString& cliente) override;
    bool settle(qint64 sequencia) override;

    // What settling from a customer's account writes in the cash book as the payment form.
    static inline const QString tipoPgto = QStringLiteral("CONTAS RECEBIDAS");

private:
    context::AppContext& ctx_;
    AccountSettlement::Dialog dialog_;
};

} // namespace finance
