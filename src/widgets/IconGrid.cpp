/*
 * Lays command buttons out row by row in a fixed number of columns and drives them from the
 * keyboard through an event filter installed on each button. add places button n at row n /
 * columns and column n % columns, so with 3 columns the fifth button (index 4) lands at row 1,
 * column 1. The filter turns Enter into a click and each arrow into a move to the nearest enabled
 * button that way.
 */
#include "widgets/IconGrid.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QToolButton>

namespace widgets {

IconGrid::IconGrid(int columns, QSize buttonSize, QWidget* parent)
    : QWidget(parent), columns_(columns), buttonSize_(buttonSize), grid_(new QGridLayout(this)) {
    grid_->setContentsMargins(0, 0, 0, 0);
}

QToolButton* IconGrid::add(const QString& name, const QString& caption, QStyle::StandardPixmap picture,
                           bool enabled, std::function<void()> run) {
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setText(caption);
    button->setIcon(style()->standardIcon(picture));
    button->setIconSize(QSize(40, 40));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setMinimumSize(buttonSize_);
    button->setEnabled(enabled);
    button->installEventFilter(this);
    // The callable is moved into the slot and runs each time the button is clicked.
    connect(button, &QToolButton::clicked, this, [run = std::move(run)] { run(); });
    const auto index = static_cast<int>(buttons_.size());
    grid_->addWidget(button, index / columns_, index % columns_);
    buttons_ << button;
    return button;
}

QList<QWidget*> IconGrid::tabOrder() const {
    return {buttons_.cbegin(), buttons_.cend()};
}

void IconGrid::focusFirst() {
    for (QToolButton* button : buttons_)
        if (button->isEnabled()) {
            button->setFocus();
            return;
        }
}

bool IconGrid::eventFilter(QObject* watched, QEvent* event) {
    // indexOf gives -1 for any object that is not one of the buttons, so only the buttons' key
    // presses are handled here.
    const auto at = buttons_.indexOf(qobject_cast<QToolButton*>(watched));
    if (at >= 0 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            buttons_[at]->click();
            return true;
        }
        // Left and Right step one place in the list, and Up and Down a whole row. With 3 columns,
        // Down from index 1 tries 4, then 7, passing over disabled buttons.
        int step = 0;
        if (key == Qt::Key_Left)
            step = -1;
        else if (key == Qt::Key_Right)
            step = 1;
        else if (key == Qt::Key_Up)
            step = -columns_;
        else if (key == Qt::Key_Down)
            step = columns_;
        if (step != 0) {
            // The walk ends at either end of the list. If no enabled button lies that way, the
            // focus stays put but the key is still consumed.
            for (auto next = at + step; next >= 0 && next < buttons_.size(); next += step)
                if (buttons_[next]->isEnabled()) {
                    buttons_[next]->setFocus();
                    break;
                }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace widgets
