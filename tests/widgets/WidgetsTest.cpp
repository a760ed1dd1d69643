/*
 * Tests the shared input widgets and screen helpers under the offscreen QApplication. The boxes
 * reformat their text when the focus leaves them, and ScreenDialog's bindings copy between widgets
 * and a model. The tests also cover the date check that keeps the cursor, the screen's sizing of
 * fields, the F1 and Enter keys of FormKeys and PickerButton, and the Grid. Each test builds its
 * widgets as locals or as children of a local screen, so they go away with the test.
 * ScriptedPrompter records the messages a widget would show, so nothing waits on a real message
 * box.
 */
#include "store/Dates.h"
#include "support/ScriptedPrompter.h"
#include "widgets/CodeBox.h"
#include "widgets/DateBox.h"
#include "widgets/FormKeys.h"
#include "widgets/Grid.h"
#include "widgets/MoneyBox.h"
#include "widgets/NumberBox.h"
#include "widgets/PickerButton.h"
#include "widgets/ScreenDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Stands in for the user tabbing out of the box. It sends a FocusOut with the Tab reason straight
// to the box, so the box's leaving logic runs without any real focus change. It returns the text
// as the box then shows it.
template <typename Box> QString leave(Box& box, const QString& typed) {
    box.setText(typed);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&box, &out);
    return box.text();
}

} // namespace

TEST(Widgets, BoxesCompleteWhatWasTypedOnLeaving) {
    widgets::DateBox date;
    // A short date is completed: the day and month get a leading zero, and the two-digit year 49
    // becomes 2049.
    EXPECT_EQ(leave(date, QStringLiteral("5/3/49")), QStringLiteral("05/03/2049"));
    // By default an empty date becomes today's date; setEmptyIsToday(false) keeps it empty.
    EXPECT_EQ(leave(date, QString()), store::TodayText());
    date.setEmptyIsToday(false);
    EXPECT_EQ(leave(date, QString()), QString());

    widgets::MoneyBox money;
    // Input uses a decimal comma. 1234,5 is shown with a dot between thousands and two decimals,
    // 1.234,50.
    EXPECT_EQ(leave(money, QStringLiteral("1234,5")), QStringLiteral("1.234,50"));
    EXPECT_EQ(money.value(), 1234.5);
    EXPECT_EQ(leave(money, QStringLiteral("abc")), QStringLiteral("abc"))
        << "left for the screen's own check";
    EXPECT_EQ(money.value(), std::nullopt) << "not read as 0";
    // The constructor's argument is the number of decimals, so 2.5 is shown as 2,500. setValue
    // formats the text at once, without a leave.
    widgets::NumberBox quantity(3);
    quantity.setValue(2.5);
    EXPECT_EQ(quantity.text(), QStringLiteral("2,500"));

    widgets::CodeBox code(4);
    // CodeBox(4) pads a code with zeros to four digits, turning 7 into 0007; an empty code stays
    // empty.
    EXPECT_EQ(leave(code, QStringLiteral("7")), QStringLiteral("0007"));
    EXPECT_EQ(leave(code, QString()), QString());
}

TEST(Widgets, NumberBoxReadsOnlyANumberAndLeavesAnyOtherTextAsTyped) {
    widgets::NumberBox box(2);
    const struct {
        const char* typed;
        const char* shown; // after leaving
        std::optional<double> value;
    } cases[] = {
        {"1234,5", "1.234,50", 1234.5},
        {"-3,2", "-3,20", -3.2},
        {"", "", std::nullopt},
        {"1,2x", "1,2x", std::nullopt},
        {"12,3,4", "12,3,4", std::nullopt},
    };
    // One box serves every case. leave replaces the whole text each time, so each value comes only
    // from that case's text. A trailing letter (1,2x) or a second comma (12,3,4) leaves the text
    // as typed and gives no value.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(leave(box, QString::fromUtf8(c.typed)), QString::fromUtf8(c.shown));
        EXPECT_EQ(box.value(), c.value);
    }
}

