#pragma once

#include "reports/PageSink.h"

#include <QString>
#include <optional>

namespace reports {

class ListDocument;

// Prints a list document: on every page the title, the headings and as many rows as fit
// above the page's last line, each cell at its column's place and cut to its width, and
// the footer with the page number in place of "#". Everything in the list's own font,
// neither bold nor italic.
class ListPrinter {
public:
    static constexpr double marginLeft = 300;
    static constexpr double marginTop = 300;
    // No line of the list goes below this (twips down the page); the footer sits under it.
    static constexpr double lastLine = 14500;
    // The footer of a list that has none of its own.
    static QString defaultFooter() { return QStringLiteral("Página #"); }

    explicit ListPrinter(const ListDocument& list) : list_(list) {}

    // The pages printed, or nullopt when the sink could not write its output.
    std::optional<int> print(PageSink& sink) const;

    PageFont font() const;
    // The height of a printed line: the font's size with a fifth of it as leading.
    double lineHeight() const;
    // The longest beginning of `text` no wider than `width` on that sink.
    static QString fitted(PageSink& sink, const QString& text, double width, const PageFont& font);

private:
    const ListDocument& list_;
};

} // namespace reports
