#include "store/TaxNumbers.h"

#include <gtest/gtest.h>

using store::TaxNumbers;

TEST(TaxNumbersTest, CpfCheckDigits) {
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"529.982.247-25", true},
        {"52998224725", true},
        {"111.444.777-35", true},
        {"123.456.789-09", true},
        {"000.000.001-91", true}, // leading zeros are digits like any other
        {" 529 982 247 25 ", true},
        {"529.982.247-24", false}, // second check digit wrong
        {"529.982.247-15", false}, // first check digit wrong
        {"123.456.789-10", false},
        {"111.111.111-11", false}, // repeated digits pass the arithmetic, yet are refused
        {"000.000.000-00", false},
        {"999.999.999-99", false},
        {"5299822472", false},   // 10 digits
        {"529982247250", false}, // 12 digits
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TaxNumbers::validCpf(QString::fromUtf8(c.text)), c.valid);
    }
}

TEST(TaxNumbersTest, CnpjCheckDigits) {
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"11.222.333/0001-81", true},  {"11222333000181", true},     {"11.444.777/0001-61", true},
        {"33.000.167/0001-01", true},  {"60.701.190/0001-04", true}, {"00.000.000/0001-91", true},
        {"11.222.333/0001-82", false},                           // second check digit wrong
        {"11.222.333/0001-71", false},                           // first check digit wrong
        {"00.000.000/0000-00", false},                           // passes the arithmetic, refused as repeated
        {"11.111.111/1111-11", false}, {"1122233300018", false}, // 13 digits
        {"112223330001810", false},                              // 15 digits
        {"529.982.247-25", false},                               // a valid CPF is no CNPJ
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TaxNumbers::validCnpj(QString::fromUtf8(c.text)), c.valid);
    }
}

TEST(TaxNumbersTest, DigitsAndFormatting) {
    EXPECT_EQ(TaxNumbers::digits(QStringLiteral("11.222.333/0001-81")), QStringLiteral("11222333000181"));
    EXPECT_EQ(TaxNumbers::digits(QStringLiteral("CPF: 529.982.247-25")), QStringLiteral("52998224725"));
    EXPECT_EQ(TaxNumbers::digits(QStringLiteral("ISENTO")), QString());

    const struct {
        const char* typed;
        const char* formatted;
    } cases[] = {
        {"52998224725", "529.982.247-25"},
        {"529-982-247/25", "529.982.247-25"},
        {"11222333000181", "11.222.333/0001-81"},
        {"11.222.333.0001.81", "11.222.333/0001-81"},
        {"123", "123"}, // neither length: left as typed
        {"1122233300018", "1122233300018"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(TaxNumbers::format(QString::fromUtf8(c.typed)), QString::fromUtf8(c.formatted));
    }
    // Each formatter keeps to its own length.
    EXPECT_EQ(TaxNumbers::formatCpf(QStringLiteral("11222333000181")), QStringLiteral("11222333000181"));
    EXPECT_EQ(TaxNumbers::formatCnpj(QStringLiteral("52998224725")), QStringLiteral("52998224725"));
}

TEST(TaxNumbersTest, MessageForTypedNumber) {
    const struct {
        const char* typed;
        const char* message;
    } cases[] = {
        {"", ""},
        {"   ", ""},
        {"529.982.247-25", ""},
        {"11.222.333/0001-81", ""},
        {"529.982.247-24", "CPF inválido!"},
        {"111.111.111-11", "CPF inválido!"},
        {"11.222.333/0001-82", "CNPJ inválido!"},
        // Any count other than 11 is held to the CNPJ rule.
        {"123", "CNPJ inválido!"},
        {"5299822472", "CNPJ inválido!"},
        {"ISENTO", "CNPJ inválido!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const auto checked = TaxNumbers::validateCpfOrCnpj(QString::fromUtf8(c.typed));
        EXPECT_EQ(checked.message, QString::fromUtf8(c.message));
        // Accepted numbers come back as they are kept.
        if (checked) {
            EXPECT_EQ(*checked, TaxNumbers::format(QString::fromUtf8(c.typed).trimmed()));
        }
    }
}
