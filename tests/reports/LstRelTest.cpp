/*
 * Tests LstRel, the model behind the listing viewer, and ListPrinter, which lays a ListDocument
 * out on pages through a page sink. listOf and numbered build small two-column documents. LstRel
 * is driven by calls that stand for keys, scroll-bar moves and clicks, and its topRow, currentRow,
 * busca and result are checked after each. Printing goes to a RecordingPageSink, and its recorded
 * calls are sorted into title, headings, rows and footers by their positions. A sink whose finish
 * fails must leave print without a page count.
 */
#include "reports/LstRel.h"
#include "reports/ListDocument.h"
#include "reports/ListPrinter.h"
#include "reports/RecordingPageSink.h"
#include "support/ScriptedPrompter.h"

#include <functional>
#include <gtest/gtest.h>

using reports::ListDocument;
using reports::ListPrinter;
using reports::LstRel;
using reports::RecordingPageSink;
using Kind = RecordingPageSink::Kind;

namespace {

// A list with a first column of the given texts and a second of their row numbers.
ListDocument listOf(const QStringList& first) {
    ListDocument list;
    list.LstInicia(270);
    list.LstFonte(QStringLiteral("Tahoma"), 10);
    list.LstColuna(QStringLiteral("Nome"), 20);
    list.LstColuna(QStringLiteral("Código"), 5);
    list.LstCores(15, ListDocument::headingColour(), ListDocument::rowColour(), Qt::white,
                  ListDocument::gridColour());
    list.titulo = QStringLiteral("Listagem de Teste");
    for (int i = 0; i < first.size(); ++i) {
        list.LstCelula(first[i]);
        // The second column holds the zero-based row index as text, so choosing a row can be
        // checked against its position.
        list.LstCelula(QString::number(i));
        list.LstFimLinha();
    }
    return list;
}

ListDocument numbered(int rows) {
    QStringList names;
    // Zero-padding to three digits, as in ITEM 007, keeps text order the same as numeric order.
    for (int i = 0; i < rows; ++i)
        names << QStringLiteral("ITEM %1").arg(i, 3, 10, QLatin1Char('0'));
    return listOf(names);
}

// Footer texts sink below the last line of the list; everything else stays above it.
bool isFooter(const RecordingPageSink::Call& c) {
    // Positions at or above lastLine count as list content, and only those below it count as
    // footers.
    return c.y > ListPrinter::lastLine;
}

} // namespace

TEST(LstRel, KeysPagesAndTheScrollBarMoveTheWindowAndTheCurrentRow) {
    const ListDocument list = numbered(100);
    LstRel s(list);
    s.setVisibleRows(10);
    // 100 rows with 10 in view give a highest top row of 100 - 10 = 90.
    EXPECT_EQ(s.scrollMaximum(), 90);
    // The steps run in order on one model, each starting where the previous one left it.
    const struct {
        const char* step;
        std::function<void(LstRel&)> act;
        // Among the expected states: page down from top 0 and row 1 shifts both by the 10 visible
        // rows, to 10 and 11. A scroll to 45 leaves row 49 alone because 49 is still inside
        // 45..54. A scroll to 1000 is clamped to 90 and pulls the current row to 90. Page down on
        // the last page only moves the current row to the last row, 99.
        int top, current;
    } steps[] = {
        {"up at the first row", &LstRel::up, 0, 0},
        {"down", &LstRel::down, 0, 1},
        {"page down turns the window", &LstRel::pageDown, 10, 11},
        {"page up", &LstRel::pageUp, 0, 1},
        {"scroll bar past the current row", [](LstRel& m) { m.scrollTo(50); }, 50, 50},
        {"up above the window", &LstRel::up, 49, 49},
        {"scroll bar back keeps a row in view", [](LstRel& m) { m.scrollTo(45); }, 45, 49},
        {"scroll bar beyond the end", [](LstRel& m) { m.scrollTo(1000); }, 90, 90},
        {"page down at the last page", &LstRel::pageDown, 90, 99},
        {"down at the last row", &LstRel::down, 90, 99},
        {"page up", &LstRel::pageUp, 80, 89},
        {"a click", [](LstRel& m) { m.setCurrentRow(85); }, 80, 85},
        {"more room keeps the row", [](LstRel& m) { m.setVisibleRows(50); }, 70, 85},
    };
    for (const auto& step : steps) {
        step.act(s);
        EXPECT_EQ(s.topRow(), step.top) << step.step;
        EXPECT_EQ(s.currentRow(), step.current) << step.step;
    }
    // A request for 50 rows is capped at maxVisible. The top moves back to 70 while row 85 stays
    // current.
    EXPECT_EQ(s.visibleRows(), LstRel::maxVisible);
}

