#include "output/Ean13.h"

#include <QImage>

#include <array>

namespace output {

namespace {

// Widths space, bar, space, bar of each digit in the left "odd" set; the right set has the
// same widths starting with a bar, and the left "even" set has them reversed.
constexpr std::array<const char*, 10> kOddSet = {
    "3211", "2221", "2122", "1411", "1132", "1231", "1114", "1312", "1213", "3112"};

// For each first digit, which set (O odd, E even) encodes each of the six left digits.
constexpr std::array<const char*, 10> kLeftSets = {
    "OOOOOO", "OOEOEE", "OOEEOE", "OOEEEO", "OEOOEE", "OEEOOE", "OEEEOO", "OEOEOE", "OEOEEO",
    "OEEOEO"};

bool AllDigits(const QString& text) {
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace

const QString Ean13::InvalidText = QStringLiteral("EAN-13: Código inválido");

int Ean13::CheckDigit(const QString& digits) {
    if (digits.size() < 12 || !AllDigits(digits.left(12)))
        return -1;
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += (digits[i].unicode() - u'0') * (i % 2 == 0 ? 1 : 3);
    return (10 - sum % 10) % 10;
}

bool Ean13::IsValid(const QString& code) {
    return code.size() == 13 && AllDigits(code) && CheckDigit(code) == code[12].unicode() - u'0';
}

QString Ean13::Elements(const QString& code) {
    if (!IsValid(code))
        return {};
    const char* sets = kLeftSets[code[0].unicode() - u'0'];
    QString elements = QStringLiteral("111");
    for (int i = 1; i <= 6; ++i) {
        const QString widths = QLatin1String(kOddSet[code[i].unicode() - u'0']);
        if (sets[i - 1] == 'O') {
            elements += widths;
        } else {
            QString reversed;
            for (auto it = widths.crbegin(); it != widths.crend(); ++it)
                reversed += *it;
            elements += reversed;
        }
    }
    elements += QStringLiteral("11111");
    for (int i = 7; i <= 12; ++i)
        elements += QLatin1String(kOddSet[code[i].unicode() - u'0']);
    elements += QStringLiteral("111");
    return elements;
}

BarcodeDrawing Ean13::Encode(const QString& code) {
    const QString elements = Elements(code);
    if (elements.isEmpty())
        return BarcodeDrawing::Failure(InvalidText);
    return BarcodeDrawing::FromWidths(elements, 0);
}

void Ean13::Draw(const QString& code, QImage& picture, int barHeight) {
    Encode(code).DrawOn(picture, barHeight);
}

} // namespace output
