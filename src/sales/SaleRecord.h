#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace store {
class Database;
}

namespace sales {

// A closed sale (any exit document) as its receipts print it: the `IdMovimento` header, its
// `Movimentos` lines with what the products add to them, the customer, the seller and, for
// a sale on credit, its instalments.
struct SaleRecord {
    struct Line {
        qint64 sequencia = 0;
        int conta = 0; // 777: a component of a kit, which moves stock only
        QString sinal; // "+", or "-" for discounts
        QString codProd;
        QString descricao;  // the line's, else the product's, else "NAO CADASTRADO"
        QString referencia; // the product's
        QString unidade;
        double quant = 0;
        double preUnit = 0;
        double preTot = 0;
        QString dataMov; // stored yyyymmdd
        QString hora;

        bool adds() const { return sinal.trimmed() == QLatin1String("+"); }
        bool kitComponent() const { return conta == 777; }
    };
    struct Customer {
        QString codigo, nome, documento, fone, endereco, numero, bairro, cidade, uf;
    };
    struct Instalment {
        QString numeroDoc;
        QDate vencimento;
        double valor = 0;
    };

    qint64 numero = 0;
    int ordem = 0; // the cupom number
    QString tipoMov, documento;
    QString vendedor, vendedorNome;
    double vendedorComissao = 0;      // the seller's commission rate, in percent
    QString cliente;                  // as the header holds it
    std::optional<Customer> customer; // when registered
    QString dataEmissao, horaEmissao; // stored forms
    QString tipoPgto, dadosPgto, tipoVenda;
    double valorConta = 0;
    double troco = 0;
    QList<Line> lines;             // by `Sequencia`, kit components included
    QList<Instalment> instalments; // by due date

    // Reads sale `numero`; nullopt when there is no such header. Throws store::DbError.
    static std::optional<SaleRecord> read(store::Database& db, qint64 numero);
    // The number of the last sale (exit document) closed on any workstation; 0 when there is
    // none. Throws store::DbError.
    static qint64 lastClosed(store::Database& db);

    bool onCredit() const {
        return tipoVenda.trimmed().compare(QLatin1String("A PRAZO"), Qt::CaseInsensitive) == 0;
    }
    // The payment forms and the payment details, as the receipt prints them.
    QString paymentText() const;
    // What the customer handed over: the amount of a cash sale plus its change; 0 on credit.
    double received() const { return onCredit() ? 0 : valorConta + troco; }
    // The lines the receipt lists (kit components left out).
    QList<Line> listedLines() const;
    // The sale's date and time as the receipt shows them: its first line's, else the
    // header's issue.
    QDate date() const;
    QString time() const;
};

} // namespace sales