TEST(LstRel, TypingFindsTheFirstRowNotBeforeTheTypedText) {
    const ListDocument sorted =
        listOf({QStringLiteral("ABACAXI"), QStringLiteral("BANANA"), QStringLiteral("CAJU"),
                QStringLiteral("caqui"), QStringLiteral("MANGA")});
    const ListDocument unsorted =
        listOf({QStringLiteral("MELÃO"), QStringLiteral("ABACATE"), QStringLiteral("BANANA")});
    // In Portuguese order, as the listings' queries give them.
    const ListDocument portuguese =
        listOf({QStringLiteral("ABACAXI"), QStringLiteral("ÁGUA DE COCO"), QStringLiteral("AMEIXA"),
                QStringLiteral("ÓLEO"), QStringLiteral("PÊRA")});
    // Searching is case-insensitive, so c lands on CAJU. Backspace recomputes from the shortened
    // text, so caq then Backspace gives ca and row 2. Text after every row, such as z, leaves the
    // last row current. Clearing the text with Backspace keeps the row where it was.
    const struct {
        const ListDocument& list;
        QString typed; // "\b" is Backspace
        QString busca;
        int current;
    } cases[] = {
        {sorted, QStringLiteral("c"), QStringLiteral("c"), 2},
        {sorted, QStringLiteral("caq"), QStringLiteral("caq"), 3},
        {sorted, QStringLiteral("caq\b"), QStringLiteral("ca"), 2},
        {sorted, QStringLiteral("bz"), QStringLiteral("bz"), 2},
        {sorted, QStringLiteral("z"), QStringLiteral("z"), 4},
        {sorted, QStringLiteral("m\b"), QString(), 4},
        // In list order: the first row that is not before the text, even out of order.
        {unsorted, QStringLiteral("b"), QStringLiteral("b"), 0},
        {unsorted, QStringLiteral("n"), QStringLiteral("n"), 2},
        // Accents and case aside: ÁGUA comes before AMEIXA, ÓLEO among the O's.
        {portuguese, QStringLiteral("am"), QStringLiteral("am"), 2},
        {portuguese, QStringLiteral("agua"), QStringLiteral("agua"), 1},
        {portuguese, QStringLiteral("ol"), QStringLiteral("ol"), 3},
        {portuguese, QStringLiteral("pe"), QStringLiteral("pe"), 4},
    };
    for (const auto& c : cases) {
        LstRel s(c.list);
        for (const QChar ch : c.typed)
            s.typed(ch);
        EXPECT_EQ(s.busca(), c.busca) << qPrintable(c.typed);
        EXPECT_EQ(s.currentRow(), c.current) << qPrintable(c.typed);
    }
    // Any movement key clears busca, so the next letter starts a fresh search.
    LstRel s(sorted);
    s.typed(QLatin1Char('m'));
    s.up();
    EXPECT_TRUE(s.busca().isEmpty()) << "a movement starts a new search";
}

TEST(LstRel, EnterHandsBackTheCurrentRowAndEscHandsBackEsc) {
    const ListDocument list = listOf({QStringLiteral("ANA"), QStringLiteral("BETO")});
    LstRel s(list);
    s.down();
    // Choosing hands back every cell of the current row: its name and its index.
    s.chooseGrdLstRel();
    EXPECT_EQ(s.result, (QStringList{QStringLiteral("BETO"), QStringLiteral("1")}));
    s.btnAction();
    EXPECT_EQ(s.result, QStringList{QStringLiteral("ESC")});

    // With no rows, every movement and the search do nothing, currentRow stays -1, and choosing
    // falls back to ESC.
    const ListDocument empty = listOf({});
    LstRel none(empty);
    none.down();
    none.pageDown();
    none.typed(QLatin1Char('a'));
    none.scrollTo(3);
    EXPECT_EQ(none.currentRow(), -1);
    none.chooseGrdLstRel();
    EXPECT_EQ(none.result, QStringList{QStringLiteral("ESC")});
}

TEST(LstRel, PrintingSaysWhenThePrinterDialogWasCancelled) {
    const ListDocument list = numbered(3);
    LstRel s(list);
    testing_support::ScriptedPrompter prompter;
    // A null sink stands for a cancelled printer dialog. btnImprimir returns false and shows one
    // information message with no buttons.
    EXPECT_FALSE(s.btnImprimir(nullptr, prompter));
    EXPECT_EQ(prompter.shown(),
              (QList<testing_support::ScriptedPrompter::Shown>{
                  {QStringLiteral("Cancelado pelo usuário!"), context::Prompter::Icon::Information, {}}}));
    prompter.clear();
    RecordingPageSink sink;
    // Three rows fit on a single page, and a completed print shows nothing.
    EXPECT_TRUE(s.btnImprimir(&sink, prompter));
    EXPECT_EQ(sink.of(Kind::BeginPage).size(), 1);
    EXPECT_TRUE(prompter.shown().isEmpty());
}

