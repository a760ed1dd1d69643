#pragma once

#include "finance/AccountFilter.h"
#include "finance/CashBook.h"
#include "store/Outcome.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

namespace store {
class Database;
}

namespace finance {

// Accounts payable ("P") and receivable ("R"), table `ContasPagRec`: one row per document
// or instalment. This is its only writer. Settling can post to the cash book, through
// CashBook, in the same transaction.
class Accounts {
public:
    // What IncluiConta writes; dates as typed (dd/mm/yyyy). The document type and the cost
    // centre come as their screen texts, "01 - NOTA FISCAL": the code before the first
    // "-", the description after it.
    struct NewAccount {
        qint64 idMov = 0;
        QString tipo;
        QString tipoDoc;
        QString numeroDoc;
        QString centroCustos;
        QString razaoSocial;
        QString emissor;
        QString descricao;
        double valor = 0;
        double valorLiquido = 0;
        double imposto = 0;
        QString emissao;
        QString vencimento;
        QString situacao = QStringLiteral("A");
        QString dataBaixa;
        QString pago = QStringLiteral("N");
    };

    // The settlement dialog's answer.
    struct Settlement {
        QString descBaixa;
        QString dataBaixa; // dd/mm/yyyy
        QString pago;      // "SIM" or "NÃO"
        QString caixaDescricao;
        QString tipoPgto;
        double valor = 0; // the amount settled
        double juros = 0;
        double desconto = 0;
        double valorPago = 0;
    };
    // Where a paid settlement goes in the cash book; `tipoPgto` replaces the payment form
    // of the rows when given (settling from the customer query posts "CONTAS RECEBIDAS").
    struct CashPosting {
        QString numero; // the user's register
        QString data;   // the working date, dd/mm/yyyy
        QString tipoPgto;
    };
    enum class Settled { Full, Partial };

    // A row as the lists and the settlement show it; dates as dd/mm/yyyy.
    struct Row {
        qint64 sequencia = 0;
        qint64 idMov = 0;
        QString tipo, situacao, codTipoDoc, tipoDoc, numeroDoc, codCenCus, centroCustos, razaoSocial, emissor,
            descricao;
        QString emissao, vencimento, dataBaixa, pago;
        double valor = 0, imposto = 0, valorLiquido = 0, juros = 0, desconto = 0, valorPago = 0;
        // The document as the lists show it: type description and number.
        QString documento() const;
    };

    Accounts(store::Database& db, CashBook& cash) : db_(db), cash_(cash) {}

    // Appends one row (Banco, Agencia, DescBaixa empty; Juros, Desconto, ValorPago 0; Ordem
    // from the source document); its `Sequencia`.
    qint64 IncluiConta(const NewAccount& account);

    // Rewrites the entered fields of an account (not its situation nor its settlement).
    void rewrite(qint64 sequencia, const NewAccount& account);
    // Deletes one account.
    void remove(qint64 sequencia);
    // The sequence the next account will get: the last one + 1.
    qint64 nextSequence();

    // Settles the open account `sequencia` at `workingDate` (dd/mm/yyyy), wholly when the
    // amount is its value (at `casas2` places), otherwise partly: the open row keeps the
    // rest and a settled sibling "(PARCIAL)" takes the amount. A paid settlement ("S…")
    // with a `posting` writes the settlement, interest and discount rows of the cash book.
    // One transaction, the account's row held. Refused: no such row, a settled one, an
    // amount above the value.
    store::Outcome<Settled> settle(qint64 sequencia, const Settlement& s, const QString& workingDate,
                                   int casas2, const std::optional<CashPosting>& posting);

    // The interest of `days` late at `percentPerDay`: the rate rounded to 2 places, the
    // interest to `casas2`.
    static double interest(double amount, double percentPerDay, int days, int casas2);
    // What is paid: amount + interest − discount, at `casas2` places.
    static double totalPaid(double amount, double juros, double desconto, int casas2);

    // The accounts the lists' choices select, in their order.
    QList<Row> filtered(const AccountFilter& filter);
    // The name of an account's customer (receivable) or supplier (payable), "NÃO
    // CADASTRADO" when the code is unknown.
    static QString emissorName(store::Database& db, const QString& tipo, const QString& emissor);
    // The names of the customers or suppliers of `rows`, by code, each read once: what a
    // list of many accounts shows beside them.
    static QHash<QString, QString> emissorNames(store::Database& db, const QString& tipo,
                                                const QList<Row>& rows);
    // The companies an account may belong to, as the screens list them ("000-NAME"): the
    // shop itself, then its registered company names by name.
    static QStringList companies(store::Database& db);
    // One account by its sequence; nullopt when it is gone.
    std::optional<Row> find(qint64 sequencia);
    // The accounts of a movement document, and the accounts of the given sequences (those
    // that still exist), by due date and then sequence: the instalments of a sale as its
    // promissory notes and booklet print them.
    QList<Row> ofDocument(qint64 idMov);
    QList<Row> bySequences(const QList<qint64>& sequencias);
    // Every receivable of one customer, open or settled, by sequence: the customer's
    // account as the customer register and the customer query show it.
    QList<Row> receivablesOf(const QString& emissor);

    // The net value of a customer's open receivables due before `date`.
    double overdueTotal(const QString& emissor, const QDate& date);
    // Every account of a movement document, when the document goes.
    int deleteByDocument(qint64 idMov);
    // The settled accounts of kind `tipo` due up to `date`.
    int deleteSettled(const QString& tipo, const QDate& date);

private:
    store::Database& db_;
    CashBook& cash_;
};

} // namespace finance
