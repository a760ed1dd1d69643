#include "store/Rounding.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace store;

namespace {

struct RoundCase {
    double x;
    int n;
    double expected;
};

// Moves x by `steps` representable doubles (negative steps go down).
double ulpsAway(double x, int steps) {
    for (int i = 0; i < std::abs(steps); ++i)
        x = std::nextafter(x, steps > 0 ? HUGE_VAL : -HUGE_VAL);
    return x;
}

} // namespace

// Expected values are compared exactly: the result must be the double nearest the decimal
// result, which is what the literal on the right compiles to.
TEST(RoundingTest, DecimalHalvesGoToTheEvenNeighbour) {
    const RoundCase cases[] = {
        {1.015, 2, 1.02},
        {2.675, 2, 2.68},
        {1.025, 2, 1.02},
        {0.125, 2, 0.12},
        {0.375, 2, 0.38},
        {1.005, 2, 1.0},
        {2.5, 0, 2.0},
        {3.5, 0, 4.0},
        {0.5, 0, 0.0},
        {-2.5, 0, -2.0},
        {-3.5, 0, -4.0},
        {-1.015, 2, -1.02},
        {-1.025, 2, -1.02},
        {0.0005, 3, 0.0},
        {0.0015, 3, 0.002},
        {12345678.125, 2, 12345678.12},
        {1.45, 1, 1.4},
        {1.55, 1, 1.6},
        {0.00000000005, 10, 0.0},
        {0.00000000015, 10, 0.0000000002},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " to " << c.n);
        EXPECT_EQ(Round(c.x, c.n), c.expected);
    }
}

TEST(RoundingTest, ValuesOffTheHalfRoundToTheNearest) {
    const RoundCase cases[] = {
        {1.0151, 2, 1.02},
        {1.0149, 2, 1.01},
        {1.0250001, 2, 1.03},
        {1.0249999, 2, 1.02},
        {2.6749, 2, 2.67},
        {-1.0151, 2, -1.02},
        {-1.0149, 2, -1.01},
        {0.1 + 0.2, 2, 0.3},
        {1.1 + 2.2, 1, 3.3},
        {1234.5678, 3, 1234.568},
        {2.4999, 0, 2.0},
        {7.0, 2, 7.0},
        {0.0, 2, 0.0},
        {1.0 / 3.0, 4, 0.3333},
        {2.0 / 3.0, 10, 0.6666666667},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " to " << c.n);
        EXPECT_EQ(Round(c.x, c.n), c.expected);
    }
}

TEST(RoundingTest, HalfToleranceIsAFewUlpsOnly) {
    // Sums and products land a few ulps off the half the user meant; they still count as it.
    for (int steps : {-3, -1, 1, 3}) {
        SCOPED_TRACE(steps);
        EXPECT_EQ(Round(ulpsAway(1.015, steps), 2), 1.02);
        EXPECT_EQ(Round(ulpsAway(1.025, steps), 2), 1.02);
        EXPECT_EQ(Round(ulpsAway(2.5, steps), 0), 2.0);
    }
    // Well beyond that window the plain nearest neighbour wins.
    EXPECT_EQ(Round(ulpsAway(1.025, 64), 2), 1.03);
    EXPECT_EQ(Round(ulpsAway(1.015, -64), 2), 1.01);
    EXPECT_EQ(Round(ulpsAway(2.5, 64), 0), 3.0);
    // The value of an amount computed on the way still rounds as on paper.
    EXPECT_EQ(Round(3 * 0.335, 2), 1.0);
    EXPECT_EQ(Round(1.3 * 0.45, 2), 0.58);
}

TEST(RoundingTest, EdgesOfTheRange) {
    // Too large to carry the decimals: unchanged.
    for (double big : {123456789012345.67, -123456789012345.67, 1e300, 9007199254740993.0 * 4}) {
        SCOPED_TRACE(big);
        EXPECT_EQ(Round(big, 2), big);
    }
    EXPECT_EQ(Round(std::numeric_limits<double>::infinity(), 2), std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(Round(std::nan(""), 2)));
    // Decimals outside 0..10 are brought into range.
    EXPECT_EQ(Round(2.5, -1), 2.0);
    EXPECT_EQ(Round(0.123456789012, 12), 0.1234567890);
    // A negative value that rounds away gives a plain zero, which never prints as "-0".
    EXPECT_FALSE(std::signbit(Round(-0.001, 2)));
    EXPECT_FALSE(std::signbit(Round(-0.5, 0)));
}

TEST(RoundingTest, RoundToIntegerConvertsScaledAmounts) {
    const struct {
        double x;
        qint64 expected;
    } cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {0.5, 0},
        {2.4999, 2},
        {2.5001, 3},
        {1.015 * 100, 102}, // 101.49999999999999: the half of 1.015 seen through a product
        {1.025 * 100, 102},
        {-1.015 * 100, -102},
        {1e15 + 0.5, 1000000000000000},
        {1e18, 1000000000000000000},
        {0.0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x);
        EXPECT_EQ(RoundToInteger(c.x), c.expected);
    }
    EXPECT_EQ(RoundToInteger(std::nan("")), 0);
    EXPECT_EQ(RoundToInteger(1e300), std::numeric_limits<qint64>::max());
    EXPECT_EQ(RoundToInteger(-1e300), std::numeric_limits<qint64>::min());
    EXPECT_EQ(RoundToInteger(-9223372036854775808.0), std::numeric_limits<qint64>::min());
}
