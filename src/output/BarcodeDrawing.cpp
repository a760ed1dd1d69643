/*
 * Builds and draws barcodes. FromWidths turns a string of width digits into bar runs, and DrawOn
 * and Paint draw those runs: DrawOn one unit per pixel on a picture, Paint scaled into a
 * rectangle. A drawing made by Failure has no bars and writes its message instead.
 */
#include "output/BarcodeDrawing.h"

#include <QImage>
#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace output {

BarcodeDrawing BarcodeDrawing::Failure(const QString& message) {
    BarcodeDrawing drawing;
    drawing.message_ = message;
    return drawing;
}

// Example: "2112" with widening 1 gives a bar at x 0 of width 2, then a space of 1 + 1, a bar at x
// 4 of width 1, then a space of 2 + 1. width_ ends at 5, because only bars move it and trailing
// spaces add nothing.
BarcodeDrawing BarcodeDrawing::FromWidths(const QString& elements, int widening) {
    BarcodeDrawing drawing;
    int x = 0;
    bool bar = true;
    for (const QChar element : elements) {
        const int width = element.digitValue();
        if (bar) {
            drawing.bars_.append({x, width});
            x += width;
            drawing.width_ = x;
        } else {
            x += width + widening;
        }
        bar = !bar;
    }
    return drawing;
}

// Example: 60.7 truncates to 60, and 60 / 25 gives 2. Negative settings give 0.
int BarcodeDrawing::SpaceWidening(double grossura) {
    return std::max(0, static_cast<int>(std::trunc(grossura)) / 25);
}

int BarcodeDrawing::BarHeight(double altLin) {
    return std::max(0, static_cast<int>(std::trunc(altLin)) / 10);
}

void BarcodeDrawing::DrawOn(QImage& picture, int barHeight) const {
    picture.fill(Qt::white);
    QPainter painter(&picture);
    if (!IsValid()) {
        painter.setPen(Qt::black);
        const QFontMetrics metrics(painter.font());
        painter.drawText(0, metrics.ascent(), message_);
        return;
    }
    // Rows 1 to height are filled. With barHeight 40 on a picture 30 high, height is 29.
    const int height = std::min(barHeight, picture.height()) - 1;
    if (height <= 0)
        return;
    for (const Bar& bar : bars_)
        painter.fillRect(bar.x, 1, bar.width, height, Qt::black);
}

void BarcodeDrawing::Paint(QPainter& painter, const QRectF& area) const {
    painter.save();
    painter.fillRect(area, Qt::white);
    if (!IsValid()) {
        painter.setPen(Qt::black);
        painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, message_);
    } else if (width_ > 0) {
        // No smoothing: on a raster page a blurred bar edge reads as a narrower bar.
        painter.setRenderHint(QPainter::Antialiasing, false);
        // Example: 95 units in a 190-pixel area make each unit 2 pixels wide. The width_ > 0 check
        // keeps this division from being by zero.
        const double unit = area.width() / width_;
        for (const Bar& bar : bars_)
            painter.fillRect(QRectF(area.left() + bar.x * unit, area.top(), bar.width * unit,
                                    area.height()),
                             Qt::black);
    }
    painter.restore();
}

} // namespace output
