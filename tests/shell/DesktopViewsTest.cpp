// Smoke tests of the desk of the main window: icons, calendar and notes open on their models,
// hand what the user does to the models, and show what the models hold.
#include "context/AppContext.h"
#include "office/Calendario.h"
#include "office/Lembretes.h"
#include "office/view/CalendarioView.h"
#include "office/view/LembreteView.h"
#include "office/view/LembretesView.h"
#include "shell/IconDesktop.h"
#include "shell/view/IconDesktopView.h"
#include "support/ScriptedNavigator.h"
#include "support/ScriptedPrompter.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

void mouse(QWidget* widget, QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Presses at `from`, moves in two steps to `to`, releases; points in the parent's coordinates,
// since a dragged frame moves under the mouse.
void drag(QWidget* widget, const QPoint& from, const QPoint& to) {
    const auto at = [widget](const QPoint& inParent) { return widget->mapFromParent(inParent); };
    mouse(widget, QEvent::MouseButtonPress, at(from), Qt::LeftButton);
    mouse(widget, QEvent::MouseMove, at(from + (to - from) / 2), Qt::LeftButton);
    mouse(widget, QEvent::MouseMove, at(to), Qt::LeftButton);
    mouse(widget, QEvent::MouseButtonRelease, at(to), Qt::NoButton);
}

class DesktopViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        desk.resize(1000, 700);
        desk.show();
    }
    QString setting(const char* key) { return ctx.settings.GetSetting(QString::fromLatin1(key)); }

    QTemporaryDir dir;
    testing_support::ScriptedPrompter prompter;
    testing_support::ScriptedNavigator navigator;
    context::AppContext ctx{context::Workstation(dir.path()), prompter, navigator};
    QWidget desk;
};

} // namespace

TEST_F(DesktopViewsTest, IconsOpenMoveAndHide) {
    shell::IconDesktop model(ctx);
    model.load();
    shell::IconDesktopView view(model, &desk);
    EXPECT_TRUE(view.isVisible());
    EXPECT_EQ(view.geometry(), desk.rect());
    desk.resize(1100, 750);
    EXPECT_EQ(view.size(), QSize(1100, 750));

    QSignalSpy opened(&view, &shell::IconDesktopView::iconOpened);
    const QPoint products = view.iconRect(4).center();
    EXPECT_EQ(view.iconAt(products), 4);
    EXPECT_EQ(view.iconAt(view.captionRect(4).center()), 4);
    mouse(&view, QEvent::MouseButtonPress, products, Qt::LeftButton);
    mouse(&view, QEvent::MouseButtonRelease, products, Qt::NoButton);
    EXPECT_EQ(model.selected, 4);
    mouse(&view, QEvent::MouseButtonDblClick, products, Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.at(0).at(0).toString(), "BtnProdutos");

    const QRect before = view.iconRect(0);
    drag(&view, before.center(), before.center() + QPoint(300, 200));
    EXPECT_EQ(view.iconRect(0), before.translated(300, 200));
    EXPECT_EQ(model.icons.at(0).position.iconLeft, (before.left() + 300) * 15);

    model.bloquearIcones = true;
    drag(&view, view.iconRect(1).center(), view.iconRect(1).center() + QPoint(300, 200));
    EXPECT_EQ(model.icons.at(1).position, shell::IconDesktop::defaultPosition(1));
    QPixmap picture(view.size());
    view.render(&picture); // paints without a fault

    view.setIconsShown(false);
    EXPECT_FALSE(view.isVisible());
    EXPECT_EQ(setting("MostrarIcones"), "0");
    view.setIconsShown(true);
    EXPECT_TRUE(view.isVisible());
}

TEST_F(DesktopViewsTest, CalendarShowsTheMonthAndKeepsItsPlace) {
    ctx.settings.SaveSetting("Calendario", "1");
    ctx.settings.SaveSetting("CalendarioLeft", "1500");
    ctx.settings.SaveSetting("CalendarioTop", "3000");
    office::Calendario model(ctx);
    model.load();
    model.showDate(QDate(2024, 3, 31));
    office::CalendarioView view(model, &desk);
    EXPECT_TRUE(view.isVisible());
    EXPECT_EQ(view.pos(), QPoint(100, 200));
    EXPECT_EQ(view.findChild<QLineEdit*>("TxtMes")->text(), "Março");
    EXPECT_EQ(view.findChild<QLabel*>("LstFeriados")->text(), "29 - Paixão de Cristo\n31 - Páscoa");

    view.findChild<QToolButton*>("BtnProxMes")->click();
    EXPECT_EQ(model.mes, 4);
    EXPECT_EQ(view.findChild<QLineEdit*>("TxtMes")->text(), "Abril");
    auto* ano = view.findChild<QLineEdit*>("TxtAno");
    ano->setText("2025");
    Q_EMIT ano->editingFinished();
    EXPECT_EQ(model.ano, 2025);
    EXPECT_EQ(view.findChild<QLabel*>("LstFeriados")->text(),
              "21 - Tiradentes\n18 - Paixão de Cristo\n20 - Páscoa");
    // 1 April 2025 is a Tuesday, so Sunday the 6th opens the second week.
    auto* day = view.findChild<QToolButton*>("Dia7");
    ASSERT_EQ(day->text(), "6");
    day->click();
    EXPECT_EQ(model.dia, 6);
    EXPECT_TRUE(view.findChild<QLabel*>("LblLua")->text().startsWith("06/04/2025 - "));

    drag(&view, QPoint(103, 203), QPoint(153, 233));
    EXPECT_EQ(view.pos(), QPoint(150, 230));
    EXPECT_EQ(setting("CalendarioLeft"), "2250");
    EXPECT_EQ(setting("CalendarioTop"), "3450");

    view.findChild<QToolButton*>("BtnFechaCalendario")->click();
    EXPECT_FALSE(view.isVisible());
    EXPECT_EQ(setting("Calendario"), "0");
    view.btnCalendario();
    EXPECT_TRUE(view.isVisible());
    EXPECT_EQ(view.pos(), QPoint(150, 230));
}

TEST_F(DesktopViewsTest, NotesAreTypedMovedAndClosed) {
    office::Lembretes model(ctx);
    model.notes = {{true, 1500, 1500, "comprar papel"}, {false, 3000, 3000, "antigo"}};
    office::LembretesView notes(model, &desk);
    ASSERT_TRUE(notes.note(0));
    EXPECT_FALSE(notes.note(1)); // closed notes are not on the desk
    EXPECT_EQ(notes.note(0)->pos(), QPoint(100, 100));
    EXPECT_EQ(notes.note(0)->textBox()->toPlainText(), "comprar papel");

    notes.btnLembrete();
    ASSERT_EQ(model.notes.size(), 3);
    office::LembreteView* added = notes.note(2);
    ASSERT_TRUE(added);
    EXPECT_TRUE(added->isVisible());
    added->textBox()->setPlainText("ligar para a Ana");
    EXPECT_EQ(model.notes.at(2).text, "ligar para a Ana");

    const QPoint start = added->pos();
    drag(added, start + QPoint(2, 2), start + QPoint(42, 22));
    EXPECT_EQ(added->pos(), start + QPoint(40, 20));
    EXPECT_EQ(model.notes.at(2).left, (start.x() + 40) * 15);

    added->findChild<QToolButton*>("BtnFecha")->click();
    EXPECT_FALSE(model.notes.at(2).visible);
    EXPECT_EQ(model.notes.size(), 3);
}
