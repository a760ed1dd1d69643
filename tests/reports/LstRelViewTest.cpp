// Smoke test of the listing viewer: it opens on a list, the keyboard reaches the model
// through the rows, the scroll bar follows, and Enter or Esc closes it with the answer.
#include "reports/view/LstRelView.h"
#include "reports/ListDocument.h"
#include "reports/LstRel.h"
#include "support/ScriptedPrompter.h"
#include "support/ViewDriver.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using reports::ListDocument;
using reports::LstRel;
using reports::LstRelView;

namespace {

// Names are padded to three digits, so typing fruta 05 lands on FRUTA 050, row 50. FRUTA 049 sorts
// before the typed text.
ListDocument fruits(int rows) {
    ListDocument list;
    list.LstInicia(270);
    list.LstFonte(QStringLiteral("Tahoma"), 10);
    list.LstColuna(QStringLiteral("Descricao"), 35);
    list.LstColuna(QStringLiteral("Código"), 9);
    list.LstCores(15, ListDocument::headingColour(), ListDocument::rowColour(), Qt::white,
                  ListDocument::gridColour());
    list.titulo = QStringLiteral("Listagem de Frutas");
    for (int i = 0; i < rows; ++i) {
        list.LstCelula(QStringLiteral("FRUTA %1").arg(i, 3, 10, QLatin1Char('0')));
        list.LstCelula(QString::number(i));
        list.LstFimLinha();
    }
    return list;
}

} // namespace

TEST(LstRelView, KeysMoveTheRowsAndEnterOrEscCloses) {
    const ListDocument list = fruits(100);
    testing_support::ScriptedPrompter prompter;
    LstRel model(list);
    LstRelView view(model, prompter);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // Widgets are found by object name, so these names are part of what the view must keep.
    auto* titulo = view.findChild<QLabel*>(QStringLiteral("LblTitulo"));
    ASSERT_TRUE(titulo);
    EXPECT_EQ(titulo->text(), list.titulo);
    auto* rows = view.findChild<QWidget*>(QStringLiteral("GrdLstRel"));
    auto* bar = view.findChild<QScrollBar*>(QStringLiteral("BarLstRel"));
    ASSERT_TRUE(rows && bar);
    ASSERT_TRUE(view.findChild<QPushButton*>(QStringLiteral("BtnImprimir")));
    // How many rows fit depends on the window's size, so only the allowed range is checked.
    EXPECT_GE(model.visibleRows(), 1);
    EXPECT_LE(model.visibleRows(), LstRel::maxVisible);
    EXPECT_EQ(bar->maximum(), model.scrollMaximum());

    QTest::keyClick(rows, Qt::Key_Down);
    QTest::keyClick(rows, Qt::Key_Down);
    EXPECT_EQ(model.currentRow(), 2);
    QTest::keyClick(rows, Qt::Key_PageDown);
    // Page down moves the current row by the model's visibleRows, and the scroll bar's value
    // follows the new top row.
    EXPECT_EQ(model.currentRow(), 2 + model.visibleRows());
    EXPECT_EQ(bar->value(), model.topRow());
    QTest::keyClicks(rows, QStringLiteral("fruta 05"));
    EXPECT_EQ(model.currentRow(), 50);
    // Moving the bar drives the model's top row, and the current row is kept inside the window.
    bar->setValue(bar->maximum());
    EXPECT_EQ(model.topRow(), model.scrollMaximum());
    EXPECT_GE(model.currentRow(), model.topRow());

    QTest::keyClick(rows, Qt::Key_Up);
    const int chosen = model.currentRow();
    // Return closes the view and leaves the chosen row's texts in the model's result.
    QTest::keyClick(rows, Qt::Key_Return);
    EXPECT_FALSE(view.isVisible());
    EXPECT_EQ(model.result, list.texts(chosen));

    LstRel again(list);
    LstRelView second(again, prompter);
    second.show();
    // Escape sent to the rows widget closes the view with ESC as the answer.
    testing_support::ViewDriver::press(second, "GrdLstRel", Qt::Key_Escape);
    EXPECT_FALSE(second.isVisible());
    EXPECT_EQ(again.result, QStringList{QStringLiteral("ESC")});

    LstRel closed(list);
    LstRelView third(closed, prompter);
    third.show();
    // BtnAction closes the view the same way as Escape.
    testing_support::ViewDriver::click(third, "BtnAction");
    EXPECT_FALSE(third.isVisible());
    EXPECT_EQ(closed.result, QStringList{QStringLiteral("ESC")});
    // None of these paths may show a message through the prompter.
    EXPECT_TRUE(prompter.shown().isEmpty());
}
