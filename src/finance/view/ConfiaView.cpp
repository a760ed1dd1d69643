/*
 * Builds the modal credit-ledger menu over a Confia model: a customer row and a report period
 * bound to model fields, a four-column grid of command icons, and Sair. Each icon passes its
 * command's name to model_.run inside bindings_.run. The customer code box and its picker button
 * call the model the same way. The picker's enabled state follows model_.btnListaClientesEnabled
 * on every refresh.
 */
#include "finance/view/ConfiaView.h"

#include "finance/Confia.h"
#include "finance/view/LedgerCustomerRow.h"
#include "widgets/CodeBox.h"
#include "widgets/DateBox.h"
#include "widgets/IconGrid.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace finance {

namespace {

// Seven pictures for a grid four columns wide.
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

    // The shared customer row supplies the code box, name label, picker button and their layout
    // used below.
    const LedgerCustomerRow customer = LedgerCustomerRow::create(this);
    auto* txtDataInicial = new widgets::DateBox(this);
    txtDataInicial->setObjectName(QStringLiteral("TxtDataInicial"));
    auto* txtDataFinal = new widgets::DateBox(this);
    txtDataFinal->setObjectName(QStringLiteral("TxtDataFinal"));
    // Both date boxes get the width of the 11-character sample "00/00/00000" plus 16 pixels.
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

    auto* grid = new widgets::IconGrid(columns, QSize(190, 90), this);
    int index = 0;
    for (const Confia::Command& command : Confia::commands()) {
        const QString name = command.name;
        // Pictures repeat every seven commands: the eighth gets pictures[0]. Unlike the cheques
        // menu, each run goes through bindings_.
        grid->add(name, command.caption, pictures[index++ % std::size(pictures)], model_.built(name),
                  [this, name] { bindings_.run([this, name] { model_.run(name); }); });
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
    layout->addWidget(grid);
    layout->addStretch();
    layout->addLayout(bottom);

    // Tab goes from the customer code through the two dates, then the icons, and ends on Sair. The
    // Enter handling below follows this chain.
    QList<QWidget*> order{customer.txtCodigo, txtDataInicial, txtDataFinal};
    order.append(grid->tabOrder());
    order << btnSair;
    chainTabOrder(order);

    bindings_.bind(customer.txtCodigo, &Confia::txtCodigo, Bindings<Confia>::Refresh::Quietly);
    bindings_.show(customer.lblNome, &Confia::lblNome);
    // The picker pointer is copied into the lambda because the customer row is a local that ends
    // with the constructor.
    bindings_.custom({}, [this, picker = customer.btnListaClientes] {
        picker->setEnabled(model_.btnListaClientesEnabled);
    });
    bindings_.bind(txtDataInicial, &Confia::txtDataInicial, Bindings<Confia>::Refresh::Quietly);
    bindings_.bind(txtDataFinal, &Confia::txtDataFinal, Bindings<Confia>::Refresh::Quietly);

    // Enter goes on from each box, from the period's end to the commands.
    for (QLineEdit* box : {static_cast<QLineEdit*>(customer.txtCodigo),
                           static_cast<QLineEdit*>(txtDataInicial), static_cast<QLineEdit*>(txtDataFinal)})
        connect(box, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    // editingFinished comes on Enter or loss of focus, so the model checks the code whichever way
    // the user leaves the box.
    connect(customer.txtCodigo, &QLineEdit::editingFinished, this,
            [this] { bindings_.run([this] { model_.leaveTxtCodigo(); }); });
    connect(customer.btnListaClientes, &QPushButton::clicked, this,
            [this] { bindings_.run([this] { model_.btnListaClientes(); }); });

    // No resize here, so the starting size comes from the layout.
    bindings_.fromModel();
    bindings_.focusAsAsked();
}

} // namespace finance
