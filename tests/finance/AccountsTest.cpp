/*
 * Exercises Accounts directly against a test database, with a CashBook whose clock is fixed at
 * 20/03/2025 10:00. Helpers build a new receivable or payable with fixed document texts, and a
 * settlement whose total comes from Accounts::totalPaid. Other helpers read back one ContasPagRec
 * row, or the cash book rows in posting order. The tests cover how IncluiConta stores an account,
 * how settle chooses between a full and a partial settlement and when it refuses, which cash rows
 * a paid settlement writes, and the overdue total and the two kinds of deletion.
 */
#include "finance/Accounts.h"
#include "support/TestDatabase.h"

#include <QSqlRecord>
#include <gtest/gtest.h>

using finance::Accounts;
using finance::CashBook;

namespace {

class AccountsTest : public ::testing::Test {
protected:
    store::Database& db() { return database.db(); }

    // The net value is valor less tax; the due date 10/03/2025 is ten days before the fixed clock
    // date.
    Accounts::NewAccount account(const QString& tipo, double valor, double imposto = 0) {
        Accounts::NewAccount a;
        a.tipo = tipo;
        a.tipoDoc = QStringLiteral("01 - NOTA FISCAL");
        a.numeroDoc = QStringLiteral("NF 77");
        a.centroCustos = QStringLiteral("002 - VENDAS");
        a.razaoSocial = QStringLiteral("001");
        a.emissor = QStringLiteral("000042");
        a.descricao = QStringLiteral("VENDA A PRAZO");
        a.valor = valor;
        a.imposto = imposto;
        a.valorLiquido = valor - imposto;
        a.emissao = QStringLiteral("01/03/2025");
        a.vencimento = QStringLiteral("10/03/2025");
        return a;
    }
    // Fields follow the order of Accounts::Settlement: description, settlement date 19/03/2025,
    // paid answer, cash description, payment type, amount, interest, discount and total. The total
    // is computed at two places, the same count the tests pass to settle.
    Accounts::Settlement paid(double valor, double juros = 0, double desconto = 0) {
        return {QStringLiteral("CONTA RECEBIDA EM 20/03/2025"),
                QStringLiteral("19/03/2025"),
                QStringLiteral("SIM"),
                QStringLiteral("NF 77 (DINHEIRO) CLIENTE"),
                QStringLiteral("DINHEIRO"),
                valor,
                juros,
                desconto,
                Accounts::totalPaid(valor, juros, desconto, 2)};
    }
    QSqlRecord row(qint64 sequencia) {
        // The sequence must exist, as the result is dereferenced directly.
        return *db().selectOne(QStringLiteral("SELECT * FROM ContasPagRec WHERE Sequencia = ?"), {sequencia});
    }
    QStringList cashRows() {
        // Cells are not trimmed, and rows come in posting order.
        QStringList rows;
        for (const auto& r :
             db().select(QStringLiteral("SELECT Tipo, Conta, Descricao, TipoPgto, Valor, Data, IdMov "
                                        "FROM Caixa ORDER BY Sequencia"))) {
            QStringList cells;
            for (int i = 0; i < r.count(); ++i)
                cells << r.value(i).toString();
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
    // This posts to cash account 001 on 20/03/2025; tests that pass std::nullopt instead settle
    // without this posting.
    const std::optional<Accounts::CashPosting> posting{
        Accounts::CashPosting{QStringLiteral("001"), QStringLiteral("20/03/2025"), {}}};

    // Declared before cash and accounts, which take db() in their initializers, so member order
    // starts the database first.
    testing_support::TestDatabase database{testing_support::TestDatabase::Start::CurrentLevel};
    CashBook cash{db(), [] { return QDateTime(QDate(2025, 3, 20), QTime(10, 0)); }};
    Accounts accounts{db(), cash};
};

} // namespace

TEST_F(AccountsTest, IncluiContaSplitsTheCombinedTextsAndTakesTheDocumentsOrder) {
    // The document's row carries the order 314, which IncluiConta copies into Ordem through idMov.
    db().exec(QStringLiteral("INSERT INTO IdMovimento (TipoMov, Ordem) VALUES ('20', 314)"));
    auto a = account(QStringLiteral("R"), 150, 15);
    a.idMov = db().lastInsertId();
    a.centroCustos = QStringLiteral("SEM CÓDIGO");
    const auto r = row(accounts.IncluiConta(a));
    // The combined "01 - NOTA FISCAL" splits into code 1 and name. "SEM CÓDIGO" has no code, so
    // CodCenCus is 0 and the whole text is kept. Dates are stored as yyyyMMdd, and the net value
    // is 150 - 15 = 135.
    const std::pair<const char*, QString> expected[] = {
        {"CodTipoDoc", "1"},
        {"TipoDoc", "NOTA FISCAL"},
        {"CodCenCus", "0"},
        {"CentroCustos", "SEM CÓDIGO"},
        {"DataEmissao", "20250301"},
        {"DataVencimento", "20250310"},
        {"Situacao", "A"},
        {"Pago", "N"},
        {"Ordem", "314"},
        {"ValorLiquido", "135"},
        {"Banco", ""},
        {"ValorPago", "0"},
    };
    for (const auto& [column, value] : expected)
        EXPECT_EQ(r.value(QLatin1String(column)).toString(), value) << column;
}

TEST_F(AccountsTest, TheAmountAtTheCompanysPlacesDecidesBetweenFullAndPartial) {
    const qint64 full = accounts.IncluiConta(account(QStringLiteral("R"), 100));
    // 100.004 rounds to 100.00 at two places, equal to the account, so the settlement is full.
    auto done = accounts.settle(full, paid(100.004), QStringLiteral("20/03/2025"), 2, std::nullopt);
    ASSERT_TRUE(done) << done.message.toStdString();
    EXPECT_EQ(*done, Accounts::Settled::Full);
    EXPECT_EQ(row(full).value(QStringLiteral("Situacao")).toString(), QStringLiteral("B"));
    // DataBaixa comes from the settlement's own date, 19/03, not from the working date argument.
    EXPECT_EQ(row(full).value(QStringLiteral("DataBaixa")).toString(), QStringLiteral("20250319"));
    EXPECT_EQ(row(full).value(QStringLiteral("Pago")).toString(), QStringLiteral("S"));

    // A taxed account settled in part: the open row keeps the rest, net of the same tax.
    const qint64 taxed = accounts.IncluiConta(account(QStringLiteral("R"), 100, 10));
    done = accounts.settle(taxed, paid(40), QStringLiteral("20/03/2025"), 2, std::nullopt);
    ASSERT_TRUE(done);
    EXPECT_EQ(*done, Accounts::Settled::Partial);
    const auto open = row(taxed);
    EXPECT_EQ(open.value(QStringLiteral("Situacao")).toString(), QStringLiteral("A"));
    // Paying 40 of 100 leaves 60 open; its net keeps the same tax of 10, so 60 - 10 = 50.
    EXPECT_DOUBLE_EQ(open.value(QStringLiteral("Valor")).toDouble(), 60);
    EXPECT_DOUBLE_EQ(open.value(QStringLiteral("ValorLiquido")).toDouble(), 50);
    // The paid part is a new row, found by its description with (PARCIAL) added; it is settled on
    // the working date and carries no tax.
    const auto part = db().selectOne(QStringLiteral("SELECT * FROM ContasPagRec WHERE Descricao = ?"),
                                     {QStringLiteral("VENDA A PRAZO (PARCIAL)")});
    ASSERT_TRUE(part);
    EXPECT_EQ(part->value(QStringLiteral("Situacao")).toString(), QStringLiteral("B"));
    EXPECT_EQ(part->value(QStringLiteral("DataBaixa")).toString(), QStringLiteral("20250320"))
        << "the working date";
    EXPECT_DOUBLE_EQ(part->value(QStringLiteral("Valor")).toDouble(), 40);
    EXPECT_DOUBLE_EQ(part->value(QStringLiteral("Imposto")).toDouble(), 0);
    EXPECT_EQ(part->value(QStringLiteral("TipoDoc")).toString(), QStringLiteral("NOTA FISCAL"));

    // Refusals write nothing.
    const struct {
        qint64 sequencia;
        double valor;
        const char* says;
    } refused[] = {
        {taxed, 60.01, "O valor a baixar não pode ser maior do que o valor da conta!"},
        {full, 1, "Esta conta já foi baixada!"},
        {9999, 1, "Erro: Sequência não encontrada: 9999"},
    };
    for (const auto& c : refused) {
        const auto no = accounts.settle(c.sequencia, paid(c.valor), QStringLiteral("20/03/2025"), 2, posting);
        EXPECT_FALSE(no);
        EXPECT_EQ(no.message, QString::fromUtf8(c.says));
    }
    // The refusals wrote no cash row, though each was given a posting, and neither did the earlier
    // settlements made without one.
    EXPECT_TRUE(cashRows().isEmpty());
}

TEST_F(AccountsTest, APaidSettlementPostsItsAmountInterestAndDiscount) {
    // 200 × 0.5 / 100 × 10 days = 10 of interest, and 200 + 10 - 0 = 210 paid.
    EXPECT_DOUBLE_EQ(Accounts::interest(200, 0.5, 10, 2), 10);
    EXPECT_DOUBLE_EQ(Accounts::totalPaid(200, 10, 0, 2), 210);

    const qint64 receivable = accounts.IncluiConta(account(QStringLiteral("R"), 200));
    ASSERT_TRUE(accounts.settle(receivable, paid(200, 10, 5), QStringLiteral("20/03/2025"), 2, posting));
    const qint64 payable = accounts.IncluiConta(account(QStringLiteral("P"), 50));
    ASSERT_TRUE(accounts.settle(payable, paid(50, 0, 2), QStringLiteral("20/03/2025"), 2, posting));
    // A receivable posts its amount and interest as entries on 002 and its discount out of 003 as
    // DESCONTO CONCEDIDO. A payable reverses each: the amount goes out of 003, and the discount
    // comes in on 002 as DESCONTO RECEBIDO. IdMov is 0 because no document was set.
    EXPECT_EQ(cashRows(), (QStringList{
                              "E|002|NF 77 (DINHEIRO) CLIENTE|DINHEIRO|200|20250320|0",
                              "E|002|JUROS - NF 77 (DINHEIRO) CLIENTE|DINHEIRO|10|20250320|0",
                              "S|003|DESCONTO - NF 77 (DINHEIRO) CLIENTE|DESCONTO CONCEDIDO|5|20250320|0",
                              "S|003|NF 77 (DINHEIRO) CLIENTE|DINHEIRO|50|20250320|0",
                              "E|002|DESCONTO - NF 77 (DINHEIRO) CLIENTE|DESCONTO RECEBIDO|2|20250320|0",
                          }));

    // Not paid: settled, nothing in the cash book.
    const qint64 unpaid = accounts.IncluiConta(account(QStringLiteral("R"), 30));
    auto answer = paid(30);
    answer.pago = QStringLiteral("NÃO");
    ASSERT_TRUE(accounts.settle(unpaid, answer, QStringLiteral("20/03/2025"), 2, posting));
    EXPECT_EQ(row(unpaid).value(QStringLiteral("Pago")).toString(), QStringLiteral("N"));
    // Still the five rows from before.
    EXPECT_EQ(cashRows().size(), 5);
}

TEST_F(AccountsTest, OverdueTotalsAndCleanUps) {
    auto a = account(QStringLiteral("R"), 100, 10); // due 10/03/2025
    accounts.IncluiConta(a);
    a.vencimento = QStringLiteral("25/03/2025");
    accounts.IncluiConta(a);
    a.emissor = QStringLiteral("000007");
    a.vencimento = QStringLiteral("01/03/2025");
    accounts.IncluiConta(a);
    // Only the 000042 account due 10/03 is late on 20/03, counted at its net 100 - 10 = 90. The
    // other 000042 account is due 25/03, and the one due 01/03 belongs to 000007.
    EXPECT_DOUBLE_EQ(accounts.overdueTotal(QStringLiteral("000042"), QDate(2025, 3, 20)), 90);
    EXPECT_DOUBLE_EQ(accounts.overdueTotal(QStringLiteral("000042"), QDate(2025, 3, 10)), 0)
        << "due today is not late";

    a.situacao = QStringLiteral("B");
    accounts.IncluiConta(a); // settled, due 01/03
    a.vencimento = QStringLiteral("30/03/2025");
    accounts.IncluiConta(a); // settled, due later
    // Of the two settled receivables, only the one due 01/03 falls due by 20/03. No payable
    // exists, so the second call deletes none.
    EXPECT_EQ(accounts.deleteSettled(QStringLiteral("R"), QDate(2025, 3, 20)), 1);
    EXPECT_EQ(accounts.deleteSettled(QStringLiteral("P"), QDate(2025, 12, 31)), 0);

    db().exec(QStringLiteral("UPDATE ContasPagRec SET IdMov = 5 WHERE Emissor = '000007'"));
    // The 000007 rows left are the open one and the settled one due 30/03, so two go, leaving the
    // two accounts of 000042.
    EXPECT_EQ(accounts.deleteByDocument(5), 2);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT count(*) FROM ContasPagRec")).toInt(), 2);
}
