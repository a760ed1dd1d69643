// The amount in words of a promissory note, broken and filled out into lines of 44 and 43
// characters.
#include "output/NoteAmountLines.h"
#include "output/ValorExtenso.h"

#include <gtest/gtest.h>

TEST(NoteAmountLines, BreaksAtTheLastBlankAndFillsEveryLineToItsLength) {
    const struct {
        double value;
        QStringList lines;
    } cases[] = {
        {0, {"********************************************", "*******************************************"}},
        {100,
         {"Cem Reais.**********************************", "*******************************************"}},
        // 43 characters: only the full stop fits after the words.
        {2992,
         {"Dois Mil, Novecentos e Noventa e Dois Reais.", "*******************************************"}},
        // Exactly 44: one line, nothing added.
        {110.67,
         {"Cento e Dez Reais e Sessenta e Sete Centavos", "*******************************************"}},
        // 45: the last word goes to the next line.
        {130.61,
         {"Cento e Trinta Reais e Sessenta e Um.*******", "Centavos.**********************************"}},
        {1234.50,
         {"Um Mil, Duzentos e Trinta e Quatro Reais e.*", "Cinqüenta Centavos.************************"}},
        // The second line is broken again at 43.
        {999999.99,
         {"Novecentos e Noventa e Nove Mil, Novecentos.", "e Noventa e Nove Reais e Noventa e Nove.***",
          "Centavos.**********************************"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const QStringList lines = output::NoteAmountLines(
            output::ValorExtenso(c.value, QStringLiteral("Reais"), QStringLiteral("Real")));
        EXPECT_EQ(lines, c.lines);
        for (qsizetype i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].size(), i == 0 ? 44 : 43) << lines[i].toStdString();
    }
}

TEST(NoteAmountLines, CutsAWordLongerThanTheLine) {
    const QString word(50, QLatin1Char('X'));
    EXPECT_EQ(output::NoteAmountLines(word),
              (QStringList{QString(44, QLatin1Char('X')),
                           QStringLiteral("XXXXXX.") + QString(36, QLatin1Char('*'))}));
}
