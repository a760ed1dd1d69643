/*
 * Checks the store's number helpers. FormatNumber writes Brazilian-style text with a dot between
 * thousands and a comma before decimals, and ParseNumber reads typed amounts back. FormatCode
 * zero-pads numeric codes, and AllDigits tests for plain ASCII digits. One test ties FormatNumber
 * and ParseNumber to Round from Rounding.h through a round trip. Another changes the default
 * QLocale to show that the results do not depend on it.
 */
#include "store/Numbers.h"
#include "store/Rounding.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

using namespace store;

namespace {

// Converts a QString to std::string, so EXPECT_EQ can compare it with char literals and print
// readable failures.
std::string s(const QString& q) {
    return q.toStdString();
}

} // namespace

// The cases follow Round's rules. Halves go to the even neighbour: 1.015 and 1.025 both give 1,02,
// and 2.5 with 0 decimals gives 2. Negative values that round to zero print without a sign.
// Decimals of -1 act as 0, so 1.5 gives 2. Twelve decimals are cut to ten, as in 0,3333333333.
TEST(NumbersTest, FormatNumberWritesTheBrazilianForm) {
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {1234.5, 2, "1.234,50"},
        {-1234.5, 2, "-1.234,50"},
        {0.0, 2, "0,00"},
        {-0.0, 2, "0,00"},
        {-0.001, 2, "0,00"},
        {-0.004, 2, "0,00"},
        {0.5, 3, "0,500"},
        {999.999, 2, "1.000,00"},
        {-999.995, 2, "-1.000,00"},
        {1.015, 2, "1,02"},
        {1.025, 2, "1,02"},
        {2.5, 0, "2"},
        {123, 0, "123"},
        {1234, 0, "1.234"},
        {-5, 0, "-5"},
        {100000, 3, "100.000,000"},
        {1234567.891, 2, "1.234.567,89"},
        {1e12, 2, "1.000.000.000.000,00"},
        {0.1 + 0.2, 2, "0,30"},
        {1.5, -1, "2"},
        {1.0 / 3.0, 12, "0,3333333333"},
    };
    for (const auto& c : cases) {
        // SCOPED_TRACE attaches the value and decimals to any failure inside this loop iteration.
        SCOPED_TRACE(testing::Message() << c.value << " with " << c.decimals);
        EXPECT_EQ(s(FormatNumber(c.value, c.decimals)), c.text);
    }
    // Values that are not finite, NaN and infinity, format to empty text.
    EXPECT_EQ(s(FormatNumber(std::nan(""), 2)), "");
    EXPECT_EQ(s(FormatNumber(std::numeric_limits<double>::infinity(), 2)), "");
}

// A lone dot is taken as a thousands separator only in forms like "1.234" and "1.234.567". "1.5",
// "12.34", "0.125" and "1234.567" read the dot as the decimal point. An R$ prefix in any letter
// case, a sign before or after it, and no-break spaces are all accepted.
TEST(NumbersTest, ParseNumberReadsTypedNumbers) {
    const struct {
        const char* typed;
        double value;
    } cases[] = {
        {"1.234,50", 1234.5},
        {"1234,5", 1234.5},
        {"-3,2", -3.2},
        {"+3,2", 3.2},
        {" 12 ", 12},
        {"R$ 10,00", 10},
        {"-R$ 10,00", -10},
        {"R$ -10,00", -10},
        {"r$1.234,56", 1234.56},
        {"R$\u00a010,00", 10}, // no-break space, as in copied currency text
        {"1.234", 1234},
        {"1.234.567", 1234567},
        {"1.234.567,891", 1234567.891},
        {"1.5", 1.5},
        {"1.2345", 1.2345},
        {"12.34", 12.34},
        {"0.125", 0.125},
        {"1234.567", 1234.567},
        {".5", 0.5},
        {",5", 0.5},
        {"10,", 10},
        {"0", 0},
        {"-0,00", 0},
        {"007", 7},
        {"1,015", 1.015},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::optional<double> parsed = ParseNumber(QString::fromUtf8(c.typed));
        ASSERT_TRUE(parsed.has_value());
        // The doubles are compared exactly, so each parse must yield the same double the literal
        // compiles to.
        EXPECT_EQ(*parsed, c.value);
    }
    // "-0" parses to positive zero, not negative zero.
    EXPECT_FALSE(std::signbit(*ParseNumber(QStringLiteral("-0"))));
}

