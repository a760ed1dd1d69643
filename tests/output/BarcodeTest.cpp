/*
 * Checks the barcode encoders without a decoder: Interleaved 2 of 5 padding and interleaving, Code
 * 128 checksums and its symbol table, EAN-13 check digits and module count, how label settings
 * become space widening and bar height, the pixels Draw leaves on a reused picture, and which
 * symbology LabelBarcode picks. Element strings list bars and spaces alternately, starting with a
 * bar. Code 128 and EAN-13 give module widths, while Interleaved 2 of 5 gives 0 for narrow and 1
 * for wide. Encode turns elements into a BarcodeDrawing whose Bars, Width, IsValid and Message the
 * tests read. An invalid text yields a drawing with a message and no bars.
 */
#include "output/BarcodeDrawing.h"
#include "output/Code128.h"
#include "output/Ean13.h"
#include "output/Interleaved2of5.h"
#include "output/LabelBarcode.h"

#include <QImage>
#include <QPainter>
#include <QSet>

#include <gtest/gtest.h>

using output::BarcodeDrawing;
using output::Code128;
using output::Ean13;
using output::Interleaved2of5;

namespace {

// A pixel counts as dark when its gray level is below the midpoint 128, so anti-aliased grays
// split either way.
bool IsDark(const QImage& picture, int x, int y) {
    return qGray(picture.pixel(x, y)) < 128;
}

// Scans row by row and stops at the first dark pixel; an all-light picture is scanned completely.
bool HasDarkPixel(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (IsDark(picture, x, y))
                return true;
    return false;
}

} // namespace

