#pragma once

#include "reports/PageSink.h"

#include <QFont>
#include <QHash>
#include <QPainter>

namespace reports {

// Shared drawing of the sinks that paint with QPainter. The device works in its own units;
// `twipsPerUnit` converts: page images at 96 dots per inch take 15 twips a pixel, a PDF
// written at 1440 dots per inch takes 1 twip a unit. Font sizes stay in points, turned
// into device units by the device's own resolution.
class PainterPageSink : public PageSink {
public:
    double textWidth(const QString& text, const PageFont& font) override;
    void text(double x, double y, const QString& text, const PageFont& font) override;
    void fillRect(const QRectF& rect, const QColor& colour) override;
    void line(double x1, double y1, double x2, double y2) override;
    void image(const QRectF& rect, const QImage& picture) override;

    // The face drawn for a report's font name: the Windows faces reports name are not on
    // Linux, so the free face the program installs stands in when a family is missing.
    static QFont deviceFont(const PageFont& font);

protected:
    PainterPageSink(QPaintDevice& device, double twipsPerUnit);
    // Pen and hints every page starts with; rules are one screen pixel wide on any device.
    void setUpPainter(QPainter& painter) const;
    // The painter of the page being drawn; null between pages.
    virtual QPainter* painter() = 0;

    double units(double twips) const { return twips / twipsPerUnit_; }
    QRectF units(const QRectF& twips) const {
        return QRectF(units(twips.x()), units(twips.y()), units(twips.width()), units(twips.height()));
    }

private:
    struct Face {
        QFont font;
        double ascent = 0;
    };
    const Face& face(const PageFont& font);

    QPaintDevice& device_;
    double twipsPerUnit_;
    QHash<QString, Face> faces_;
};

} // namespace reports
