// The product picker, its column set-up and the product search under it.
#include "catalogue/ListaProd.h"
#include "catalogue/ConfListaProd.h"
#include "catalogue/ListaProdFixture.h"
#include "catalogue/ProductSearch.h"
#include "store/SchemaUpgrade.h"

using catalogue::ConfListaProd;
using catalogue::ListaProd;
using catalogue::ProductSearch;
using context::Prompter;
using testing_support::OneMessage;

namespace {

// Notice expected, as an information box, after either configuration path succeeds.
const QString newSettings = QStringLiteral("As novas configurações terão efeito somente na próxima\n"
                                           "vez que a listagem de produtos for executada!");

// Turns numbers into six-digit codes padded with zeros, so 5 gives "000005", matching the codes
// addShop stores.
QStringList numbered(std::initializer_list<int> numbers) {
    QStringList list;
    for (int n : numbers)
        list << QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'));
    return list;
}

// Adds the shop's products, a reference LIKE query and quick access to the settings the picker
// stores.
class ListaProdTest : public testing_support::ListaProdFixture {
protected:
    // Texts chosen for what a search must treat literally or without regard to case.
    void addShop() {
        // The texts hold LIKE signs (%, _ and a backslash), accents, a lower-case reference and a
        // double quote. Barcodes 000001, 000002 and 000005 share the prefix 789, and 000003 has
        // none.
        addProduct(QStringLiteral("000001"), QStringLiteral("PARAFUSO SEXTAVADO 3/8"),
                   QStringLiteral("PS-38"), QStringLiteral("7891000000011"));
        addProduct(QStringLiteral("000002"), QStringLiteral("PORCA 10% DESCONTO"), QStringLiteral("P_10"),
                   QStringLiteral("7891000000028"));
        addProduct(QStringLiteral("000003"), QStringLiteral("AÇÃO LIMPEZA ÁGUA"), QStringLiteral("ação"));
        addProduct(QStringLiteral("000004"), QStringLiteral("ARRUELA 100 PEÇAS"), QStringLiteral("A\\B"),
                   QStringLiteral("0004"));
        addProduct(QStringLiteral("000005"), QStringLiteral("PARAFUSO_FENDA"), QStringLiteral("pf-1"),
                   QStringLiteral("7891000000035"));
        addProduct(QStringLiteral("000006"), QStringLiteral("CAFÉ \"ESPECIAL\""), QStringLiteral("CE"),
                   QStringLiteral("6"));
    }
    // The plain query the index must agree with.
    QStringList plainLike(int order, const QString& text) {
        // column maps an order to the column it searches and sorts by.
        const QString column = ProductSearch::column(order);
        QStringList list;
        // The plain LIKE, escaped with a backslash and sorted by the same column then the code.
        // The indexed search must return at least these rows.
        for (const QSqlRecord& row : ctx.db().select(
                 QStringLiteral("SELECT Codigo FROM Produtos WHERE %1 LIKE ? ESCAPE '\\' ORDER BY %1, Codigo")
                     .arg(column),
                 {ProductSearch::likePattern(text)}))
            list << row.value(0).toString();
        return list;
    }
    // Writes and reads the settings under the keys the picker uses, so tests can prime and check
    // what the screen saves.
    void save(const char* key, const QString& value) { ctx.settings.SaveSetting(QLatin1String(key), value); }
    QString setting(const char* key) { return ctx.settings.GetSetting(QLatin1String(key)); }
};

TEST_F(ListaProdTest, SearchGivesTheRowsOfThePlainLikeOnBothEngines) {
    addShop();
    // Each case gives an order, a text and the codes in that order's sort. For example, "pe" hits
    // LIMPEZA, PEÇAS and ESPECIAL, sorted AÇÃO, ARRUELA, CAFÉ, and the empty text lists every
    // product.
    const struct {
        int order;
        const char* text;
        QStringList expected;
    } cases[] = {
        {ProductSearch::PorDescricao, "parafuso", numbered({1, 5})},
        {ProductSearch::PorDescricao, "10%", numbered({2})}, // % and _ typed are themselves
        {ProductSearch::PorDescricao, "o_f", numbered({5})},
        {ProductSearch::PorDescricao, "%", numbered({2})},
        {ProductSearch::PorDescricao, "ção", numbered({3})}, // accents raised with the text
        {ProductSearch::PorDescricao, "Água", numbered({3})},
        // Accents and case aside, in Portuguese order (AÇÃO before ARRUELA).
        {ProductSearch::PorDescricao, "acao", numbered({3})},
        {ProductSearch::PorDescricao, "agua", numbered({3})},
        {ProductSearch::PorDescricao, "CAFE", numbered({6})},
        {ProductSearch::PorDescricao, "cafê", numbered({6})},
        {ProductSearch::PorDescricao, "pe", numbered({3, 4, 6})},
        {ProductSearch::PorDescricao, "\"esp", numbered({6})},
        {ProductSearch::PorDescricao, "", numbered({3, 4, 6, 1, 5, 2})},
        {ProductSearch::PorDescricao, "xyz", {}},
        // Lower-case stored text meets its capitals, accented or not.
        {ProductSearch::PorReferencia, "ação", numbered({3})},
        {ProductSearch::PorReferencia, "ACAO", numbered({3})},
        {ProductSearch::PorReferencia, "pf", numbered({5})},
        {ProductSearch::PorReferencia, "PF-", numbered({5})},
        {ProductSearch::PorReferencia, "a\\b", numbered({4})},
        {ProductSearch::PorReferencia, "p_1", numbered({2})},
        {ProductSearch::PorCodigo, "00000", numbered({1, 2, 3, 4, 5, 6})},
        {ProductSearch::PorCodigo, "05", numbered({5})},
        {ProductSearch::PorCodBarra, "789", numbered({1, 2, 5})},
        {ProductSearch::PorCodBarra, "0004", numbered({4})},
    };
    // One search object serves every case, so usedTextIndex reports the latest filter call.
    ProductSearch search(ctx.db());
    const bool sqlite = !database.isMariaDb();
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(ProductSearch::column(c.order).toStdString() + " " + c.text);
        const QStringList found = codes(search.filter(c.order, text));
        EXPECT_EQ(found, c.expected);
        // On SQLite the index is expected exactly when indexCanNarrow accepts the text. Which
        // texts qualify is left to indexCanNarrow.
        EXPECT_EQ(search.usedTextIndex(), sqlite && ProductSearch::indexCanNarrow(text));
        // What the plain search finds is always found too.
        if (sqlite) {
            // Only on SQLite: every code the plain LIKE returns must also be found. The search may
            // find more, as with "acao", which the plain LIKE does not match against AÇÃO.
            for (const QString& code : plainLike(c.order, text)) {
                EXPECT_TRUE(found.contains(code)) << code.toStdString();
            }
        }
    }
}

