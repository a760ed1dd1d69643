/*
 * Keeps picker buttons out of keyboard focus, and lets F1 in a field press its button through a
 * small event filter owned by the field.
 */
#include "widgets/PickerButton.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPointer>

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
    // With click focus only, Tab passes over the button, and it takes the focus only from the
    // mouse.
    button->setFocusPolicy(Qt::ClickFocus);
}

namespace {

class F1Opens : public QObject {
public:
    F1Opens(QWidget* field, QPushButton* button) : QObject(field), button_(button) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
            return false;
        // F1 is swallowed even when the button is disabled or gone. QPointer turns a deleted
        // button into null, so the click is skipped.
        if (button_ && button_->isEnabled()) button_->click();
        return true;
    }

private:
    QPointer<QPushButton> button_;
};

} // namespace

void PickerButton::openWithF1(QWidget* field, QPushButton* button) {
    keepOutOfTheKeys(button);
    // The filter is parented to the field, so it is deleted with the field.
    field->installEventFilter(new F1Opens(field, button));
}

} // namespace widgets
