#include "widgets/ScreenDialog.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace widgets {

ScreenDialog::~ScreenDialog() {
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
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addLayout(buttonRow(buttons));
    return layout;
}

void ScreenDialog::chainTabOrder(const QList<QWidget*>& widgets) {
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        if (!widget) continue;
        if (previous) setTabOrder(previous, widget);
        previous = widget;
    }
}

QWidget* ScreenDialog::focusAsAsked(QString& focus) {
    if (focus.isEmpty()) return nullptr;
    QWidget* widget = findChild<QWidget*>(focus);
    if (widget) widget->setFocus();
    focus.clear();
    return widget;
}

} // namespace widgets
