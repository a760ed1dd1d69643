#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace sales {

// What the instalment screen of a sale decided: the down payment with its payment form, and
// the instalments with their values and due dates. The sale's closing writes it (the
// receivables and the down payment's cash entry) in the same transaction as its header.
struct TermsPlan {
    struct Instalment {
        double valor = 0;
        QDate vencimento;
    };
    double entrada = 0;
    QString tipoPgto = QStringLiteral("DINHEIRO"); // the down payment's form
    QDate dataInicial;
    QList<Instalment> parcelas;
};

} // namespace sales
