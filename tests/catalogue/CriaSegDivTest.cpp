// The segment >> division entries of a quote, with quote lines written directly (the quote
// screens come later).
#include "catalogue/CriaSegDiv.h"
#include "catalogue/view/CriaSegDivView.h"
#include "support/LoginFixture.h"

#include <QComboBox>
#include <QLabel>

namespace {

using catalogue::CriaSegDiv;
using context::Prompter;

// Fixture that seeds two segments and two divisions, and writes SegDiv entries and MovOrc quote
// lines straight into the database, so the tests need no quote screens.
class CriaSegDivTest : public testing_support::LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        // The table name is spliced in with arg() because a bound placeholder cannot name a table;
        // only the code and description are bound.
        for (const auto& [table, code, text] : {std::tuple{"Segmentos", "001", "PISO"},
                                                {"Segmentos", "002", "ALVENARIA"},
                                                {"Divisoes", "001", "SALA"},
                                                {"Divisoes", "002", "COZINHA"}})
            ctx.db().exec(
                QStringLiteral("INSERT INTO %1 (Codigo, Descricao) VALUES (?, ?)").arg(QLatin1String(table)),
                {QLatin1String(code), QLatin1String(text)});
    }
    // Writes an entry with empty Segmento and Divisao codes and returns the highest Sequencia,
    // which the tests use as the number of the entry just written.
    int segDiv(int quote, const QString& descricao) {
        ctx.db().exec(
            QStringLiteral("INSERT INTO SegDiv (CodOrc, Segmento, Divisao, Descricao) VALUES (?, '', '', ?)"),
            {quote, descricao});
        return ctx.db().scalar(QStringLiteral("SELECT MAX(Sequencia) FROM SegDiv")).toInt();
    }
    // Ties a product line of a quote to an entry number; nothing checks that the entry belongs to
    // that quote, which lets the deletion test plant a line of quote 9 on an entry of quote 7.
    void line(int quote, int segDiv, const QString& product) {
        ctx.db().exec(QStringLiteral("INSERT INTO MovOrc (Numero, CodProd, SegDiv) VALUES (?, ?, ?)"),
                      {quote, product, segDiv});
    }
    // Each quote line as "Numero:CodProd" in number-then-product order, e.g. "7:C", so a whole
    // table state compares as one list.
    QStringList lines() {
        QStringList list;
        for (const QSqlRecord& row :
             ctx.db().select(QStringLiteral("SELECT Numero, CodProd FROM MovOrc ORDER BY Numero, CodProd")))
            list << row.value(0).toString() + QLatin1Char(':') + row.value(1).toString();
        return list;
    }
};

