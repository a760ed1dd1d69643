/*
 * Writes the sample shop's cheques through finance::ChequeBook in one transaction. Each of the
 * first six customers by code hands over a run of one to three monthly cheques. Each of the first
 * three suppliers receives a run of one or two. Cheques due more than three days before the
 * hand-over are settled as they are written. The parties come trimmed from the Clientes and
 * Fornecedores tables, and nothing is written when either table has none.
 */
#include "maintenance/DemoCheques.h"

#include "finance/ChequeBook.h"
#include "maintenance/DemoCatalogue.h"
#include "store/Database.h"
#include "store/Dates.h"
#include "store/Rounding.h"
#include "store/Transaction.h"

#include <QSqlRecord>

namespace maintenance {

namespace {

struct Party {
    QString codigo, nome;
};

// Reads every row in Codigo order but keeps only the first `count`. The table name goes through
// db.quote.
QList<Party> firstOf(store::Database& db, const QString& table, int count) {
    QList<Party> parties;
    for (const QSqlRecord& r : db.select(QStringLiteral("SELECT Codigo, Nome FROM ") + db.quote(table) +
                                         QStringLiteral(" ORDER BY Codigo")))
        if (parties.size() < count)
            parties.append({r.value(0).toString().trimmed(), r.value(1).toString().trimmed()});
    return parties;
}

} // namespace

int writeDemoCheques(store::Database& db, DemoRandom& random, const QDate& handOver) {
    const QList<Party> customers = firstOf(db, QStringLiteral("Clientes"), 6);
    const QList<Party> suppliers = firstOf(db, QStringLiteral("Fornecedores"), 3);
    // No transaction is opened then, and 0 comes back. Suppliers are needed in any case, to name
    // where a received cheque was passed on.
    if (customers.isEmpty() || suppliers.isEmpty()) return 0;
    const char* const banks[] = {"001", "104", "237", "341", "033"};
    const char* const deposits[] = {"BANCO DO BRASIL", "CAIXA ECONÔMICA", "BRADESCO"};

    finance::ChequeBook book(db);
    store::Transaction transaction(db);
    int written = 0;
    // Bank, branch, account, value and entry day are drawn once per run. The same Cheque is reused
    // for each cheque of the run, so only the number and the dates change between them.
    const auto write = [&](const QString& tipo, const Party& party, const QString& nome, int chequesInBook,
                           double valor) {
        // A run of cheques of one book, one a month, as a customer pays a purchase on terms.
        finance::ChequeBook::Cheque c;
        c.tipo = tipo;
        c.banco = QLatin1String(random.pick(banks));
        c.agencia = random.digits(4);
        c.conta = random.digits(5) + QLatin1Char('-') + random.digits(1);
        c.numero = random.digits(6);
        c.cliente = party.codigo;
        c.nomeCliFor = party.nome;
        c.nome = nome.left(40);
        c.valor = store::Round(valor, 2);
        // The run starts 20 to 75 days before the hand-over, and cheque i falls due 30*(i+1) days
        // later. Entered 60 days before, three cheques fall due 30 and 0 days before the hand-over
        // and 30 after.
        const QDate entered = handOver.addDays(-random.between(20, 75));
        for (int i = 0; i < chequesInBook; ++i) {
            const QDate due = entered.addDays(30 * (i + 1));
            c.dataVenc = store::FormatDate(due);
            c.bomPara = c.dataVenc;
            const qint64 sequencia = book.add(c, store::FormatDate(entered));
            ++written;
            // Settled one to three days past due. An issued cheque (P) always goes to a bank, with
            // no chance() drawn. A received one goes to a bank when chance(0.7) holds, and
            // otherwise to a supplier's name cut to 30 characters. Since the number of draws
            // varies, changing any draw moves every later cheque for the same seed.
            if (due < handOver.addDays(-3)) {
                const QString destino = tipo == QLatin1String("P") || random.chance(0.7)
                                            ? QString::fromUtf8(random.pick(deposits))
                                            : suppliers[random.below(int(suppliers.size()))].nome.left(30);
                book.settle(sequencia, store::FormatDate(due.addDays(random.between(0, 2))), destino,
                            store::FormatDate(due));
            }
            c.numero = finance::ChequeBook::nextNumber(c.numero);
        }
    };
    for (const Party& customer : customers)
        write(QStringLiteral("R"), customer, customer.nome, random.between(1, 3),
              random.between(80.0, 900.0));
    for (const Party& supplier : suppliers)
        write(QStringLiteral("P"), supplier, supplier.nome, random.between(1, 2),
              random.between(400.0, 3000.0));
    // Nothing is committed until every run of both loops has been written.
    transaction.commit();
    return written;
}

} // namespace maintenance
