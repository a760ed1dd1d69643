#pragma once

#include "output/BarcodeDrawing.h"

#include <QString>

class QImage;

namespace output {

// EAN-13, the barcode shop scanners read by default, for products whose `CodBarra` is
// already a valid EAN-13 number (13 digits, the last one its check digit). Offered as an
// option next to the usual Interleaved 2 of 5 / Code 128 choice. Module widths are fixed
// by the symbology, so no space widening applies; the drawing carries no quiet zones, which
// the caller leaves around it (11 modules on the left, 7 on the right).
class Ean13 {
public:
    // The text written instead of a barcode when the code is not a valid EAN-13.
    static const QString InvalidText;  // "EAN-13: Código inválido"

    // The check digit (0 to 9) of the first 12 digits of `digits`; -1 when they are not 12
    // or more digits.
    static int CheckDigit(const QString& digits);

    // True for exactly 13 digits whose last one is the check digit of the first twelve.
    static bool IsValid(const QString& code);

    // The element string of module widths (1 to 4), alternating bar and space from a bar:
    // guard "111", six left digits in the sets chosen by the first digit, centre "11111",
    // six right digits, guard "111". Empty when the code is not valid.
    static QString Elements(const QString& code);

    // The bars; a failure with InvalidText when the code is not valid.
    static BarcodeDrawing Encode(const QString& code);

    // Clears the picture and draws the barcode on it (or writes InvalidText).
    static void Draw(const QString& code, QImage& picture, int barHeight);
};

} // namespace output
