/*
 * Checks the stock quantity correction. `CorrigeQuantEst::load` asks for confirmation, or stops
 * when there are no products. `shown` then runs the correction, reports progress as (done, total)
 * pairs, and keeps a summary of the products counted and the quantities changed.
 * `QuantityCorrection::run` is also called directly with a cut-off date and a number of decimals.
 * Lines are seeded through `MovementWriter` with `Stock::Keep`, so `Quant` does not follow them
 * and a gap is left to correct.
 */
#include "stock/CorrigeQuantEst.h"
#include "stock/MovementWriter.h"
#include "stock/QuantityCorrection.h"

#include "StockFixture.h"

using testing_support::OneMessage;
using Icon = context::Prompter::Icon;

namespace {

class CorrigeQuantEstTest : public testing_support::StockFixture {
protected:
    void SetUp() override {
        StockFixture::SetUp();
        // Two decimals for rounding. The working date 10/03/2024 is the cut-off: a line dated
        // 20240310 counts and one dated 20240311 does not.
        ctx.company->update({{QStringLiteral("Casas"), 2}});
        ctx.session.setWorkingDate(QStringLiteral("10/03/2024"));
    }

    void add(const QString& code, int estoque, double quantInicial, double quant) {
        ctx.db().exec(
            QStringLiteral("INSERT INTO Produtos (Codigo, Descricao, Imagem, Estoque, QuantInicial, "
                           "Quant) VALUES (?, ?, '', ?, ?, ?)"),
            {code, QStringLiteral("PRODUTO ") + code, estoque, quantInicial, quant});
    }
    // A line written without touching the stock, as lines of products then without
    // stock control were.
    void line(const QString& code, const QString& natMov, double quant, const QString& dataMov) {
        stock::MovementLine l;
        l.numero = 1;
        l.natMov = natMov;
        // Entries are written as type 01 and exits as type 20. All lines share document number 1.
        l.tipoMov = natMov == QLatin1String("E") ? QStringLiteral("01") : QStringLiteral("20");
        l.codProd = code;
        l.quant = quant;
        l.dataMov = QDate::fromString(dataMov, QStringLiteral("yyyyMMdd"));
        stock::MovementWriter(ctx.db()).addLine(l, stock::MovementWriter::Stock::Keep);
    }
    double quant(const QString& code) {
        return ctx.db()
            .scalar(QStringLiteral("SELECT Quant FROM Produtos WHERE Codigo = ?"), {code})
            .toDouble();
    }
};

} // namespace

// Each product's Quant becomes the signed sum of its lines up to the working date, whatever
// its stock control and its initial quantity; lines after the working date are left out,
// and products already right are not written.
TEST_F(CorrigeQuantEstTest, EveryQuantityIsRecomputedFromTheLines) {
    add(QStringLiteral("000001"), 1, 5, 99);   // lines 10 - 3.5 = 6.5
    add(QStringLiteral("000002"), 0, 0, 0);    // no stock control, lines 4
    add(QStringLiteral("000003"), 1, 2, 7);    // no lines: 0
    add(QStringLiteral("000004"), 1, 0, 1.25); // already right
    line(QStringLiteral("000001"), QStringLiteral("E"), 10, QStringLiteral("20240301"));
    line(QStringLiteral("000001"), QStringLiteral("S"), 3.5, QStringLiteral("20240310"));
    line(QStringLiteral("000001"), QStringLiteral("S"), 50, QStringLiteral("20240311")); // after the date
    line(QStringLiteral("000002"), QStringLiteral("E"), 4, QStringLiteral("20240105"));
    line(QStringLiteral("000004"), QStringLiteral("E"), 1.25, QStringLiteral("20240105"));

    // Queues "yes" for the question that `load` asks.
    prompter.answer(true);
    stock::CorrigeQuantEst screen(ctx);
    ASSERT_TRUE(screen.load());
    EXPECT_EQ(prompter.asked().front().text, stock::CorrigeQuantEst::question);
    QList<std::pair<int, int>> progress;
    ASSERT_TRUE(screen.shown([&](int done, int total) { progress.append({done, total}); }));
    EXPECT_EQ(prompter.shown(), OneMessage(QStringLiteral("Quantidades em estoque corrigidas com sucesso!"),
                                           Icon::Information));
    EXPECT_EQ(screen.result, QStringLiteral("OK"));

    EXPECT_EQ(quant(QStringLiteral("000001")), 6.5);
    EXPECT_EQ(quant(QStringLiteral("000002")), 4);
    EXPECT_EQ(quant(QStringLiteral("000003")), 0);
    EXPECT_EQ(quant(QStringLiteral("000004")), 1.25);
    // All four products are counted, but only three changes are recorded because 000004 already
    // holds 1.25. The changes follow code order, so index 2 is 000003.
    ASSERT_EQ(screen.summary.products, 4);
    ASSERT_EQ(screen.summary.changes.size(), 3);
    EXPECT_EQ(screen.summary.changes[0].codigo, QStringLiteral("000001"));
    EXPECT_EQ(screen.summary.changes[0].before, 99);
    EXPECT_EQ(screen.summary.changes[0].after, 6.5);
    EXPECT_EQ(screen.summary.changes[2].codigo, QStringLiteral("000003"));
    ASSERT_FALSE(progress.isEmpty());
    // Progress starts at 0 of 4 and ends at 4 of 4.
    EXPECT_EQ(progress.front(), (std::pair{0, 4}));
    EXPECT_EQ(progress.back(), (std::pair{4, 4}));
}

TEST_F(CorrigeQuantEstTest, NoAnswerOrNoProductsChangesNothing) {
    prompter.answer(true);
    stock::CorrigeQuantEst empty(ctx);
    // With no products, `load` returns false and shows an information message.
    EXPECT_FALSE(empty.load());
    EXPECT_EQ(prompter.shown(), OneMessage(QStringLiteral("Nenhum produto cadastrado!"), Icon::Information));

    add(QStringLiteral("000001"), 1, 0, 9);
    prompter.clear();
    // Answering "no" makes `load` return false and sets the result to "CANCELAR" without any
    // message. `Quant` keeps its 9.
    prompter.answer(false);
    stock::CorrigeQuantEst declined(ctx);
    EXPECT_FALSE(declined.load());
    EXPECT_TRUE(prompter.shown().isEmpty());
    EXPECT_EQ(declined.result, QStringLiteral("CANCELAR"));
    EXPECT_EQ(quant(QStringLiteral("000001")), 9);
}

// The quantities are rounded to the shop's decimals as they are stored.
TEST_F(CorrigeQuantEstTest, QuantitiesAreRoundedToTheShopsDecimals) {
    add(QStringLiteral("000001"), 1, 0, 0);
    line(QStringLiteral("000001"), QStringLiteral("E"), 0.1, QStringLiteral("20240101"));
    line(QStringLiteral("000001"), QStringLiteral("E"), 0.2, QStringLiteral("20240101"));
    line(QStringLiteral("000001"), QStringLiteral("S"), 0.125, QStringLiteral("20240101"));
    // Run directly with the cut-off date and 2 decimals: 0.1 + 0.2 - 0.125 = 0.175, stored as
    // 0.18.
    const auto summary = stock::QuantityCorrection::run(ctx.db(), QDate(2024, 3, 10), 2);
    EXPECT_EQ(quant(QStringLiteral("000001")), 0.18); // not 0.17500000000000004
    EXPECT_EQ(summary.changes.size(), 1);
}