TEST_F(ListaProdTest, TheTextIndexFollowsTheProductsAndIsRebuiltWhenOutOfStep) {
    // Skipped on MariaDB, since only SQLite has the trigram index.
    if (database.isMariaDb()) GTEST_SKIP() << "the trigram index is SQLite's";
    addShop();
    store::Database& db = ctx.db();
    // Barcodes: texts without letters, which the index narrows.
    const auto find = [&](const char* text) {
        ProductSearch search(db);
        const QStringList found = codes(search.filter(ProductSearch::PorCodBarra, QString::fromUtf8(text)));
        EXPECT_EQ(search.usedTextIndex(), db.tableExists(store::SchemaUpgrade::productTextIndex)) << text;
        return found;
    };
    // After the barcode change, the old digits find nothing and the new ones find 000001. The
    // update of Quant and Pv alone must not disturb this, and after the delete the product is gone
    // from the index.
    db.exec(QStringLiteral("UPDATE Produtos SET CodBarra = '5552229' WHERE Codigo = '000001'"));
    db.exec(QStringLiteral("UPDATE Produtos SET Quant = 5, Pv = 2"));
    EXPECT_EQ(find("0000011"), QStringList());
    EXPECT_EQ(find("2229"), numbered({1}));
    db.exec(QStringLiteral("DELETE FROM Produtos WHERE Codigo = '000001'"));
    EXPECT_EQ(find("2229"), QStringList());

    // A database from before the index: plain searches, then the index filled once made.
    for (const char* trigger : {"_inclusao", "_exclusao", "_alteracao"})
        db.exec(QStringLiteral("DROP TRIGGER ") +
                db.quote(store::SchemaUpgrade::productTextIndex + QLatin1String(trigger)));
    // With the triggers and the table dropped, searches fall back to plain reads and still find
    // 000007. ensureIndexes then makes the table filled with every row, 000007 included.
    db.exec(QStringLiteral("DROP TABLE ") + db.quote(store::SchemaUpgrade::productTextIndex));
    addProduct(QStringLiteral("000007"), QStringLiteral("PARAFUSO DE ROSCA"), {},
               QStringLiteral("7891000000097"));
    EXPECT_EQ(find("789"), numbered({2, 5, 7}));
    store::SchemaUpgrade::ensureIndexes(db);
    EXPECT_EQ(find("789"), numbered({2, 5, 7}));

    // Produtos rebuilt without its triggers: rows added meanwhile are indexed again.
    db.exec(QStringLiteral("DROP TRIGGER ") +
            db.quote(store::SchemaUpgrade::productTextIndex + QStringLiteral("_inclusao")));
    // Only the insert trigger is missing, so 000008 is absent from the index until ensureIndexes
    // brings it in step.
    addProduct(QStringLiteral("000008"), QStringLiteral("PARAFUSO AUTOBROCANTE"), {},
               QStringLiteral("7891000000103"));
    store::SchemaUpgrade::ensureIndexes(db);
    EXPECT_EQ(find("789"), numbered({2, 5, 7, 8}));

    // Descriptions hold accented letters, which the index cannot fold: read without it.
    ProductSearch search(db);
    // An accented description is read without the index. Both spellings find 000003 because the
    // search folds accents.
    EXPECT_EQ(codes(search.filter(ProductSearch::PorDescricao, QStringLiteral("limpeza agua"))),
              numbered({3}));
    EXPECT_EQ(codes(search.filter(ProductSearch::PorDescricao, QStringLiteral("limpeza água"))),
              numbered({3}));
    EXPECT_FALSE(search.usedTextIndex());
}

