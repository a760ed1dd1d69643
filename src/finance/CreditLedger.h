#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace store {
class Database;
}

namespace finance {

class CashBook;

// The customer credit ledger, table `Confia`: goods taken on trust are debits ("E"),
// payments are credits ("S"), and a customer's balance is their difference. This is the
// ledger's only writer.
//
// Each call is one statement. Dates are shown and typed as dd/mm/yyyy and stored as
// yyyymmdd, so the reports' date ranges compare as text.
class CreditLedger {
public:
    using Clock = std::function<QDateTime()>;

    static inline const QString debito = QStringLiteral("E");
    static inline const QString pagamento = QStringLiteral("S");
    // The description a payment starts with.
    static inline const QString pagamentoNestaData = QStringLiteral("PAGAMENTO NESTA DATA");

    struct Entry {
        qint64 sequencia = 0;
        QString natureza;           // "E" debit, "S" payment
        QString cliente;            // six digits
        QString nomeCliente;        // the name when the entry was written
        QString dataVenda, dataRef; // dd/mm/yyyy: when written; due date or date received
        QString descricao;
        double valor = 0;
        QString controle; // "N" open, "S" a settled debit
        double saldo = 0; // the customer's balance after this entry, in the lists that keep it

        bool debit() const { return natureza == debito; }
        bool settled() const { return controle == QLatin1String("S"); }
    };

    // What the debit and payment screens write.
    struct NewEntry {
        QString natureza;
        QString cliente;
        QString nomeCliente;
        QString dataRef; // dd/mm/yyyy
        QString descricao;
        double valor = 0;
    };

    explicit CreditLedger(store::Database& db, Clock now = {});

    // Writes an open entry dated today (`DataVenda`); its `Sequencia`.
    qint64 add(const NewEntry& entry);
    // Writes the entry's fields over row `sequencia`, which keeps its date and its settling.
    void rewrite(qint64 sequencia, const NewEntry& entry);
    void remove(qint64 sequencia);
    std::optional<Entry> find(qint64 sequencia);

    // Every debit ("E") or every payment ("S"), in order of entry.
    QList<Entry> ofKind(const QString& natureza);
    // The customer's debits, settled or not, in order of entry.
    QList<Entry> debitsOf(const QString& cliente);
    // The customer's entries in order, each with the running balance (rounded to cents).
    QList<Entry> statement(const QString& cliente);
    // The customer's entries up to `ate` (their `DataRef`), with the running balance.
    QList<Entry> statementUpTo(const QString& cliente, const QDate& ate);
    // Debits minus payments, rounded to cents. Settling a debit does not change it.
    double saldo(const QString& cliente);

    // Marks a debit settled; false when the entry is gone.
    bool settle(qint64 sequencia);

    // The open debits due from `de` to `ate` (both included; a null date leaves that end
    // open), by due date and entry.
    QList<Entry> openDebitsDue(const QDate& de, const QDate& ate);
    // Every entry (of one customer when `cliente` is not empty), by customer and entry, each
    // with that customer's running balance.
    QList<Entry> byCustomer(const QString& cliente = {});

    // Posts a payment into the cash book: always register "001", an entry on account
    // "002" paid "CONFIA", on business date `data` (dd/mm/yyyy). Its `Sequencia` in `Caixa`.
    static qint64 lancaCaixa(CashBook& cash, const Entry& payment, const QString& data);

private:
    QList<Entry> read(const QString& where, const QVariantList& values);
    static void runningBalance(QList<Entry>& entries);

    store::Database& db_;
    Clock clock_;
};

} // namespace finance
