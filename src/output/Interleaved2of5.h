#pragma once

#include "output/BarcodeDrawing.h"

#include <QString>

class QImage;

namespace output {

// Interleaved 2 of 5, the barcode of products with numeric codes. An odd number of digits
// gets a leading "0"; no check digit is added. Digits go in pairs, the first of each pair in
// the bars and the second in the spaces; a wide element is 3 units and a narrow one 1.
class Interleaved2of5 {
public:
    // The text written on the picture instead of a barcode when a character is not a digit.
    static const QString InvalidText;  // "i25: Caractere inválido"

    // The digits actually encoded: the text with a "0" in front when its length is odd.
    static QString Digits(const QString& text);

    // The element string (0 narrow, 1 wide), alternating bar and space from a bar: start
    // "0000", the digit pairs, stop "100". Empty when a character is not "0" to "9".
    static QString Elements(const QString& text);

    // The bars, each space widened by `widening` units; a failure with InvalidText when the
    // text cannot be encoded.
    static BarcodeDrawing Encode(const QString& text, int widening);

    // Clears the picture and draws the barcode on it (or writes InvalidText).
    static void Draw(const QString& text, QImage& picture, int widening, int barHeight);
};

} // namespace output
