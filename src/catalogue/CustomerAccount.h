#pragma once

#include <QList>
#include <QString>

namespace catalogue {

// A customer's receivables as the customer register shows them, and their settlement. The
// accounts belong to the finance subsystem, which hands the register its implementation
// (finance::CustomerReceivables); the register only lists and asks.
class CustomerAccount {
public:
    struct Entry {
        qint64 sequencia = 0;
        QString documento; // document type and number
        QString descricao;
        QString emissao, vencimento, dataBaixa; // dd/mm/yyyy
        QString situacao, pago;
        double valorLiquido = 0, juros = 0;
    };

    virtual ~CustomerAccount() = default;
    // Every receivable of the customer, open or settled, by sequence.
    virtual QList<Entry> entries(const QString& cliente) = 0;
    // Settles one receivable through the settlement dialog, with every message on the way;
    // true when the account may have changed (the list is to be read again).
    virtual bool settle(qint64 sequencia) = 0;
};

} // namespace catalogue
