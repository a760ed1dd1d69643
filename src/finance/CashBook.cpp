/*
 * Reads and writes table Caixa through store::Database, each method issuing one or two statements.
 * Posting goes through LancaCaixa, which resolves an account description to a code and a
 * direction, and then post, which normalises the register number and stamps the clock's date and
 * time. The open state is read from the last entry alone, and the two listings take their rows
 * from read and recompute running balances in memory, rounding to cents at each step.
 */
#include "finance/CashBook.h"

#include "context/CompanyRecord.h"
#include "store/Database.h"
#include "store/Dates.h"
#include "store/Numbers.h"
#include "store/Rounding.h"

#include <QSqlRecord>

namespace finance {

// A null clock is replaced by the system's current date and time; a given clock supplies DataSis
// and Hora in post.
CashBook::CashBook(store::Database& db, Clock now)
    : db_(db), clock_(now ? std::move(now) : Clock([] { return QDateTime::currentDateTime(); })) {}

// Blank or spaces give "001"; anything else passes through FormatCode to three places.
QString CashBook::registerNumber(const QString& typed) {
    const QString number = typed.trimmed();
    return number.isEmpty() ? QStringLiteral("001") : store::FormatCode(number, 3);
}

qint64 CashBook::LancaCaixa(const QString& numero, qint64 idMov, const QString& data,
                            const QString& descricao, double valor, const QString& conta,
                            const QString& tipoPgto) {
    QString codigo;
    bool entrada = false;
    // A Plano row wins even for the opening and closing descriptions; their fixed codes apply only
    // when the chart lacks them.
    if (const auto account = db_.selectOne(
            QStringLiteral("SELECT Codigo, Natureza FROM Plano WHERE Descricao = ?"), {conta})) {
        codigo = account->value(0).toString().trimmed();
        const QString natureza = account->value(1).toString().trimmed();
        // Natureza is read as a truth value: empty, "0" or "False" in any case give an exit "S";
        // for example "1" or "True" give "E".
        entrada = !natureza.isEmpty() && natureza != QLatin1String("0") &&
                  natureza.compare(QLatin1String("False"), Qt::CaseInsensitive) != 0;
    } else if (conta == abertura) {
        codigo = QStringLiteral("001");
        entrada = true;
    } else if (conta == fechamento) {
        // A description found nowhere else posts as an exit with an empty account code.
        codigo = QStringLiteral("004");
    }
    return post(numero, entrada ? QStringLiteral("E") : QStringLiteral("S"), codigo, idMov, data, descricao,
                valor, tipoPgto);
}

qint64 CashBook::post(const QString& numero, const QString& tipo, const QString& conta, qint64 idMov,
                      const QString& data, const QString& descricao, double valor, const QString& tipoPgto) {
    // The clock is read once, so the stored date and time belong to the same instant.
    const QDateTime now = clock_();
    db_.exec(
        QStringLiteral("INSERT INTO Caixa (Numero, Tipo, Conta, Descricao, TipoPgto, IdMov, Data, DataSis, "
                       "Hora, Valor) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {registerNumber(numero), tipo, conta, descricao, tipoPgto, idMov, store::DateToDb(data),
         store::DateToDb(now.date()), now.time().toString(QStringLiteral("hh:mm:ss")), valor});
    return db_.lastInsertId();
}

void CashBook::remove(qint64 sequencia) {
    db_.exec(QStringLiteral("DELETE FROM Caixa WHERE Sequencia = ?"), {sequencia});
}

bool CashBook::CaixaAberto(const QString& numero) {
    const QVariant last = db_.scalar(
        QStringLiteral("SELECT Descricao FROM Caixa WHERE Numero = ? ORDER BY Sequencia DESC LIMIT 1"),
        {registerNumber(numero)});
    // Compares the trimmed description exactly: any other last description, such as "SANGRIA DE
    // CAIXA", leaves the register open; no rows give an invalid value and so a closed register.
    return last.isValid() && last.toString().trimmed() != fechamento;
}

QString CashBook::guardMessage(Operation operation) {
    switch (operation) {
    case Operation::Sale:
        return QStringLiteral("O caixa está fechado, não pode efetuar venda!");
    case Operation::Exits:
        return QStringLiteral("Favor efetuar a abertura do caixa antes de efetuar vendas/saídas!");
    case Operation::Entries:
        return QStringLiteral("Favor efetuar a abertura do caixa antes de efetuar compras/entradas!");
    case Operation::PurchaseOrders:
        // Breaks out to the final return, which also serves any value outside the four
        // enumerators.
        break;
    }
    return QStringLiteral("Favor efetuar a abertura do caixa antes de efetuar pedidos de compras!");
}

QString CashBook::guard(const context::CompanyRecord* company, const QString& numero, Operation operation) {
    // Without a company record, or with its FluxoCaixa flag off, every operation passes.
    if (!company || !company->flag(QStringLiteral("FluxoCaixa"))) return {};
    return CaixaAberto(numero) ? QString() : guardMessage(operation);
}

QStringList CashBook::paymentForms() {
    QStringList forms;
    for (const QSqlRecord& row : db_.select(QStringLiteral("SELECT Descricao FROM FormaPgto ORDER BY ") +
                                            db_.dialect().ordered(QStringLiteral("Descricao"))))
        forms << row.value(0).toString().trimmed();
    return forms;
}

QList<CashBook::Entry> CashBook::sinceOpening(const QString& numero) {
    const QString number = registerNumber(numero);
    // The last opening is where the balance starts; every entry of a register that was
    // never opened counts.
    const QVariant opening =
        db_.scalar(QStringLiteral("SELECT MAX(Sequencia) FROM Caixa WHERE Numero = ? AND Descricao = ?"),
                   {number, abertura});
    // The condition ">=" keeps the opening row itself, so its value starts the balance: opening
    // 100 (E), sale 50 (E), expense 30 (S) give 100, 150, 120.
    const qint64 from = opening.isNull() ? 0 : opening.toLongLong();
    QList<Entry> entries =
        read(QStringLiteral("Numero = ? AND Sequencia >= ? ORDER BY Sequencia"), {number, from});
    double saldo = 0;
    for (Entry& e : entries) {
        // Rounding at each step keeps cent fractions from piling up over long lists.
        saldo = store::Round(e.adds() ? saldo + e.valor : saldo - e.valor, 2);
        e.saldo = saldo;
    }
    return entries;
}

QList<CashBook::Entry> CashBook::inPeriod(const QString& numero, const QDate& de, const QDate& ate) {
    QList<Entry> entries =
        read(QStringLiteral("Numero = ? AND Data >= ? AND Data <= ? ORDER BY Data, Sequencia"),
             {registerNumber(numero), store::DateToDb(de), store::DateToDb(ate)});
    double saldo = 0;
    for (Entry& e : entries) {
        // An opening replaces the balance with its own value whatever its kind: a day ending at
        // 120 followed by an opening of 200 shows 200, then continues from there.
        if (e.descricao == abertura)
            saldo = store::Round(e.valor, 2);
        else
            saldo = store::Round(e.adds() ? saldo + e.valor : saldo - e.valor, 2);
        e.saldo = saldo;
    }
    return entries;
}

// `where` follows "WHERE " and `values` bind its placeholders in order; columns are read by
// position, matching the SELECT list, and `data` stays as stored.
QList<CashBook::Entry> CashBook::read(const QString& where, const QVariantList& values) {
    QList<Entry> entries;
    for (const QSqlRecord& row : db_.select(
             QStringLiteral("SELECT Sequencia, Numero, Tipo, Conta, Descricao, TipoPgto, Data, IdMov, Valor "
                            "FROM Caixa WHERE ") +
                 where,
             values)) {
        Entry e;
        e.sequencia = row.value(0).toLongLong();
        e.numero = row.value(1).toString().trimmed();
        e.tipo = row.value(2).toString().trimmed();
        e.conta = row.value(3).toString().trimmed();
        e.descricao = row.value(4).toString().trimmed();
        e.tipoPgto = row.value(5).toString().trimmed();
        e.data = row.value(6).toString().trimmed();
        e.idMov = row.value(7).toLongLong();
        e.valor = row.value(8).toDouble();
        entries << e;
    }
    return entries;
}

} // namespace finance
