#include "widgets/DateBox.h"

#include "store/Dates.h"

#include <QRegularExpressionValidator>

namespace widgets {

DateBox::DateBox(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(10);
    // Digits and separators only; the completion happens on leaving.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9/.-]{0,10}")), this));
    setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
}

void DateBox::focusOutEvent(QFocusEvent* event) {
    if (!text().trimmed().isEmpty() || emptyIsToday_) setText(store::NormalizeDate(text()));
    QLineEdit::focusOutEvent(event);
}

} // namespace widgets