TEST_F(ListaProdTest, OpensWithTheWholeListOnlyUpToTheLimit) {
    addShop();
    // Six products: a limit of 6 loads them all and 5 forces a search. Net mode forces it even
    // with a limit of 100.
    const struct {
        int limit;
        ListaProd::Mode mode;
        bool forced;
    } cases[] = {
        {6, ListaProd::Mode::Full, false},
        {5, ListaProd::Mode::Full, true},
        {100, ListaProd::Mode::Net, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        ListaProd screen(ctx, c.mode);
        // Set before load, which compares the product count with it.
        screen.fullListMax = c.limit;
        screen.load();
        EXPECT_EQ(screen.buscaForcada, c.forced);
        EXPECT_EQ(screen.chkBusca, c.forced) << "direct search is off until asked for, unless forced";
        EXPECT_EQ(screen.grdLst.size(), c.forced ? 0 : 6);

        screen.txtDescricao = QStringLiteral("parafuso");
        // Without direct search, typing only moves the current row and never sets filtroPendente.
        // When forced, the grid stays empty until Enter runs the search; Enter returns false and
        // hands focus to the grid.
        screen.changeTxtDescricao();
        EXPECT_FALSE(screen.filtroPendente);
        if (c.forced) {
            EXPECT_TRUE(screen.grdLst.isEmpty()) << "typing alone searches nothing";
            screen.clickChkBusca();
            EXPECT_TRUE(screen.chkBusca);
            EXPECT_FALSE(screen.enterTxtDescricao());
            EXPECT_EQ(codes(screen.grdLst), numbered({1, 5}));
            EXPECT_EQ(screen.focus, QStringLiteral("GrdLst"));
            EXPECT_TRUE(screen.choose(1));
            EXPECT_EQ(screen.result, QStringLiteral("000005"));
        } else {
            // In the full list, typing "parafuso" makes its first match current, and Enter chooses
            // it at once.
            EXPECT_EQ(screen.grdLst.at(screen.grdLstRow).codigo, QStringLiteral("000001"));
            EXPECT_TRUE(screen.enterTxtDescricao());
            EXPECT_EQ(screen.result, QStringLiteral("000001"));
        }
    }
    EXPECT_TRUE(prompter.shown().isEmpty());
}

TEST_F(ListaProdTest, FourOrdersEachWithItsJumpToThePrefix) {
    addShop();
    // Each order comes with its sort, a typed prefix and the row it jumps to. References sort case
    // and accents aside (A\B, ação, CE, P_10, pf-1, PS-38), and the barcodes put the empty one
    // first.
    const struct {
        int tipo;
        QStringList order;
        const char* typed;
        const char* jumpsTo;
    } cases[] = {
        {ProductSearch::PorDescricao, numbered({3, 4, 6, 1, 5, 2}), "par", "000001"},
        {ProductSearch::PorCodigo, numbered({1, 2, 3, 4, 5, 6}), "000005", "000005"},
        {ProductSearch::PorReferencia, numbered({4, 3, 6, 2, 5, 1}), "pf", "000005"},
        {ProductSearch::PorCodBarra, numbered({3, 4, 6, 1, 2, 5}), "6", "000006"},
    };
    ListaProd screen(ctx);
    screen.load();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tipo);
        screen.txtDescricao.clear();
        // clickOpt reorders the grid and saves the order as TipoListProd. The screen opened at the
        // end reads that setting back.
        screen.clickOpt(c.tipo);
        EXPECT_EQ(setting("TipoListProd"), QString::number(c.tipo));
        EXPECT_EQ(codes(screen.grdLst), c.order);
        screen.txtDescricao = QLatin1String(c.typed);
        screen.changeTxtDescricao();
        EXPECT_EQ(screen.grdLst.at(screen.grdLstRow).codigo, QLatin1String(c.jumpsTo));
        // No row begins with the text: none is current, and Enter chooses nothing.
        screen.txtDescricao = QStringLiteral("ZZZ");
        screen.changeTxtDescricao();
        EXPECT_EQ(screen.grdLstRow, -1);
        // Cleared so that a choice made earlier cannot satisfy the check.
        screen.result.clear();
        EXPECT_FALSE(screen.enterTxtDescricao());
        EXPECT_TRUE(screen.result.isEmpty());
    }
    // The jump ignores accents and case as the order does.
    screen.clickOpt(ProductSearch::PorDescricao);
    // "acao" jumps to AÇÃO because the jump folds accents and case as the sort does.
    screen.txtDescricao = QStringLiteral("acao");
    screen.changeTxtDescricao();
    ASSERT_GE(screen.grdLstRow, 0);
    EXPECT_EQ(screen.grdLst.at(screen.grdLstRow).codigo, QStringLiteral("000003"));
    EXPECT_TRUE(screen.enterTxtDescricao());
    EXPECT_EQ(screen.result, QStringLiteral("000003"));
    ListaProd again(ctx);
    again.load();
    EXPECT_EQ(again.tipoListProd, ProductSearch::PorDescricao);
}

