#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QSqlRecord;

namespace reports {

class UsrXRel;
struct ReportInputs;
struct PageHeader;

// The data lines of a report body, the same in every subsystem's reports: use these, not
// a local copy (stock/StockReports.cpp shows them in use).

// One cell of a data line: its text, width and alignment ('E' left, 'C' centre, 'D' right).
struct Cell {
    QString text;
    int tam = 0;
    char align = 'E';
};

// A line of cells (size 8, horizontal rule); a full page starts the next one under the
// header again.
void writeCells(UsrXRel& x, const ReportInputs& in, const PageHeader& header, const QList<Cell>& cells,
                bool bold = false);
// A line under the headings, each cell as wide as its heading; `aligns` holds one letter
// per cell.
void writeRow(UsrXRel& x, const ReportInputs& in, const PageHeader& header, const char* aligns,
              const QStringList& texts, bool bold = false);
// A bold line across all the columns, which opens a group ("GRUPO: 001 - BEBIDAS").
void writeBand(UsrXRel& x, const ReportInputs& in, const PageHeader& header, const QString& text);

// An amount as the reports print it: Brazilian decimals after a blank.
QString money(double value, int decimals);
// A column of a row read for a report, blanks trimmed.
QString cellText(const QSqlRecord& row, int i);

} // namespace reports
