/*
 * Shows a customer's ledger debits in a grid under a customer row and settles the chosen one. The
 * code field, the name label, the picker button and the grid are bound to a BaixaContasCliente
 * model. Before each event the grid's current row is copied to the model, and after it the rows
 * and selection are redrawn. BtnBaixar, a double-click and Enter in the grid all settle through
 * baixar.
 */
#include "finance/view/BaixaContasClienteView.h"

#include "finance/BaixaContasCliente.h"
#include "finance/view/LedgerCustomerRow.h"
#include "widgets/CodeBox.h"
#include "widgets/Grid.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace finance {

BaixaContasClienteView::BaixaContasClienteView(BaixaContasCliente& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(BaixaContasCliente::caption);
    setModal(true);

    const LedgerCustomerRow customer = LedgerCustomerRow::create(this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Cliente:"), customer.layout);

    grdLst_ = new widgets::Grid(this);
    grdLst_->setObjectName(QStringLiteral("GrdLst"));
    // Tab leaves the grid for the next control instead of moving between cells.
    grdLst_->setTabKeyNavigation(false);
    grdLst_->setColumns({QStringLiteral("Seq."), QStringLiteral("Data venda"), QStringLiteral("Data venc."),
                         QStringLiteral("Descrição"), QStringLiteral("Valor"), QStringLiteral("Baixado")},
                        {6, 10, 10, 0, 12, 8});
    // Column 4 is Valor.
    grdLst_->alignRight(4);

    auto* btnBaixar = pushButton(QStringLiteral("BtnBaixar"), QStringLiteral("&Baixar conta"));
    auto* btnSair = pushButton(QStringLiteral("BtnSair"), QStringLiteral("&Sair"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnBaixar);
    buttons->addStretch();
    buttons->addWidget(btnSair);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(grdLst_, 1);
    layout->addLayout(buttons);
    chainTabOrder({customer.txtCodigo, grdLst_, btnBaixar, btnSair});

    bindings_.bind(customer.txtCodigo, &BaixaContasCliente::txtCodigo,
                   Bindings<BaixaContasCliente>::Refresh::Quietly);
    bindings_.show(customer.lblNome, &BaixaContasCliente::lblNome);
    // The picker button is enabled only while the model's btnListaClientesEnabled is true.
    bindings_.custom({}, [this, picker = customer.btnListaClientes] {
        picker->setEnabled(model_.btnListaClientesEnabled);
    });
    // The row chosen travels with every event; a click only marks it.
    bindings_.custom([this] { model_.grdLstRow = grdLst_->currentRow(); },
                     [this] {
                         // The rows are replaced only when the model's list differs from the one
                         // shown, so events that leave the list unchanged do not refill the grid.
                         if (model_.grdLst != shownRows_) {
                             shownRows_ = model_.grdLst;
                             grdLst_->setRows(shownRows_);
                         }
                         // The model's row is selected when it is in range. Otherwise row 0 is
                         // selected if the grid has rows and none is current. For example, after
                         // settling the last of three rows, a model row of 2 with two rows left is
                         // out of range.
                         if (model_.grdLstRow >= 0 && model_.grdLstRow < grdLst_->rowCount())
                             grdLst_->selectRow(model_.grdLstRow);
                         else if (grdLst_->rowCount() > 0 && grdLst_->currentRow() < 0)
                             grdLst_->selectRow(0);
                     });

    connect(customer.txtCodigo, &QLineEdit::editingFinished, this,
            [this] { bindings_.run([this] { model_.leaveTxtCodigo(); }); });
    // Return moves on to the next control. QLineEdit also emits editingFinished on Return, so
    // leaveTxtCodigo still runs.
    connect(customer.txtCodigo, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    connect(customer.btnListaClientes, &QPushButton::clicked, this,
            [this] { bindings_.run([this] { model_.btnListaClientes(); }); });
    connect(grdLst_, &QTableWidget::cellDoubleClicked, this, &BaixaContasClienteView::baixar);
    // Lets eventFilter catch Enter on the grid.
    grdLst_->installEventFilter(this);
    connect(btnBaixar, &QPushButton::clicked, this, &BaixaContasClienteView::baixar);
    connect(btnSair, &QPushButton::clicked, this, [this] {
        model_.btnSair();
        accept();
    });

    resize(900, 480);
    bindings_.fromModel();
    bindings_.focusAsAsked();
}

void BaixaContasClienteView::baixar() {
    bindings_.run([this] { model_.btnBaixar(); });
}

bool BaixaContasClienteView::eventFilter(QObject* watched, QEvent* event) {
    // Enter or Return on the grid with a current row settles that row and consumes the key.
    // Anything else, including Enter with no current row, goes to the base class.
    if (watched == grdLst_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && grdLst_->currentRow() >= 0) {
            baixar();
            return true;
        }
    }
    return widgets::ScreenDialog::eventFilter(watched, event);
}

} // namespace finance
