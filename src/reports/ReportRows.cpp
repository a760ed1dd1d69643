/*
 * Writes report data lines: writeRow and writeBand turn header widths into Cell lists, and
 * writeCells sets one UsrXRel column per cell, adds the texts and ends the line through
 * endDataLine, so page breaks repeat the header.
 */
#include "reports/ReportRows.h"

#include "reports/ReportCatalogue.h"
#include "reports/UsrXRel.h"
#include "store/Numbers.h"

#include <QSqlRecord>

namespace reports {

void writeCells(UsrXRel& x, const ReportInputs& in, const PageHeader& header, const QList<Cell>& cells,
                bool bold) {
    for (int i = 0; i < cells.size(); ++i) {
        const char a = cells[i].align;
        // Any letter other than 'D' or 'C' gives left alignment.
        const QLatin1String align(a == 'D' ? "Dir" : a == 'C' ? "Cen" : "Esq");
        x.Col(i, QStringLiteral("Tam:%1 TFont:8 Bold:%2 TabHor:True TabVer:False Align:%3 CorTab:0")
                     .arg(cells[i].tam)
                     .arg(bold ? QLatin1String("True") : QLatin1String("False"), align));
    }
    for (const Cell& cell : cells)
        x.Add(cell.text);
    endDataLine(x, in, header);
}

void writeRow(UsrXRel& x, const ReportInputs& in, const PageHeader& header, const char* aligns,
              const QStringList& texts, bool bold) {
    QList<Cell> cells;
    // The cell count follows the headings, not the texts: missing texts become empty cells, and
    // `aligns` must hold a letter per heading.
    for (int i = 0; i < header.headings.size(); ++i)
        cells << Cell{texts.value(i), header.headings[i].tam, aligns[i]};
    writeCells(x, in, header, cells, bold);
}

void writeBand(UsrXRel& x, const ReportInputs& in, const PageHeader& header, const QString& text) {
    // Headings of widths 10, 40 and 15 give one bold left-aligned cell of width 65 in column 0.
    int width = 0;
    for (const PageHeader::Heading& h : header.headings)
        width += h.tam;
    writeCells(x, in, header, {Cell{text, width, 'E'}}, true);
}

QString money(double value, int decimals) {
    return QLatin1Char(' ') + store::FormatNumber(value, decimals);
}

QString cellText(const QSqlRecord& row, int i) {
    return row.value(i).toString().trimmed();
}

} // namespace reports