// Digits puts a leading "0" in front of an odd number of digits. Elements writes the start "0000",
// then for each pair the first digit's five widths in the bars and the second's in the spaces,
// then the stop "100". Empty text gives the start and stop alone.
TEST(Interleaved2of5, PadsToAnEvenNumberOfDigitsAndInterleavesThePairs) {
    const struct {
        const char* text;
        const char* digits;
        const char* elements;
    } cases[] = {
        // 0 "00110" in the bars with 1 "10001" in the spaces, then 2 "01001" with 3 "11000".
        {"123", "0123", "0000" "0100101001" "0111000010" "100"},
        {"0123", "0123", "0000" "0100101001" "0111000010" "100"},
        // 9 "01010" with 4 "00101".
        {"94", "94", "0000" "0010011001" "100"},
        {"", "", "0000100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Interleaved2of5::Digits(QString::fromLatin1(c.text)), QLatin1String(c.digits));
        EXPECT_EQ(Interleaved2of5::Elements(QString::fromLatin1(c.text)), QLatin1String(c.elements));
    }
}

// Only ASCII 0 to 9 are accepted: a letter, a blank, a sign or digits from another script all
// fail. Elements then returns an empty string, and Encode returns an invalid drawing with the
// message and no bars, whatever the widening.
TEST(Interleaved2of5, RefusesAnythingButDigits) {
    for (const QString& text : {QStringLiteral("12A"), QStringLiteral("1 2"), QStringLiteral("-1"),
                               QStringLiteral("١٢")}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(Interleaved2of5::Elements(text), QString());
        const BarcodeDrawing drawing = Interleaved2of5::Encode(text, 1);
        EXPECT_FALSE(drawing.IsValid());
        EXPECT_EQ(drawing.Message(), QStringLiteral("i25: Caractere inválido"));
        EXPECT_TRUE(drawing.Bars().isEmpty());
    }
}

// Walks the bars left to right. Each x is the sum of the earlier bars and the spaces after them,
// each space grown by the widening. The last bar has no space after it, so Width ends at its right
// edge: 15 bar units plus 12 space units gives 27 at widening 0, and 27 + 8 x 2 = 43 at widening
// 2.
TEST(Interleaved2of5, BarsAreOneOrThreeUnitsAndSpacesGainTheWidening) {
    // "94": start 0000, pairs 0010011001, stop 100 -> bars 1 1 | 1 3 1 3 1 | 3 1,
    // spaces 1 1 | 1 1 3 1 3 | 1 (plus the widening each).
    for (const int widening : {0, 2}) {
        SCOPED_TRACE(widening);
        const BarcodeDrawing drawing = Interleaved2of5::Encode(QStringLiteral("94"), widening);
        ASSERT_TRUE(drawing.IsValid());
        const QList<int> widths = {1, 1, 1, 3, 1, 3, 1, 3, 1};
        const QList<int> spaces = {1, 1, 1, 1, 3, 1, 3, 1};
        ASSERT_EQ(drawing.Bars().size(), widths.size());
        int x = 0;
        for (int i = 0; i < widths.size(); ++i) {
            EXPECT_EQ(drawing.Bars()[i].x, x) << "bar " << i;
            EXPECT_EQ(drawing.Bars()[i].width, widths[i]) << "bar " << i;
            x += widths[i] + (i < spaces.size() ? spaces[i] + widening : 0);
        }
        EXPECT_EQ(drawing.Width(), x);
    }
}

// SpaceWidening truncates grossura / 25 and never goes below 0, so 24.9 gives 0, 49.9 gives 1 and
// -30 gives 0. BarHeight truncates a tenth, so 659.9 gives 65 and 9 gives 0.
TEST(BarcodeDrawing, LabelSettingsGiveWideningAndBarHeightByTheirIntegerParts) {
    const struct {
        double grossura;
        int widening;
    } widenings[] = {{0, 0}, {15, 0}, {24.9, 0}, {25, 1}, {49.9, 1}, {50, 2}, {-30, 0}};
    for (const auto& c : widenings)
        EXPECT_EQ(BarcodeDrawing::SpaceWidening(c.grossura), c.widening) << c.grossura;
    EXPECT_EQ(BarcodeDrawing::BarHeight(650), 65);
    EXPECT_EQ(BarcodeDrawing::BarHeight(659.9), 65);
    EXPECT_EQ(BarcodeDrawing::BarHeight(9), 0);

    // With TxtGrossura 50 each of the 26 spaces of "123" (Interleaved 2 of 5) gains 2 units.
    const int plain = Interleaved2of5::Encode("123", BarcodeDrawing::SpaceWidening(24)).Width();
    const int widened = Interleaved2of5::Encode("123", BarcodeDrawing::SpaceWidening(50)).Width();
    // SpaceWidening(24) is 0 and SpaceWidening(50) is 2. The 27 elements of "0123" alternate from
    // a bar, so there are 13 spaces, and 13 x 2 units is the difference.
    EXPECT_EQ(widened - plain, 13 * 2);
    // Code 128 of "A": start, "A" and check of 3 spaces each, and the stop's 3 spaces.
    EXPECT_EQ(Code128::Encode("A", 2).Width() - Code128::Encode("A", 0).Width(), 12 * 2);
}

// The cases fit a check value equal to the weighted sum modulo 103: 137 - 103 = 34, 668 - 6 x 103
// = 50, 886 - 8 x 103 = 62, and 104 alone gives 1.
TEST(Code128, ChecksumWeighsEachValueByItsPosition) {
    const struct {
        const char* text;
        int check;
    } cases[] = {
        {"A", 34},           // 104 + 33 = 137
        {"AB", 102},         // 104 + 33 + 2 x 34 = 205
        {"", 1},             // 104 alone
        {" ", 1},            // a blank is value 0
        {"~~~", 50},         // 104 + 94 x 6 = 668
        {"Tolv", 62},        // 104 + 52 + 2 x 79 + 3 x 76 + 4 x 86 = 886
    };
    for (const auto& c : cases)
        EXPECT_EQ(Code128::CheckValue(QString::fromLatin1(c.text)), c.check) << c.text;
}

TEST(Code128, ElementsAreStartBTheCharactersTheCheckAndTheStop) {
    // For "A" the pattern is start B (value 104), "A" (value 33), the check 34 and the 7-element
    // stop, Pattern(106). Value 107 is past the table and gives an empty pattern.
    EXPECT_EQ(Code128::Elements("A"), QStringLiteral("211214" "111323" "131123" "2331112"));
    EXPECT_EQ(Code128::Pattern(0), QStringLiteral("212222"));
    EXPECT_EQ(Code128::Pattern(105), QStringLiteral("211232"));
    EXPECT_EQ(Code128::Pattern(106), QStringLiteral("2331112"));
    EXPECT_EQ(Code128::Pattern(107), QString());

    // Every symbol spans 11 modules with an even number in its bars, and no two are alike:
    // a typing slip in the table breaks one of these.
    QSet<QString> seen;
    for (int value = 0; value <= 105; ++value) {
        const QString pattern = Code128::Pattern(value);
        ASSERT_EQ(pattern.size(), 6) << value;
        int modules = 0, bars = 0;
        for (int i = 0; i < 6; ++i) {
            // Even positions are bars because every pattern starts with a bar. Pattern 106, the
            // stop, has 7 elements and is left out of this loop.
            modules += pattern[i].digitValue();
            if (i % 2 == 0)
                bars += pattern[i].digitValue();
        }
        EXPECT_EQ(modules, 11) << value;
        EXPECT_EQ(bars % 2, 0) << value;
        EXPECT_FALSE(seen.contains(pattern)) << value;
        seen.insert(pattern);
    }
}

// Only characters from blank to tilde are encodable. Tab, DEL, accented letters and the euro sign
// all give an empty Elements and the Code 128 message, and " ~" shows that both ends of the range
// pass.
TEST(Code128, RefusesCharactersOutsideBlankToTilde) {
    for (const QString& text : {QStringLiteral("Pão"), QStringLiteral("A\tB"), QStringLiteral("\x7f"),
                               QStringLiteral("€")}) {
        EXPECT_EQ(Code128::Elements(text), QString());
        const BarcodeDrawing drawing = Code128::Encode(text, 0);
        EXPECT_EQ(drawing.Message(), QStringLiteral("Code 128: Caractere inválido"));
        EXPECT_TRUE(drawing.Bars().isEmpty());
    }
    EXPECT_TRUE(Code128::Encode(" ~", 0).IsValid());
}

TEST(BarcodeDrawing, DrawsOneUnitColumnsFromRowOneOnACleanPicture) {
    // The picture starts black, so every light pixel checked below was cleared by Draw itself.
    QImage picture(60, 20, QImage::Format_RGB32);
    picture.fill(Qt::black);  // left over from a previous label
    Interleaved2of5::Draw("94", picture, 1, 10);
    // Start: bar at 0, space of 1 + 1 widening, bar at 3.
    EXPECT_FALSE(IsDark(picture, 0, 0));
    // Bars are dark from row 1 through row 9 for a height of 10, and row 0 and row 10 stay light.
    EXPECT_TRUE(IsDark(picture, 0, 1));
    EXPECT_TRUE(IsDark(picture, 0, 9));
    EXPECT_FALSE(IsDark(picture, 0, 10));
    EXPECT_FALSE(IsDark(picture, 1, 5));
    EXPECT_FALSE(IsDark(picture, 2, 5));
    EXPECT_TRUE(IsDark(picture, 3, 5));
    // "94" at widening 1 is 35 units wide, so column 59 lies beyond the bars and must have been
    // cleared.
    EXPECT_FALSE(IsDark(picture, 59, 5));

    // An invalid text writes its message instead of bars.
    QImage refused(300, 40, QImage::Format_RGB32);
    refused.fill(Qt::black);
    Code128::Draw("Pão", refused, 0, 30);
    // The message text leaves some dark pixels, while the bottom-right corner, which the text does
    // not reach, is cleared.
    EXPECT_TRUE(HasDarkPixel(refused));
    EXPECT_FALSE(IsDark(refused, 299, 39));
}

// IsValid needs exactly 13 digits whose last is the check digit. CheckDigit takes the first 12
// digits and returns -1 for any other length. For 400638133393 the odd places sum to 20 and the
// even places to 23; 20 + 3 x 23 = 89, and 10 - 9 gives 1.
TEST(Ean13, ValidatesTheCheckDigit) {
    const struct {
        const char* code;
        bool valid;
    } cases[] = {
        {"4006381333931", true},
        {"7891000315507", true},
        {"0000000000000", true},
        {"4006381333932", false},  // wrong check digit
        {"400638133393", false},   // 12 digits
        {"40063813339310", false}, // 14 digits
        {"400638133393A", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Ean13::IsValid(QString::fromLatin1(c.code)), c.valid) << c.code;
    EXPECT_EQ(Ean13::CheckDigit("400638133393"), 1);
    EXPECT_EQ(Ean13::CheckDigit("789100031550"), 7);
    EXPECT_EQ(Ean13::CheckDigit("12345"), -1);

    EXPECT_EQ(Ean13::Encode("4006381333932").Message(), QStringLiteral("EAN-13: Código inválido"));
}

TEST(Ean13, ElementsSpanNinetyFiveModules) {
    // First digit 4: left sets odd, even, odd, odd, even, even.
    const QString elements = Ean13::Elements("4006381333931");
    // 59 elements: a 3-element start guard, 6 digits of 4 elements each, the 5-element centre
    // guard, 6 more digits and the 3-element end guard. The centre guard therefore starts at 3 +
    // 24 = 27.
    ASSERT_EQ(elements.size(), 3 + 6 * 4 + 5 + 6 * 4 + 3);
    // The first digit is not drawn itself; it chooses the odd or even set for each of the left six
    // digits, here 0 in odd, 0 in even and 6 in odd.
    EXPECT_TRUE(elements.startsWith(QStringLiteral("111" "3211" "1123" "1114")));
    EXPECT_EQ(elements.mid(27, 5), QStringLiteral("11111"));
    EXPECT_TRUE(elements.endsWith(QStringLiteral("3112" "1411" "2221" "111")));
    int modules = 0;
    for (const QChar e : elements)
        modules += e.digitValue();
    // Each digit spans 7 modules: 3 + 6 x 7 + 5 + 6 x 7 + 3 = 95.
    EXPECT_EQ(modules, 95);
    EXPECT_EQ(Ean13::Encode("4006381333931").Width(), 95);
}

// From the cases, a valid EAN-13 with the option on always wins. Otherwise numeric codes take
// Interleaved 2 of 5 and the rest take Code 128, so a wrong check digit or 12 digits falls back
// instead of failing.
TEST(LabelBarcode, EanOptionTakesOnlyValidEan13Codes) {
    using Kind = output::LabelBarcode::Kind;
    const struct {
        const char* codBarra;
        bool numericCodes;
        bool ean13Option;
        Kind kind;
    } cases[] = {
        {"7891000315507", true, false, Kind::Interleaved2of5},  // the default as before
        {"7891000315507", false, false, Kind::Code128},
        {"7891000315507", true, true, Kind::Ean13},
        {"7891000315507", false, true, Kind::Ean13},
        {"7891000315508", true, true, Kind::Interleaved2of5},   // check digit wrong
        {"789100031550", false, true, Kind::Code128},           // 12 digits
        {"CAMISA-42", false, true, Kind::Code128},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.codBarra) + (c.numericCodes ? " numeric" : " alphanumeric") +
                     (c.ean13Option ? " ean" : ""));
        EXPECT_EQ(output::LabelBarcode::Choose(c.codBarra, c.numericCodes, c.ean13Option), c.kind);
    }
    // The numeric shop's "i25" message reaches the label for a code that is not numeric.
    EXPECT_EQ(output::LabelBarcode::Encode("12A", true, true, 1).Message(),
              Interleaved2of5::InvalidText);
    // The EAN-13 drawing stays 95 wide with a widening of 1, so the widening does not reach it.
    EXPECT_EQ(output::LabelBarcode::Encode("7891000315507", true, true, 1).Width(), 95);
}
