/*
 * Builds the modal statement dialog of one customer over a ContasCliente model. The dialog has the
 * customer row (code, picker, name), a five-column grid, an enlarged bold balance label, and print
 * and exit buttons. The bindings keep the code, name, picker enabled state, balance and rows in
 * step with the model. Whenever the rows change, the grid jumps to its last entry.
 */
#include "finance/view/ContasClienteView.h"

#include "finance/ContasCliente.h"
#include "finance/view/LedgerCustomerRow.h"
#include "widgets/CodeBox.h"
#include "widgets/Grid.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace finance {

ContasClienteView::ContasClienteView(ContasCliente& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(ContasCliente::caption);
    setModal(true);

    // The row's widgets are created with this dialog as parent, and their layout goes into the
    // form beside the caption.
    const LedgerCustomerRow customer = LedgerCustomerRow::create(this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Cliente:"), customer.layout);

    grdLst_ = new widgets::Grid(this);
    grdLst_->setObjectName(QStringLiteral("GrdLst"));
    // Tab leaves the grid instead of moving between its cells, so the chained tab order still
    // reaches the buttons.
    grdLst_->setTabKeyNavigation(false);
    grdLst_->setColumns({QStringLiteral("Seq."), QStringLiteral("Data Venc. ou Pgto."),
                         QStringLiteral("Descrição"), QStringLiteral("Valor"), QStringLiteral("Saldo")},
                        {6, 17, 0, 14, 14});
    // Columns 3 and 4 are Valor and Saldo.
    grdLst_->alignRight(3);
    grdLst_->alignRight(4);

    auto* lblSaldo = new QLabel(this);
    lblSaldo->setObjectName(QStringLiteral("LblSaldo"));
    QFont big = lblSaldo->font();
    big.setBold(true);
    // For example, a 9-point font becomes 11.7 points.
    big.setPointSizeF(big.pointSizeF() * 1.3);
    lblSaldo->setFont(big);

    auto* btnImprimir = pushButton(QStringLiteral("BtnImprimir"), QStringLiteral("&Imprimir"));
    auto* btnSair = pushButton(QStringLiteral("BtnSair"), QStringLiteral("&Sair"));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Saldo do cliente:"), this));
    bottom->addWidget(lblSaldo);
    bottom->addStretch();
    bottom->addWidget(btnImprimir);
    bottom->addWidget(btnSair);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(grdLst_, 1);
    layout->addLayout(bottom);
    chainTabOrder({customer.txtCodigo, grdLst_, btnImprimir, btnSair});

    bindings_.bind(customer.txtCodigo, &ContasCliente::txtCodigo, Bindings<ContasCliente>::Refresh::Quietly);
    bindings_.show(customer.lblNome, &ContasCliente::lblNome);
    // The picker pointer is captured by value; its enabled state follows the model's
    // btnListaClientesEnabled on each refresh.
    bindings_.custom({}, [this, picker = customer.btnListaClientes] {
        picker->setEnabled(model_.btnListaClientesEnabled);
    });
    bindings_.show(lblSaldo, &ContasCliente::lblSaldo);
    bindings_.custom({}, [this] {
        if (model_.grdLst != shownRows_) {
            shownRows_ = model_.grdLst;
            grdLst_->setRows(shownRows_);
            // The latest entries, with today's balance, are what the customer asks about.
            grdLst_->scrollToBottom();
            // An empty list would give row -1, so the selection is made only when there are rows.
            if (grdLst_->rowCount() > 0) grdLst_->selectRow(grdLst_->rowCount() - 1);
        }
    });

    connect(customer.txtCodigo, &QLineEdit::editingFinished, this,
            [this] { bindings_.run([this] { model_.leaveTxtCodigo(); }); });
    // Return finishes the edit and also moves focus on, to the grid in the tab chain.
    connect(customer.txtCodigo, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    connect(customer.btnListaClientes, &QPushButton::clicked, this,
            [this] { bindings_.run([this] { model_.btnListaClientes(); }); });
    connect(btnImprimir, &QPushButton::clicked, this,
            [this] { bindings_.run([this] { model_.btnImprimir(); }); });
    // Sair tells the model before the dialog is accepted.
    connect(btnSair, &QPushButton::clicked, this, [this] {
        model_.btnSair();
        accept();
    });

    resize(860, 520);
    bindings_.fromModel();
    bindings_.focusAsAsked();
}

} // namespace finance