TEST_F(ListaProdTest, DirectSearchWaitsForTheTimerAndGoesBackToTheWholeList) {
    addShop();
    // BuscaDireta saved as "1" before load turns on direct search while still showing the full
    // list. Typing then only marks a search pending until filtrar runs it and clears the flag.
    save("BuscaDireta", QStringLiteral("1"));
    ListaProd screen(ctx);
    screen.load();
    ASSERT_TRUE(screen.chkBusca);
    EXPECT_EQ(screen.grdLst.size(), 6);
    screen.txtDescricao = QStringLiteral("parafuso");
    screen.changeTxtDescricao();
    EXPECT_TRUE(screen.filtroPendente);
    EXPECT_EQ(screen.grdLst.size(), 6);
    screen.filtrar();
    EXPECT_EQ(codes(screen.grdLst), numbered({1, 5}));
    EXPECT_FALSE(screen.filtroPendente);

    // Enter before the timer runs the search and hands over to the grid.
    screen.txtDescricao = QStringLiteral("porca");
    screen.changeTxtDescricao();
    // Enter with a search pending runs it, returns false and moves focus to the grid.
    EXPECT_FALSE(screen.enterTxtDescricao());
    EXPECT_EQ(codes(screen.grdLst), numbered({2}));
    EXPECT_EQ(screen.focus, QStringLiteral("GrdLst"));

    // The box is set false before its handler runs. That saves BuscaDireta as "0", brings back all
    // six products and keeps 000002 (PORCA) current.
    screen.chkBusca = false;
    screen.clickChkBusca();
    EXPECT_EQ(setting("BuscaDireta"), QStringLiteral("0"));
    EXPECT_EQ(screen.grdLst.size(), 6);
    EXPECT_EQ(screen.grdLst.at(screen.grdLstRow).codigo, QStringLiteral("000002"));
}

