#pragma once

#include "finance/Accounts.h"
#include "finance/CashBook.h"
#include "sales/TermsPlan.h"

#include <QDate>
#include <QList>
#include <QString>

namespace context {
struct AppContext;
}
namespace store {
class Database;
}

namespace sales {

// Writes what a sale on terms owes: one open receivable per instalment and, when asked, the
// down payment's cash entry. It opens no transaction of its own: it runs inside the sale's
// closing, which commits the header, the cupom number and these rows as one.
class SaleInstalments {
public:
    // Where the down payment goes in the cash book.
    struct DownPayment {
        bool post = false; // the company keeps a cash flow (`FluxoCaixa`)
        QString caixa;     // the register, three digits
        QDate data;        // the entry's date
    };

    explicit SaleInstalments(store::Database& db, finance::CashBook::Clock clock = {});

    // The down payment as this workstation posts it on `data`: to the session's register,
    // and only when the company keeps a cash flow.
    static DownPayment downPayment(context::AppContext& ctx, const QDate& data);

    // The receivables of sale `numero` (cupom `cupom`, customer `cliente`), instalment i of N
    // numbered "i/N-cupom", and the down payment's cash entry when there is one and `down`
    // says to post it. The receivables' sequences, in instalment order.
    QList<qint64> write(qint64 numero, qint64 cupom, const QString& cliente, const TermsPlan& plan,
                        const DownPayment& down);

    // The texts the rows carry.
    static inline const QString tipoDoc = QStringLiteral("000 - PARCELA");
    static inline const QString centroCustos = QStringLiteral("002-VENDAS");
    static inline const QString razaoSocial = QStringLiteral("000");
    static inline const QString contaEntrada = QStringLiteral("ENTRADA NO CAIXA");
    static QString descricaoParcela(qint64 cupom);
    static QString descricaoEntrada(qint64 cupom);

private:
    finance::CashBook cash_;
    finance::Accounts accounts_;
};

} // namespace sales
