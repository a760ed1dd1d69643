/*
 * Single-selection tree widget used as a flat multi-column list. Rows are top-level items, column
 * widths are given in characters, and a double-click or Enter emits rowChosen with the row's
 * top-level index.
 */
#include "widgets/ColumnList.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace widgets {

ColumnList::ColumnList(QWidget* parent) : QTreeWidget(parent) {
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAlternatingRowColors(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item, int) { Q_EMIT rowChosen(indexOfTopLevelItem(item)); });
}

void ColumnList::setColumns(const QStringList& headers, const QList<int>& widths) {
    setColumnCount(static_cast<int>(headers.size()));
    setHeaderLabels(headers);
    const int charWidth = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    // Widths count '0' characters plus 12 pixels of margin. For example, width 5 with an 8-pixel
    // '0' gives 52 pixels. Zero or missing widths keep the column's default.
    for (int i = 0; i < headers.size() && i < widths.size(); ++i)
        if (widths[i] > 0) setColumnWidth(i, widths[i] * charWidth + 12);
}

void ColumnList::addRow(const QStringList& values) {
    addTopLevelItem(new QTreeWidgetItem(values));
}

int ColumnList::currentRow() const {
    return currentItem() ? indexOfTopLevelItem(currentItem()) : -1;
}

void ColumnList::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentRow() >= 0) {
        Q_EMIT rowChosen(currentRow());
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

} // namespace widgets