TEST_F(ListaProdTest, AnEmptyResultSaysSoButNothingLookedForSaysNothing) {
    addShop();
    const QString nenhum = QStringLiteral("Nenhum registro encontrado");
    // The label appears only after a search that found nothing, and a later successful search
    // clears it.
    ListaProd screen(ctx);
    screen.load();
    EXPECT_TRUE(screen.lblVazio.isEmpty());
    screen.txtDescricao = QStringLiteral("xyz");
    screen.filtrar();
    EXPECT_TRUE(screen.grdLst.isEmpty());
    EXPECT_EQ(screen.lblVazio, nenhum);
    screen.txtDescricao = QStringLiteral("limpeza");
    screen.filtrar();
    EXPECT_EQ(codes(screen.grdLst), numbered({3}));
    EXPECT_TRUE(screen.lblVazio.isEmpty());

    // Forced direct search: an empty grid before the first search is no empty result.
    ListaProd net(ctx, ListaProd::Mode::Net);
    net.load();
    EXPECT_TRUE(net.grdLst.isEmpty());
    EXPECT_TRUE(net.lblVazio.isEmpty());
    net.txtDescricao = QStringLiteral("zzz");
    // In forced mode, Enter with no match returns false, shows the label and keeps focus in the
    // text box, still without a message box.
    EXPECT_FALSE(net.enterTxtDescricao());
    EXPECT_EQ(net.lblVazio, nenhum);
    EXPECT_EQ(net.focus, QStringLiteral("TxtDescricao"));
    EXPECT_TRUE(prompter.shown().isEmpty());
}

TEST_F(ListaProdTest, ColumnsFollowTheSetUpTheCostOptionAndTheWorkstationsPrice) {
    // Price names and decimals for the grid. NomePv4 is left empty, which gives the title "Preço
    // 4" below.
    ctx.company->update({{QStringLiteral("NomePv1"), QStringLiteral("NORMAL")},
                         {QStringLiteral("NomePv2"), QStringLiteral("A PRAZO")},
                         {QStringLiteral("NomePv3"), QStringLiteral("ATACADO")},
                         {QStringLiteral("NomePv4"), QString()},
                         {QStringLiteral("Casas"), 3},
                         {QStringLiteral("Casas2"), 2}});
    // The Quant. column shows QuantInicial plus Quant: 5 + (-2) = 3, shown as 3,000.
    addProduct(QStringLiteral("000001"), QStringLiteral("CIMENTO"), {}, {},
               {{QStringLiteral("Pc"), 7.0},
                {QStringLiteral("Pv"), 10.0},
                {QStringLiteral("Pv2"), 11.0},
                {QStringLiteral("Pv3"), 12.5},
                {QStringLiteral("Pv4"), 13.0},
                {QStringLiteral("QuantInicial"), 5.0},
                {QStringLiteral("Quant"), -2.0},
                {QStringLiteral("NomeFornecedor"), QStringLiteral("VOTORAN")}});
    addProduct(QStringLiteral("000002"), QStringLiteral("PIGMENTO"), {}, {},
               {{QStringLiteral("Unidade"), QStringLiteral("GR")}, {QStringLiteral("Pv3"), 0.1234}});
    // PrecoVenda 2 makes the sale column show Pv3, so 12,50 appears under ATACADO. Emptying
    // Configuracoes makes load create the column set-up afresh.
    save("PrecoVenda", QStringLiteral("2"));
    ctx.db().exec(QStringLiteral("DELETE FROM Configuracoes"));

    const auto titles = [](const ListaProd& s) {
        QStringList list;
        for (const ListaProd::Coluna& c : s.colunas)
            list << c.titulo;
        return list;
    };
    const auto cells = [](const ListaProd& s, int row) {
        QStringList list;
        for (int c = 0; c < s.colunas.size(); ++c)
            list << s.cell(row, c);
        return list;
    };
    ListaProd screen(ctx);
    screen.load(); // the row of the set-up is made: every column shown
    EXPECT_EQ(titles(screen),
              (QStringList{"Cód.", "Cód. Barra", "Descrição", "Fornecedor", "Local", "UN", "Referência",
                           "ATACADO", "A PRAZO", "ATACADO", "Preço 4", "Quant."}));
    EXPECT_EQ(cells(screen, 0), (QStringList{"000001", "", "CIMENTO", "VOTORAN", "", "UN", "", "12,50",
                                             "11,00", "12,50", "13,00", "3,000"}));
    // PIGMENTO is sold in GR, so its price keeps four decimals where the others show two.
    EXPECT_EQ(screen.cell(1, 7), QStringLiteral("0,1234")) << "grams keep four decimals";

    // A zero width hides the barcode, location and three price columns and leaves the sale price.
    // Descricao's 4500 becomes that column's width.
    ctx.db().exec(QStringLiteral("UPDATE Configuracoes SET CodBarra = 0, Local = 0, Preco1 = 0, Preco2 = 0, "
                                 "Preco3 = 0, Descricao = 4500"));
    screen.load();
    screen.chkCusto = true;
    // Ticking cost saves MostrarPrecoCompra and adds "Preço compra" before the sale price, showing
    // Pc as 7,00.
    screen.clickChkCusto();
    EXPECT_EQ(setting("MostrarPrecoCompra"), QStringLiteral("1"));
    EXPECT_EQ(titles(screen), (QStringList{"Cód.", "Descrição", "Fornecedor", "UN", "Referência",
                                           "Preço compra", "ATACADO", "Quant."}));
    EXPECT_EQ(screen.colunas.at(1).largura, 4500);
    EXPECT_EQ(screen.cell(0, 5), QStringLiteral("7,00"));
}