TEST_F(CriaSegDivTest, IncludesAPairOfTheQuoteWithBothDescriptions) {
    // An entry of quote 8 is written first so the empty grid below shows that load() keeps only
    // quote 7's entries.
    segDiv(8, QStringLiteral("OUTRO ORÇAMENTO"));
    CriaSegDiv screen(ctx, 7, QStringLiteral("MARIA"));
    screen.load();
    // Both lists read "code-description" and are ordered by description, not code: ALVENARIA
    // before PISO, COZINHA before SALA.
    EXPECT_EQ(screen.segmentos, (QStringList{QStringLiteral("002-ALVENARIA"), QStringLiteral("001-PISO")}));
    EXPECT_EQ(screen.divisoes, (QStringList{QStringLiteral("002-COZINHA"), QStringLiteral("001-SALA")}));
    EXPECT_TRUE(screen.grdLst.isEmpty()) << "only the quote's own entries";

    // With only the segment chosen, the include is refused, one warning is shown and the focus is
    // sent to the division field.
    screen.txtSegmento = QStringLiteral("001-PISO");
    EXPECT_FALSE(screen.btnIncluir());
    EXPECT_EQ(prompter.shown(),
              testing_support::OneMessage(QStringLiteral("Favor informar o Segmento >> Divisão!"),
                                          Prompter::Icon::Warning));
    EXPECT_EQ(screen.focus, QStringLiteral("TxtDivisao"));

    screen.txtDivisao = QStringLiteral("002-COZINHA");
    // The stored codes are the parts before the dash ("001", "002"), and the description joins
    // both descriptions with " » ".
    ASSERT_TRUE(screen.btnIncluir());
    const auto row = ctx.db().selectOne(
        QStringLiteral("SELECT Sequencia, Segmento, Divisao, Descricao FROM SegDiv WHERE CodOrc = 7"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->value(1).toString(), QStringLiteral("001"));
    EXPECT_EQ(row->value(2).toString(), QStringLiteral("002"));
    EXPECT_EQ(row->value(3).toString(), QStringLiteral("PISO » COZINHA"));
    ASSERT_EQ(screen.grdLst.size(), 1);
    // The grid's first cell is Sequencia padded to five digits, e.g. 3 becomes "00003".
    EXPECT_EQ(screen.grdLst[0],
              (QStringList{QStringLiteral("%1").arg(row->value(0).toInt(), 5, 10, QLatin1Char('0')),
                           QStringLiteral("PISO » COZINHA")}));
    EXPECT_EQ(screen.grdLst[0][0].size(), 5);
}

TEST_F(CriaSegDivTest, DeletingAnEntryRemovesItsQuoteLines) {
    const int piso = segDiv(7, QStringLiteral("PISO » SALA"));
    const int parede = segDiv(7, QStringLiteral("ALVENARIA » SALA"));
    const int outro = segDiv(8, QStringLiteral("PISO » SALA"));
    line(7, piso, QStringLiteral("A"));
    line(7, piso, QStringLiteral("B"));
    line(7, parede, QStringLiteral("C"));
    line(8, outro, QStringLiteral("D"));
    // A line of another quote that happens to carry the same entry number.
    line(9, piso, QStringLiteral("E"));

    CriaSegDiv screen(ctx, 7, QStringLiteral("MARIA"));
    screen.load();
    ASSERT_EQ(screen.grdLst.size(), 2);

    // With no grid row chosen, deleting only warns.
    EXPECT_FALSE(screen.btnExcluir());
    EXPECT_EQ(prompter.shown(),
              testing_support::OneMessage(QStringLiteral("Favor selecione na listagem o registro a excluir!"),
                                          Prompter::Icon::Warning));

    // No keeps everything.
    screen.grdLstRow = 0;
    // Answering no to the confirmation keeps all five lines.
    prompter.answer(false);
    EXPECT_FALSE(screen.btnExcluir());
    EXPECT_EQ(lines().size(), 5);

    screen.grdLstRow = 0;
    prompter.answer(true);
    // The prompter's single scripted answer is used up; the last message shown warns that the
    // entry's lines go too, and the question defaults to No.
    ASSERT_TRUE(screen.btnExcluir());
    EXPECT_TRUE(prompter.scriptDone());
    EXPECT_EQ(prompter.shown().back(),
              (testing_support::ScriptedPrompter::Shown{
                  QStringLiteral("Atencão! Os lançamentos do orçamento referentes a este "
                                 "Segmento >> Divisão serão excluídos também!"),
                  Prompter::Icon::Warning,
                  {}}));
    ASSERT_FALSE(prompter.asked().isEmpty());
    EXPECT_EQ(prompter.asked().back().text,
              QStringLiteral("Tem certeza que deseja excluir o registro selecionado?"));
    EXPECT_TRUE(prompter.asked().back().defaultNo);
    // Only A and B, the lines of quote 7 on the deleted entry, are removed; E carries the same
    // entry number but belongs to quote 9, so it stays.
    EXPECT_EQ(lines(), (QStringList{QStringLiteral("7:C"), QStringLiteral("8:D"), QStringLiteral("9:E")}));
    EXPECT_EQ(ctx.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SegDiv")).toInt(), 2);
    EXPECT_FALSE(ctx.db().selectOne(QStringLiteral("SELECT 1 FROM SegDiv WHERE Sequencia = ?"), {piso}));
    // The grid is reloaded after the delete and keeps only the remaining entry of quote 7.
    ASSERT_EQ(screen.grdLst.size(), 1);
    EXPECT_EQ(screen.grdLst[0][1], QStringLiteral("ALVENARIA » SALA"));
}

TEST_F(CriaSegDivTest, ViewOpensWithTheQuoteAndIncludes) {
    CriaSegDiv screen(ctx, 7, QStringLiteral("MARIA"));
    screen.load();
    catalogue::CriaSegDivView view(screen);
    view.show();
    // The label shows the customer name passed to the CriaSegDiv constructor.
    auto* cliente = view.findChild<QLabel*>(QStringLiteral("LblCliente"));
    ASSERT_TRUE(cliente);
    EXPECT_EQ(cliente->text(), QStringLiteral("MARIA"));
    auto* segmento = view.findChild<QComboBox*>(QStringLiteral("TxtSegmento"));
    auto* divisao = view.findChild<QComboBox*>(QStringLiteral("TxtDivisao"));
    ASSERT_TRUE(segmento && divisao);
    // Index 1 of each combo is the second item in the description order, so the stored "PISO »
    // SALA" shows the combos hold the same lists as the model.
    segmento->setCurrentIndex(1);
    divisao->setCurrentIndex(1);
    view.incluir();
    EXPECT_EQ(ctx.db().scalar(QStringLiteral("SELECT Descricao FROM SegDiv WHERE CodOrc = 7")).toString(),
              QStringLiteral("PISO » SALA"));
    view.close();
}

} // namespace