TEST(Widgets, BindingsCopyTheFieldsAroundAnEventAndMoveTheFocusAsAsked) {
    struct Model {
        QString txtNome, txtProcura, lblTotal, focus;
        bool chkAtivo = false, optSim = true;
    } model;
    using Bindings = widgets::ScreenDialog::Bindings<Model>;
    QWidget screen;
    auto* nome = new QLineEdit(&screen);
    nome->setObjectName(QStringLiteral("TxtNome"));
    auto* procura = new QLineEdit(&screen);
    auto* ativo = new QCheckBox(&screen);
    auto* sim = new QRadioButton(&screen);
    auto* nao = new QRadioButton(&screen);
    auto* total = new QLabel(&screen);
    // Each bind ties a widget to a model field, and show ties a label to a field in one direction
    // only.
    Bindings bindings(model, &screen);
    bindings.bind(nome, &Model::txtNome);
    bindings.bind(procura, &Model::txtProcura, Bindings::Quietly);
    bindings.bind(ativo, &Model::chkAtivo);
    // One bool serves the pair of options: sim checked means true, nao checked means false.
    bindings.bind(sim, nao, &Model::optSim);
    bindings.show(total, &Model::lblTotal);
    bindings.selectOnFocus();
    screen.show();
    QApplication::setActiveWindow(&screen);

    nome->setText(QStringLiteral("ana"));
    procura->setText(QStringLiteral("an"));
    procura->setSelection(0, 1);
    ativo->setChecked(true);
    nao->setChecked(true);
    QSignalSpy searched(procura, &QLineEdit::textChanged);
    // run copies every bound widget into the model before the lambda and copies the model back
    // after it. It then moves the focus to the control named in model.focus and empties that
    // field, as the checks below confirm.
    bindings.run([&] {
        EXPECT_EQ(model.txtNome, QStringLiteral("ana"));
        EXPECT_EQ(model.txtProcura, QStringLiteral("an"));
        EXPECT_TRUE(model.chkAtivo);
        EXPECT_FALSE(model.optSim);
        model.txtNome = QStringLiteral("ANA");
        model.lblTotal = QStringLiteral("1 nome");
        model.optSim = true;
        model.focus = QStringLiteral("TxtNome");
    });
    EXPECT_EQ(nome->text(), QStringLiteral("ANA"));
    EXPECT_EQ(total->text(), QStringLiteral("1 nome"));
    EXPECT_TRUE(sim->isChecked());
    // procura's text was not changed by the model, so the selection made at 425 (its first letter)
    // survives the copy back.
    EXPECT_EQ(procura->selectedText(), QStringLiteral("a"))
        << "a field the model left alone keeps its selection";
    EXPECT_EQ(QApplication::focusWidget(), nome);
    // selectOnFocus makes the field that gets the focus select all of its text.
    EXPECT_EQ(nome->selectedText(), QStringLiteral("ANA"));
    EXPECT_TRUE(model.focus.isEmpty());
    model.txtProcura = QStringLiteral("bia");
    // fromModel copies the model into the widgets on its own, outside run.
    bindings.fromModel();
    EXPECT_EQ(procura->text(), QStringLiteral("bia"));
    EXPECT_EQ(searched.count(), 0) << "refreshed without its own signals";

    // Only the user moving the focus counts; a message box giving it back does not.
    const struct {
        QEvent::Type type;
        Qt::FocusReason reason;
        bool moved, entered;
    } cases[] = {
        {QEvent::FocusIn, Qt::TabFocusReason, true, true},
        {QEvent::FocusIn, Qt::MouseFocusReason, true, true},
        {QEvent::FocusIn, Qt::ActiveWindowFocusReason, false, false},
        {QEvent::FocusIn, Qt::PopupFocusReason, false, false},
        {QEvent::FocusOut, Qt::TabFocusReason, true, false},
        {QEvent::FocusOut, Qt::ActiveWindowFocusReason, false, false},
    };
    // Only Tab and mouse focus count as the user moving. userEntered further requires a FocusIn,
    // so a Tab FocusOut is a move but not an entry. Window-activation and popup reasons are
    // neither.
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.reason));
        const QFocusEvent event(c.type, c.reason);
        EXPECT_EQ(widgets::ScreenDialog::movedByUser(&event), c.moved);
        EXPECT_EQ(widgets::ScreenDialog::userEntered(&event), c.entered);
    }
    // An event that is not about focus is never a move.
    const QEvent other(QEvent::KeyPress);
    EXPECT_FALSE(widgets::ScreenDialog::movedByUser(&other));
}