TEST_F(ListaProdTest, TheChosenRowItsPictureAndEsc) {
    addProduct(QStringLiteral("000001"), QStringLiteral("BALDE"), {}, {},
               {{QStringLiteral("Imagem"), QStringLiteral("/fotos/balde.jpg")}});
    addProduct(QStringLiteral("000002"), QStringLiteral("CANECA"));
    ListaProd screen(ctx);
    screen.load();
    // Load makes the first row current. Its picture stays hidden until chkImagem is ticked, and
    // moving to a row without a picture clears it.
    EXPECT_EQ(screen.grdLstRow, 0);
    EXPECT_TRUE(screen.imgImagem.isEmpty()) << "pictures are off";
    screen.chkImagem = true;
    screen.clickChkImagem();
    EXPECT_EQ(setting("MostrarImagem"), QStringLiteral("1"));
    EXPECT_EQ(screen.imgImagem, QStringLiteral("/fotos/balde.jpg"));
    screen.selectRow(1);
    EXPECT_TRUE(screen.imgImagem.isEmpty());
    EXPECT_TRUE(screen.btnOK());
    EXPECT_EQ(screen.result, QStringLiteral("000002"));
    screen.btnCancelar();
    EXPECT_TRUE(screen.result.isEmpty());
    // choose(2) returns false because there are only two rows.
    EXPECT_FALSE(screen.choose(2));
}

TEST_F(ListaProdTest, TempoEsperaTakesTenToFiveHundred) {
    const struct {
        const char* typed;
        bool valid;
    } cases[] = {{"9", false},   {"10", true},   {" 250 ", true}, {"500", true},
                 {"501", false}, {"abc", false}, {"", false}};
    ListaProd screen(ctx);
    screen.load();
    // With nothing saved yet, tempoEspera gives the default.
    EXPECT_EQ(screen.tempoEspera(), ListaProd::tempoEsperaPadrao);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        prompter.clear();
        // Reset to 100 for each case, so it can be shown that a refused value leaves the setting
        // alone.
        save("TempoEspera", QStringLiteral("100"));
        screen.txtTempoEspera = QLatin1String(c.typed);
        EXPECT_EQ(screen.leaveTxtTempoEspera(), c.valid);
        if (c.valid) {
            EXPECT_TRUE(prompter.shown().isEmpty());
            // A valid value is stored trimmed (" 250 " as "250"), and tempoEspera returns it from
            // then on.
            EXPECT_EQ(setting("TempoEspera"),
                      QString::number(QString::fromLatin1(c.typed).trimmed().toInt()));
            EXPECT_EQ(screen.tempoEspera(), setting("TempoEspera").toInt());
        } else {
            // A refused value warns, sends focus back to the box and keeps the saved 100.
            EXPECT_EQ(prompter.shown(),
                      OneMessage(QStringLiteral("Valor inválido! Valores válidos: 10 a 500!"),
                                 Prompter::Icon::Warning));
            EXPECT_EQ(screen.focus, QStringLiteral("TxtTempoEspera"));
            EXPECT_EQ(setting("TempoEspera"), QStringLiteral("100"));
        }
    }
}

