/*
 * Turns a digit string into bar widths. Elements pads the string to an even length, checks it and
 * lays out start, digit pairs and stop as narrow/wide flags. Encode maps those flags to 1 and 3
 * units and passes them, with the widening, to BarcodeDrawing::FromWidths, and Draw draws that
 * result on the picture.
 */
#include "output/Interleaved2of5.h"

#include <QImage>

#include <array>

namespace output {

namespace {

// 1 = wide, 0 = narrow, for the digits 0 to 9.
constexpr std::array<const char*, 10> kPatterns = {
    "00110", "10001", "01001", "11000", "00101", "10100", "01100", "00011", "10010", "01010"};

} // namespace

const QString Interleaved2of5::InvalidText = QStringLiteral("i25: Caractere inválido");

QString Interleaved2of5::Digits(const QString& text) {
    return text.size() % 2 == 1 ? QStringLiteral("0") + text : text;
}

QString Interleaved2of5::Elements(const QString& text) {
    const QString digits = Digits(text);
    for (const QChar c : digits)
        if (c < u'0' || c > u'9')
            return {};
    // "5" becomes "05": the bars of 0 (00110) and the spaces of 5 (10100) interleave to
    // 0100111000, which gives 0000, 0100111000, 100, 17 elements in all. An empty text gives only
    // 0000100.
    QString elements = QStringLiteral("0000");
    for (qsizetype i = 0; i < digits.size(); i += 2) {
        // The index is always 0 to 9, because the loop above returned on any non-digit; digits[i +
        // 1] exists because Digits makes the length even.
        const char* bars = kPatterns[digits[i].unicode() - u'0'];
        const char* spaces = kPatterns[digits[i + 1].unicode() - u'0'];
        for (int j = 0; j < 5; ++j) {
            elements += QLatin1Char(bars[j]);
            elements += QLatin1Char(spaces[j]);
        }
    }
    elements += QStringLiteral("100");
    return elements;
}

BarcodeDrawing Interleaved2of5::Encode(const QString& text, int widening) {
    const QString elements = Elements(text);
    if (elements.isEmpty())
        return BarcodeDrawing::Failure(InvalidText);
    // An element of value v is 2v + 1 units: narrow 1, wide 3.
    QString widths;
    widths.reserve(elements.size());
    for (const QChar e : elements)
        widths += e == u'1' ? u'3' : u'1';
    return BarcodeDrawing::FromWidths(widths, widening);
}

void Interleaved2of5::Draw(const QString& text, QImage& picture, int widening, int barHeight) {
    Encode(text, widening).DrawOn(picture, barHeight);
}

} // namespace output