// 130 rows take three pages. An empty rodape gives Página and the page number, and every # in a
// given rodape becomes the page number.
TEST(ListPrinter, ALongListRepeatsTitleAndHeadingsAndNumbersThePages) {
    const struct {
        QString rodape;
        QStringList footers;
    } cases[] = {
        {QString(), {QStringLiteral("Página 1"), QStringLiteral("Página 2"), QStringLiteral("Página 3")}},
        {QStringLiteral("Folha # - fim da folha #"),
         {QStringLiteral("Folha 1 - fim da folha 1"), QStringLiteral("Folha 2 - fim da folha 2"),
          QStringLiteral("Folha 3 - fim da folha 3")}},
    };
    for (const auto& c : cases) {
        ListDocument list = numbered(130);
        list.rodape = c.rodape;
        RecordingPageSink sink;
        ASSERT_EQ(ListPrinter(list).print(sink), 3);
        ASSERT_EQ(sink.of(Kind::BeginPage).size(), 3);

        QStringList footers, rows;
        int page = 0;
        // Four entries so pages can be indexed by their numbers, 1 to 3, as the sink reports them.
        QList<QStringList> pageTops(4);
        double lastY = 0;
        for (const RecordingPageSink::Call& call : sink.calls) {
            if (call.kind == Kind::BeginPage) {
                page = call.page;
                lastY = 0;
            }
            if (call.kind != Kind::Text) continue;
            EXPECT_EQ(call.font, (reports::PageFont{QStringLiteral("Tahoma"), 10, false}));
            if (isFooter(call)) {
                footers << call.text;
                continue;
            }
            // Outside the footers, texts on a page must never move upward.
            EXPECT_GE(call.y, lastY) << "top to bottom";
            lastY = call.y;
            // The first three texts on each page are the title and the two headings. After them,
            // only texts at the left margin are first-column cells.
            if (pageTops[page].size() < 3)
                pageTops[page] << call.text;
            else if (call.x == ListPrinter::marginLeft)
                rows << call.text;
        }
        EXPECT_EQ(footers, c.footers);
        for (int p = 1; p <= 3; ++p)
            EXPECT_EQ(pageTops[p], (QStringList{QStringLiteral("Listagem de Teste"), QStringLiteral("Nome"),
                                                QStringLiteral("Código")}))
                << "page " << p;
        ASSERT_EQ(rows.size(), 130) << "every row once, in order";
        for (int i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i], list.texts(i).front());
    }
}

TEST(ListPrinter, CellsSitAtTheirColumnsCutToTheColumnWidth) {
    ListDocument list =
        listOf({QStringLiteral("UM NOME BEM MAIS LONGO QUE A COLUNA"), QStringLiteral("CURTO")});
    RecordingPageSink sink(100); // 100 twips a character: 20 characters of 120 twips hold 24
    ASSERT_EQ(ListPrinter(list).print(sink), 1);
    QList<RecordingPageSink::Call> texts;
    for (const RecordingPageSink::Call& c : sink.of(Kind::Text))
        if (!isFooter(c) && c.text != list.titulo) texts << c;
    ASSERT_EQ(texts.size(), 6);
    // A 20-character column at 120 twips each is 2400 twips wide, and the second column starts 20
    // twips beyond that.
    const double second = ListPrinter::marginLeft + 20 * 120 + 20;
    const struct {
        QString text;
        double x;
    } expected[] = {
        {QStringLiteral("Nome"), ListPrinter::marginLeft},
        {QStringLiteral("Código"), second},
        {QStringLiteral("UM NOME BEM MAIS LONGO Q"), ListPrinter::marginLeft},
        {QStringLiteral("0"), second},
        {QStringLiteral("CURTO"), ListPrinter::marginLeft},
        {QStringLiteral("1"), second},
    };
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(texts[i].text, expected[i].text);
        EXPECT_EQ(texts[i].x, expected[i].x);
    }
    // The next row sits exactly one line height below the cut row.
    EXPECT_EQ(texts[2].y + ListPrinter(list).lineHeight(), texts[4].y);
    // The cut keeps as many characters as fit: 24 at 100 twips make 2400, which is within the
    // column, while 25 would exceed it.
    EXPECT_LE(sink.textWidth(texts[2].text, {}), list.columnWidth(0));
    EXPECT_GT(sink.textWidth(QStringLiteral("UM NOME BEM MAIS LONGO QU"), {}), list.columnWidth(0));
}

TEST(ListPrinter, ASinkThatCannotWriteFailsThePrint) {
    // Only finish fails here. All drawing is still recorded, yet print must return an empty
    // optional.
    struct Failing : RecordingPageSink {
        bool finish() override { return false; }
    } sink;
    const ListDocument list = numbered(2);
    EXPECT_FALSE(ListPrinter(list).print(sink).has_value());
}
