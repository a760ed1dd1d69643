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

constexpr int kQuietUnits = 15;
constexpr int kBarHeight = 30;

// What the decoder reads on the page, or "" when it reads nothing.
std::string Read(const QImage& page, const char* format) {
#ifdef TOLV_HAVE_ZXING
    const QImage gray = page.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(),
                                ZXing::ImageFormat::Lum, static_cast<int>(gray.bytesPerLine()));
    const auto hints = ZXing::DecodeHints().setFormats(ZXing::BarcodeFormatFromString(format));
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    return result.isValid() ? result.text() : std::string();
#else
    Q_UNUSED(page);
    Q_UNUSED(format);
    return {};
#endif
}

// A white page with room for the barcode and a quiet zone around it, at `scale` pixels per
// unit.
QImage BlankPage(const BarcodeDrawing& drawing, double scale) {
    QImage page(static_cast<int>((drawing.Width() + 2 * kQuietUnits) * scale) + 1,
                static_cast<int>(kBarHeight * 2 * scale), QImage::Format_RGB32);
    page.fill(Qt::white);
    return page;
}

// The barcode painted scaled into a rectangle of the page, as the label report does.
std::string ReadPainted(const BarcodeDrawing& drawing, const char* format, double scale) {
    QImage page = BlankPage(drawing, scale);
    {
        QPainter painter(&page);
        drawing.Paint(painter, QRectF(kQuietUnits * scale, kBarHeight * scale / 2,
                                      drawing.Width() * scale, kBarHeight * scale));
    }
    return Read(page, format);
}

// The barcode drawn on a picture of one pixel per unit, and the picture then laid on the
// page enlarged by `scale`.
std::string ReadPicture(const BarcodeDrawing& drawing, const char* format, double scale) {
    QImage picture(drawing.Width() + 5, kBarHeight + 5, QImage::Format_RGB32);
    drawing.DrawOn(picture, kBarHeight);
    QImage page = BlankPage(drawing, scale);
    {
        QPainter painter(&page);
        painter.drawImage(QRectF(kQuietUnits * scale, kBarHeight * scale / 2,
                                 picture.width() * scale, picture.height() * scale),
                          picture);
    }
    return Read(page, format);
}

// Every way a label may carry the barcode: painted at whole and fractional scales (the
// label grid uses a 2.03 factor), and through the one-pixel-per-unit picture.
void ExpectReadBack(const BarcodeDrawing& drawing, const char* format,
                    const std::string& expected) {
    ASSERT_TRUE(drawing.IsValid());
    for (const double scale : {3.0, 2.5, 4.06}) {
        EXPECT_EQ(ReadPainted(drawing, format, scale), expected) << "painted at " << scale;
        EXPECT_EQ(ReadPicture(drawing, format, scale), expected) << "picture at " << scale;
    }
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
            ExpectReadBack(Interleaved2of5::Encode(code, widening), "ITF",
                           expected.toStdString());
        }
    }
}

TEST_F(BarcodeDecode, Code128ReadsBackItsText) {
    const char* codes[] = {"A", "ABC-123", "Tolv 4.2", "a~ !xyz{|}", "12345", "PROD/0001",
                           "!\"#$%&'()*+,-./:;<=>?@[\\]^_`", "CAMISA P AZUL 0042"};
    for (const char* code : codes) {
        SCOPED_TRACE(code);
        ExpectReadBack(Code128::Encode(code, 0), "Code128", code);
    }
}

TEST_F(BarcodeDecode, Ean13ReadsBackItsCode) {
    const char* codes[] = {"4006381333931", "7891000315507", "5901234123457", "0000000000000",
                           "9780201379624", "7896004000015"};
    for (const char* code : codes) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(Ean13::IsValid(code));
        ExpectReadBack(Ean13::Encode(code), "EAN-13", code);
    }
}