TEST_F(ListaProdTest, ConfiguringNeedsTheGuardOrThePermissionAndWarnsOfTheNextOpening) {
    ListaProd screen(ctx);
    screen.load();
    // btnConfigurar opens the Permissao screen first. A refusal stops there without a message, and
    // a grant goes on to ConfListaProd followed by the notice.
    navigator.answer(QStringLiteral("Permissao"), false);
    screen.btnConfigurar();
    EXPECT_EQ(navigator.opened(), QStringList{QStringLiteral("Permissao")});
    EXPECT_TRUE(prompter.shown().isEmpty());
    navigator.answer(QStringLiteral("Permissao"), true);
    screen.btnConfigurar();
    EXPECT_EQ(navigator.opened().mid(1),
              (QStringList{QStringLiteral("Permissao"), QStringLiteral("ConfListaProd")}));
    EXPECT_EQ(prompter.shown(), OneMessage(newSettings, Prompter::Icon::Information));

    prompter.clear();
    // btnConfGeral skips the Permissao screen and checks the session's ConfigGeral permission.
    // Without it the user is told access is denied and nothing opens; with it ConfGeral opens and
    // the same notice follows.
    screen.btnConfGeral();
    EXPECT_EQ(prompter.shown(), OneMessage(QStringLiteral("Permissão de acesso negada!")));
    EXPECT_EQ(navigator.opened().size(), 3);
    prompter.clear();
    ctx.session.setPermission(QStringLiteral("ConfigGeral"), 1);
    screen.btnConfGeral();
    EXPECT_EQ(navigator.opened().last(), QStringLiteral("ConfGeral"));
    EXPECT_EQ(prompter.shown(), OneMessage(newSettings, Prompter::Icon::Information));
}

TEST_F(ListaProdTest, ConfListaProdWritesTheTickedWidthsAndZeroForTheOthers) {
    ctx.db().exec(QStringLiteral("DELETE FROM Configuracoes"));
    ConfListaProd screen(ctx);
    screen.load();
    // With Configuracoes emptied, load offers 13 columns, all ticked with width 1.
    ASSERT_EQ(screen.colunas.size(), 13);
    for (const ConfListaProd::Coluna& c : screen.colunas) {
        EXPECT_TRUE(c.chk) << c.campo.toStdString();
        EXPECT_EQ(c.txt, 1);
    }
    // Looks a column up by its field name through campos(), whose positions match colunas.
    const auto at = [&](const char* campo) -> ConfListaProd::Coluna& {
        return screen.colunas[ConfListaProd::campos().indexOf(QLatin1String(campo))];
    };
    at("Local").chk = false;
    at("Preco3").chk = false;
    at("Preco3").txt = 900; // unticked: its width goes
    at("Descricao").txt = 4500;
    at("Quant").txt = 0; // ticked without a width: still shown
    // OK writes a single row: unticked columns get 0 whatever their width, and ticked ones get
    // their width. Quant, ticked with 0, is written as 1 so that it stays shown.
    ASSERT_TRUE(screen.btnOK());
    EXPECT_EQ(screen.result, QStringLiteral("OK"));

    EXPECT_EQ(ctx.db().scalar(QStringLiteral("SELECT COUNT(*) FROM Configuracoes")).toInt(), 1);
    const auto row = ctx.db().selectOne(QStringLiteral("SELECT * FROM Configuracoes"));
    ASSERT_TRUE(row);
    for (const QString& campo : ConfListaProd::campos()) {
        const int expected = campo == QLatin1String("Local") || campo == QLatin1String("Preco3") ? 0
                             : campo == QLatin1String("Descricao")                               ? 4500
                                                                                                 : 1;
        EXPECT_EQ(row->value(campo).toInt(), expected) << campo.toStdString();
    }
    ConfListaProd again(ctx);
    again.load();
    // Reading back, a zero width comes back unticked. Index 2 is Descricao, with its 4500.
    const auto& local = again.colunas[ConfListaProd::campos().indexOf(QStringLiteral("Local"))];
    EXPECT_FALSE(local.chk);
    EXPECT_EQ(local.txt, 0);
    EXPECT_EQ(again.colunas[2].txt, 4500);
    EXPECT_TRUE(prompter.shown().isEmpty());
}

} // namespace
