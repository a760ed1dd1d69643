/*
 * Lays a ListDocument out on pages of a PageSink, in twips. print starts the document, opens a
 * page with the title, headings and a rule, then writes rows until the next one would pass
 * lastLine. At that point it writes the footer, ends the page and opens another. Each cell is cut
 * by fitted to the longest beginning that fits its column width as the sink measures it.
 */
#include "reports/ListPrinter.h"

#include "reports/ListDocument.h"

namespace reports {

PageFont ListPrinter::font() const {
    return PageFont{list_.fontName(), double(list_.fontSize()), false};
}

double ListPrinter::lineHeight() const {
    // For example, a 10-point font gives 10 × 20 × 1.2 = 240 twips a line.
    return list_.fontSize() * 20 * 1.2; // 20 twips to the point
}

QString ListPrinter::fitted(PageSink& sink, const QString& text, double width, const PageFont& font) {
    if (sink.textWidth(text, font) <= width) return text;
    // Widths grow with the length, so the cut is found by halving.
    qsizetype fits = 0, tooLong = text.size();
    // left(fits) always fits and left(tooLong) never does, so the loop ends when they are one
    // character apart. A text too wide even at one character comes back empty.
    while (tooLong - fits > 1) {
        const qsizetype middle = (fits + tooLong) / 2;
        if (sink.textWidth(text.left(middle), font) <= width)
            fits = middle;
        else
            tooLong = middle;
    }
    return text.left(fits);
}

std::optional<int> ListPrinter::print(PageSink& sink) const {
    const PageFont face = font();
    const double line = lineHeight();
    const int columns = int(list_.columns().size());
    const double right =
        marginLeft + (columns > 0 ? list_.columnX(columns - 1) + list_.columnWidth(columns - 1) : 0);
    const QString footer = list_.rodape.isEmpty() ? defaultFooter() : list_.rodape;

    auto printCells = [&](const QStringList& texts, double y) {
        for (int c = 0; c < columns && c < texts.size(); ++c) {
            const QString cut = fitted(sink, texts[c], list_.columnWidth(c), face);
            if (!cut.isEmpty()) sink.text(marginLeft + list_.columnX(c), y, cut, face);
        }
    };

    int page = 0;
    double y = 0;
    auto startPage = [&] {
        // Page numbers start at 1, and page ends up as the number of pages printed.
        sink.beginPage(++page);
        y = marginTop;
        if (!list_.titulo.isEmpty()) sink.text(marginLeft, y, list_.titulo, face);
        // The title's line and a blank line are kept even when there is no title, so the headings
        // are in the same place on every page.
        y += 2 * line;
        QStringList headings;
        for (const ListDocument::Column& column : list_.columns())
            headings << column.heading;
        printCells(headings, y);
        y += line;
        sink.line(marginLeft, y, right, y);
        y += line / 4;
    };
    auto endPage = [&] {
        // The footer goes one line under lastLine on every page, the last one included.
        sink.text(marginLeft, lastLine + line,
                  QString(footer).replace(QLatin1Char('#'), QString::number(page)), face);
        sink.endPage();
    };

    sink.startDocument();
    startPage();
    for (int r = 0; r < list_.rows().size(); ++r) {
        // The break is checked before each row, so a page always receives at least one row. A list
        // with no rows still prints one page of title and headings.
        if (y + line > lastLine) {
            endPage();
            startPage();
        }
        printCells(list_.texts(r), y);
        y += line;
    }
    endPage();
    if (!sink.finish()) return std::nullopt;
    return page;
}

} // namespace reports
