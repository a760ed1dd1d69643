#pragma once

#include <QDate>
#include <QString>

namespace stock {

// How an entry document is paid, as the purchase closing dialog answers it.
struct PurchasePayment {
    static inline const QString aVista = QStringLiteral("A VISTA");
    static inline const QString aPrazo = QStringLiteral("A PRAZO");

    QString tipoVenda = aVista; // "A VISTA" or "A PRAZO"
    QString tipoPgto = QStringLiteral("DINHEIRO");
    QString dadosPgto{};
    bool caixa = false; // post the cash part to the cash book (when the company keeps one)
    // On terms:
    double entrada = 0; // down payment
    int parcelas = 0;
    double valorParcela = 0;
    // What the instalments add up to (the amount financed, with its interest) when the
    // instalment value is the one the dialog worked out: the first instalment then carries
    // the cents an even split leaves over. 0 when the value was typed by hand.
    double valorFinanciado = 0;
    QDate dataInicial{};
    bool mensal = false;
    int intervalo = 30; // days between instalments when not monthly
};

} // namespace stock
