/*
 * Exercises CashBook directly on a fresh test database. LancaCaixa posts an entry whose code and
 * nature come from the Plano chart and whose system date and time come from an injected clock.
 * CaixaAberto and sinceOpening read a register's state and running balance. guard decides whether
 * an operation may proceed, given the company's FluxoCaixa flag. SetUp seeds four chart accounts.
 * post() is a shorthand that books on 15/03/2025 in DINHEIRO and uses the account as the
 * description unless one is given.
 */
#include "finance/CashBook.h"
#include "context/CompanyRecord.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using finance::CashBook;

namespace {

// A new database with the chart of cash accounts a first login gives it.
class CashBookTest : public ::testing::Test {
protected:
    // Natureza true marks an entry account, stored as Tipo "E", and false an exit account, stored
    // as "S".
    void SetUp() override {
        for (const auto& [codigo, descricao, entrada] :
             {std::tuple{"001", CashBook::abertura, true},
              std::tuple{"002", QStringLiteral("ENTRADA NO CAIXA"), true},
              std::tuple{"003", QStringLiteral("SAÍDA DE CAIXA"), false},
              std::tuple{"004", CashBook::fechamento, false}})
            db().exec(QStringLiteral("INSERT INTO Plano (Codigo, Descricao, Natureza) VALUES (?, ?, ?)"),
                      {QString::fromLatin1(codigo), descricao, entrada});
    }
    store::Database& db() { return database.db(); }
    // Returns the new entry's Sequencia and passes 0 as the movement id.
    qint64 post(const QString& numero, const QString& conta, double valor, const QString& descricao = {}) {
        return book.LancaCaixa(numero, 0, QStringLiteral("15/03/2025"),
                               descricao.isEmpty() ? conta : descricao, valor, conta,
                               QStringLiteral("DINHEIRO"));
    }

    testing_support::TestDatabase database{testing_support::TestDatabase::Start::CurrentLevel};
    // The clock is fixed one day after the posting date, so the stored DataSis and Hora can be
    // told apart from Data and checked exactly.
    CashBook book{db(), [] { return QDateTime(QDate(2025, 3, 16), QTime(9, 5, 7)); }};
};

} // namespace

TEST_F(CashBookTest, AnEntryTakesItsAccountsCodeAndNatureAndTheClock) {
    const qint64 seq =
        book.LancaCaixa(QStringLiteral("2"), 41, QStringLiteral("15/03/2025"), QStringLiteral("VENDA 41"),
                        12.5, QStringLiteral("ENTRADA NO CAIXA"), QStringLiteral("CHEQUE"));
    // Number "2" is stored as "002". Tipo and Conta come from the ENTRY account (E, 002). Both
    // dates are stored as yyyyMMdd, and 12.5 reads back as "12.5".
    const auto row =
        db().selectOne(QStringLiteral("SELECT Numero, Tipo, Conta, Descricao, TipoPgto, IdMov, Data, "
                                      "DataSis, Hora, Valor FROM Caixa WHERE Sequencia = ?"),
                       {seq});
    ASSERT_TRUE(row);
    const QStringList expected{"002", "E",        "002",      "VENDA 41", "CHEQUE",
                               "41",  "20250315", "20250316", "09:05:07", "12.5"};
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(row->value(i).toString(), expected[i]) << i;

    // An exit account, and the opening and closing accounts even without a chart.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Tipo FROM Caixa WHERE Sequencia = ?"),
                          {post(QStringLiteral("001"), QStringLiteral("SAÍDA DE CAIXA"), 3)})
                  .toString(),
              QStringLiteral("S"));
    // With the chart emptied, the opening and closing accounts still get codes 001 and 004 and
    // types E and S.
    db().exec(QStringLiteral("DELETE FROM Plano"));
    for (const auto& [conta, codigo, tipo] :
         {std::tuple{CashBook::abertura, "001", "E"}, std::tuple{CashBook::fechamento, "004", "S"}}) {
        const auto fallback =
            db().selectOne(QStringLiteral("SELECT Conta, Tipo FROM Caixa WHERE Sequencia = ?"),
                           {post(QStringLiteral("001"), conta, 0)});
        ASSERT_TRUE(fallback);
        EXPECT_EQ(fallback->value(0).toString(), QLatin1String(codigo));
        EXPECT_EQ(fallback->value(1).toString(), QLatin1String(tipo));
    }
}

