#include "widgets/FormKeys.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QWidget>

namespace widgets {

FormKeys::FormKeys(QWidget* screen, bool escapeCloses)
    : QObject(screen), screen_(screen), escapeCloses_(escapeCloses) {}

FormKeys* FormKeys::install(QWidget* screen, bool escapeCloses) {
    auto* keys = new FormKeys(screen, escapeCloses);
    // Every child that can take the focus, now and later, reports its keys here first.
    qApp->installEventFilter(keys);
    return keys;
}

namespace {

// Moving on is what Tab does, so Enter and the arrows follow the screen's tab order.
void moveFocus(QWidget* from, bool forward) {
    QKeyEvent tab(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                  forward ? Qt::NoModifier : Qt::ShiftModifier);
    QApplication::sendEvent(from, &tab);
}

// Qt leaves only the focused option of a group in the Tab chain (arrows being its way
// between options), but here the arrows walk the fields, so every option stays a stop.
void keepOptionsInTheWalk(QWidget* screen) {
    for (QRadioButton* option : screen->findChildren<QRadioButton*>())
        if (!(option->focusPolicy() & Qt::TabFocus))
            option->setFocusPolicy(Qt::FocusPolicy(option->focusPolicy() | Qt::TabFocus));
}

} // namespace

bool FormKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != screen_ || !screen_->isActiveWindow()) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    // Lists, grids and multi-line texts keep their own arrows and Enter.
    const bool multiLine = qobject_cast<QTextEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget);
    const bool list = widget->inherits("QAbstractItemView");
    const bool combo = qobject_cast<QComboBox*>(widget) || qobject_cast<QComboBox*>(widget->parentWidget());
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
    case Qt::Key_Up:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        keepOptionsInTheWalk(screen_);
        break;
    default:
        break;
    }
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter presses the button that has the focus; check boxes and options move on.
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            button->click();
            return true;
        }
        if (multiLine || list) return false;
        moveFocus(widget, true);
        return true;
    case Qt::Key_Down:
        if (multiLine || list || combo) return false;
        moveFocus(widget, true);
        return true;
    case Qt::Key_Up:
        if (multiLine || list || combo) return false;
        moveFocus(widget, false);
        return true;
    case Qt::Key_Escape:
        if (escapeCloses_) {
            if (auto* dialog = qobject_cast<QDialog*>(screen_))
                dialog->reject();
            else
                screen_->close();
        }
        return true;
    default:
        return false;
    }
}

} // namespace widgets
