#include "finance/view/ConfiaView.h"

#include "finance/Confia.h"
#include "finance/view/LedgerCustomerRow.h"
#include "widgets/CodeBox.h"
#include "widgets/DateBox.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace finance {

namespace {

constexpr int columns = 4;

// The picture of each command, in the order of the commands.
constexpr QStyle::StandardPixmap pictures[] = {
    QStyle::SP_DirHomeIcon,
    QStyle::SP_FileDialogNewFolder,
    QStyle::SP_DialogSaveButton,
    QStyle::SP_DialogApplyButton,
    QStyle::SP_FileDialogDetailedView,
    QStyle::SP_FileDialogInfoView,
    QStyle::SP_FileDialogContentsView,
};

} // namespace

ConfiaView::ConfiaView(Confia& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(Confia::caption);
    setModal(true);

    const LedgerCustomerRow customer = LedgerCustomerRow::create(this);
    auto* txtDataInicial = new widgets::DateBox(this);
    txtDataInicial->setObjectName(QStringLiteral("TxtDataInicial"));
    auto* txtDataFinal = new widgets::DateBox(this);
    txtDataFinal->setObjectName(QStringLiteral("TxtDataFinal"));
    for (widgets::DateBox* box : {txtDataInicial, txtDataFinal})
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    auto* dates = new QHBoxLayout;
    dates->addWidget(txtDataInicial);
    dates->addWidget(new QLabel(QStringLiteral("a"), this));
    dates->addWidget(txtDataFinal);
    dates->addStretch();
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Cliente:"), customer.layout);
    form->addRow(QStringLiteral("Período dos relatórios:"), dates);

    auto* grid = new QGridLayout;
    int index = 0;
    for (const Confia::Command& command : Confia::commands()) {
        auto* button = new QToolButton(this);
        button->setObjectName(command.name);
        button->setText(command.caption);
        button->setIcon(style()->standardIcon(pictures[index % std::size(pictures)]));
        button->setIconSize(QSize(40, 40));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setMinimumSize(190, 90);
        button->setEnabled(model_.built(command.name));
        button->installEventFilter(this);
        const QString name = command.name;
        connect(button, &QToolButton::clicked, this,
                [this, name] { bindings_.run([this, name] { model_.run(name); }); });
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
    layout->addLayout(form);
    layout->addSpacing(8);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(bottom);

    QList<QWidget*> order{customer.txtCodigo, txtDataInicial, txtDataFinal};
    order.append(QList<QWidget*>(buttons_.cbegin(), buttons_.cend()));
    order << btnSair;
    chainTabOrder(order);

    bindings_.bind(customer.txtCodigo, &Confia::txtCodigo, Bindings<Confia>::Refresh::Quietly);
    bindings_.show(customer.lblNome, &Confia::lblNome);
    bindings_.custom({}, [this, picker = customer.btnListaClientes] {
        picker->setEnabled(model_.btnListaClientesEnabled);
    });
    bindings_.bind(txtDataInicial, &Confia::txtDataInicial, Bindings<Confia>::Refresh::Quietly);
    bindings_.bind(txtDataFinal, &Confia::txtDataFinal, Bindings<Confia>::Refresh::Quietly);

    // Enter goes on from each box, from the period's end to the commands.
    for (QLineEdit* box : {static_cast<QLineEdit*>(customer.txtCodigo),
                           static_cast<QLineEdit*>(txtDataInicial), static_cast<QLineEdit*>(txtDataFinal)})
        connect(box, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    connect(customer.txtCodigo, &QLineEdit::editingFinished, this,
            [this] { bindings_.run([this] { model_.leaveTxtCodigo(); }); });
    connect(customer.btnListaClientes, &QPushButton::clicked, this,
            [this] { bindings_.run([this] { model_.btnListaClientes(); }); });

    bindings_.fromModel();
    bindings_.focusAsAsked();
}

bool ConfiaView::eventFilter(QObject* watched, QEvent* event) {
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
            // The next enabled button that way; the edge stops the walk.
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
