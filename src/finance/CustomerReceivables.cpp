/*
 * Adapts the accounts module to the customer register's CustomerAccount interface. entries reads
 * the customer's receivables through Accounts and copies each row's fields into the register's
 * Entry. settle hands one account to AccountSettlement, together with this class's payment form
 * and its cancel message.
 */
#include "finance/CustomerReceivables.h"

#include "context/AppContext.h"
#include "finance/Accounts.h"
#include "finance/CashBook.h"

namespace finance {

CustomerReceivables::CustomerReceivables(context::AppContext& ctx, AccountSettlement::Dialog dialog)
    : ctx_(ctx), dialog_(std::move(dialog)) {}

QList<catalogue::CustomerAccount::Entry> CustomerReceivables::entries(const QString& cliente) {
    // Accounts is built with a CashBook on the same database.
    CashBook cash(ctx_.db());
    QList<Entry> list;
    for (const Accounts::Row& row : Accounts(ctx_.db(), cash).receivablesOf(cliente)) {
        Entry e;
        e.sequencia = row.sequencia;
        e.documento = row.documento();
        e.descricao = row.descricao;
        e.emissao = row.emissao;
        e.vencimento = row.vencimento;
        e.dataBaixa = row.dataBaixa;
        e.situacao = row.situacao;
        e.pago = row.pago;
        e.valorLiquido = row.valorLiquido;
        e.juros = row.juros;
        list << e;
    }
    return list;
}

bool CustomerReceivables::settle(qint64 sequencia) {
    const AccountSettlement::Result result =
        AccountSettlement(ctx_, dialog_, {tipoPgto, QStringLiteral("Rotina de baixa cancelada!")})
            .settle(sequencia);
    // The register treats any outcome other than Cancelled as settled.
    return result != AccountSettlement::Result::Cancelled;
}

} // namespace finance
