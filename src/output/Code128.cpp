/*
 * Code 128 set B encoder. Each character maps to symbol value code − 32 (for example "A" is 65 −
 * 32 = 33), and each value is looked up in the width table. Elements() joins Start B, the
 * characters, the check value and the stop into one digit string. Encode() hands that string to
 * BarcodeDrawing::FromWidths, or returns a failure drawing when the text has a character outside
 * the range. A text of n characters gives 6 × (n + 2) + 7 digits: 25 for "A".
 */
#include "output/Code128.h"

#include <QImage>

#include <array>

namespace output {

namespace {

// The symbol widths by value (0 to 105), then the stop symbol (106).
constexpr std::array<const char*, 107> kPatterns = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212",
    "221213", "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221",
    "223211", "221132", "221231", "213212", "223112", "312131", "311222", "321122", "321221",
    "312212", "322112", "322211", "212123", "212321", "232121", "111323", "131123", "131321",
    "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331", "132131",
    "113123", "113321", "133121", "313121", "211331", "231131", "213113", "213311", "213131",
    "311123", "311321", "331121", "312113", "312311", "332111", "314111", "221411", "431111",
    "111224", "111422", "121124", "121421", "141122", "141221", "112214", "112412", "122114",
    "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111", "111242",
    "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311",
    "113141", "114131", "311141", "411131", "211412", "211214", "211232", "2331112"};

} // namespace

const QString Code128::InvalidText = QStringLiteral("Code 128: Caractere inválido");

// Out-of-range values give an empty pattern instead of reading past the table.
QString Code128::Pattern(int value) {
    if (value < 0 || value >= static_cast<int>(kPatterns.size()))
        return {};
    return QLatin1String(kPatterns[value]);
}

// An empty text counts as encodable and yields only start, check and stop.
bool Code128::IsEncodable(const QString& text) {
    for (const QChar c : text)
        if (c < u' ' || c > u'~')
            return false;
    return true;
}

// Taking the remainder at each step keeps the sum small. Example for "A": (104 + 1 × 33) mod 103 =
// 34.
int Code128::CheckValue(const QString& text) {
    int checksum = kStartB;
    for (qsizetype i = 0; i < text.size(); ++i)
        checksum = (checksum + static_cast<int>(i + 1) * (text[i].unicode() - 32)) % 103;
    return checksum % 103;
}

QString Code128::Elements(const QString& text) {
    if (!IsEncodable(text))
        return {};
    QString elements = Pattern(kStartB);
    for (const QChar c : text)
        elements += Pattern(c.unicode() - 32);
    elements += Pattern(CheckValue(text));
    elements += Pattern(kStop);
    return elements;
}

BarcodeDrawing Code128::Encode(const QString& text, int widening) {
    const QString elements = Elements(text);
    // The start pattern is never empty, so an empty result only comes from an unencodable text.
    if (elements.isEmpty())
        return BarcodeDrawing::Failure(InvalidText);
    return BarcodeDrawing::FromWidths(elements, widening);
}

void Code128::Draw(const QString& text, QImage& picture, int widening, int barHeight) {
    Encode(text, widening).DrawOn(picture, barHeight);
}

} // namespace output