// Rejected texts include empty or blank text, letters, separators in the wrong order, dot groups
// that are not three digits, an exponent, repeated or mixed signs, and a sign or symbol with no
// digits.
TEST(NumbersTest, ParseNumberRejectsWhatIsNotANumber) {
    const char* bad[] = {
        "",   "   ", "abc", "12a", "1,2,3", "1.2.3",  "1.23,4",    "12.345.6,00", "1,2.3",     "-",
        "R$", ",",   ".",   "--1", "1e5",   "1 2,3x", "0.123.456", "\xd9\xa3",    "1.234,5.6", "+-1"};
    for (const char* b : bad) {
        SCOPED_TRACE(b);
        EXPECT_FALSE(ParseNumber(QString::fromUtf8(b)).has_value());
    }
}

// For each value at 0, 2, 3 and 6 decimals, parsing the formatted text must give exactly Round(v,
// d). For example, 1.015 at 2 decimals prints "1,02", which parses to 1.02, the same as
// Round(1.015, 2).
TEST(NumbersTest, FormattedNumbersParseBackToTheRoundedValue) {
    const double values[] = {0, 1234.5, -1234.5, 0.005, 1.015, 999999.999, -0.1, 12345678.9, 3.0 / 7.0};
    for (double v : values) {
        for (int d : {0, 2, 3, 6}) {
            SCOPED_TRACE(testing::Message() << v << " with " << d);
            const std::optional<double> back = ParseNumber(FormatNumber(v, d));
            ASSERT_TRUE(back.has_value());
            EXPECT_EQ(*back, Round(v, d));
        }
    }
}

TEST(NumbersTest, TheSystemLocaleChangesNothing) {
    // The starting default locale is saved here and restored at the end, so later tests do not run
    // under the last locale set in the loop.
    const QLocale saved;
    for (const char* name : {"pt_BR", "en_US", "de_DE", "fr_FR"}) {
        SCOPED_TRACE(name);
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
        EXPECT_EQ(s(FormatNumber(-1234.5, 2)), "-1.234,50");
        EXPECT_EQ(ParseNumber(QStringLiteral("1.234,50")), 1234.5);
        EXPECT_EQ(ParseNumber(QStringLiteral("1.5")), 1.5);
    }
    QLocale::setDefault(saved);
}

// The text overload trims blanks and left-pads all-digit text with zeros to the width; "0007" at
// width 3 becomes "007". Text already at or over the width, or any width of 0, is kept as it is.
// Non-digit text such as "AB1", "-7" or "12.5" is only trimmed, and blank text gives "".
TEST(NumbersTest, FormatCodePadsNumericCodes) {
    const struct {
        const char* typed;
        int width;
        const char* code;
    } cases[] = {
        {"7", 4, "0007"},
        {" 12 ", 3, "012"},
        {"0007", 3, "007"},
        {"000042", 6, "000042"},
        {"0", 6, "000000"},
        {"0000", 4, "0000"},
        {"12345", 3, "12345"},
        {"42", 0, "42"},
        {"", 4, ""},
        {"  ", 4, ""},
        {" AB1 ", 4, "AB1"},
        {"-7", 4, "-7"},
        {"1 2", 4, "1 2"},
        {"12.5", 4, "12.5"},
        {"123456789012345678901234", 6, "123456789012345678901234"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typed << " width " << c.width);
        EXPECT_EQ(s(FormatCode(QString::fromUtf8(c.typed), c.width)), c.code);
    }
    EXPECT_EQ(s(FormatCode(7, 4)), "0007");
    EXPECT_EQ(s(FormatCode(0, 3)), "000");
    EXPECT_EQ(s(FormatCode(1234567, 6)), "1234567");
    // The integer overload pads the digits after the sign: -7 at width 4 gives "-0007", unlike the
    // text "-7", which is left alone.
    EXPECT_EQ(s(FormatCode(-7, 4)), "-0007");
}

// AllDigits is true only for non-empty text made entirely of 0 to 9. Blanks, signs, separators,
// letters and digits from other scripts make it false.
TEST(NumbersTest, AllDigitsTakesOnlyPlainDigits) {
    const struct {
        const char* text;
        bool digits;
    } cases[] = {
        {"0", true},    {"0123456789", true}, {"", false},    {" 12", false}, {"12 ", false},
        {"-12", false}, {"+12", false},       {"1.2", false}, {"1,2", false}, {"12A", false},
        {"١٢", false},  {"１２", false}, // Arabic-Indic and full-width digits are not a code's
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AllDigits(QString::fromUtf8(c.text)), c.digits);
    }
}
