/*
 * Keeps the customer credit ledger in the Confia table. add, rewrite, remove and settle each run a
 * single statement, and every query goes through read, which builds one SELECT from a WHERE
 * fragment and its bound values. statement and statementUpTo then add a running balance through
 * runningBalance, adding debits and subtracting payments in Sequencia order. byCustomer does the
 * same but restarts at zero whenever the customer changes. The clock only dates the DataVenda of
 * new rows, and lancaCaixa writes no ledger row, only a cash book entry.
 */
#include "finance/CreditLedger.h"

#include "finance/CashBook.h"
#include "store/Database.h"
#include "store/Dates.h"
#include "store/Rounding.h"

#include <QSqlRecord>

namespace finance {

CreditLedger::CreditLedger(store::Database& db, Clock now)
    : db_(db), clock_(now ? std::move(now) : Clock([] { return QDateTime::currentDateTime(); })) {}

qint64 CreditLedger::add(const NewEntry& e) {
    // New rows are always open ('N'), and DataVenda comes from the clock rather than from the
    // entry; rewrite never sets either column.
    db_.exec(QStringLiteral("INSERT INTO Confia (Natureza, DataVenda, DataRef, Cliente, Descricao, Valor, "
                            "NomeCliente, Controle) VALUES (?, ?, ?, ?, ?, ?, ?, 'N')"),
             {e.natureza, store::DateToDb(clock_().date()), store::DateToDb(e.dataRef), e.cliente,
              e.descricao, e.valor, e.nomeCliente});
    return db_.lastInsertId();
}

void CreditLedger::rewrite(qint64 sequencia, const NewEntry& e) {
    // Neither DataVenda nor Controle is in the SET list, so a settled debit stays settled and
    // keeps its written date after being rewritten.
    db_.exec(
        QStringLiteral("UPDATE Confia SET Natureza = ?, DataRef = ?, Cliente = ?, Descricao = ?, "
                       "Valor = ?, NomeCliente = ? WHERE Sequencia = ?"),
        {e.natureza, store::DateToDb(e.dataRef), e.cliente, e.descricao, e.valor, e.nomeCliente, sequencia});
}

void CreditLedger::remove(qint64 sequencia) {
    db_.exec(QStringLiteral("DELETE FROM Confia WHERE Sequencia = ?"), {sequencia});
}

// Returns the first row read for that Sequencia, or nullopt when none is found.
std::optional<CreditLedger::Entry> CreditLedger::find(qint64 sequencia) {
    const QList<Entry> found = read(QStringLiteral("Sequencia = ?"), {sequencia});
    if (found.isEmpty()) return std::nullopt;
    return found.front();
}

QList<CreditLedger::Entry> CreditLedger::ofKind(const QString& natureza) {
    return read(QStringLiteral("Natureza = ? ORDER BY Sequencia"), {natureza});
}

QList<CreditLedger::Entry> CreditLedger::debitsOf(const QString& cliente) {
    // Controle is not filtered, so settled and open debits both come back.
    return read(QStringLiteral("Cliente = ? AND Natureza = ? ORDER BY Sequencia"), {cliente, debito});
}

// The balance starts at zero for each call. For example, debits of 100.00 and 50.00 followed by a
// payment of 30.00 give balances of 100.00, 150.00 and 120.00.
QList<CreditLedger::Entry> CreditLedger::statement(const QString& cliente) {
    QList<Entry> entries = read(QStringLiteral("Cliente = ? ORDER BY Sequencia"), {cliente});
    runningBalance(entries);
    return entries;
}

// The cut-off compares DataRef in its stored form, but the balance still runs in Sequencia order,
// not in date order.
QList<CreditLedger::Entry> CreditLedger::statementUpTo(const QString& cliente, const QDate& ate) {
    QList<Entry> entries = read(QStringLiteral("Cliente = ? AND DataRef <= ? ORDER BY Sequencia"),
                                {cliente, store::DateToDb(ate)});
    runningBalance(entries);
    return entries;
}

// This is the last running balance of the full statement, or 0 for a customer with no entries.
// Controle is never read, so settled debits still count.
double CreditLedger::saldo(const QString& cliente) {
    const QList<Entry> entries = statement(cliente);
    return entries.isEmpty() ? 0.0 : entries.back().saldo;
}

bool CreditLedger::settle(qint64 sequencia) {
    // Counted rather than trusted to the update's row count: MariaDB counts only rows it
    // changed, and settling a settled debit changes nothing.
    if (!find(sequencia)) return false;
    db_.exec(QStringLiteral("UPDATE Confia SET Controle = 'S' WHERE Sequencia = ?"), {sequencia});
    return true;
}

// Each '?' is appended together with its value, so the placeholders and values stay in step, and
// an invalid QDate leaves that bound off. For example, a valid de and a null ate give two values:
// debito and de.
QList<CreditLedger::Entry> CreditLedger::openDebitsDue(const QDate& de, const QDate& ate) {
    QString where = QStringLiteral("Natureza = ? AND Controle = 'N'");
    QVariantList values{debito};
    if (de.isValid()) {
        where += QStringLiteral(" AND DataRef >= ?");
        values << store::DateToDb(de);
    }
    if (ate.isValid()) {
        where += QStringLiteral(" AND DataRef <= ?");
        values << store::DateToDb(ate);
    }
    // Open debits are ordered by due date, and by Sequencia among debits due on the same day.
    return read(where + QStringLiteral(" ORDER BY DataRef, Sequencia"), values);
}

QList<CreditLedger::Entry> CreditLedger::byCustomer(const QString& cliente) {
    // An empty cliente reads the whole table; '1 = 1' keeps the WHERE that read always prepends
    // valid.
    QList<Entry> entries = cliente.isEmpty()
                               ? read(QStringLiteral("1 = 1 ORDER BY Cliente, Sequencia"), {})
                               : read(QStringLiteral("Cliente = ? ORDER BY Sequencia"), {cliente});
    double saldo = 0;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        Entry& e = entries[i];
        // Rows come grouped by Cliente, so a change from the previous row's code starts the next
        // customer's balance at zero. For example, A debit 10, A payment 4 and B debit 7 give 10,
        // 6 and 7.
        if (i > 0 && entries[i - 1].cliente != e.cliente) saldo = 0;
        // The balance is rounded to cents at every step, so drift from double addition never
        // accumulates along the list.
        saldo = store::Round(e.debit() ? saldo + e.valor : saldo - e.valor, 2);
        e.saldo = saldo;
    }
    return entries;
}

