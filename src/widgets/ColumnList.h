#pragma once

#include <QStringList>
#include <QTreeWidget>

namespace widgets {

// A list with several columns (a picker's rows); double-click or Enter chooses a row.
class ColumnList : public QTreeWidget {
    Q_OBJECT
public:
    explicit ColumnList(QWidget* parent = nullptr);
    void setColumns(const QStringList& headers, const QList<int>& widths = {});
    void addRow(const QStringList& values);
    int currentRow() const;

Q_SIGNALS:
    void rowChosen(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace widgets
