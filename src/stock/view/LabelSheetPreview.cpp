/*
 * Draws the whole A4 page scaled to fit the widget, then each label rectangle from the current
 * sheet on top of it. Label positions are in twips and are scaled the same way as the page.
 */
#include "stock/view/LabelSheetPreview.h"

#include <QPainter>

namespace stock {

namespace {

// A4 in twips.
constexpr double pageWidth = 11906;
constexpr double pageHeight = 16838;
// Sheets with more labels than this are drawn only as far as this.
constexpr int mostLabels = 2000;

} // namespace

LabelSheetPreview::LabelSheetPreview(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ImgFolha"));
    setMinimumSize(180, 255);
}

void LabelSheetPreview::setSheet(const std::optional<LabelSheet>& sheet) {
    // An equal sheet causes no repaint.
    if (sheet_ == sheet) return;
    sheet_ = sheet;
    update();
}

QList<QRectF> LabelSheetPreview::labels() const {
    QList<QRectF> list;
    if (!sheet_) return list;
    // A sheet of 3000 labels is drawn as its first 2000.
    const int count = std::min(sheet_->labelsPerSheet(), mostLabels);
    // Converts the label size from sheet units to twips, the same units as labelPosition.
    const QSizeF size(sheet_->comprimento * LabelSheet::twipsPerUnit, sheet_->altura * LabelSheet::twipsPerUnit);
    for (int i = 0; i < count; ++i)
        list << QRectF(sheet_->labelPosition(i), size);
    return list;
}

void LabelSheetPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    // Fits the page inside a 1-pixel margin on every side while keeping its shape. At 242 by 342
    // pixels, the scale is the smaller of 240/11906 and 340/16838, so the width decides it.
    const double scale = std::min((width() - 2) / pageWidth, (height() - 2) / pageHeight);
    const QRectF page(1, 1, pageWidth * scale, pageHeight * scale);
    painter.fillRect(page, Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(page);
    // Any label reaching past the page edge is cut off at the page.
    painter.setClipRect(page);
    painter.setPen(QColor(0, 0, 160));
    painter.setBrush(QColor(225, 235, 255));
    for (const QRectF& label : labels())
        painter.drawRoundedRect(QRectF(page.topLeft() + label.topLeft() * scale, label.size() * scale), 2, 2);
}

} // namespace stock
