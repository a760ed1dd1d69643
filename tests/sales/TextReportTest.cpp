// The text listing primitive: fields cut and padded, accents replaced, the bold and
// condensed codes by printer model, and the runs a preview draws.
#include "sales/TextReport.h"

#include <gtest/gtest.h>

using sales::TextReport;

// A width of 0 leaves a field uncut and unpadded. "DIR" pads on the left, and any other alignment
// pads on the right. maxLength is the line length given to start, and a field longer than it is
// cut. Worked case: "12,50" at width 12 becomes "       12,50", and cutting it to a line of 11
// keeps "       12,5".
TEST(TextReport, FieldsAreCutPaddedAndFreedOfAccents) {
    const struct {
        const char* text;
        int width;
        const char* align;
        int maxLength;
        const char* printed;
    } cases[] = {
        {"Ação", 0, "ESQ", 40, "Acao"},
        {"Nº 5", 0, "ESQ", 40, "N. 5"},
        {"ÁÀÂÃáàâãÉÊéêÍíÓÔÕóôõÚúÇç", 0, "ESQ", 40, "AAAAaaaaEEeeIiOOOoooUuCc"},
        {"Ü ñ", 0, "ESQ", 40, "Ü ñ"}, // other letters pass unchanged
        {"DESCRICAO LONGA DEMAIS PARA A COLUNA", 26, "ESQ", 40, "DESCRICAO LONGA DEMAIS PAR"},
        {"12,50", 8, "DIR", 40, "   12,50"},
        {"UN", 4, "ESQ", 40, "UN  "},
        {"UN", 4, "qualquer", 40, "UN  "},
        {"123456789012345", 0, "ESQ", 10, "1234567890"}, // cut to the longest line
        {"12,50", 12, "DIR", 11, "       12,5"},         // padded first, then cut to the line
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TextReport r;
        // With the second argument false, no condensed code comes before the text. The bytes are
        // then just the encoded field.
        r.start(c.maxLength, false, true, QString());
        r.field(QString::fromUtf8(c.text), c.width, QLatin1String(c.align));
        // value(0) yields an empty run when none was drawn, so a missing run fails on its text
        // instead of crashing.
        EXPECT_EQ(r.preview().runs.value(0).text, QString::fromUtf8(c.printed));
        // No line-break word is given, so the bytes carry no line end after the field.
        EXPECT_EQ(r.bytes(), TextReport::encode(QString::fromUtf8(c.printed)));
    }
}

TEST(TextReport, BoldAndCondensedCodesFollowThePrinterModel) {
    const struct {
        const char* modelo;
        bool bold, condensed;
    } cases[] = {
        {"", true, true},           {"NAOFISCAL", true, true}, {"MECAF TÉRMICA", true, false},
        {"BEMATECH", false, false}, {"DARUMA", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.modelo);
        TextReport r;
        r.start(40, true, true, QString::fromUtf8(c.modelo));
        // Line-break and style words match in any letter case: "NovaLinha" and "NOVALINHA",
        // "Negrito" and "NORMAL".
        r.field(QStringLiteral("TOTAL"), 0, QStringLiteral("ESQ"), QStringLiteral("NovaLinha"),
                QStringLiteral("Negrito"));
        r.field(QStringLiteral("fim"), 0, QStringLiteral("ESQ"), QStringLiteral("NOVALINHA"),
                QStringLiteral("NORMAL"));
        r.end();
        QByteArray expected;
        // The condensed code comes once, at the very start. The bold codes wrap only the bold
        // field. The empty model and one other take both, one model takes bold only, and two take
        // neither.
        if (c.condensed) expected += '\x0f';
        expected += c.bold ? QByteArray("\x1b"
                                        "ETOTAL\x1b"
                                        "F\r\n")
                           : QByteArray("TOTAL\r\n");
        expected += "fim\r\n";
        EXPECT_EQ(r.bytes(), expected);
        // Each of the two "NovaLinha" fields ends a line, so the count is 2.
        EXPECT_EQ(r.lineCount(), 2);
    }
}

TEST(TextReport, PreviewDrawsRunsWhereThePrinterWouldPrintThem) {
    TextReport r;
    r.start(20, true, false, QStringLiteral("BEMATECH"));
    r.field(QStringLiteral("  "));
    // "LINHA" keeps the run on the same line. "TOTAL" starts at column 2 after the two spaces and
    // is padded to 8, so "9,50", right-aligned in 6, starts at column 2 + 8 = 10.
    r.field(QStringLiteral("TOTAL"), 8, QStringLiteral("ESQ"), QStringLiteral("LINHA"),
            QStringLiteral("NEGRITO"));
    r.field(QStringLiteral("9,50"), 6, QStringLiteral("DIR"), QStringLiteral("NovaLinha"));
    r.newLine();
    r.field(QStringLiteral("VOLTE"), 0, QStringLiteral("ESQ"), QStringLiteral("NovaLinha"));
    r.end();
    // With the third start argument false, the report is only previewed.
    EXPECT_TRUE(r.bytes().isEmpty()) << "nothing is sent to a printer";
    const sales::TextPreview& p = r.preview();
    EXPECT_TRUE(p.condensed);
    EXPECT_EQ(p.lineCount, 3);
    const QList<sales::TextPreview::Run> runs{{QStringLiteral("  "), 0, 0, false},
                                              {QStringLiteral("TOTAL   "), 2, 0, true},
                                              {QStringLiteral("  9,50"), 10, 0, false},
                                              {QStringLiteral("VOLTE"), 0, 2, false}};
    EXPECT_EQ(p.runs, runs);
    // lines() rebuilds each row from its runs: 2 + 8 + 6 = 16 characters for the first row, and an
    // empty string for the skipped one.
    EXPECT_EQ(p.lines(),
              (QStringList{QStringLiteral("  TOTAL     9,50"), QString(), QStringLiteral("VOLTE")}));
}

TEST(TextReport, OtherCharactersGoOutInCodePage850) {
    // Characters outside the accent table are encoded in code page 850, and € has no code there,
    // so it becomes '?'.
    EXPECT_EQ(TextReport::encode(QStringLiteral("Ü½ñ€")), QByteArray("\x9a\xab\xa4?"));
}
