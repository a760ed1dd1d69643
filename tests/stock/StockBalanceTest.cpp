/*
 * Checks a product's stock balance on a date, worked out from its opening quantity plus its entry
 * lines minus its exit lines, and the average purchase and sale prices over a period. The fixture
 * inserts products directly and writes movement lines through MovementWriter, so the queries read
 * the same rows an entry or a sale leaves.
 */
#include "stock/StockBalance.h"
#include "stock/MovementWriter.h"

#include "StockFixture.h"
#include "store/Transaction.h"

using context::Prompter;
using stock::MovementLine;
using stock::StockBalance;
using testing_support::ScriptedPrompter;

namespace {

const QDate march1(2024, 3, 1), march31(2024, 3, 31);

class StockBalanceTest : public testing_support::StockFixture {
protected:
    void SetUp() override {
        StockFixture::SetUp();
        writer.emplace(ctx.db());
    }

    // Inserts a product with Quant 0 and the given opening quantity; estoque is 1 for a product
    // under stock control.
    void add(const QString& code, int estoque, double quantInicial) {
        ctx.db().exec(
            QStringLiteral("INSERT INTO Produtos (Codigo, Descricao, Imagem, Estoque, Quant, QuantInicial) "
                           "VALUES (?, 'PRODUTO', '', ?, 0, ?)"),
            {code, estoque, quantInicial});
    }

    struct Line {
        const char* natMov;
        QDate date;
        double quant;
        double price = 0;
    };

    void write(const QString& code, const Line& line) {
        MovementLine l;
        l.natMov = QString::fromLatin1(line.natMov);
        // Entries take type 01, and any other nature takes type 20.
        l.tipoMov = l.isEntry() ? QStringLiteral("01") : QStringLiteral("20");
        l.dataMov = line.date;
        l.codProd = code;
        l.quant = line.quant;
        l.preUnit = line.price;
        writer->addLine(l);
    }

