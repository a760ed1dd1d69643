/*
 * A right-aligned line edit that reads its text through the store's number parser and writes
 * numbers back formatted with its own decimal count.
 */
#include "widgets/NumberBox.h"

#include "store/Numbers.h"

namespace widgets {

NumberBox::NumberBox(int decimals, QWidget* parent) : QLineEdit(parent), decimals_(decimals) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

std::optional<double> NumberBox::value() const {
    return store::ParseNumber(text());
}

void NumberBox::setValue(double value) {
    setText(store::FormatNumber(value, decimals_));
}

void NumberBox::focusOutEvent(QFocusEvent* event) {
    // Only text that parses is reformatted on leaving; anything else is kept as typed.
    if (const auto number = store::ParseNumber(text())) setText(store::FormatNumber(*number, decimals_));
    QLineEdit::focusOutEvent(event);
}

} // namespace widgets
