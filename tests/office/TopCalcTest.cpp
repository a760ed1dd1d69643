#include "office/TopCalc.h"

#include <gtest/gtest.h>

using office::TopCalc;

TEST(TopCalcTest, KeySequences) {
    const struct {
        const char* keys;
        const char* shown;
    } cases[] = {
        {"", "0"},
        {"2+3*4=", "20"}, // left to right, as keyed
        {"10-4=", "6"},
        {"7/2=", "3,5"},
        {"1234567*1000=", "1.234.567.000"},
        {"0.1+0.2=", "0,3"},
        {"12,5", "12,5"},        // typing shows the decimal comma
        {"1234,50", "1.234,50"}, // and keeps what was typed
        {"2*3==", "18"},         // "=" again repeats the last operation
        {"5+=", "10"},           // without a second number, the first is used
        {"2+*3=", "6"},          // a second operation key replaces the first
        {"2+3=4=", "7"},         // a new number after "=" takes the last operation
        {"2+3=*2=", "10"},       // and an operation key goes on from the result
        {"200+10%", "220"},
        {"200-10%", "180"},
        {"200*10%", "20"},
        {"50/200%", "25"},
        {"15%", "0,15"},
        {"1/3=", "0,3333333333"},
        {"10-25=", "-15"},
        {"000012", "12"},
        {"1,,5", "1,5"},
        {"999999999999999", "999.999.999.999.999"},
        {"9999999999999999", "999.999.999.999.999"}, // no more digits than can be kept
    };
    for (const auto& c : cases) {
        TopCalc calc;
        calc.press(QString::fromLatin1(c.keys));
        EXPECT_EQ(calc.lblVisor, QString::fromLatin1(c.shown)) << c.keys;
        EXPECT_FALSE(calc.error()) << c.keys;
    }
}

TEST(TopCalcTest, ImpossibleResultsShowAnErrorUntilCleared) {
    const struct {
        const char* keys;
        const char* shown;
    } cases[] = {
        {"8/0=", "Erro: divisão por zero"},
        {"8/0+", "Erro: divisão por zero"},
        {"8/0%", "Erro: divisão por zero"},
        {"999999999999999*10=", "Erro: número muito grande"},
    };
    for (const auto& c : cases) {
        TopCalc calc;
        calc.press(QString::fromLatin1(c.keys));
        EXPECT_EQ(calc.lblVisor, QString::fromUtf8(c.shown)) << c.keys;
        EXPECT_TRUE(calc.error());
        calc.press(QStringLiteral("+=%")); // operations are ignored meanwhile
        EXPECT_EQ(calc.lblVisor, QString::fromUtf8(c.shown)) << c.keys;
        calc.press(QStringLiteral("4+1=")); // a new number starts afresh
        EXPECT_EQ(calc.lblVisor, QStringLiteral("5")) << c.keys;
        EXPECT_FALSE(calc.error());
    }
    TopCalc calc;
    calc.press(QStringLiteral("1/0="));
    calc.btnC();
    EXPECT_EQ(calc.lblVisor, QStringLiteral("0"));
    EXPECT_FALSE(calc.error());
}

TEST(TopCalcTest, ClearEntryBackspaceAndPendingOperation) {
    TopCalc calc;
    calc.press(QStringLiteral("12+"));
    EXPECT_EQ(calc.lblConta, QStringLiteral("12 +"));
    calc.press(QStringLiteral("99"));
    calc.btnCE();
    EXPECT_EQ(calc.lblVisor, QStringLiteral("0"));
    calc.press(QStringLiteral("345"));
    calc.btnVolta();
    EXPECT_EQ(calc.lblVisor, QStringLiteral("34"));
    calc.press(QStringLiteral("="));
    EXPECT_EQ(calc.lblVisor, QStringLiteral("46"));
    EXPECT_TRUE(calc.lblConta.isEmpty());
    calc.btnVolta(); // a result is not typing: nothing to erase
    EXPECT_EQ(calc.lblVisor, QStringLiteral("46"));
    calc.btnC();
    calc.press(QStringLiteral("="));
    EXPECT_EQ(calc.lblVisor, QStringLiteral("0")) << "C forgets the operation";
}

TEST(TopCalcTest, MemoryKeepsARunningTotal) {
    TopCalc calc;
    calc.press(QStringLiteral("2+3"));
    calc.btnMMais(); // completes 2 + 3 first
    EXPECT_EQ(calc.lblVisor, QStringLiteral("5"));
    EXPECT_EQ(calc.memory(), 5);
    EXPECT_EQ(calc.lblMemoria, QStringLiteral("M"));
    calc.press(QStringLiteral("1,5"));
    calc.btnMMenos();
    EXPECT_EQ(calc.memory(), 3.5);
    calc.press(QStringLiteral("10*"));
    calc.btnMR(); // the memory is the second number
    calc.press(QStringLiteral("="));
    EXPECT_EQ(calc.lblVisor, QStringLiteral("35"));
    calc.btnC(); // C keeps the memory
    EXPECT_EQ(calc.memory(), 3.5);
    calc.btnMR();
    calc.press(QStringLiteral("2")); // typing after MR starts a new number
    EXPECT_EQ(calc.lblVisor, QStringLiteral("2"));
    calc.btnMC();
    EXPECT_EQ(calc.memory(), 0);
    EXPECT_TRUE(calc.lblMemoria.isEmpty());
}
