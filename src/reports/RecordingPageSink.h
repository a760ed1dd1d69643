#pragma once

#include "reports/PageSink.h"

#include <QList>

namespace reports {

// A sink that draws nothing and keeps every call with its coordinates, for tests. Texts
// measure a fixed width per character, so positions can be worked out by hand.
class RecordingPageSink : public PageSink {
public:
    enum class Kind { StartDocument, BeginPage, Text, FillRect, Line, Image, EndPage, Finish };

    struct Call {
        Kind kind = Kind::Text;
        int page = 0;          // BeginPage: the page's number
        QString text;          // Text
        PageFont font;         // Text
        double x = 0, y = 0;   // Text: top-left; Line: start; FillRect, Image: corner
        double x2 = 0, y2 = 0; // Line: end; FillRect, Image: far corner
        QColor colour;         // FillRect
    };

    static Call make(Kind kind) {
        Call c;
        c.kind = kind;
        return c;
    }

    explicit RecordingPageSink(double twipsPerChar = 100, QSizeF pageTwips = QSizeF(11906, 16838))
        : twipsPerChar_(twipsPerChar), pageTwips_(pageTwips) {}

    void startDocument() override { calls.append(make(Kind::StartDocument)); }
    QSizeF pageSize() const override { return pageTwips_; }
    double textWidth(const QString& text, const PageFont&) override { return text.size() * twipsPerChar_; }
    void beginPage(int number) override {
        Call c = make(Kind::BeginPage);
        c.page = number;
        calls.append(c);
    }
    void text(double x, double y, const QString& text, const PageFont& font) override {
        Call c = make(Kind::Text);
        c.text = text;
        c.font = font;
        c.x = x;
        c.y = y;
        calls.append(c);
    }
    void fillRect(const QRectF& rect, const QColor& colour) override {
        Call c = make(Kind::FillRect);
        c.x = rect.left();
        c.y = rect.top();
        c.x2 = rect.right();
        c.y2 = rect.bottom();
        c.colour = colour;
        calls.append(c);
    }
    void line(double x1, double y1, double x2, double y2) override {
        Call c = make(Kind::Line);
        c.x = x1;
        c.y = y1;
        c.x2 = x2;
        c.y2 = y2;
        calls.append(c);
    }
    void image(const QRectF& rect, const QImage&) override {
        Call c = make(Kind::Image);
        c.x = rect.left();
        c.y = rect.top();
        c.x2 = rect.right();
        c.y2 = rect.bottom();
        calls.append(c);
    }
    void endPage() override { calls.append(make(Kind::EndPage)); }
    bool finish() override {
        calls.append(make(Kind::Finish));
        return true;
    }

    QList<Call> of(Kind kind) const {
        QList<Call> found;
        for (const Call& c : calls)
            if (c.kind == kind) found.append(c);
        return found;
    }

    QList<Call> calls;

private:
    double twipsPerChar_;
    QSizeF pageTwips_;
};

} // namespace reports
