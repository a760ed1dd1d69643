/*
 * Builds the modal menu screen of a Contas model from its command list. Commands that name a menu
 * become actions under the menu bar entry with that title. Commands with no menu become buttons of
 * an icon grid. Both kinds are enabled by model_.built and call model_.run with the command's name
 * when used. A Sair button tells the model, then accepts the dialog.
 */
#include "finance/view/ContasView.h"

#include "finance/Contas.h"
#include "widgets/IconGrid.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace finance {

namespace {

// Column count handed to the icon grid.
constexpr int columns = 4;

// The picture of each button, in the order of the buttons.
constexpr QStyle::StandardPixmap pictures[] = {
    QStyle::SP_FileDialogNewFolder, QStyle::SP_FileIcon,           QStyle::SP_DialogApplyButton,
    QStyle::SP_DialogSaveButton,    QStyle::SP_FileDialogListView, QStyle::SP_FileDialogDetailedView,
    QStyle::SP_DirHomeIcon,         QStyle::SP_FileDialogInfoView,
};

} // namespace

ContasView::ContasView(Contas& model, QWidget* parent) : widgets::ScreenDialog(parent), model_(model) {
    setWindowTitle(Contas::caption);
    setModal(true);

    auto* menuBar = new QMenuBar(this);
    // A command whose menu is not empty but is not among menus() is added to neither the menu bar
    // nor the grid.
    for (const QString& title : Contas::menus()) {
        QMenu* menu = menuBar->addMenu(title);
        for (const Contas::Command& command : Contas::commands()) {
            if (command.menu != title) continue;
            QAction* action = menu->addAction(command.caption);
            action->setObjectName(command.name);
            action->setEnabled(model_.built(command.name));
            // Copied so each lambda holds its own command name, not a reference into the command
            // list.
            const QString name = command.name;
            connect(action, &QAction::triggered, this, [this, name] { model_.run(name); });
        }
    }

    auto* grid = new widgets::IconGrid(columns, QSize(190, 90), this);
    int index = 0;
    for (const Contas::Command& command : Contas::commands()) {
        if (!command.menu.isEmpty()) continue;
        const QString name = command.name;
        // index counts only grid buttons, so pictures are given in order and wrap around: with 8
        // pictures, the ninth grid button gets the first picture again.
        grid->add(name, command.caption, pictures[index++ % std::size(pictures)], model_.built(name),
                  [this, name] { model_.run(name); });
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
    layout->setMenuBar(menuBar);
    layout->addWidget(grid);
    layout->addStretch();
    layout->addLayout(bottom);

    // Tab walks the grid's buttons in the grid's own order, then Sair, and focus starts on the
    // first grid button.
    chainTabOrder(grid->tabOrder() << btnSair);
    grid->focusFirst();
}

} // namespace finance
