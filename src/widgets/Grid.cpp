/*
 * Wraps a table widget as a read-only picker of one row at a time. setColumns sizes the columns
 * from character counts, alignRight marks columns, and setRows then fills the cells from lists of
 * strings. A click, a double-click or Enter on the current row all end in the same rowChosen
 * signal with the row index, so callers handle one signal however the row was picked. alignRight
 * must come before setRows, because alignment is applied only when the items are made.
 */
#include "widgets/Grid.h"

#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>

namespace widgets {

Grid::Grid(QWidget* parent) : QTableWidget(parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAlternatingRowColors(true);
    // Tab leaves the grid for the next control, as on every field; the arrows walk the rows.
    setTabKeyNavigation(false);
    // One line a row: a text wider than its column ends in "…" rather than being cut.
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    verticalHeader()->setVisible(false);
    // Every row gets a fixed height: the font's line height plus 6 pixels.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int) { Q_EMIT rowChosen(row); });
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { Q_EMIT rowChosen(row); });
}

void Grid::setColumns(const QStringList& headers, const QList<int>& widths) {
    setColumnCount(static_cast<int>(headers.size()));
    setHorizontalHeaderLabels(headers);
    // Widths are counted in characters, each the advance of the digit zero. For example, 10
    // characters at 7 pixels give 70 + 12 = 82 pixels, unless the heading needs more.
    const int charWidth = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    for (int i = 0; i < headers.size(); ++i) {
        // A missing or zero width makes that column stretch to share the space left over.
        const int width = i < widths.size() ? widths[i] : 0;
        // Never narrower than its heading.
        const int heading = horizontalHeader()->fontMetrics().horizontalAdvance(headers[i]) + 16;
        if (width > 0)
            setColumnWidth(i, std::max(width * charWidth + 12, heading));
        else
            horizontalHeader()->setSectionResizeMode(i, QHeaderView::Stretch);
    }
}

void Grid::alignRight(int column) {
    rightAligned_ << column;
}

void Grid::setRows(const QList<QStringList>& rows) {
    setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        // Cells past the column count are dropped, and a short row gets no item from this call for
        // its trailing cells.
        for (int c = 0; c < columnCount() && c < rows[r].size(); ++c) {
            auto* item = new QTableWidgetItem(rows[r][c]);
            if (rightAligned_.contains(c)) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            setItem(r, c, item);
        }
    }
}

void Grid::keyPressEvent(QKeyEvent* event) {
    // With no current row (-1), Enter falls through to the table's own handling.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentRow() >= 0) {
        Q_EMIT rowChosen(currentRow());
        return;
    }
    QTableWidget::keyPressEvent(event);
}

} // namespace widgets
