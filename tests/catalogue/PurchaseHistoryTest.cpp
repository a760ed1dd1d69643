// The purchase-price history of a product and its average cost.
#include "catalogue/PurchaseHistory.h"
#include "support/ContextFixture.h"

using catalogue::PurchaseHistory;

namespace {

class PurchaseHistoryTest : public testing_support::ContextFixture {
protected:
    // Inserts one purchase row and returns its id, which correct later takes to pick the row to
    // change.
    qint64 addPurchase(const char* code, const char* date, double quant, double price, const char* supplier) {
        return ctx.db().insert(
            QStringLiteral("PrecosCompra"),
            store::Database::ColumnValues{{QStringLiteral("CodPro"), QLatin1String(code)},
                                          {QStringLiteral("DataCompra"), QLatin1String(date)},
                                          {QStringLiteral("Quant"), quant},
                                          {QStringLiteral("PrecoCompra"), price},
                                          {QStringLiteral("Fornecedor"), QLatin1String(supplier)}});
    }
};

} // namespace

TEST_F(PurchaseHistoryTest, RowsByDateWithTotalsAverageAndCorrection) {
    ctx.db().insert(QStringLiteral("Fornecedores"),
                    store::Database::ColumnValues{{QStringLiteral("Codigo"), QStringLiteral("000001")},
                                                  {QStringLiteral("Nome"), QStringLiteral("DISTRIBUIDORA")}});
    const qint64 later = addPurchase("000007", "20260310", 30, 3, "000001");
    addPurchase("000007", "20260301", 10, 2, "000009");
    addPurchase("000008", "20260301", 99, 9, "000001");
    // Only the purchases of 000007 come back, earliest first, with yyyyMMdd dates shown as
    // dd/MM/yyyy.
    auto rows = PurchaseHistory::rows(ctx.db(), QStringLiteral("000007"), 2);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].dataCompra, QStringLiteral("01/03/2026"));
    // Supplier 000009 has no Fornecedores row, so its name falls back to this text.
    EXPECT_EQ(rows[0].fornecedor, QStringLiteral("NÃO CADASTRADO"));
    // Total is quantity times price: 10 × 2 = 20 here, and 30 × 3 = 90 below.
    EXPECT_DOUBLE_EQ(rows[0].total, 20);
    EXPECT_EQ(rows[1].fornecedor, QStringLiteral("DISTRIBUIDORA"));
    EXPECT_DOUBLE_EQ(rows[1].total, 90);
    // The average weighs by quantity: (20 + 90) / (10 + 30) = 2.75; with no rows it is 0.
    EXPECT_DOUBLE_EQ(PurchaseHistory::averageCost(rows, 2), 2.75);
    EXPECT_DOUBLE_EQ(PurchaseHistory::averageCost({}, 2), 0);

    EXPECT_TRUE(PurchaseHistory::correct(ctx.db(), later, 5));
    // An id with no matching row makes correct return false.
    EXPECT_FALSE(PurchaseHistory::correct(ctx.db(), later + 100, 5));
    rows = PurchaseHistory::rows(ctx.db(), QStringLiteral("000007"), 2);
    EXPECT_DOUBLE_EQ(rows[1].total, 150);
    // Repricing the later purchase to 5 makes its total 30 × 5 = 150 and the average (20 + 150) /
    // 40 = 4.25.
    EXPECT_DOUBLE_EQ(PurchaseHistory::averageCost(rows, 2), 4.25);
}
