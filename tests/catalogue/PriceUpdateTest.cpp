// The bulk price update and its undo.
#include "catalogue/PriceUpdate.h"
#include "store/ChangeLog.h"
#include "store/Rounding.h"
#include "store/Transaction.h"
#include "support/ContextFixture.h"

#include <QSqlRecord>

using catalogue::PriceUpdate;
using Scope = PriceUpdate::Scope;
using Kind = PriceUpdate::Kind;

namespace {

// Each test adds its own products. Helpers read a single column back and build update requests.
class PriceUpdateTest : public testing_support::ContextFixture {
protected:
    void addProduct(const QString& code, double pc, double pv, double acrescimo, const QString& grupo = {},
                    const QString& subgrupo = {}, const QString& unidade = QStringLiteral("UN")) {
        ctx.db().insert(
            QStringLiteral("Produtos"),
            store::Database::ColumnValues{{QStringLiteral("Codigo"), code},
                                          {QStringLiteral("Descricao"), QStringLiteral("PRODUTO ") + code},
                                          {QStringLiteral("Unidade"), unidade},
                                          {QStringLiteral("Imagem"), QString()},
                                          {QStringLiteral("Pc"), pc},
                                          {QStringLiteral("Pv"), pv},
                                          {QStringLiteral("Acrescimo"), acrescimo},
                                          {QStringLiteral("Grupo"), grupo},
                                          {QStringLiteral("SubGrupo"), subgrupo}});
    }
    // The column name is put into the SQL text, while the product code is passed as a bound value.
    double value(const QString& code, const char* column) {
        return ctx.db()
            .scalar(QStringLiteral("SELECT %1 FROM Produtos WHERE Codigo = ?").arg(QLatin1String(column)),
                    {code})
            .toDouble();
    }
    static PriceUpdate::Request request(Scope scope, const QString& code, bool raise, double amount,
                                        Kind kind, bool onCost = false) {
        PriceUpdate::Request r;
        r.scope = scope;
        r.code = code;
        r.raise = raise;
        r.amount = amount;
        r.kind = kind;
        r.onCost = onCost;
        return r;
    }
    // A fixed date, so the Dur column can be checked against 20261213.
    const QDate today{2026, 12, 13};
};

} // namespace

// Worked rules. A percent on the sale price: 100 → 110 or 90. An added value: 100 → 102,5 or 97,5.
// A fixed value sets Pv to 7,99 whatever the direction. 100 + 0,125 = 100,125 is stored as 100,12.
// On cost, Pc moves and Pv is rebuilt from the new Pc and the markup (Acrescimo): 50 → 55 with 20%
// gives 55 × 1,2 = 66, and 2 + 1 = 3 with 50% gives 4,5. With a 0 markup Pv is only rounded:
// 33,333 → 33,33. A gram product keeps four decimals: 0,0123 × 1,1 = 0,01353 → 0,0135.
TEST_F(PriceUpdateTest, RulesOnSaleAndCost) {
    const struct {
        const char* name;
        double pc, pv, acrescimo;
        const char* unidade;
        bool raise;
        double amount;
        Kind kind;
        bool onCost;
        double wantPc, wantPv;
    } cases[] = {
        {"sale +10%", 10, 100, 0, "UN", true, 10, Kind::Percent, false, 10, 110},
        {"sale -10%", 10, 100, 0, "UN", false, 10, Kind::Percent, false, 10, 90},
        {"sale +2.5", 10, 100, 0, "UN", true, 2.5, Kind::AddValue, false, 10, 102.5},
        {"sale -2.5", 10, 100, 0, "UN", false, 2.5, Kind::AddValue, false, 10, 97.5},
        {"sale fixed", 10, 100, 0, "UN", true, 7.99, Kind::FixedValue, false, 10, 7.99},
        {"sale rounded half to even", 10, 100, 0, "UN", true, 0.125, Kind::AddValue, false, 10, 100.12},
        {"cost +10% markup 20", 50, 60, 20, "UN", true, 10, Kind::Percent, true, 55, 66},
        {"cost +10% markup 0 keeps Pv rounded", 50, 33.333, 0, "UN", true, 10, Kind::Percent, true, 55,
         33.33},
        {"cost +1 markup 50", 2, 3, 50, "UN", true, 1, Kind::AddValue, true, 3, 4.5},
        {"per gram keeps four decimals", 0.01, 0.0123, 0, "GR", true, 10, Kind::Percent, false, 0.01, 0.0135},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new six-digit code (000001, 000002, …), so the product-scope update
        // touches only that case's row.
        const QString code = QStringLiteral("%1").arg(++n, 6, 10, QLatin1Char('0'));
        addProduct(code, c.pc, c.pv, c.acrescimo, {}, {}, QLatin1String(c.unidade));
        const auto changes = PriceUpdate::update(
            ctx.db(), request(Scope::Product, code, c.raise, c.amount, c.kind, c.onCost), 2, today);
        ASSERT_EQ(changes.size(), 1);
        EXPECT_DOUBLE_EQ(value(code, "Pc"), c.wantPc);
        EXPECT_DOUBLE_EQ(value(code, "Pv"), c.wantPv);
        // UltimoPreco keeps the sale price from before the update, which the undo relies on. Dur
        // gets the given date as yyyyMMdd.
        EXPECT_DOUBLE_EQ(value(code, "UltimoPreco"), c.pv);
        EXPECT_EQ(
            ctx.db().scalar(QStringLiteral("SELECT Dur FROM Produtos WHERE Codigo = ?"), {code}).toString(),
            QStringLiteral("20261213"));
    }
}