qint64 CreditLedger::lancaCaixa(CashBook& cash, const Entry& payment, const QString& data) {
    // This reads only the nomeCliente and valor of payment, so a hand-built Entry with just those
    // two fields is enough.
    return cash.post(QStringLiteral("001"), QStringLiteral("E"), QStringLiteral("002"), 0, data,
                     QStringLiteral("PAGAMENTO DE ") + payment.nomeCliente, payment.valor,
                     QStringLiteral("CONFIA"));
}

void CreditLedger::runningBalance(QList<Entry>& entries) {
    double saldo = 0;
    for (Entry& e : entries) {
        // Debits raise the balance and every other kind lowers it, each step rounded to two
        // decimals.
        saldo = store::Round(e.debit() ? saldo + e.valor : saldo - e.valor, 2);
        e.saldo = saldo;
    }
}

QList<CreditLedger::Entry> CreditLedger::read(const QString& where, const QVariantList& values) {
    QList<Entry> entries;
    // The where fragment is appended after 'WHERE ' as it stands, so it also carries any ORDER BY.
    // Columns are read back by position, so this SELECT list and the indexes below must change
    // together.
    for (const QSqlRecord& row :
         db_.select(QStringLiteral("SELECT Sequencia, Natureza, Cliente, NomeCliente, DataVenda, DataRef, "
                                   "Descricao, Valor, Controle FROM Confia WHERE ") +
                        where,
                    values)) {
        Entry e;
        e.sequencia = row.value(0).toLongLong();
        // Text columns are trimmed, so surrounding spaces in stored values never reach comparisons
        // such as Entry::debit or settled.
        e.natureza = row.value(1).toString().trimmed();
        e.cliente = row.value(2).toString().trimmed();
        e.nomeCliente = row.value(3).toString().trimmed();
        e.dataVenda = store::DateToDb(row.value(4).toString().trimmed());
        e.dataRef = store::DateToDb(row.value(5).toString().trimmed());
        e.descricao = row.value(6).toString().trimmed();
        e.valor = row.value(7).toDouble();
        e.controle = row.value(8).toString().trimmed();
        entries << e;
    }
    return entries;
}

} // namespace finance
