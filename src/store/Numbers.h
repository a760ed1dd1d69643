#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace store {

// Brazilian number text: "." between thousands, "," before the decimals (1.234,50).
// Formatting and parsing are done here by hand so the system locale never matters.

// value rounded with Round to `decimals` places (0..10), e.g. "1.234,50" or "-1.234,50";
// a value that rounds to zero never shows a minus sign. Empty for NaN and infinities.
QString FormatNumber(double value, int decimals);

// Reads a typed number: "1.234,50", "1234,5", "-3,2", " 12 ", "R$ 10,00". Dots before
// groups of exactly three digits are thousands ("1.234" is 1234); with no comma, a single
// dot that is not such a separator is the decimal point ("1.5", "0.125"). Empty text or
// anything else gives nullopt.
std::optional<double> ParseNumber(const QString& typed);

// True for a non-empty text made only of the digits 0-9 (no sign, blank or other script's
// digits). Use this, not a local copy, wherever a code or a part of a date must be a number.
bool AllDigits(QStringView text);

// The zero-padded code masks ("000", "0000", "000000"): a typed text of digits is taken
// as a number and padded to `width` ("7" gives "0007"); other text comes back trimmed
// and unchanged; a number longer than the width keeps all its digits.
QString FormatCode(const QString& typed, int width);
QString FormatCode(qint64 number, int width);

} // namespace store
