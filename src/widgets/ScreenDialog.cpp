/*
 * Implements the screen base: builders for buttons and layouts, tab-chain and focus helpers that
 * the bindings' focus step uses, tests of focus reasons, and a fitting step run once on first
 * show. The fitting step widens one-line fields and grows the window. fitTexts runs from showEvent
 * before the base class shows the dialog, so its resize comes before the first paint.
 */
#include "widgets/ScreenDialog.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace widgets {

ScreenDialog::~ScreenDialog() {
    // This body runs before QObject's destructor deletes the children, so any signal they emit
    // while being destroyed no longer reaches this screen's slots.
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
}

QPushButton* ScreenDialog::pushButton(const QString& name, const QString& caption) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QHBoxLayout* ScreenDialog::buttonRow(std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* button : buttons)
        row->addWidget(button);
    return row;
}

QVBoxLayout* ScreenDialog::bodyAndButtons(QLayout* body, std::initializer_list<QPushButton*> buttons) {
    // Passing this makes the layout the dialog's own, so each screen calls this once.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addLayout(buttonRow(buttons));
    return layout;
}

void ScreenDialog::chainTabOrder(const QList<QWidget*>& widgets) {
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        // A null entry is skipped but previous is kept, so the chain joins across it: a, null, b
        // gives a then b.
        if (!widget) continue;
        if (previous) setTabOrder(previous, widget);
        previous = widget;
    }
}

void ScreenDialog::showEvent(QShowEvent* event) {
    if (!fitted_) {
        // The flag is set first, so a later show after a hide keeps whatever size the window has
        // by then.
        fitted_ = true;
        fitTexts();
    }
    QDialog::showEvent(event);
}

void ScreenDialog::fitTexts() {
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        // Combo boxes and spin boxes size their own line; password boxes need no width.
        QWidget* owner = edit->parentWidget();
        if (qobject_cast<QComboBox*>(owner) || qobject_cast<QAbstractSpinBox*>(owner)) continue;
        if (edit->echoMode() != QLineEdit::Normal) continue;
        const QFontMetrics metrics = edit->fontMetrics();
        // The cap is the width of 40 capital N's plus 12 pixels.
        const int widest = metrics.horizontalAdvance(QString(widestFieldChars, QLatin1Char('N'))) + 12;
        // Capitals, as registers keep their texts, plus the frame and margins; a hint in the
        // empty field shows whole too.
        int wanted = edit->maxLength() < 32767
                         ? metrics.horizontalAdvance(QString(edit->maxLength(), QLatin1Char('N'))) + 12
                         : 0;
        // A placeholder gets 16 pixels of slack instead of 12.
        if (!edit->placeholderText().isEmpty())
            wanted = std::max(wanted, metrics.horizontalAdvance(edit->placeholderText()) + 16);
        wanted = std::min(wanted, widest);
        // A maxLength of 32767 is the line edit's default, so no length was set; with no
        // placeholder either, wanted stays 0 and the field is left alone. A field capped below
        // wanted, or already at least that wide, is also left as it is, so fields only grow. For
        // example, a maxLength of 10 asks for the width of ten N's plus 12.
        if (wanted == 0 || edit->maximumWidth() < wanted || edit->minimumWidth() >= wanted) continue;
        edit->setMinimumWidth(wanted);
    }
    // Activating the layout now makes minimumSizeHint include the minimum widths just set.
    if (layout()) layout()->activate();
    // The window manager draws the title with an icon and three buttons beside it.
    QFont titleFont = font();
    titleFont.setBold(true);
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + 160;
    int width = std::max({this->width(), minimumSizeHint().width(), titleWidth});
    int height = std::max(this->height(), minimumSizeHint().height());
    // A window not yet placed may have no screen, so the primary screen is used for the clamp.
    if (const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        width = std::min(width, screen->availableGeometry().width());
        height = std::min(height, screen->availableGeometry().height());
    }
    width = std::min(width, maximumWidth());
    height = std::min(height, maximumHeight());
    // Resizing only on a change leaves the window untouched when it already fits.
    if (width != this->width() || height != this->height()) resize(width, height);
}

QWidget* ScreenDialog::focusAsAsked(QString& focus) {
    return moveFocus(this, focus);
}

QWidget* ScreenDialog::moveFocus(QWidget* screen, QString& focus, bool selectText) {
    if (focus.isEmpty()) return nullptr;
    QWidget* widget = screen->findChild<QWidget*>(focus);
    if (widget) {
        widget->setFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && selectText) edit->selectAll();
    }
    // The request is cleared even when no child has that name, so a stale name is never tried
    // again.
    focus.clear();
    return widget;
}

bool ScreenDialog::movedByUser(const QEvent* event) {
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    // ActiveWindowFocusReason comes from a window opening or closing, and PopupFocusReason from a
    // popup. Every other reason, such as Tab, a click, a shortcut or a plain setFocus, counts as
    // the user.
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

bool ScreenDialog::userEntered(const QEvent* event) {
    return event->type() == QEvent::FocusIn && movedByUser(event);
}

} // namespace widgets
