/*
 * Builds the modal cheques menu. It places one icon button per entry of Cheques::commands() on a
 * three-column IconGrid; clicking one hands the command's name to model_.run. A Sair button tells
 * the model and then closes the dialog with accept.
 */
#include "finance/view/ChequesView.h"

#include "finance/Cheques.h"
#include "widgets/IconGrid.h"

#include <QHBoxLayout>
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

    auto* grid = new widgets::IconGrid(columns, QSize(210, 90), this);
    int index = 0;
    for (const Cheques::Command& command : Cheques::commands()) {
        const QString name = command.name;
        // Pictures repeat every nine commands: the tenth command, at index 9, gets pictures[0].
        // This view has no bindings, so run is called directly.
        QToolButton* button = grid->add(name, command.caption, pictures[index++ % std::size(pictures)],
                                        model_.built(name), [this, name] { model_.run(name); });
        button->setToolTip(command.menu + QStringLiteral(": ") + command.caption);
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
    layout->addWidget(grid);
    layout->addStretch();
    layout->addLayout(bottom);

    // Tab walks the icons in the grid's order and ends on Sair; focus starts on the first icon.
    chainTabOrder(grid->tabOrder() << btnSair);
    grid->focusFirst();
}

} // namespace finance
