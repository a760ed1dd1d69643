#pragma once

#include <QString>
#include <QVector>

class QImage;
class QPainter;
class QRectF;

namespace output {

// One encoded barcode, ready to draw: the dark bars as runs of one-unit columns from x = 0,
// or, when the text could not be encoded, the message to write in their place. The encoders
// (Interleaved2of5, Code128, Ean13) build it from their element strings; the label report
// draws it onto the label picture or paints it scaled into a rectangle of the page.
class BarcodeDrawing {
public:
    struct Bar {
        int x = 0;      // first unit column
        int width = 0;  // number of unit columns
    };

    // A drawing that shows only the message instead of bars.
    static BarcodeDrawing Failure(const QString& message);

    // Bars from an element string: digits are widths in units, alternating bar, space, bar...
    // starting with a bar. Every space gains `widening` extra units.
    static BarcodeDrawing FromWidths(const QString& elements, int widening);

    // Space widening in units from the label setting `TxtGrossura`: its integer part / 25,
    // so values below 25 widen nothing.
    static int SpaceWidening(double grossura);
    // Bar height in units from the label setting `TxtAltLin`: its integer part / 10.
    static int BarHeight(double altLin);

    bool IsValid() const { return message_.isEmpty(); }
    const QString& Message() const { return message_; }
    const QVector<Bar>& Bars() const { return bars_; }
    // Total width in units, from x = 0 to the right edge of the last bar.
    int Width() const { return width_; }

    // Clears the picture to white and draws every bar as one-unit columns from y = 1 to the
    // bar height (the row of the bar height itself left white), one unit per pixel; an
    // invalid drawing writes its message on the picture instead.
    void DrawOn(QImage& picture, int barHeight) const;

    // Paints the barcode filling `area`: white background, the bars scaled so the whole
    // width fits and running the whole height. An invalid drawing writes its message in the
    // area with the painter's font. The painter's state is left as it was.
    void Paint(QPainter& painter, const QRectF& area) const;

private:
    QVector<Bar> bars_;
    int width_ = 0;
    QString message_;
};

} // namespace output
