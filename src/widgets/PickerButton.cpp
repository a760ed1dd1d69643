#include "widgets/PickerButton.h"

namespace widgets {

PickerButton::PickerButton(const QString& name, const QString& toolTip, QWidget* parent)
    : QPushButton(QStringLiteral("..."), parent) {
    setObjectName(name);
    setToolTip(toolTip);
    setMaximumWidth(32);
    setAutoDefault(false);
    keepOutOfTheKeys(this);
}

void PickerButton::keepOutOfTheKeys(QPushButton* button) {
    button->setFocusPolicy(Qt::ClickFocus);
}

} // namespace widgets
