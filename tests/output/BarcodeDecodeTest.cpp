// Every barcode drawn by the program is read back by an independent decoder (zxing-cpp) to
// the text it was given.
#include "output/BarcodeDrawing.h"
#include "output/Code128.h"
#include "output/Ean13.h"
#include "output/Interleaved2of5.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#ifdef TOLV_HAVE_ZXING
#include <ZXing/ReadBarcode.h>
#endif

using output::BarcodeDrawing;
using output::Code128;
using output::Ean13;
using output::Interleaved2of5;

namespace {

constexpr int kPixelsPerUnit = 3;
constexpr int kQuietUnits = 15;

// Paints the barcode as the label report does (scaled into a rectangle), with a white quiet
// zone around it, and returns what the decoder reads, or "" when it reads nothing.
std::string Decode(const BarcodeDrawing& drawing, const char* format) {
#ifdef TOLV_HAVE_ZXING
    const int width = (drawing.Width() + 2 * kQuietUnits) * kPixelsPerUnit;
    QImage page(width, 120, QImage::Format_Grayscale8);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        drawing.Paint(painter, QRectF(kQuietUnits * kPixelsPerUnit, 20,
                                      drawing.Width() * kPixelsPerUnit, 80));
    }
    const ZXing::ImageView view(page.constBits(), page.width(), page.height(),
                                ZXing::ImageFormat::Lum, static_cast<int>(page.bytesPerLine()));
    const auto hints = ZXing::DecodeHints().setFormats(ZXing::BarcodeFormatFromString(format));
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    return result.isValid() ? result.text() : std::string();
#else
    Q_UNUSED(drawing);
    Q_UNUSED(format);
    return {};
#endif
}

} // namespace

class BarcodeDecode : public ::testing::Test {
protected:
    void SetUp() override {
#ifndef TOLV_HAVE_ZXING
        GTEST_SKIP() << "zxing-cpp (libzxing-dev) not installed: scripts/install-deps.sh --testes";
#endif
    }
};

TEST_F(BarcodeDecode, Interleaved2of5ReadsBackItsDigits) {
    // Odd lengths come back with the leading "0" the encoder adds.
    const char* codes[] = {"123456", "0012345678", "1234567", "9876543210", "00000000",
                           "78910003155071", "55555555555555555555"};
    // Its 3:1 wide-to-narrow ratio also survives the one unit of space widening of the
    // default label settings, on a clean print.
    for (const char* code : codes) {
        for (const int widening : {0, 1}) {
            SCOPED_TRACE(std::string(code) + " widening " + std::to_string(widening));
            const QString expected = Interleaved2of5::Digits(QString::fromLatin1(code));
            EXPECT_EQ(Decode(Interleaved2of5::Encode(code, widening), "ITF"),
                      expected.toStdString());
        }
    }
}

TEST_F(BarcodeDecode, Code128ReadsBackItsText) {
    const char* codes[] = {"A", "ABC-123", "Tolv 4.2", "a~ !xyz{|}", "12345", "PROD/0001",
                           "!\"#$%&'()*+,-./:;<=>?@[\\]^_`", "CAMISA P AZUL 0042"};
    for (const char* code : codes) {
        SCOPED_TRACE(code);
        EXPECT_EQ(Decode(Code128::Encode(code, 0), "Code128"), code);
    }
}

TEST_F(BarcodeDecode, Ean13ReadsBackItsCode) {
    const char* codes[] = {"4006381333931", "7891000315507", "5901234123457", "0000000000000",
                           "9780201379624", "7896004000015"};
    for (const char* code : codes) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(Ean13::IsValid(code));
        EXPECT_EQ(Decode(Ean13::Encode(code), "EAN-13"), code);
    }
}
