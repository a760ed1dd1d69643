#pragma once

#include <QtGlobal>

namespace store {

// Rounds x to n decimals (n is kept within 0..10), halves to the even neighbour.
// The rounding works on the decimal value the user typed: a double within a few units
// in the last place of a decimal half counts as that half, so 1.015 to two places is
// 1.02 as on paper even though its binary value lies just below. The result is the
// double nearest the decimal result. Values too large to carry n decimals in a double
// (scaled form above 2^53), infinities and NaN come back unchanged.
double Round(double x, int n);

// Half-to-even conversion to an integer with the same tolerance, for scaled amounts
// (cents, thousandths). NaN gives 0; values beyond the qint64 range saturate.
qint64 RoundToInteger(double x);

} // namespace store
