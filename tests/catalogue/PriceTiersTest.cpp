// The sale price tiers of the products.
#include "catalogue/PriceTiers.h"
#include "support/ContextFixture.h"

using catalogue::PriceTiers;
using Scope = catalogue::PriceUpdate::Scope;

namespace {

// Three products with sale prices Pv of 20, 10 and 8. They are in groups 001, 001 and 002 and
// subgroups 010, 011 and 010. Every other tier starts at 1.
class PriceTiersTest : public testing_support::ContextFixture {
protected:
    void SetUp() override {
        ContextFixture::SetUp();
        addProduct(QStringLiteral("000001"), 20, QStringLiteral("001"), QStringLiteral("010"));
        addProduct(QStringLiteral("000002"), 10, QStringLiteral("001"), QStringLiteral("011"));
        addProduct(QStringLiteral("000003"), 8, QStringLiteral("002"), QStringLiteral("010"));
    }
    void addProduct(const QString& code, double pv, const QString& grupo, const QString& subgrupo) {
        ctx.db().insert(QStringLiteral("Produtos"),
                        store::Database::ColumnValues{{QStringLiteral("Codigo"), code},
                                                      {QStringLiteral("Descricao"), QStringLiteral("P")},
                                                      {QStringLiteral("Unidade"), QStringLiteral("UN")},
                                                      {QStringLiteral("Imagem"), QString()},
                                                      {QStringLiteral("Pv"), pv},
                                                      {QStringLiteral("Pv2"), 1.0},
                                                      {QStringLiteral("Pv3"), 1.0},
                                                      {QStringLiteral("Pv4"), 1.0},
                                                      {QStringLiteral("Grupo"), grupo},
                                                      {QStringLiteral("SubGrupo"), subgrupo}});
    }
    // Reads one price column for all products in code order, so each list is indexed the same way
    // as the fixture's products.
    QList<double> column(const QString& name) {
        QList<double> out;
        for (const QSqlRecord& r :
             ctx.db().select(QStringLiteral("SELECT %1 FROM Produtos ORDER BY Codigo").arg(name)))
            out << r.value(0).toDouble();
        return out;
    }
};

} // namespace

// Each case applies to the rows left by the case before. A tier is worked out from Pv, not from
// its own old value: lowering tier 3 by 5% in group 001 gives 20 × 0,95 = 19 and 10 × 0,95 = 9,5,
// while 000003 keeps 1. Raising subgroup 010 by 10% then gives 22 and 8,8, and 000002 keeps 9,5.
// Tier 1 is Pv itself: 20, 10 and 8 become 22, 11 and 8,8, and Pv3 is left as it was.
TEST_F(PriceTiersTest, ATierFollowsTheSalePriceInItsScope) {
    const struct {
        int tier;
        bool raise;
        double percent;
        Scope scope;
        const char* code;
        QList<double> pv, tier3;
    } cases[] = {
        {3, false, 5, Scope::Group, "001", {20, 10, 8}, {19, 9.5, 1}},
        {3, true, 10, Scope::SubGroup, "010", {20, 10, 8}, {22, 9.5, 8.8}},
        {1, true, 10, Scope::All, "", {22, 11, 8.8}, {22, 9.5, 8.8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tier);
        PriceTiers::updateTier(ctx.db(), c.tier, c.raise, c.percent, c.scope, QLatin1String(c.code), 2);
        EXPECT_EQ(column(QStringLiteral("Pv")), c.pv);
        EXPECT_EQ(column(QStringLiteral("Pv3")), c.tier3);
    }
    // No case chose tier 2, so Pv2 keeps its starting 1 everywhere.
    EXPECT_EQ(column(QStringLiteral("Pv2")), (QList<double>{1, 1, 1}));
    // Copying the sale price reports 3, the number of products here, and sets Pv2, Pv3 and Pv4 to
    // the current Pv.
    EXPECT_EQ(PriceTiers::copySalePrice(ctx.db()), 3);
    for (const char* tier : {"Pv2", "Pv3", "Pv4"})
        EXPECT_EQ(column(QLatin1String(tier)), (QList<double>{22, 11, 8.8}));
}