TEST(Widgets, DateBoxRefusesADateThatDoesNotExistAndKeepsTheCursor) {
    testing_support::ScriptedPrompter prompter;
    // The prompter is set on the class, not on this box. It is reset at 515 so that later tests do
    // not reach this local prompter after it is destroyed.
    widgets::DateBox::setPrompter(&prompter);
    QWidget window;
    auto* date = new widgets::DateBox(&window);
    auto* next = new QLineEdit(&window);
    window.show();
    const struct {
        const char* typed;
        bool refused;
    } cases[] = {
        {"32/13/2026", true},  {"29/02/2025", true}, {"31/04/2024", true}, {"00/01/2024", true},
        {"29/02/2024", false}, {"5/3/49", false},    {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each round starts with an empty date, the focus on next and no recorded messages, so
        // only this case's message and focus move are checked.
        date->clear();
        next->setFocus();
        prompter.clear();
        leave(*date, QLatin1String(c.typed));
        QCoreApplication::processEvents(); // the message waits for the focus to settle
        if (c.refused) {
            EXPECT_EQ(prompter.shown(),
                      (QList<testing_support::ScriptedPrompter::Shown>{
                          {QStringLiteral("Data inválida!"), context::Prompter::Icon::Warning, {}}}));
            EXPECT_EQ(window.focusWidget(), date) << "the cursor stays in the date";
            EXPECT_FALSE(date->acceptable());
        } else {
            EXPECT_TRUE(prompter.shown().isEmpty());
            EXPECT_EQ(window.focusWidget(), next);
            EXPECT_TRUE(date->acceptable());
        }
    }
    // A message box or another window taking the focus is not the user moving on.
    prompter.clear();
    // A date that would be refused, losing the focus to window activation rather than to the user,
    // gets no message.
    date->setText(QStringLiteral("32/13/2026"));
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(date, &away);
    QCoreApplication::processEvents();
    EXPECT_TRUE(prompter.shown().isEmpty());
    widgets::DateBox::setPrompter(nullptr);
}

TEST(Widgets, ScreensShowTheirTitlesAndFieldsWhole) {
    widgets::ScreenDialog screen;
    screen.setWindowTitle(QStringLiteral("Relatório de estoque em determinada data"));
    auto* layout = new QVBoxLayout(&screen);
    auto* nome = new QLineEdit(&screen);
    nome->setMaxLength(30);
    auto* hint = new QLineEdit(&screen);
    hint->setPlaceholderText(QStringLiteral("CONTA REFERENTE À VENDA NO BALCÃO"));
    auto* narrow = new QLineEdit(&screen);
    narrow->setMaxLength(30);
    narrow->setMaximumWidth(60); // a width the screen chose itself stays
    for (QLineEdit* edit : {nome, hint, narrow})
        layout->addWidget(edit);
    screen.resize(120, 60);
    screen.show();
    const QFontMetrics metrics = nome->fontMetrics();
    // Thirty letters N, a wide letter, measure a field whose maximum length is 30; the comparisons
    // use the field's own font.
    EXPECT_GE(nome->width(), metrics.horizontalAdvance(QString(30, QLatin1Char('N'))));
    EXPECT_GE(hint->width(), metrics.horizontalAdvance(hint->placeholderText()));
    EXPECT_LE(narrow->width(), 60);
    // The screen is made at least as wide as its title, even after the smaller resize at 531.
    EXPECT_GE(screen.width(), screen.fontMetrics().horizontalAdvance(screen.windowTitle()));
}

TEST(Widgets, F1OpensAFieldsChooserAndEnterGoesPastItsButton) {
    QDialog screen;
    auto* layout = new QVBoxLayout(&screen);
    auto* path = new QLineEdit(&screen);
    auto* browse = new QPushButton(QStringLiteral("..."), &screen);
    auto* next = new QLineEdit(&screen);
    for (QWidget* widget :
         {static_cast<QWidget*>(path), static_cast<QWidget*>(browse), static_cast<QWidget*>(next)})
        layout->addWidget(widget);
    // F1 in path clicks browse, and FormKeys lets Enter move on to the next field.
    widgets::PickerButton::openWithF1(path, browse);
    widgets::FormKeys::install(&screen, true);
    QSignalSpy clicked(browse, &QPushButton::clicked);
    screen.show();
    QApplication::setActiveWindow(&screen);

    path->setFocus();
    QTest::keyClick(path, Qt::Key_F1);
    EXPECT_EQ(clicked.count(), 1);
    // Enter goes from path straight to next, skipping the browse button between them.
    QTest::keyClick(path, Qt::Key_Return);
    EXPECT_TRUE(next->hasFocus()) << "Enter passes the button by";
    QTest::keyClick(next, Qt::Key_F1);
    EXPECT_EQ(clicked.count(), 1) << "a field without a chooser ignores F1";
    browse->setEnabled(false);
    // With browse disabled, F1 no longer clicks it.
    QTest::keyClick(path, Qt::Key_F1);
    EXPECT_EQ(clicked.count(), 1) << "a disabled chooser stays shut";
}

TEST(Widgets, EnterStopsAtEveryOptionOfAGroupEvenAfterOneHadTheFocus) {
    QDialog screen;
    auto* layout = new QVBoxLayout(&screen);
    auto* before = new QLineEdit(&screen);
    auto* byDate = new QRadioButton(QStringLiteral("Por data"), &screen);
    auto* byDocument = new QRadioButton(QStringLiteral("Por documento"), &screen);
    auto* after = new QLineEdit(&screen);
    for (QWidget* widget : std::initializer_list<QWidget*>{before, byDate, byDocument, after})
        layout->addWidget(widget);
    byDate->setChecked(true);
    widgets::FormKeys::install(&screen, true);
    screen.show();
    QApplication::setActiveWindow(&screen);

    // Coming back to the options, after Qt has taken the unfocused one out of the Tab chain.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        before->setFocus();
        for (QWidget* expected : std::initializer_list<QWidget*>{byDate, byDocument, after}) {
            // Round 0 walks with Return and round 1 with Down. Both must stop on each option in
            // turn and then reach after, even though byDocument was left unfocused in the round
            // before.
            QTest::keyClick(QApplication::focusWidget(), round == 0 ? Qt::Key_Return : Qt::Key_Down);
            EXPECT_EQ(QApplication::focusWidget(), expected) << expected->objectName().toStdString();
        }
        // Up from after goes back to the last option.
        QTest::keyClick(after, Qt::Key_Up);
        EXPECT_EQ(QApplication::focusWidget(), byDocument);
    }
    // Moving the focus over the options never changes which one is checked.
    EXPECT_TRUE(byDate->isChecked()) << "walking past the options chooses none";
}

