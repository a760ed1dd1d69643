/*
 * Exercises UsrXRel, a layout engine driven by text commands, through a RecordingPageSink that
 * keeps every call it receives (kind, coordinates, text, font, colour, page) for the asserts to
 * filter with of(). The tests cover how "Key:Value" arguments are read (PegaValor, Col, Config,
 * Size), where cells land in twips, rules, fills and pictures, page breaks from TestaFimPag and
 * NovaPagina, and page-range filtering. Config has to come first: it starts a document and its
 * first page on the sink. FINALIZA ends the document and returns the page count.
 */
#include "reports/UsrXRel.h"
#include "reports/RecordingPageSink.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using reports::RecordingPageSink;
using reports::UsrXRel;
using Kind = RecordingPageSink::Kind;
using Align = UsrXRel::Align;

namespace {

// Keys are matched whole and in any case. Pairs may be separated by a space, ';' or ','. A '#' in
// a value is read back as a space. "Tam:" gives a present but empty value, while a key that is
// only a prefix ("TamPag") or a suffix ("XTam") is not found and gives nullopt.
TEST(UsrXRelCommands, ValuesAreFoundByKeyInAnyCase) {
    struct Case {
        const char* args;
        const char* key;
        std::optional<QString> value;
    };
    const Case cases[] = {
        {"TamPag:14000", "TamPag", QStringLiteral("14000")},
        {"TAMPAG:14000", "TamPag", QStringLiteral("14000")},
        {"Saida:VIDEO MargemEsq:300 MargemSup:250", "margemsup", QStringLiteral("250")},
        {"TamLin:250;TamPag:9", "TamPag", QStringLiteral("9")},
        {"TamLin:250,TamPag:9", "TamLin", QStringLiteral("250")},
        {"NFont:Courier#New TFont:9", "NFont", QStringLiteral("Courier New")},
        {"Tam:", "Tam", QString()},
        {"TamPag:14000", "Tam", std::nullopt},
        {"XTam:3", "Tam", std::nullopt},
        {"", "Saida", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UsrXRel::PegaValor(QString::fromUtf8(c.args), QString::fromUtf8(c.key)), c.value)
            << c.args << " / " << c.key;
}

// Each case is applied on top of the values set by the first Col call below, which match base, so
// every property a case does not name must keep its earlier value. The empty argument string must
// leave the column equal to base.
TEST(UsrXRelCommands, ColSetsOnlyTheNamedProperties) {
    struct Case {
        const char* args;
        UsrXRel::Column expected;
    };
    UsrXRel::Column base; // what the column holds before the command
    base.tam = 7;
    base.tFont = 9;
    base.bold = true;
    base.align = Align::Cen;
    base.tabVer = true;
    base.corTab = 255;

    // Copies base and applies one case's edits, so each expected column differs from base only in
    // the fields that case names.
    auto with = [&](auto change) {
        UsrXRel::Column c = base;
        change(c);
        return c;
    };
    const Case cases[] = {
        {"Tam:31 TFont:8 Bold:False TabHor:True TabVer:False Align:Esq CorTab:0", with([](auto& c) {
             c.tam = 31;
             c.tFont = 8;
             c.bold = false;
             c.tabHor = true;
             c.tabVer = false;
             c.align = Align::Esq;
             c.corTab = 0;
         })},
        {"tam:12 TFONT:10 bold:false ALIGN:dir", with([](auto& c) {
             c.tam = 12;
             c.tFont = 10;
             c.bold = false;
             c.align = Align::Dir;
         })},
        {"NFont:Courier#New;Align:Esq,TabVer:False", with([](auto& c) {
             c.nFont = QStringLiteral("Courier New");
             c.align = Align::Esq;
             c.tabVer = false;
         })},
        {"CorTab:15132390 TFont:8.5", with([](auto& c) {
             // CorTab takes a whole colour number and TFont takes a fraction such as 8.5.
             c.corTab = 15132390;
             c.tFont = 8.5;
         })},
        {"", base},
    };
    for (const Case& c : cases) {
        RecordingPageSink sink;
        UsrXRel x(sink);
        x.Config(QStringLiteral("Saida:VIDEO"));
        x.Col(4, QStringLiteral("Tam:7 TFont:9 Bold:True Align:Cen TabVer:True CorTab:255"));
        x.Col(4, QString::fromUtf8(c.args));
        const UsrXRel::Column& got = x.column(4);
        const UsrXRel::Column& want = c.expected;
        EXPECT_EQ(got.tam, want.tam) << c.args;
        EXPECT_EQ(got.nFont, want.nFont) << c.args;
        EXPECT_DOUBLE_EQ(got.tFont, want.tFont) << c.args;
        EXPECT_EQ(got.bold, want.bold) << c.args;
        EXPECT_EQ(got.align, want.align) << c.args;
        EXPECT_EQ(got.tabVer, want.tabVer) << c.args;
        EXPECT_EQ(got.tabHor, want.tabHor) << c.args;
        EXPECT_EQ(got.corTab, want.corTab) << c.args;
        // Column 3 is never configured, so its width must stay 0 after every case.
        EXPECT_EQ(x.column(3).tam, 0) << "another column changed: " << c.args;
    }
}

// A second Config starts a new document: StartDocument is recorded twice, the page number resets
// to 1 and the cursor moves to the new margins (150, 200). Values it does not name, such as
// MargemSup and the sizes set by Size, stay as they were. Every column's font goes back to "MS
// Sans Serif" and its alignment to Esq, but width and bold are kept. The output value is read back
// in upper case.
TEST(UsrXRelCommands, ConfigStartsADocumentAndResetsFontsAndAlignment) {
    RecordingPageSink sink;
    UsrXRel x(sink);
    x.Config(QStringLiteral("Saida:VIDEO MargemEsq:300 MargemSup:200"));
    x.Size(QStringLiteral("TAMPAG:9000 tamlin:300"));
    x.Col(50, QStringLiteral("Tam:10 NFont:Arial Align:Dir Bold:True"));
    // Column 50 is accepted, and 51 is past the end of the column table.
    x.Col(51, QStringLiteral("Tam:10")); // beyond the table: ignored
    x.Add(QStringLiteral("A"));
    x.NovaLinha();

    x.Config(QStringLiteral("saida:impressora margemesq:150"));
    EXPECT_EQ(x.saida(), QStringLiteral("IMPRESSORA"));
    EXPECT_EQ(x.margemEsq(), 150);
    EXPECT_EQ(x.margemSup(), 200);
    EXPECT_EQ(x.tamPag(), 9000);
    EXPECT_EQ(x.tamLin(), 300);
    EXPECT_EQ(x.column(50).nFont, QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(x.column(50).align, Align::Esq);
    EXPECT_EQ(x.column(50).tam, 10);
    EXPECT_TRUE(x.column(50).bold);
    EXPECT_EQ(x.pagina(), 1);
    EXPECT_EQ(x.currentX(), 150);
    EXPECT_EQ(x.currentY(), 200);
    EXPECT_EQ(sink.of(Kind::StartDocument).size(), 2);
    ASSERT_EQ(sink.calls.last().kind, Kind::BeginPage);
    EXPECT_EQ(sink.calls.last().page, 1);
}

// Cells of width w = Tam * 120 twips: left at the edge, centre at (w - text) / 2, right at
// w - 100 - text; a text wider than the cell is cut to what fits in w - 200.
TEST(UsrXRelGeometry, AddAlignsAndCutsInsideTheCell) {
    struct Case {
        const char* align;
        const char* text;
        double twipsPerChar;
        double offset;
        const char* shown;
    };
    // With Tam:10 the cell is w = 1200 twips. For example, "ABC" at 75 twips a character is 225
    // wide and centres at (1200 - 225) / 2 = 487.5, written as 488. Seventeen characters at 75
    // make 1275, which is over 1200, so only the 13 that fit in 1000 are kept (975 twips), and
    // right-aligned they start at 1200 - 100 - 975 = 125.
    const Case cases[] = {
        {"Esq", "ABC", 100, 0, "ABC"},
        {"Cen", "ABC", 100, 450, "ABC"},
        {"Dir", "ABC", 100, 800, "ABC"},
        {"Cen", "ABC", 75, 488, "ABC"},                  // 487.5 rounds to a whole twip
        {"Esq", "ABCDEFGHIJKL", 100, 0, "ABCDEFGHIJKL"}, // exactly the cell: kept
        {"Dir", "ABCDEFGHIJKL", 100, -100, "ABCDEFGHIJKL"},
        {"Esq", "ABCDEFGHIJKLM", 100, 0, "ABCDEFGHIJ"}, // one too wide: cut to w - 200
        {"Cen", "ABCDEFGHIJKLMNOP", 100, 100, "ABCDEFGHIJ"},
        {"Dir", "ABCDEFGHIJKLMNOP", 100, 100, "ABCDEFGHIJ"},
        {"Dir", "ABCDEFGHIJKLMNOPQ", 75, 125, "ABCDEFGHIJKLM"},
    };
    for (const Case& c : cases) {
        // The sink is built with a width per character, so the width of a text is its length times
        // this number.
        RecordingPageSink sink(c.twipsPerChar);
        UsrXRel x(sink);
        x.Config(QStringLiteral("Saida:VIDEO MargemEsq:300 MargemSup:300"));
        x.Col(0, QStringLiteral("Tam:10 Align:") + QString::fromUtf8(c.align));
        x.Add(QString::fromUtf8(c.text));
        const auto texts = sink.of(Kind::Text);
        ASSERT_EQ(texts.size(), 1) << c.align << " " << c.text;
        EXPECT_EQ(texts[0].text, QString::fromUtf8(c.shown)) << c.align << " " << c.text;
        EXPECT_DOUBLE_EQ(texts[0].x, 300 + c.offset) << c.align << " " << c.text;
        EXPECT_DOUBLE_EQ(texts[0].y, 300) << c.align << " " << c.text;
    }
}

// Column 0 is Tam:5 (600 twips), so column 1 starts at 300 + 600 = 900 and, at Tam:10, ends at
// 2100. The second line starts 250 lower, at 550. Column 1 names no font, so it uses the defaults
// MS Sans Serif, size 8, not bold.
TEST(UsrXRelGeometry, CellsFollowEachOtherWithRulesBackgroundAndFont) {
    RecordingPageSink sink;
    UsrXRel x(sink);
    x.Config(QStringLiteral("Saida:VIDEO MargemEsq:300 MargemSup:300"));
    x.Size(QStringLiteral("TamLin:250"));
    x.Col(0, QStringLiteral("Tam:5 TFont:10 Bold:True TabVer:True CorTab:15132390 NFont:Courier#New"));
    x.Col(1, QStringLiteral("Tam:10 TabHor:True CorTab:16777215"));
    x.Add(QStringLiteral("Seq."));
    x.Add(QStringLiteral("Tipo"));
    x.NovaLinha();
    // Clearing CorTab on column 0 removes its background on the second line, but TabVer stays on,
    // so its edge rules are drawn again.
    x.Col(0, QStringLiteral("CorTab:0"));
    x.Add(QStringLiteral("1"));

    const auto texts = sink.of(Kind::Text);
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts[0].font, (reports::PageFont{QStringLiteral("Courier New"), 10, true}));
    EXPECT_EQ(texts[1].font, (reports::PageFont{QStringLiteral("MS Sans Serif"), 8, false}));
    EXPECT_DOUBLE_EQ(texts[1].x, 300 + 600);
    EXPECT_DOUBLE_EQ(texts[2].x, 300);
    EXPECT_DOUBLE_EQ(texts[2].y, 550);

    // Only the shaded heading cell has a background; white and 0 draw none.
    const auto fills = sink.of(Kind::FillRect);
    ASSERT_EQ(fills.size(), 1);
    EXPECT_EQ(fills[0].colour, QColor(230, 230, 230));
    EXPECT_EQ(QRectF(QPointF(fills[0].x, fills[0].y), QPointF(fills[0].x2, fills[0].y2)),
              QRectF(300, 300, 600, 250));

    // Rules at both edges of cell 0 on both lines, and under cell 1 of the first line.
    QList<QRectF> lines;
    for (const auto& l : sink.of(Kind::Line))
        lines.append(QRectF(QPointF(l.x, l.y), QPointF(l.x2, l.y2)));
    // Rules come in drawing order: the two edges of cell 0, then the rule under cell 1 (TabHor) at
    // y 550, then the edges of cell 0 on the second line. The second line adds nothing to cell 1,
    // so nothing is drawn under it.
    const QList<QRectF> expected{
        QRectF(QPointF(300, 300), QPointF(300, 550)),  QRectF(QPointF(900, 300), QPointF(900, 550)),
        QRectF(QPointF(900, 550), QPointF(2100, 550)), QRectF(QPointF(300, 550), QPointF(300, 800)),
        QRectF(QPointF(900, 550), QPointF(900, 800)),
    };
    EXPECT_EQ(lines, expected);
}

// The sink's page is 12000 by 16000 twips. A missing picture file makes Imagem return false and
// draws nothing. Both pictures that are drawn start at the cursor (300, 300), so Imagem does not
// move the cursor. Without a size, the 40 by 20 pixel logo is drawn at 600 by 300 twips.
TEST(UsrXRelGeometry, RulePicturesAndPlacedTexts) {
    QTemporaryDir dir;
    const QString logo = dir.filePath(QStringLiteral("logo.png"));
    QImage(40, 20, QImage::Format_RGB32).save(logo);

    RecordingPageSink sink(100, QSizeF(12000, 16000));
    UsrXRel x(sink);
    x.Config(QStringLiteral("Saida:VIDEO MargemEsq:300 MargemSup:300"));
    EXPECT_FALSE(x.Imagem(dir.filePath(QStringLiteral("missing.png")), 1500, 800));
    EXPECT_TRUE(x.Imagem(logo, 1500, 800));
    EXPECT_TRUE(x.Imagem(logo)); // its own size at 15 twips a pixel
    x.NovaLinha();
    // After NovaLinha the rule is at y 550 and runs from the left margin, 300, to 11700, which is
    // 300 short of the page width.
    x.Linha();
    // Imprime puts its text at the absolute position it is given, not at the cursor.
    x.Imprime(QStringLiteral("Emitente"), 5000, 7000);

    const auto images = sink.of(Kind::Image);
    ASSERT_EQ(images.size(), 2);
    EXPECT_EQ(QRectF(QPointF(images[0].x, images[0].y), QPointF(images[0].x2, images[0].y2)),
              QRectF(300, 300, 1500, 800));
    EXPECT_EQ(QRectF(QPointF(images[1].x, images[1].y), QPointF(images[1].x2, images[1].y2)),
              QRectF(300, 300, 600, 300));
    const auto lines = sink.of(Kind::Line);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(QRectF(QPointF(lines[0].x, lines[0].y), QPointF(lines[0].x2, lines[0].y2)),
              QRectF(QPointF(300, 550), QPointF(11700, 550)));
    const auto texts = sink.of(Kind::Text);
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0].x, 5000);
    EXPECT_EQ(texts[0].y, 7000);
}