TEST_F(CashBookTest, ARegisterIsOpenFromItsOpeningToItsClosingAndCountsFromItsLastOpening) {
    const QString caixa = QStringLiteral("001");
    EXPECT_FALSE(book.CaixaAberto(caixa)) << "a register without entries is closed";
    // This entry precedes any opening and must not count in the balance.
    post(caixa, QStringLiteral("ENTRADA NO CAIXA"), 99); // before any opening
    post(caixa, CashBook::abertura, 0);
    EXPECT_TRUE(book.CaixaAberto(caixa));
    post(caixa, QStringLiteral("ENTRADA NO CAIXA"), 10.10);
    // An entry in another register must not count either.
    post(QStringLiteral("002"), QStringLiteral("ENTRADA NO CAIXA"), 500); // another register
    post(caixa, QStringLiteral("SAÍDA DE CAIXA"), 0.05);
    post(caixa, QStringLiteral("ENTRADA NO CAIXA"), 0.2);

    // Balances from the last opening: 0, then +10.10 gives 10.1, -0.05 gives 10.05, and +0.2 gives
    // 10.25. The earlier 99 and register 002's 500 are left out.
    QList<double> saldos;
    for (const auto& e : book.sinceOpening(caixa))
        saldos << e.saldo;
    EXPECT_EQ(saldos, (QList<double>{0, 10.1, 10.05, 10.25}));

    // A withdrawal takes the balance and leaves the register open; a closing closes it.
    post(caixa, CashBook::fechamento, 10.25, QStringLiteral("SANGRIA DE CAIXA"));
    // A closing-account entry described as a withdrawal takes the 10.25 balance but leaves the
    // register open. One with the plain closing description closes it.
    EXPECT_TRUE(book.CaixaAberto(caixa));
    EXPECT_EQ(book.sinceOpening(caixa).last().saldo, 0);
    post(caixa, CashBook::fechamento, 0);
    EXPECT_FALSE(book.CaixaAberto(caixa));
}

TEST_F(CashBookTest, TheGuardStopsOnlyWhenTheCompanyKeepsACashFlow) {
    context::CompanyRecord company(db());
    company.load();
    // With FluxoCaixa at 0 the guard returns an empty string, even though register 001 was never
    // opened.
    company.update({{QStringLiteral("FluxoCaixa"), 0}});
    EXPECT_EQ(book.guard(&company, QStringLiteral("001"), CashBook::Operation::Sale), QString());
    company.update({{QStringLiteral("FluxoCaixa"), 1}});
    // With FluxoCaixa at 1 and no opening, each operation gets its own refusal message.
    const struct {
        CashBook::Operation operation;
        const char* says;
    } cases[] = {
        {CashBook::Operation::Sale, "O caixa está fechado, não pode efetuar venda!"},
        {CashBook::Operation::Exits, "Favor efetuar a abertura do caixa antes de efetuar vendas/saídas!"},
        {CashBook::Operation::Entries,
         "Favor efetuar a abertura do caixa antes de efetuar compras/entradas!"},
        {CashBook::Operation::PurchaseOrders,
         "Favor efetuar a abertura do caixa antes de efetuar pedidos de compras!"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(book.guard(&company, QStringLiteral("001"), c.operation), QString::fromUtf8(c.says));
    // After an opening the guard passes again.
    post(QStringLiteral("001"), CashBook::abertura, 0);
    EXPECT_EQ(book.guard(&company, QStringLiteral("001"), CashBook::Operation::Entries), QString());
}