// 100 is raised twice (110, then 121). One undo returns to the price saved before the last raise,
// 110, and a second undo stays at 110.
TEST_F(PriceUpdateTest, TwoIncreasesThenUndoGiveBackOnlyTheLast) {
    addProduct(QStringLiteral("000001"), 50, 100, 0, QStringLiteral("001"));
    const auto raise = request(Scope::All, {}, true, 10, Kind::Percent);
    const struct {
        bool undo;
        double wantPv;
    } steps[] = {{false, 110}, {false, 121}, {true, 110}, {true, 110}};
    for (const auto& s : steps) {
        if (s.undo)
            PriceUpdate::restore(ctx.db(), Scope::All, {});
        else
            PriceUpdate::update(ctx.db(), raise, 2, today);
        EXPECT_DOUBLE_EQ(value(QStringLiteral("000001"), "Pv"), s.wantPv);
    }
}

// The change log already has a row for another workstation, CAIXA2, with a slot for 000002. That
// lets the test check that a changed code is appended only when it is not already present.
TEST_F(PriceUpdateTest, ScopesTakeOnlyTheirProductsAndReportProgress) {
    ctx.db().exec(
        QStringLiteral("INSERT INTO Atualizacao (Computador, Tabela, Atualizacoes) VALUES (?, ?, ?)"),
        {QStringLiteral("CAIXA2"), QStringLiteral("Produtos"),
         store::ChangeLog::slot(QStringLiteral("000002"))});
    addProduct(QStringLiteral("000001"), 1, 10, 0, QStringLiteral("001"), QStringLiteral("010"));
    addProduct(QStringLiteral("000002"), 1, 10, 0, QStringLiteral("001"), QStringLiteral("011"));
    addProduct(QStringLiteral("000003"), 1, 10, 0, QStringLiteral("002"), QStringLiteral("010"));
    const struct {
        Scope scope;
        const char* code;
        QStringList changed;
    } cases[] = {
        {Scope::Group, "001", {QStringLiteral("000001"), QStringLiteral("000002")}},
        {Scope::SubGroup, "010", {QStringLiteral("000001"), QStringLiteral("000003")}},
        {Scope::Product, "000002", {QStringLiteral("000002")}},
        {Scope::Group, "' OR '1'='1", {}},
        {Scope::All, "", {QStringLiteral("000001"), QStringLiteral("000002"), QStringLiteral("000003")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The callback is called once per changed product, and the last call is (changed,
        // changed).
        QList<std::pair<int, int>> ticks;
        const auto changes =
            PriceUpdate::update(ctx.db(), request(c.scope, QLatin1String(c.code), true, 1, Kind::AddValue), 2,
                                today, [&](int done, int total) {
                                    ticks.append({done, total});
                                });
        QStringList codes;
        for (const auto& ch : changes)
            codes << ch.code;
        EXPECT_EQ(codes, c.changed);
        ASSERT_EQ(ticks.size(), c.changed.size());
        if (!ticks.isEmpty()) {
            EXPECT_EQ(ticks.last(), std::make_pair(int(c.changed.size()), int(c.changed.size())));
        }
    }
    // Running totals after the five cases, each adding 1. 000001 was in Group, SubGroup and All
    // (10 + 3 = 13). 000002 was in Group, Product and All (13). 000003 was only in SubGroup and
    // All (12).
    EXPECT_DOUBLE_EQ(value(QStringLiteral("000001"), "Pv"), 13);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("000002"), "Pv"), 13);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("000003"), "Pv"), 12);
    // Every code changed is noted once for the other workstation.
    EXPECT_EQ(ctx.db().scalar(QStringLiteral("SELECT Atualizacoes FROM Atualizacao")).toString(),
              store::ChangeLog::slot(QStringLiteral("000002")) +
                  store::ChangeLog::slot(QStringLiteral("000001")) +
                  store::ChangeLog::slot(QStringLiteral("000003")));
}