// The shape every report follows: a row, a new line, and a new page when the next line
// would pass the page length.
int listing(UsrXRel& x, int rows) {
    x.Config(QStringLiteral("Saida:VIDEO MargemEsq:300 MargemSup:300"));
    x.Size(QStringLiteral("TamPag:1300 TamLin:250"));
    x.Col(0, QStringLiteral("Tam:20"));
    for (int i = 1; i <= rows; ++i) {
        x.Add(QStringLiteral("LINHA %1").arg(i));
        x.NovaLinha();
        if (x.TestaFimPag()) x.NovaPagina();
    }
    return x.FINALIZA();
}

// The first checks show that TestaFimPag is true only when the cursor plus one line height goes
// past TamPag; ending exactly on the limit still fits.
TEST(UsrXRelPages, ALineThatWouldPassThePageLengthStartsANewPage) {
    RecordingPageSink sink;
    UsrXRel x(sink);
    x.Config(QStringLiteral("Saida:VIDEO MargemSup:300"));
    x.Size(QStringLiteral("TamPag:1050 TamLin:250"));
    EXPECT_FALSE(x.TestaFimPag()); // 300 + 250 <= 1050
    x.NovaLinha();
    x.NovaLinha();
    EXPECT_FALSE(x.TestaFimPag()); // 800 + 250 = 1050 ends on the limit
    x.NovaLinha();
    EXPECT_TRUE(x.TestaFimPag());

    // Lines start at 300, 550, 800, 1050; 1050 + 250 passes 1300 after the fourth line.
    std::vector<int> done;
    // pageDone is called as each page ends, with the number of pages finished so far.
    x.pageDone = [&](int pages) { done.push_back(pages); };
    // Clearing the recorded calls drops the document started above. The Config inside listing
    // starts a new one.
    sink.calls.clear();
    // Ten rows at four a page make pages of 4, 4 and 2 rows, so 3 pages.
    EXPECT_EQ(listing(x, 10), 3);
    EXPECT_EQ(done, (std::vector<int>{1, 2, 3}));
    QList<int> begun;
    for (const auto& c : sink.of(Kind::BeginPage))
        begun.append(c.page);
    EXPECT_EQ(begun, (QList<int>{1, 2, 3}));
    EXPECT_EQ(sink.of(Kind::EndPage).size(), 3);
    EXPECT_EQ(sink.calls.last().kind, Kind::Finish);
    const auto texts = sink.of(Kind::Text);
    ASSERT_EQ(texts.size(), 10);
    EXPECT_EQ(texts[4].text, QStringLiteral("LINHA 5"));
    EXPECT_EQ(texts[4].y, 300); // first line of page 2
    for (const auto& t : texts)
        EXPECT_LE(t.y + 250, 1300) << t.text.toStdString();
}

