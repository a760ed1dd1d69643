#include "reports/PainterPageSink.h"

#include <QFontMetricsF>

namespace reports {

PainterPageSink::PainterPageSink(QPaintDevice& device, double twipsPerUnit)
    : device_(device), twipsPerUnit_(twipsPerUnit) {}

void PainterPageSink::setUpPainter(QPainter& painter) const {
    QPen pen(Qt::black);
    pen.setWidthF(units(15));
    painter.setPen(pen);
    painter.setRenderHint(QPainter::TextAntialiasing);
}

QFont PainterPageSink::deviceFont(const PageFont& font) {
    QFont f;
    // A missing typewriter face (Courier New) falls back on one of fixed width too: texts
    // filled out to a number of characters, as a note's amount in words, must line up.
    const bool fixedWidth = font.family.contains(QLatin1String("Courier"), Qt::CaseInsensitive) ||
                            font.family.contains(QLatin1String("Mono"), Qt::CaseInsensitive);
    f.setFamilies(
        {font.family, fixedWidth ? QStringLiteral("DejaVu Sans Mono") : QStringLiteral("DejaVu Sans")});
    if (fixedWidth) f.setStyleHint(QFont::TypeWriter);
    f.setPointSizeF(font.size > 0 ? font.size : 8);
    f.setBold(font.bold);
    return f;
}

const PainterPageSink::Face& PainterPageSink::face(const PageFont& font) {
    const QString key =
        font.family + QLatin1Char('|') + QString::number(font.size) + (font.bold ? u'B' : u'N');
    auto it = faces_.find(key);
    if (it == faces_.end()) {
        Face f;
        f.font = QFont(deviceFont(font), &device_);
        f.ascent = QFontMetricsF(f.font, &device_).ascent();
        it = faces_.insert(key, f);
    }
    return *it;
}

double PainterPageSink::textWidth(const QString& text, const PageFont& font) {
    return QFontMetricsF(face(font).font, &device_).horizontalAdvance(text) * twipsPerUnit_;
}

void PainterPageSink::text(double x, double y, const QString& text, const PageFont& font) {
    QPainter* p = painter();
    if (!p) return;
    const Face& f = face(font);
    p->setFont(f.font);
    // A screen pixel below the line's top, so accents do not merge with a rule above.
    p->drawText(QPointF(units(x), units(y + 15) + f.ascent), text);
}

void PainterPageSink::fillRect(const QRectF& rect, const QColor& colour) {
    if (QPainter* p = painter()) p->fillRect(units(rect), colour);
}

void PainterPageSink::line(double x1, double y1, double x2, double y2) {
    if (QPainter* p = painter()) p->drawLine(QPointF(units(x1), units(y1)), QPointF(units(x2), units(y2)));
}

void PainterPageSink::image(const QRectF& rect, const QImage& picture) {
    if (QPainter* p = painter()) p->drawImage(units(rect), picture);
}

} // namespace reports
