/*
 * Digit-only line edit whose non-blank text is reformatted by store::FormatCode at its width when
 * the focus leaves.
 */
#include "widgets/CodeBox.h"

#include "store/Numbers.h"

#include <QRegularExpressionValidator>

namespace widgets {

CodeBox::CodeBox(int width, QWidget* parent) : QLineEdit(parent), width_(width) {
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    // At least 10 characters fit, even when the width is smaller.
    setMaxLength(qMax(width, 10));
}

void CodeBox::focusOutEvent(QFocusEvent* event) {
    if (!text().trimmed().isEmpty()) setText(store::FormatCode(text(), width_));
    QLineEdit::focusOutEvent(event);
}

} // namespace widgets
