#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace reports {

// A text face as a report column asks for it: family, size in points, weight.
struct PageFont {
    QString family;
    double size = 8;
    bool bold = false;

    bool operator==(const PageFont&) const = default;
};

// A cell as the report wrote it (Add), before it is laid on the page: the column's number,
// the whole text (the page may show it cut to the cell), where the cell sits and how wide it
// is (twips), and its font.
struct PageCell {
    int column = 0;
    double x = 0, y = 0;
    double width = 0;
    QString text;
    PageFont font;
};

// Where a report's pages go: page images for the preview, a PDF file, a printer, or a
// recorder in tests. Every position and length is in twips (1/1440 inch) measured from
// the page's top-left corner; each sink converts to its own device units.
class PageSink {
public:
    virtual ~PageSink() = default;

    // A document starts (before its first page).
    virtual void startDocument() {}
    // The size of the sheet the pages are laid on, in twips.
    virtual QSizeF pageSize() const = 0;
    // Width of a text in twips, as it would be drawn with that font.
    virtual double textWidth(const QString& text, const PageFont& font) = 0;

    // `number` counts the pages of the whole document from 1.
    virtual void beginPage(int number) = 0;
    // Text whose top-left corner is at (x, y).
    virtual void text(double x, double y, const QString& text, const PageFont& font) = 0;
    virtual void fillRect(const QRectF& rect, const QColor& colour) = 0;
    virtual void line(double x1, double y1, double x2, double y2) = 0;
    // A picture stretched to fill the rectangle.
    virtual void image(const QRectF& rect, const QImage& picture) = 0;
    virtual void endPage() = 0;
    // The document ends; false when its output could not be written.
    virtual bool finish() = 0;

    // What the report wrote, for a sink that keeps the report's table rather than its
    // drawing (a spreadsheet). Sinks that lay out pages ignore it: the cell is drawn with
    // the calls above as usual.
    virtual void cell(const PageCell&) {}
    // A text the report placed itself (Imprime), drawn as any text unless the sink wants it
    // apart.
    virtual void placedText(double x, double y, const QString& text, const PageFont& font) {
        this->text(x, y, text, font);
    }
    // What is written between repeated(true) and repeated(false) comes again on every page
    // (the page header): a sink that lays the report out as one table keeps it once.
    virtual void repeated(bool /*starts*/) {}
};

} // namespace reports
