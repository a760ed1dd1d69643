// Smoke tests of the office tools: each view opens on its model, hands what is typed to
// the model, and closes.
#include "office/Agenda.h"
#include "office/AgendaCompromissos.h"
#include "office/TopCalc.h"
#include "office/view/AgendaCompromissosView.h"
#include "office/view/AgendaView.h"
#include "office/view/TopCalcView.h"

#include "store/Dates.h"
#include "support/LoginFixture.h"
#include "support/ViewDriver.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Combines the logged-in context with ViewDriver's helpers that find named children, type into
// them and click them.
class OfficeViewsTest : public testing_support::LoginFixture, protected testing_support::ViewDriver {};

} // namespace

TEST_F(OfficeViewsTest, AgendaViewAddsAndFinds) {
    office::Agenda model(ctx);
    model.load();
    office::AgendaView view(model);
    view.show();
    // The field then shows the model's upper-cased name, so typed text goes through the model, not
    // just the widget.
    type(&view, "TxtNome", QStringLiteral("maria"));
    EXPECT_EQ(child(&view, "TxtNome")->text(), QStringLiteral("MARIA"));
    // setText alone is enough: the save picks up the field's value, as the query below shows.
    child(&view, "TxtCelular")->setText(QStringLiteral("99999-1234"));
    click(&view, "BtnGravar");
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Registro gravado com sucesso!")});
    EXPECT_EQ(ctx.db().scalar(QStringLiteral("SELECT Celular FROM Agenda WHERE Nome = 'MARIA'")).toString(),
              QStringLiteral("99999-1234"));
    auto* grid = child<QWidget>(&view, "GrdLst");
    EXPECT_EQ(grid->property("rowCount").toInt(), 1);
    // Only MARIA is stored, so this search empties the grid; rowCount drops without any button, so
    // the view searches as the text changes.
    child(&view, "TxtProcura")->setText(QStringLiteral("zé"));
    EXPECT_EQ(grid->property("rowCount").toInt(), 0);
    click(&view, "BtnSair");
    EXPECT_FALSE(view.isVisible());
}

TEST_F(OfficeViewsTest, AgendaCompromissosViewAddsAnAppointment) {
    office::AgendaCompromissos model(ctx);
    model.load(QDate::currentDate());
    office::AgendaCompromissosView view(model);
    view.show();
    // The model was loaded with today's date, so TxtDia shows today as store::TodayText formats
    // it.
    EXPECT_EQ(child(&view, "TxtDia")->text(), store::TodayText());
    auto* tipo = child<QComboBox>(&view, "CmbTipo");
    EXPECT_EQ(tipo->count(), 9);
    // Index 1 of the combo box is the kind stored as "M".
    tipo->setCurrentIndex(1);
    child<QPlainTextEdit>(&view, "TxtLembrete")->setPlainText(QStringLiteral("Pagar o aluguel"));
    click(&view, "BtnGravar");
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Registro gravado com sucesso!")});
    EXPECT_EQ(ctx.db().scalar(QStringLiteral("SELECT Tipo FROM AgendaCompromissos")).toString(),
              QStringLiteral("M"));
    // After the save the reminder field is cleared, and today's list in GrdDia picks up the new
    // row.
    EXPECT_EQ(child<QWidget>(&view, "GrdDia")->property("rowCount").toInt(), 1) << "today's, from today on";
    EXPECT_TRUE(child<QPlainTextEdit>(&view, "TxtLembrete")->toPlainText().isEmpty());
    click(&view, "BtnSair");
    EXPECT_FALSE(view.isVisible());
}

TEST_F(OfficeViewsTest, TopCalcViewWorksFromTheKeyboard) {
    office::TopCalc model;
    office::TopCalcView view(model);
    view.show();
    // A comma is the decimal separator here, and Return evaluates, so 12,5 × 2 shows 25.
    QTest::keyClicks(&view, QStringLiteral("12,5*2"));
    QTest::keyClick(&view, Qt::Key_Return);
    auto* visor = child<QLabel>(&view, "LblVisor");
    EXPECT_EQ(visor->text(), QStringLiteral("25"));
    // Ctrl+P sets the memory indicator to M.
    QTest::keyClick(&view, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(child<QLabel>(&view, "LblMemoria")->text(), QStringLiteral("M"));
    click(&view, "Btn7");
    click(&view, "BtnDivide");
    click(&view, "Btn0");
    click(&view, "BtnIgual");
    // Division by zero shows an error message in the display instead of a number.
    EXPECT_EQ(visor->text(), QStringLiteral("Erro: divisão por zero"));
    QTest::keyClick(&view, Qt::Key_Escape); // clears first
    EXPECT_EQ(visor->text(), QStringLiteral("0"));
    EXPECT_TRUE(view.isVisible());
    QTest::keyClick(&view, Qt::Key_Escape); // then closes
    EXPECT_FALSE(view.isVisible());
}
