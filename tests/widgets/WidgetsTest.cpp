#include "store/Dates.h"
#include "widgets/CodeBox.h"
#include "widgets/DateBox.h"
#include "widgets/Grid.h"
#include "widgets/MoneyBox.h"
#include "widgets/NumberBox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

template <typename Box> QString leave(Box& box, const QString& typed) {
    box.setText(typed);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&box, &out);
    return box.text();
}

} // namespace

TEST(Widgets, BoxesCompleteWhatWasTypedOnLeaving) {
    widgets::DateBox date;
    EXPECT_EQ(leave(date, QStringLiteral("5/3/49")), QStringLiteral("05/03/2049"));
    EXPECT_EQ(leave(date, QString()), store::TodayText());
    date.setEmptyIsToday(false);
    EXPECT_EQ(leave(date, QString()), QString());

    widgets::MoneyBox money;
    EXPECT_EQ(leave(money, QStringLiteral("1234,5")), QStringLiteral("1.234,50"));
    EXPECT_DOUBLE_EQ(money.value(), 1234.5);
    EXPECT_EQ(leave(money, QStringLiteral("abc")), QStringLiteral("abc"))
        << "left for the screen's own check";
    EXPECT_DOUBLE_EQ(money.value(), 0.0);
    widgets::NumberBox quantity(3);
    quantity.setValue(2.5);
    EXPECT_EQ(quantity.text(), QStringLiteral("2,500"));

    widgets::CodeBox code(4);
    EXPECT_EQ(leave(code, QStringLiteral("7")), QStringLiteral("0007"));
    EXPECT_EQ(leave(code, QString()), QString());
}

TEST(Widgets, GridShowsRowsAndReportsTheChosenOne) {
    widgets::Grid grid;
    grid.setColumns({QStringLiteral("Código"), QStringLiteral("Nome")}, {6, 0});
    grid.setRows(
        {{QStringLiteral("0001"), QStringLiteral("ANA")}, {QStringLiteral("0002"), QStringLiteral("BIA")}});
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.item(1, 1)->text(), QStringLiteral("BIA"));
    QSignalSpy chosen(&grid, &widgets::Grid::rowChosen);
    Q_EMIT grid.cellDoubleClicked(1, 0);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.front().front().toInt(), 1);
}
