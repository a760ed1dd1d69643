#include "finance/view/ChequesView.h"

#include "finance/Cheques.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace finance {

namespace {

constexpr int columns = 3;

// The picture of each command, in the order of the commands.
constexpr QStyle::StandardPixmap pictures[] = {
    QStyle::SP_FileDialogNewFolder,    QStyle::SP_FileIcon,          QStyle::SP_FileDialogContentsView,
    QStyle::SP_FileDialogListView,     QStyle::SP_DialogApplyButton, QStyle::SP_TrashIcon,
    QStyle::SP_FileDialogDetailedView, QStyle::SP_DialogSaveButton,  QStyle::SP_FileDialogInfoView,
};

} // namespace

ChequesView::ChequesView(Cheques& model, QWidget* parent) : widgets::ScreenDialog(parent), model_(model) {
    setWindowTitle(Cheques::caption);
    setModal(true);

    auto* grid = new QGridLayout;
    int index = 0;
    for (const Cheques::Command& command : Cheques::commands()) {
        auto* button = new QToolButton(this);
        button->setObjectName(command.name);
        button->setText(command.caption);
        button->setToolTip(command.menu + QStringLiteral(": ") + command.caption);
        button->setIcon(style()->standardIcon(pictures[index % std::size(pictures)]));
        button->setIconSize(QSize(40, 40));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setMinimumSize(210, 90);
        button->setEnabled(model_.built(command.name));
        button->installEventFilter(this);
        const QString name = command.name;
        connect(button, &QToolButton::clicked, this, [this, name] { run(name); });
        grid->addWidget(button, index / columns, index % columns);
        buttons_ << button;
        ++index;
    }

    auto* btnSair = pushButton(QStringLiteral("BtnSair"), QStringLiteral(" Sair"));
    connect(btnSair, &QPushButton::clicked, this, [this] {
        model_.btnSair();
        accept();
    });
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(btnSair);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(bottom);

    QList<QWidget*> order(buttons_.cbegin(), buttons_.cend());
    order << btnSair;
    chainTabOrder(order);
    for (QToolButton* button : buttons_)
        if (button->isEnabled()) {
            button->setFocus();
            break;
        }
}

void ChequesView::run(const QString& name) {
    model_.run(name);
}

bool ChequesView::eventFilter(QObject* watched, QEvent* event) {
    const int at = buttons_.indexOf(qobject_cast<QToolButton*>(watched));
    if (at >= 0 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        int step = 0;
        if (key == Qt::Key_Left)
            step = -1;
        else if (key == Qt::Key_Right)
            step = 1;
        else if (key == Qt::Key_Up)
            step = -columns;
        else if (key == Qt::Key_Down)
            step = columns;
        else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            buttons_[at]->click();
            return true;
        }
        if (step != 0) {
            // The next enabled icon that way; the edge stops the walk.
            for (int next = at + step; next >= 0 && next < buttons_.size(); next += step)
                if (buttons_[next]->isEnabled()) {
                    buttons_[next]->setFocus();
                    break;
                }
            return true;
        }
    }
    return widgets::ScreenDialog::eventFilter(watched, event);
}

} // namespace finance