    std::optional<stock::MovementWriter> writer;
};

// An opening stock of 10, 5 received on 01/03 and 3 sold on 05/03, whether the product
// controls its stock or not.
TEST_F(StockBalanceTest, BalanceCountsLinesUpToTheDate) {
    // Both products get the same lines, and the expected balance is 10 + 5 − 3 = 12 for each, so
    // the balance ignores stock control even though only 000001's Quant moved (to 2).
    for (const auto& [code, estoque] : {std::pair{"000001", 1}, std::pair{"000002", 0}}) {
        add(QString::fromLatin1(code), estoque, 10);
        write(QString::fromLatin1(code), {"E", march1, 5});
        write(QString::fromLatin1(code), {"S", QDate(2024, 3, 5), 3});
    }
    add(QStringLiteral("000003"), 1, 4);
    EXPECT_EQ(
        ctx.db().scalar(QStringLiteral("SELECT Quant FROM Produtos WHERE Codigo = '000001'")).toDouble(), 2);
    EXPECT_EQ(
        ctx.db().scalar(QStringLiteral("SELECT Quant FROM Produtos WHERE Codigo = '000002'")).toDouble(), 0);

    // On 01/03 the day's entry counts only when inclusive (10 against 15), and the same holds for
    // the sale on 05/03 (12 against 15); before any line the result is the opening 10, and long
    // afterwards it is 12 either way.
    const struct {
        QDate date;
        bool inclusive;
        double balance;
    } cases[] = {
        {march1, false, 10},
        {march1, true, 15},
        {QDate(2024, 3, 5), true, 12},
        {QDate(2024, 3, 5), false, 15},
        {QDate(2024, 2, 28), true, 10},
        {QDate(2025, 1, 2), false, 12},
    };
    for (const auto& c : cases) {
        // balances covers every product, 3 here, including 000003, which has no lines and keeps
        // its opening 4.
        const QHash<QString, double> all = StockBalance::balances(ctx.db(), c.date, c.inclusive);
        EXPECT_EQ(all.size(), 3);
        for (const char* code : {"000001", "000002"}) {
            EXPECT_EQ(StockBalance::balance(ctx.db(), QString::fromLatin1(code), c.date, c.inclusive),
                      c.balance)
                << code << " " << c.date.toString().toStdString() << c.inclusive;
            EXPECT_EQ(all.value(QString::fromLatin1(code)), c.balance)
                << code << " " << c.date.toString().toStdString();
        }
        EXPECT_EQ(all.value(QStringLiteral("000003")), 4);
        EXPECT_EQ(StockBalance::SaldoAntProd(ctx, QStringLiteral("000003"), c.date, c.inclusive), 4);
    }
    // None of these calls may show a message.
    EXPECT_TRUE(prompter.shown().isEmpty());
}

TEST_F(StockBalanceTest, UnknownProductHasNoBalance) {
    // For an unknown code balance gives no value, while SaldoAntProd returns 0 and shows exactly
    // one critical message.
    EXPECT_FALSE(StockBalance::balance(ctx.db(), QStringLiteral("000009"), march1, true));
    EXPECT_EQ(StockBalance::SaldoAntProd(ctx, QStringLiteral("000009"), march1, true), 0);
    EXPECT_EQ(prompter.shown(),
              QList<ScriptedPrompter::Shown>({{QStringLiteral("SaldoAntProd: Código não cadastrado !"),
                                               Prompter::Icon::Critical, QString()}}));
}

TEST_F(StockBalanceTest, AveragePurchasePriceOfMarch) {
    struct Purchase {
        const char* date;
        double quant, price;
    };
    // In March (10 × 2 + 30 × 3) / 40 = 2.75, and the April purchase stays out. The quantity sum
    // is rounded to a whole number after each purchase: 0.6 becomes 1, then 1.6 becomes 2, so 12 /
    // 2 = 6, while 0.4 twice stays 0 and the average is 0. With no purchase in March, the purchase
    // before the period (4) is used, not the later April one.
    const struct {
        const char* what;
        QList<Purchase> purchases;
        double average;
    } cases[] = {
        {"weighted by quantity", {{"20240305", 10, 2.0}, {"20240331", 30, 3.0}, {"20240401", 50, 9}}, 2.75},
        {"quantities beyond 16 bits", {{"20240301", 40000, 2.0}, {"20240302", 10000, 3.0}}, 2.2},
        {"the quantity sum is whole at each step", {{"20240301", 0.6, 10}, {"20240302", 0.6, 10}}, 6},
        {"a whole sum of 0 gives 0", {{"20240301", 0.4, 10}, {"20240302", 0.4, 10}}, 0},
        {"the last purchase outside the period", {{"20240410", 1, 9}, {"20240105", 1, 4}}, 4},
        {"never bought", {}, 0},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Each case gets its own product code, 000001 upward, so rows from earlier cases stay out
        // of its average.
        const QString code = QStringLiteral("%1").arg(++n, 6, 10, QLatin1Char('0'));
        for (const Purchase& p : c.purchases)
            ctx.db().exec(QStringLiteral("INSERT INTO PrecosCompra (CodPro, DataCompra, Quant, PrecoCompra, "
                                         "Fornecedor) VALUES (?, ?, ?, ?, '')"),
                          {code, QString::fromLatin1(p.date), p.quant, p.price});
        EXPECT_EQ(StockBalance::PrecoMedioCompra(ctx.db(), code, march1, march31, 2), c.average) << c.what;
    }
}

TEST_F(StockBalanceTest, AverageSalePriceOfMarch) {
    // The weighting is the same over sale lines; entries are skipped even on the same product, and
    // an entry alone gives 0.
    const struct {
        const char* what;
        QList<Line> lines;
        double average;
    } cases[] = {
        {"weighted by quantity",
         {{"S", march1, 10, 2.0}, {"S", march31, 30, 3.0}, {"S", QDate(2024, 4, 1), 5, 9}},
         2.75},
        {"entries do not count", {{"E", march1, 10, 100}, {"S", march1, 10, 2}}, 2},
        {"the last sale outside the period",
         {{"S", QDate(2024, 4, 10), 1, 9}, {"S", QDate(2024, 1, 5), 1, 4}},
         4},
        {"never sold", {{"E", march1, 10, 100}}, 0},
    };
    int n = 0;
    for (const auto& c : cases) {
        const QString code = QStringLiteral("%1").arg(++n, 6, 10, QLatin1Char('0'));
        for (const Line& l : c.lines)
            write(code, l);
        EXPECT_EQ(StockBalance::PrecoMedioVenda(ctx.db(), code, march1, march31, 2), c.average) << c.what;
    }
}

TEST_F(StockBalanceTest, AverageSalePriceReadsTheNewest1001Sales) {
    const QString code = QStringLiteral("000001");
    // All 1002 lines go in within one transaction. If the first 1000-unit sale at 100 were read,
    // the average would be (100000 + 1001) / 2001, about 50.5, so the expected 1 shows that only
    // the 1001 lines written last are used.
    store::Transaction tx(ctx.db());
    write(code, {"S", march1, 1000, 100});
    for (int i = 0; i < 1001; ++i)
        write(code, {"S", march1, 1, 1});
    tx.commit();
    EXPECT_EQ(StockBalance::PrecoMedioVenda(ctx.db(), code, march1, march31, 2), 1);
}

} // namespace