// Only group 001 is halved (10 → 5). An undo over everything then returns just 000001, with oldPv
// 5 being the price it had before the undo, and puts it back to 10. 000002, never updated, keeps
// 20.
TEST_F(PriceUpdateTest, UndoLeavesNeverUpdatedProductsAlone) {
    addProduct(QStringLiteral("000001"), 1, 10, 0, QStringLiteral("001"));
    addProduct(QStringLiteral("000002"), 1, 20, 0, QStringLiteral("002"));
    PriceUpdate::update(ctx.db(), request(Scope::Group, QStringLiteral("001"), false, 50, Kind::Percent), 2,
                        today);
    const auto changes = PriceUpdate::restore(ctx.db(), Scope::All, {});
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0].code, QStringLiteral("000001"));
    EXPECT_DOUBLE_EQ(changes[0].oldPv, 5);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("000001"), "Pv"), 10);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("000002"), "Pv"), 20);
}

// A catalogue larger than one write statement holds: every product gets its own prices,
// undo data and change notice, progress counts every product once and in order, and an
// undo over products of which only some were updated puts back exactly those.
TEST_F(PriceUpdateTest, ManyProductsAreWrittenInBatchesWithTheSameResults) {
    constexpr int count = 130; // statements of 50, 50 and 30 products
    ctx.db().exec(QStringLiteral(
        "INSERT INTO Atualizacao (Computador, Tabela, Atualizacoes) VALUES ('CAIXA2', 'Produtos', '')"));
    const auto code = [](int i) { return QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')); };
    {
        // The 130 inserts go through one transaction that is committed once.
        store::Transaction tx(ctx.db());
        for (int i = 1; i <= count; ++i)
            addProduct(code(i), i, 2 * i, 0, i % 3 ? QStringLiteral("001") : QStringLiteral("002"));
        tx.commit();
    }
    QList<int> ticks;
    // Every progress call must carry the full count, 130, while done runs from 1 upward.
    const auto changes = PriceUpdate::update(ctx.db(), request(Scope::All, {}, true, 10, Kind::Percent), 2,
                                             today, [&](int done, int total) {
                                                 EXPECT_EQ(total, count);
                                                 ticks << done;
                                             });
    ASSERT_EQ(changes.size(), count);
    QList<int> expected;
    QStringList notices;
    for (int i = 1; i <= count; ++i) {
        expected << i;
        notices << store::ChangeLog::slot(code(i));
    }
    EXPECT_EQ(ticks, expected);
    const auto rows = ctx.db().select(
        QStringLiteral("SELECT Codigo, Pc, Pv, UltimoPreco, Dur FROM Produtos ORDER BY Codigo"));
    ASSERT_EQ(rows.size(), count);
    for (int i = 1; i <= count; ++i) {
        const QSqlRecord& row = rows[i - 1];
        ASSERT_EQ(row.value(0).toString(), code(i));
        EXPECT_DOUBLE_EQ(row.value(1).toDouble(), i) << i;
        // Pv is 2i raised by 10% and rounded to two places, for example i = 7: 14 + 1,4 = 15,4.
        EXPECT_DOUBLE_EQ(row.value(2).toDouble(), store::Round(2.0 * i + 2.0 * i * 10 / 100, 2)) << i;
        // The old price 2i is kept in UltimoPreco.
        EXPECT_DOUBLE_EQ(row.value(3).toDouble(), 2 * i) << i;
        EXPECT_EQ(row.value(4).toString(), QStringLiteral("20261213")) << i;
    }
    EXPECT_EQ(ctx.db().scalar(QStringLiteral("SELECT Atualizacoes FROM Atualizacao")).toString(),
              notices.join(QString()));

    // Group 002 is raised again, then everything undone: group 001 goes back to the first
    // raise's old price, group 002 to its second raise's.
    PriceUpdate::update(ctx.db(), request(Scope::Group, QStringLiteral("002"), true, 10, Kind::Percent), 2,
                        today);
    // Clearing UltimoPreco makes 000001 look never updated, so the undo below must skip it.
    ctx.db().exec(QStringLiteral("UPDATE Produtos SET UltimoPreco = NULL WHERE Codigo = ?"), {code(1)});
    ticks.clear();
    // Progress still counts all 130 products, including the skipped one, while only 129 changes
    // come back.
    const auto restored = PriceUpdate::restore(ctx.db(), Scope::All, {}, [&](int done, int) { ticks << done; });
    EXPECT_EQ(ticks, expected);
    EXPECT_EQ(restored.size(), count - 1);
    // The sample codes sit at both ends and on each side of the 50-product boundaries.
    for (int i : {1, 2, 3, 49, 50, 51, 101, 129, 130}) {
        SCOPED_TRACE(i);
        const double first = store::Round(2.0 * i + 2.0 * i * 10 / 100, 2);
        // 000001 keeps its first-raise price because it was skipped. The other group 001 products
        // go back to 2i. Group 002 products go back to their first-raise price, for example i = 3:
        // 6,6.
        const double want = i == 1 ? first : i % 3 ? 2 * i : first;
        EXPECT_DOUBLE_EQ(value(code(i), "Pv"), want);
    }
}
