/*
 * Turns laid-out report pages into spreadsheet rows. Between beginPage and endPage, cells and
 * placed texts are grouped into lines by their rounded place down the page. endPage writes each
 * line that has text as the next row, in top-to-bottom order. Lines wholly marked repeated are
 * kept only from the first page, and count as frozen header rows while no other row precedes them.
 * finish applies column widths, freezes the header, and closes the file once.
 */
#include "reports/SheetPageSink.h"

#include <algorithm>
#include <cmath>

namespace reports {

namespace {

// Empty text counts as no digits, so an empty group or fraction is refused.
bool digits(QStringView text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

// A spreadsheet column is measured in widths of a digit of its default font, about 105
// twips.
constexpr double twipsPerCharacter = 105;

} // namespace

SheetPageSink::SheetPageSink(const QString& file, const QString& sheetName, QSizeF pageTwips)
    : sheet_(file), pageTwips_(pageTwips) {
    sheet_.addSheet(sheetName.trimmed().isEmpty() ? QStringLiteral("Relatório") : sheetName);
}

// "-1.234,56" gives whole "1.234", fraction "56", plain "1234.56", so value -1234.56 with 2
// decimals; "1234" (no comma) and "12.34,5" (a group of two) give nothing.
std::optional<SheetPageSink::Number> SheetPageSink::numberIn(const QString& text) {
    QStringView s = QStringView(text).trimmed();
    const bool negative = s.startsWith(QLatin1Char('-'));
    if (negative) s = s.mid(1);
    const qsizetype comma = s.indexOf(QLatin1Char(','));
    const QStringView whole = comma < 0 ? s : s.left(comma);
    const QStringView fraction = comma < 0 ? QStringView() : s.mid(comma + 1);
    // A text ending in a comma ("3,") is refused, as is one without a comma.
    if (comma < 0 || !digits(fraction)) return std::nullopt;
    // The whole part: plain digits, or groups of three after the first, parted by dots.
    const QList<QStringView> groups = whole.split(QLatin1Char('.'));
    for (qsizetype i = 0; i < groups.size(); ++i) {
        if (!digits(groups[i])) return std::nullopt;
        // Only with dots: the first group has one to three digits, each later one exactly three; a
        // single group may be any length.
        if (groups.size() > 1 && (i == 0 ? groups[i].size() > 3 : groups[i].size() != 3)) return std::nullopt;
    }
    QString plain;
    for (QStringView g : groups)
        plain += g;
    plain += QLatin1Char('.') + fraction.toString();
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return Number{negative ? -value : value, static_cast<int>(fraction.size())};
}

void SheetPageSink::beginPage(int) {
    lines_.clear();
    pageOpen_ = true;
}

SheetPageSink::Line& SheetPageSink::lineAt(double y) {
    return lines_[std::llround(y)];
}

void SheetPageSink::cell(const PageCell& cell) {
    // Cells arriving outside beginPage/endPage are dropped.
    if (!pageOpen_) return;
    lineAt(cell.y).cells.append(
        Cell{cell.column, cell.text.trimmed(), cell.font.bold, cell.width, repeating_});
}

void SheetPageSink::placedText(double, double y, const QString& text, const PageFont& font) {
    if (!pageOpen_) return;
    // Column -1 makes writeLine put the text in the next column after the previous cell.
    lineAt(y).cells.append(Cell{-1, text.trimmed(), font.bold, 0, repeating_});
}

void SheetPageSink::writeLine(const Line& line, bool header) {
    const int row = nextRow_++;
    int last = -1;
    for (const Cell& c : line.cells) {
        // A placed text first goes to column 0, and a following column-0 cell moves to column 1;
        // this is how the header's info line and page number split.
        const int column = std::max(c.column, last + 1);
        last = column;
        // Empty cells still claim their column, keeping later cells in place.
        if (c.text.isEmpty()) continue;
        if (header) {
            // Each header row overwrites these; clearing at each new header row keeps only the
            // last one's widths.
            headingWidths_[column] = c.width;
        } else if (c.width > 0) {
            // Keeps the narrowest data width seen per column.
            auto [at, added] = dataWidths_.try_emplace(column, c.width);
            if (!added) at->second = std::min(at->second, c.width);
        }
        if (const std::optional<Number> n = numberIn(c.text))
            sheet_.number(row, column, n->value, n->decimals, c.bold);
        else
            sheet_.text(row, column, c.text, c.bold);
    }
}

void SheetPageSink::endPage() {
    if (!pageOpen_) return;
    pageOpen_ = false;
    for (const auto& [y, line] : lines_) {
        const bool anyText = std::any_of(line.cells.begin(), line.cells.end(),
                                         [](const Cell& c) { return !c.text.isEmpty(); });
        if (!anyText) continue;
        const bool repeated = std::all_of(line.cells.begin(), line.cells.end(),
                                          [](const Cell& c) { return c.repeated || c.text.isEmpty(); });
        // Repeated lines are those whose every texted cell was added while repeating; on later
        // pages they are skipped.
        if (repeated && !firstPage_) continue;
        // The header at the top of the first page: the heading row is its last line.
        const bool header = repeated && firstPage_ && nextRow_ == headerRows_;
        if (header) {
            ++headerRows_;
            headingWidths_.clear();
        }
        writeLine(line, header);
    }
    lines_.clear();
    firstPage_ = false;
}

bool SheetPageSink::finish() {
    // A second call only reports the sheet's state.
    if (finished_) return sheet_.ok();
    finished_ = true;
    endPage();
    std::map<int, double> widths = dataWidths_;
    // A column's heading width overrides its data width.
    for (const auto& [column, width] : headingWidths_)
        widths[column] = width;
    for (const auto& [column, width] : widths)
        if (width > 0) sheet_.setColumnWidth(column, std::clamp(width / twipsPerCharacter, 2.0, 100.0));
    // A header longer than maxFrozenRows is not frozen at all.
    if (headerRows_ > 0 && headerRows_ <= maxFrozenRows) sheet_.freezeRows(headerRows_);
    return sheet_.close();
}

} // namespace reports
