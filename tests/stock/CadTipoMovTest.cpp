// The register of movement types: its fixed rows, the one-time rewrite of the standard
// types on a workstation, and what Gravar writes.
#include "stock/CadTipoMov.h"

#include "StockFixture.h"

#include <QSqlRecord>

namespace {

class CadTipoMovTest : public testing_support::StockFixture {
protected:
    // "code|description|valor" of every stored type, in code order.
    QStringList stored() {
        QStringList rows;
        // Ordered by code and then description, so rows sharing a code compare in a fixed order.
        for (const QSqlRecord& r : ctx.db().select(QStringLiteral(
                 "SELECT Codigo, Descricao, Valor FROM TipoMovimentos ORDER BY Codigo, Descricao")))
            rows << r.value(0).toString() + QLatin1Char('|') + r.value(1).toString() + QLatin1Char('|') +
                        r.value(2).toString();
        return rows;
    }
    void add(const QString& codigo, const QString& descricao, const QString& valor = {}) {
        ctx.db().exec(
            QStringLiteral("INSERT INTO TipoMovimentos (Codigo, Descricao, Valor) VALUES (?, ?, ?)"),
            {codigo, descricao, valor});
    }

    // The eight rows a rewrite is expected to restore. Entry codes are 01 to 04 and exit codes 20
    // to 23, and only 01 and 20 carry Valor "X".
    const QStringList standard{
        "01|COMPRAS|X", "02|TRANSFERÊNCIA ENTRE LOJAS|", "03|DEVOLUÇÃO DE MERCADORIA|", "04|CONSIGNAÇÃO|",
        "20|VENDAS|X",  "21|TRANSFERÊNCIA ENTRE LOJAS|", "22|EXTRAVIO DE MERCADORIA|",  "23|CONSIGNAÇÃO|"};
};

} // namespace

TEST_F(CadTipoMovTest, FirstOpeningRewritesTheStandardTypesOnce) {
    const struct {
        const char* option; // "CorrigirDuplicados" before opening; empty: never set
        bool rewritten;
    } cases[] = {{"", true}, {"0", true}, {"1", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        // The table is rebuilt on every pass, so each case sees the same duplicates and changed
        // rows.
        ctx.db().exec(QStringLiteral("DELETE FROM TipoMovimentos"));
        for (const QString& row : standard) {
            const QStringList f = row.split(QLatin1Char('|'));
            add(f[0], f[1], f[2]);
        }
        // What older versions left: duplicates, a changed standard row, a type of the shop's own.
        ctx.db().exec(QStringLiteral("UPDATE TipoMovimentos SET Descricao = 'TRANSFERENCIA', Valor = 'X' "
                                     "WHERE Codigo = '21'"));
        add(QStringLiteral("01"), QStringLiteral("COMPRAS"), QStringLiteral("X"));
        add(QStringLiteral("21"), QStringLiteral("TRANSFERENCIA"), QStringLiteral("X"));
        add(QStringLiteral("05"), QStringLiteral("BONIFICAÇÃO"));
        add(QStringLiteral("30"), QStringLiteral("PERDA"), QStringLiteral("X"));
        ctx.settings.SaveSetting(QStringLiteral("CorrigirDuplicados"), QLatin1String(c.option));
        const QStringList before = stored();

        stock::CadTipoMov screen(ctx);
        screen.load();
        // After a rewrite the duplicate 01 and 21 rows are gone and 21 is back to its standard
        // text with no Valor. The shop's own 05 and 30 are kept unchanged.
        QStringList expected = standard;
        expected << "05|BONIFICAÇÃO|"
                 << "30|PERDA|X";
        expected.sort();
        EXPECT_EQ(stored(), c.rewritten ? expected : before);
        EXPECT_EQ(ctx.settings.GetSetting(QStringLiteral("CorrigirDuplicados")), QStringLiteral("1"));

        // The screen has sixteen fixed slots per side: entries 01 to 16 and exits 20 to 35. Entry
        // index 4 is "05", entry index 5 is "06" (never stored, so empty), and exit index 10 is
        // "30".
        ASSERT_EQ(screen.txtCodEntra.size(), 16);
        EXPECT_EQ(screen.txtCodEntra.first(), QStringLiteral("01"));
        EXPECT_EQ(screen.txtCodEntra.last(), QStringLiteral("16"));
        EXPECT_EQ(screen.txtCodSai.first(), QStringLiteral("20"));
        EXPECT_EQ(screen.txtCodSai.last(), QStringLiteral("35"));
        EXPECT_EQ(screen.txtDescEntra[0], QStringLiteral("COMPRAS"));
        EXPECT_EQ(screen.txtValorEnt[0], QStringLiteral("X"));
        EXPECT_EQ(screen.txtDescEntra[4], QStringLiteral("BONIFICAÇÃO"));
        EXPECT_EQ(screen.txtDescEntra[5], QString());
        EXPECT_EQ(screen.txtDescSai[10], QStringLiteral("PERDA"));
        // Exit index 1 is code "21". It shows the standard text only when the rewrite ran, and the
        // old text and "X" otherwise.
        EXPECT_EQ(screen.txtDescSai[1], c.rewritten ? QStringLiteral("TRANSFERÊNCIA ENTRE LOJAS")
                                                    : QStringLiteral("TRANSFERENCIA"));
        EXPECT_EQ(screen.txtValorSai[1], c.rewritten ? QString() : QStringLiteral("X"));
    }
    // No message may be shown in any of the three cases.
    EXPECT_TRUE(prompter.shown().isEmpty()) << prompter.lastText().toStdString();
}

TEST_F(CadTipoMovTest, GravarWritesTheFilledRowsAndCloses) {
    // With the option already "1", `load` does no rewrite. The expected list below is built from
    // the standard rows.
    ctx.settings.SaveSetting(QStringLiteral("CorrigirDuplicados"), QStringLiteral("1"));
    stock::CadTipoMov screen(ctx);
    screen.load();
    // Surrounding spaces are trimmed, so the row is stored as "02|TRANSFERÊNCIA|".
    screen.txtDescEntra[1] = QStringLiteral("  TRANSFERÊNCIA  ");   // changed
    screen.txtDescEntra[2].clear();                                 // cleared: the row stays as it was
    screen.txtDescEntra[15] = QStringLiteral("ENTRADA DE BRINDES"); // "16", new
    // A lowercase "x" is stored as "X".
    screen.txtValorEnt[15] = QStringLiteral("x");
    // A 40-character description is cut to 30 characters.
    screen.txtDescSai[15] = QString(40, QLatin1Char('A')); // "35", cut to the column's 30
    ASSERT_TRUE(screen.btnGravar());
    EXPECT_EQ(screen.result, QStringLiteral("OK"));

    QStringList expected = standard;
    expected[1] = QStringLiteral("02|TRANSFERÊNCIA|");
    // Inserted at index 4 so the expected list stays in code order: 01, 02, 03, 04, 16, then the
    // exit codes.
    expected.insert(4, QStringLiteral("16|ENTRADA DE BRINDES|X"));
    expected << QStringLiteral("35|") + QString(30, QLatin1Char('A')) + QLatin1Char('|');
    EXPECT_EQ(stored(), expected);
    EXPECT_TRUE(prompter.shown().isEmpty()) << prompter.lastText().toStdString();
}
