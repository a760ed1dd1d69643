#include "widgets/DateBox.h"

#include "store/Dates.h"
#include "widgets/QtPrompter.h"

#include <QFocusEvent>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace widgets {

namespace {

context::Prompter* programPrompter = nullptr;

} // namespace

DateBox::DateBox(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(10);
    // Digits and separators only; the completion happens on leaving.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9/.-]{0,10}")), this));
    setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
}

void DateBox::setPrompter(context::Prompter* prompter) {
    programPrompter = prompter;
}

bool DateBox::acceptable() const {
    if (text().trimmed().isEmpty()) return true;
    return store::ParseDateText(store::NormalizeDate(text())).isValid();
}

void DateBox::focusOutEvent(QFocusEvent* event) {
    if (!text().trimmed().isEmpty() || emptyIsToday_) setText(store::NormalizeDate(text()));
    QLineEdit::focusOutEvent(event);
    // Only the user moving on is refused: not a message box, a menu or another window taking
    // the focus, nor the screen closing.
    const Qt::FocusReason reason = event->reason();
    if (refusing_ || acceptable() || reason == Qt::ActiveWindowFocusReason ||
        reason == Qt::PopupFocusReason || !isVisible())
        return;
    // Said once the focus has settled, so the message box does not open in the middle of the
    // focus change.
    refusing_ = true;
    QTimer::singleShot(0, this, [this] {
        // The screen may have refused the date itself meanwhile (and put the cursor back).
        if (isVisible() && !acceptable() && !hasFocus()) {
            if (programPrompter) {
                programPrompter->warning(invalid);
            } else {
                QtPrompter own(window());
                own.warning(invalid);
            }
            setFocus(Qt::OtherFocusReason);
            selectAll();
        }
        refusing_ = false;
    });
}

} // namespace widgets
