/*
 * Checks the two spelled-out writers against tables of inputs and the exact Portuguese words
 * expected. ValorExtenso takes an amount plus the plural and singular currency names, and
 * DataExtenso takes a dd/MM/yyyy date. Each row runs under SCOPED_TRACE, so a failure names the
 * input that broke.
 */
#include "output/DataExtenso.h"
#include "output/ValorExtenso.h"

#include <gtest/gtest.h>

using output::DataExtenso;
using output::ValorExtenso;

TEST(ValorExtenso, WritesAmountsAsOnAPromissoryNote) {
    const struct {
        double value;
        const char* words;
    } cases[] = {
        {1, "Um Real"},
        {2, "Dois Reais"},
        {0.01, "Um Centavo"},
        {1.50, "Um Real e Cinqüenta Centavos"},
        {0.29, "Vinte e Nove Centavos"}, // 28.999… cents in binary
        {101, "Cento e Um Reais"},
        {100, "Cem Reais"},
        {21, "Vinte e Um Reais"},
        {15, "Quinze Reais"},
        {999, "Novecentos e Noventa e Nove Reais"},
        {1000, "Um Mil Reais"},
        {1200, "Um Mil e Duzentos Reais"},
        {1250, "Um Mil, Duzentos e Cinqüenta Reais"},
        {1021, "Um Mil e Vinte e Um Reais"},
        {100000, "Cem Mil Reais"},
        {1000000, "Um Milhão Reais"},
        {2001000, "Dois Milhões, Um Mil Reais"},
        {3000000000.0, "Três Bilhões Reais"},
        {-3, "Menos Três Reais"},
        {-0.50, "Cinqüenta Centavos"},
        {-3.5, "Menos Três Reais e Cinqüenta Centavos"},
        {0, ""},
        {1e18, ""},
    };
    // The table pins these rules: zero and 1e18 give an empty string, and Menos appears only when
    // there are whole units, since -0.50 has none. After Mil the joiner is e for 1200 and 1021,
    // but a comma for 1250.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ValorExtenso(c.value, QStringLiteral("Reais"), QStringLiteral("Real")),
                  QString::fromUtf8(c.words));
    }
    // 2000000000000005 is below 2^53, so a double holds it exactly and its last digit reaches the
    // words.
    EXPECT_EQ(ValorExtenso(1e17, QStringLiteral("Reais"), QStringLiteral("Real")),
              QStringLiteral("Cem Quatrilhões Reais"));
    EXPECT_EQ(ValorExtenso(2000000000000005.0, QStringLiteral("Reais"), QStringLiteral("Real")),
              QStringLiteral("Dois Quatrilhões e Cinco Reais"));
}

TEST(DataExtenso, WritesDatesInWords) {
    const struct {
        const char* date;
        const char* words;
    } cases[] = {
        {"10/03/2008", "Dez de Março de Dois mil e oito"},
        {"01/05/2010", "Hum de Maio de Dois mil e dez"},
        {"21/12/2029", "Vinte e um de Dezembro de Dois mil e vinte e nove"},
        {"31/01/2000", "Trinta e um de Janeiro de Dois mil"},
        {"15/07/2045", "Quinze de Julho de Dois mil e quarenta e cinco"},
        {"02/02/1999", "Dois de Fevereiro de 1999"},
        {"31/02/2024", ""},
        {"", ""},
    };
    // Day one is written Hum, a 1999 year stays in digits, and an impossible date such as 31/02 or
    // an empty string gives an empty result.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(DataExtenso(QString::fromLatin1(c.date)), QString::fromUtf8(c.words));
    }
}
