#pragma once

#include <QStringList>
#include <QTableWidget>

namespace widgets {

// A read-only grid of rows: click, double-click or Enter on a row chooses it.
class Grid : public QTableWidget {
    Q_OBJECT
public:
    explicit Grid(QWidget* parent = nullptr);
    // Headers and widths in characters (0: stretch to fill).
    void setColumns(const QStringList& headers, const QList<int>& widths = {});
    void setRows(const QList<QStringList>& rows);
    // Right-aligns a column (numbers, money).
    void alignRight(int column);

Q_SIGNALS:
    void rowChosen(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QList<int> rightAligned_;
};

} // namespace widgets