// Eighteen rows make five pages (4, 4, 4, 4, 2). The range is set before listing calls Config and
// still applies after it. Only pages 2 and 3 reach the sink, which means rows 5 to 12, eight
// texts, while FINALIZA still counts all five pages.
TEST(UsrXRelPages, PagesOutsideTheRangeAreLaidOutButNotSent) {
    RecordingPageSink sink;
    UsrXRel x(sink);
    x.txtPagIni = 2;
    x.txtPagFim = 3;
    EXPECT_EQ(listing(x, 18), 5);
    QList<int> begun;
    for (const auto& c : sink.of(Kind::BeginPage))
        begun.append(c.page);
    EXPECT_EQ(begun, (QList<int>{2, 3}));
    EXPECT_EQ(sink.of(Kind::EndPage).size(), 2);
    const auto texts = sink.of(Kind::Text);
    ASSERT_EQ(texts.size(), 8);
    EXPECT_EQ(texts.first().text, QStringLiteral("LINHA 5"));
    EXPECT_EQ(texts.last().text, QStringLiteral("LINHA 12"));
}

// With no Config there is no document: drawing commands record nothing and FINALIZA returns 0.
TEST(UsrXRelPages, CommandsOutsideADocumentDoNothing) {
    RecordingPageSink sink;
    UsrXRel x(sink);
    x.Add(QStringLiteral("A"));
    x.NovaPagina();
    x.Linha();
    EXPECT_EQ(x.FINALIZA(), 0);
    EXPECT_TRUE(sink.calls.isEmpty());
}

} // namespace
