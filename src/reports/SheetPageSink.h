#pragma once

#include "output/XlsxFile.h"
#include "reports/PageSink.h"

#include <QList>

#include <map>
#include <optional>

namespace reports {

// A report kept as a spreadsheet (.xlsx) rather than drawn: each line of the report is a row
// and each cell the report wrote is a cell, in the column of the report's own column number
// (or the next free one on the right, where a text placed by position also goes). Texts in the Brazilian
// number form with a decimal comma ("1.234,56", "-3,00") become number cells showing as many decimals; other
// texts are kept as text, whole numbers among them: a column of codes ("0001") or of quantities without
// decimals then stays all text rather than half numbers. Bold cells stay bold.
//
// What the report marks as repeated on every page (the page header with the column headings)
// is kept from the first page only, at the top, where it stays frozen when the sheet
// scrolls; pictures, rules and backgrounds are left out, and so are lines with no text.
//
// Pages are laid out as for a PDF of the same sheet size, so the rows are those of the
// printed report. The file is written as the pages end and replaces the target only when
// the report is complete.
class SheetPageSink : public PageSink {
public:
    // The most rows kept frozen at the top: a longer header scrolls with the rest.
    static constexpr int maxFrozenRows = 20;

    SheetPageSink(const QString& file, const QString& sheetName, QSizeF pageTwips = QSizeF(11906, 16838));

    QSizeF pageSize() const override { return pageTwips_; }
    // Nothing is drawn, so a rough width does: cells are kept whole anyway.
    double textWidth(const QString& text, const PageFont&) override { return text.size() * 100.0; }
    void beginPage(int number) override;
    void text(double, double, const QString&, const PageFont&) override {}
    void fillRect(const QRectF&, const QColor&) override {}
    void line(double, double, double, double) override {}
    void image(const QRectF&, const QImage&) override {}
    void endPage() override;
    bool finish() override;

    void cell(const PageCell& cell) override;
    void placedText(double x, double y, const QString& text, const PageFont& font) override;
    void repeated(bool starts) override { repeating_ = starts; }

    // Why the file could not be written; empty when it was (or has not been tried).
    const QString& error() const { return sheet_.error(); }
    // Rows written so far, and those frozen at the top.
    int rows() const { return nextRow_; }
    int frozenRows() const { return headerRows_; }

    // A number written the Brazilian way: its value and its decimal places.
    struct Number {
        double value = 0;
        int decimals = 0;
    };
    // The number in a cell's text (blanks around it allowed): digits, thousands dots between
    // groups of three, a decimal comma and at least one decimal.
    static std::optional<Number> numberIn(const QString& text);

private:
    struct Cell {
        int column = -1; // the report's column; -1 for a placed text
        QString text;
        bool bold = false;
        double width = 0; // twips
        bool repeated = false;
    };
    struct Line {
        QList<Cell> cells;
    };

    Line& lineAt(double y);
    void writeLine(const Line& line, bool header);

    output::XlsxFile sheet_;
    QSizeF pageTwips_;
    std::map<qint64, Line> lines_; // the lines of the page, by their place down the page
    bool firstPage_ = true;
    bool pageOpen_ = false;
    bool repeating_ = false;
    int nextRow_ = 0;
    int headerRows_ = 0;
    std::map<int, double> headingWidths_; // twips, by sheet column: the last header row
    std::map<int, double> dataWidths_;    // twips, by sheet column: the narrowest other cell
    bool finished_ = false;
};

} // namespace reports
