/*
 * Masks the text as it is typed, asks input methods not to predict or capitalize it, and can
 * switch to clear display.
 */
#include "widgets/PasswordBox.h"

namespace widgets {

PasswordBox::PasswordBox(QWidget* parent) : QLineEdit(parent) {
    setEchoMode(QLineEdit::Password);
    setInputMethodHints(Qt::ImhHiddenText | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
}

void PasswordBox::setShown(bool shown) {
    setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
}

} // namespace widgets
