#pragma once

#include "stock/LabelSheet.h"

#include <QRectF>
#include <QWidget>

#include <optional>

namespace stock {

// A scaled drawing of an A4 sheet with the grid of its labels, redrawn whenever the sheet
// changes; a sheet with a field still unreadable draws the blank page.
class LabelSheetPreview : public QWidget {
    Q_OBJECT
public:
    explicit LabelSheetPreview(QWidget* parent = nullptr);

    void setSheet(const std::optional<LabelSheet>& sheet);
    // The labels drawn, as rectangles of the A4 page in twips.
    QList<QRectF> labels() const;

    QSize sizeHint() const override { return {240, 340}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<LabelSheet> sheet_;
};

} // namespace stock
