#pragma once

#include "reports/PainterPageSink.h"

#include <QImage>
#include <QStringList>

#include <memory>

namespace reports {

// The preview's pages: each page is painted on a page picture and saved as a JPEG file
// in the work folder, named "TMP" + a number drawn for the document (1 to 9999) + the page
// number as four digits + ".jpg" (TMP4711 + 0001 + .jpg).
class ImagePageSink : public PainterPageSink {
public:
    // A4 portrait at screen resolution: 96 dots per inch, 15 twips a pixel.
    static constexpr double defaultDpi = 96;
    static QSizeF a4() { return QSizeF(11906, 16838); }

    // The work folder "XRel" inside a workstation folder.
    static QString workFolder(const QString& workstationFolder);
    // Deletes the page images of the work folder and removes the folder.
    static bool clearWorkFolder(const QString& folder);

    explicit ImagePageSink(const QString& folder, QSizeF pageTwips = a4(), double dpi = defaultDpi);
    ~ImagePageSink() override;

    // Draws the document's prefix and deletes the images of earlier documents.
    void startDocument() override;
    QSizeF pageSize() const override { return pageTwips_; }
    void beginPage(int number) override;
    void endPage() override;
    bool finish() override;

    const QString& folder() const { return folder_; }
    const QString& prefix() const { return prefix_; }
    QString pageFile(int number) const;
    // The files written for this document, in page order.
    const QStringList& pageFiles() const { return files_; }
    // The first error met while saving, empty when every page was saved.
    const QString& error() const { return error_; }

    // Saves a picture as a JPEG file through FreeImage; false when it cannot be written.
    static bool saveJpeg(const QImage& picture, const QString& file, int quality = 90);

protected:
    QPainter* painter() override { return painter_.get(); }

private:
    QString folder_;
    QSizeF pageTwips_;
    QImage page_;
    std::unique_ptr<QPainter> painter_;
    QString prefix_;
    int number_ = 0;
    QStringList files_;
    QString error_;
};

} // namespace reports
