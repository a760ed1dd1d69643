#pragma once

#include <QPushButton>

namespace widgets {

// The "..." button beside a field that opens a picker. F1 in the field opens the same picker,
// so the button is for the mouse: Enter and Tab go from the field straight on to the next
// field, never stopping on the button (where a second Enter would open the picker).
class PickerButton : public QPushButton {
public:
    PickerButton(const QString& name, const QString& toolTip, QWidget* parent);
    // Makes a button built elsewhere behave as a picker button.
    static void keepOutOfTheKeys(QPushButton* button);
    // F1 in `field` presses `button`, for a chooser the screen has no picker handling of its own for.
    static void openWithF1(QWidget* field, QPushButton* button);
};

} // namespace widgets
