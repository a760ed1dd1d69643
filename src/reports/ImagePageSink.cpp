/*
 * Renders report pages to JPEG files in a work folder. A single page picture is reused for every
 * page: beginPage blanks it and opens a QPainter on it, the report paints through that painter,
 * and endPage ends the painter and saves the picture under the document's prefix and page number.
 * startDocument must come first, because it picks the prefix and empties the list of files and the
 * first error.
 */
#include "reports/ImagePageSink.h"

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cstring>

namespace reports {

namespace {

constexpr double twipsPerInch = 1440;

QImage blankPage(QSizeF twips, double dpi) {
    // For example, A4 at 96 dpi is 11906 × 96 / 1440 = 793.7, rounded to 794 pixels wide, and
    // 1122.5, rounded to 1123 pixels high.
    const int width = qRound(twips.width() * dpi / twipsPerInch);
    const int height = qRound(twips.height() * dpi / twipsPerInch);
    QImage page(width, height, QImage::Format_RGB32);
    // The page's resolution turns font points into pixels.
    const int dotsPerMeter = qRound(dpi / 0.0254);
    page.setDotsPerMeterX(dotsPerMeter);
    page.setDotsPerMeterY(dotsPerMeter);
    page.fill(Qt::white);
    return page;
}

} // namespace

QString ImagePageSink::workFolder(const QString& workstationFolder) {
    return QDir(workstationFolder).filePath(QStringLiteral("XRel"));
}

bool ImagePageSink::clearWorkFolder(const QString& folder) {
    QDir dir(folder);
    if (!dir.exists()) return true;
    bool ok = true;
    for (const QString& name : dir.entryList({QStringLiteral("*.jpg")}, QDir::Files))
        ok = dir.remove(name) && ok;
    // rmdir refuses a folder that still holds other files, so the result is then false.
    return QDir().rmdir(folder) && ok;
}

ImagePageSink::ImagePageSink(const QString& folder, QSizeF pageTwips, double dpi)
    : PainterPageSink(page_, twipsPerInch / dpi), folder_(folder), pageTwips_(pageTwips),
      page_(blankPage(pageTwips, dpi)) {}

ImagePageSink::~ImagePageSink() = default;

void ImagePageSink::startDocument() {
    QDir dir(folder_);
    for (const QString& name : dir.entryList({QStringLiteral("*.jpg")}, QDir::Files))
        dir.remove(name);
    QDir().mkpath(folder_);
    // bounded excludes its upper end, so the number runs from 1 to 9999.
    prefix_ = QStringLiteral("TMP") + QString::number(QRandomGenerator::global()->bounded(1, 10000));
    files_.clear();
    error_.clear();
}

QString ImagePageSink::pageFile(int number) const {
    // For example, prefix TMP42 and page 7 give TMP420007.jpg.
    return QDir(folder_).filePath(prefix_ + QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0')) +
                                  QStringLiteral(".jpg"));
}

void ImagePageSink::beginPage(int number) {
    number_ = number;
    page_.fill(Qt::white);
    painter_ = std::make_unique<QPainter>(&page_);
    setUpPainter(*painter_);
}

void ImagePageSink::endPage() {
    // The painter is ended before saving, so everything drawn is in the picture when it is
    // written.
    painter_.reset();
    const QString file = pageFile(number_);
    // A page that cannot be saved is left out of files_, and only the first such failure is
    // reported.
    if (saveJpeg(page_, file))
        files_.append(file);
    else if (error_.isEmpty())
        error_ = QStringLiteral("Não foi possível gravar a imagem da página: ") + file;
}

bool ImagePageSink::finish() {
    painter_.reset();
    return error_.isEmpty();
}

bool ImagePageSink::saveJpeg(const QImage& picture, const QString& file, int quality) {
    const QImage source =
        picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
            ? picture
            : picture.convertToFormat(QImage::Format_RGB32);
    const int width = source.width(), height = source.height();
    FIBITMAP* bitmap =
        FreeImage_Allocate(width, height, 32, FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK);
    if (!bitmap) return false;
    // Both hold blue, green, red, alpha bytes on a little-endian machine; FreeImage keeps
    // its rows bottom up.
    static_assert(FI_RGBA_RED == 2 && FI_RGBA_BLUE == 0, "pixel bytes must be in BGRA order");
    BYTE* bits = FreeImage_GetBits(bitmap);
    const unsigned pitch = FreeImage_GetPitch(bitmap);
    for (int y = 0; y < height; ++y)
        std::memcpy(bits + static_cast<size_t>(height - 1 - y) * pitch, source.constScanLine(y),
                    static_cast<size_t>(width) * 4);
    // The alpha byte is dropped, since the bitmap is converted to 24 bits before the JPEG save.
    FIBITMAP* rgb = FreeImage_ConvertTo24Bits(bitmap);
    FreeImage_Unload(bitmap);
    if (!rgb) return false;
    const QByteArray path = QFile::encodeName(file);
    const bool saved = FreeImage_Save(FIF_JPEG, rgb, path.constData(), quality) != 0;
    FreeImage_Unload(rgb);
    return saved;
}

} // namespace reports