TEST(Widgets, GridEndsACutTextInAnEllipsisAndShowsWholeHeadings) {
    widgets::Grid grid;
    // The second list gives each column's width. Column 0 is checked to be at least as wide as its
    // heading, even with 1 given for it.
    grid.setColumns({QStringLiteral("Quant."), QStringLiteral("Descrição")}, {1, 5});
    EXPECT_FALSE(grid.wordWrap());
    EXPECT_EQ(grid.textElideMode(), Qt::ElideRight);
    EXPECT_GE(grid.columnWidth(0),
              grid.horizontalHeader()->fontMetrics().horizontalAdvance(QStringLiteral("Quant.")));
}

TEST(Widgets, GridShowsRowsAndReportsTheChosenOne) {
    widgets::Grid grid;
    grid.setColumns({QStringLiteral("Código"), QStringLiteral("Nome")}, {6, 0});
    grid.setRows(
        {{QStringLiteral("0001"), QStringLiteral("ANA")}, {QStringLiteral("0002"), QStringLiteral("BIA")}});
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.item(1, 1)->text(), QStringLiteral("BIA"));
    QSignalSpy chosen(&grid, &widgets::Grid::rowChosen);
    // A double click on row 1 must come out as rowChosen carrying that row's index.
    Q_EMIT grid.cellDoubleClicked(1, 0);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.front().front().toInt(), 1);

    // Tab leaves the grid for the next control rather than walking its cells.
    QWidget screen;
    auto* list = new widgets::Grid(&screen);
    auto* next = new QLineEdit(&screen);
    list->setColumns({QStringLiteral("Código"), QStringLiteral("Nome")}, {6, 0});
    list->setRows({{QStringLiteral("0001"), QStringLiteral("ANA")}});
    screen.show();
    QApplication::setActiveWindow(&screen);
    list->setFocus();
    list->setCurrentCell(0, 0);
    // Tab from the current cell leaves the grid for the next control instead of moving to the next
    // cell.
    QTest::keyClick(list, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next);
}
