#pragma once

#include "output/BarcodeDrawing.h"

#include <QString>

class QImage;

namespace output {

// Code 128 in code set B, the barcode of products whose codes are not numeric: every
// character from " " to "~", with a check value. Each symbol is six element widths (bar,
// space, bar, space, bar, space) of 1 to 4 units; the stop symbol has seven.
class Code128 {
public:
    // The text written on the picture instead of a barcode when a character is outside " "
    // to "~".
    static const QString InvalidText;  // "Code 128: Caractere inválido"

    static constexpr int kStartB = 104;
    static constexpr int kStop = 106;

    // The width pattern of a symbol value: 0 to 105 the six-element symbols, 106 the stop
    // "2331112". Empty for any other value.
    static QString Pattern(int value);

    // True when every character lies between " " (32) and "~" (126).
    static bool IsEncodable(const QString& text);

    // Check value: (104 + the sum of position × (character code − 32), positions from 1)
    // mod 103. Only meaningful for an encodable text.
    static int CheckValue(const QString& text);

    // The element string: Start B, the characters, the check value and the stop. Empty when
    // the text is not encodable.
    static QString Elements(const QString& text);

    // The bars, each space widened by `widening` units; a failure with InvalidText when the
    // text cannot be encoded.
    static BarcodeDrawing Encode(const QString& text, int widening);

    // Clears the picture and draws the barcode on it (or writes InvalidText).
    static void Draw(const QString& text, QImage& picture, int widening, int barHeight);
};

} // namespace output
