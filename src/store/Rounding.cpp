#include "store/Rounding.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace store {

namespace {

constexpr double pow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
constexpr double two52 = 4503599627370496.0; // from here on every double is an integer
constexpr double two53 = 9007199254740992.0;

// A value this many units in the last place away from a decimal half still counts as
// the half: enough for the error of typing it in plus a few sums and products.
constexpr std::int64_t tieUlps = 4;

// Distance in representable doubles between two finite non-negative doubles.
std::int64_t ulpDistance(double a, double b) {
    const auto ia = std::bit_cast<std::int64_t>(a);
    const auto ib = std::bit_cast<std::int64_t>(b);
    return ia > ib ? ia - ib : ib - ia;
}

// Rounds a (finite, >= 0, a * scale <= 2^53) to a whole number of 1/scale steps and
// returns that number of steps, half to even.
double roundSteps(double a, double scale) {
    const double y = a * scale;
    if (y >= two52) return y; // already whole: no halves left to decide
    const double k = std::floor(y);
    // The half between k and k + 1, as the double nearest the decimal (k + 0.5) / scale;
    // both operands are exact, so the division rounds once.
    const double half = (k + 0.5) / scale;
    // The ulp window stops meaning "the same decimal" once a step is only a few ulps
    // wide; the scaled-distance bound keeps such huge values from all becoming ties.
    if (ulpDistance(a, half) <= tieUlps && std::fabs(y - (k + 0.5)) < 0.125)
        return std::fmod(k, 2.0) == 0.0 ? k : k + 1.0;
    return a < half ? k : k + 1.0;
}

} // namespace

double Round(double x, int n) {
    if (!std::isfinite(x)) return x;
    const double scale = pow10[std::clamp(n, 0, 10)];
    const double a = std::fabs(x);
    if (a * scale > two53) return x;
    const double steps = roundSteps(a, scale);
    if (steps == 0.0) return 0.0;   // never a negative zero, which would print as "-0"
    const double r = steps / scale; // both exact: the double nearest the decimal result
    return x < 0 ? -r : r;
}

qint64 RoundToInteger(double x) {
    if (std::isnan(x)) return 0;
    constexpr double limit = 9223372036854775808.0; // 2^63
    if (x >= limit) return std::numeric_limits<qint64>::max();
    if (x <= -limit) return std::numeric_limits<qint64>::min();
    const double a = std::fabs(x);
    const double steps = a > two53 ? a : roundSteps(a, 1.0);
    const auto r = static_cast<qint64>(steps);
    return x < 0 ? -r : r;
}

} // namespace store
