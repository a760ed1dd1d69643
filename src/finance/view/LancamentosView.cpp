/*
 * Builds the modal entry screen of one kind of credit ledger entry over a Lancamentos model. The
 * model's caption, date name and date label set the title and the date row. A form of customer,
 * date, description and value sits above the command buttons and a grid of entries. A bold balance
 * row is added only when model_.payments() is true. Every command but Sair goes through
 * bindings_.run to a model method. A custom binding keeps the button states and the grid in step
 * with the model.
 */
#include "finance/view/LancamentosView.h"

#include "finance/Lancamentos.h"
#include "finance/view/LedgerCustomerRow.h"
#include "widgets/CodeBox.h"
#include "widgets/DateBox.h"
#include "widgets/FormKeys.h"
#include "widgets/Grid.h"
#include "widgets/MoneyBox.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace finance {

LancamentosView::LancamentosView(Lancamentos& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(model_.caption);
    setModal(true);

    // The customer row's widgets are parented to this dialog, and its layout becomes the Cliente
    // row of the form.
    const LedgerCustomerRow customer = LedgerCustomerRow::create(this);
    auto* txtData = new widgets::DateBox(this);
    txtData->setObjectName(model_.txtDataName);
    txtData->setFixedWidth(txtData->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    auto* txtDescricao = new QLineEdit(this);
    txtDescricao->setObjectName(QStringLiteral("TxtDescricao"));
    txtDescricao->setMaxLength(100);
    auto* txtValor = new widgets::MoneyBox(this);
    txtValor->setObjectName(QStringLiteral("TxtValor"));
    txtValor->setMaxLength(18);
    txtValor->setFixedWidth(txtValor->fontMetrics().horizontalAdvance(QStringLiteral("0.000.000.000,00")) +
                            16);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Cliente:"), customer.layout);
    form->addRow(model_.lblData + QLatin1Char(':'), txtData);
    form->addRow(QStringLiteral("Descrição:"), txtDescricao);
    form->addRow(QStringLiteral("Valor:"), txtValor);
    // Stays null unless the model is for payments; it is bound below only in that case.
    QLabel* lblSaldo = nullptr;
    if (model_.payments()) {
        lblSaldo = new QLabel(this);
        lblSaldo->setObjectName(QStringLiteral("LblSaldo"));
        QFont big = lblSaldo->font();
        big.setBold(true);
        big.setPointSizeF(big.pointSizeF() * 1.3);
        lblSaldo->setFont(big);
        form->addRow(QStringLiteral("Saldo do cliente:"), lblSaldo);
    }

    auto* btnNovo = pushButton(QStringLiteral("BtnNovo"), QStringLiteral(" Novo"));
    auto* btnIncluir = pushButton(QStringLiteral("BtnIncluir"), QStringLiteral(" Incluir"));
    auto* btnAlterar = pushButton(QStringLiteral("BtnAlterar"), QStringLiteral(" Alterar"));
    auto* btnExcluir = pushButton(QStringLiteral("BtnExcluir"), QStringLiteral(" Excluir"));
    auto* btnSair = pushButton(QStringLiteral("BtnSair"), QStringLiteral(" Sair"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {btnNovo, btnIncluir, btnAlterar, btnExcluir})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(btnSair);

    grdLst_ = new widgets::Grid(this);
    grdLst_->setObjectName(QStringLiteral("GrdLst"));
    grdLst_->setTabKeyNavigation(false);
    grdLst_->setColumns({QStringLiteral("Seq."), QStringLiteral("Cliente"), QStringLiteral("Nome cliente"),
                         QStringLiteral("Data Venda"), QStringLiteral("Data Venc."),
                         QStringLiteral("Descrição"), QStringLiteral("Valor")},
                        {6, 8, 22, 10, 10, 0, 12});
    // Column 6 is Valor, the seventh column.
    grdLst_->alignRight(6);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(grdLst_, 1);

    // Tab goes from Valor to Incluir first and only then to Novo, though Novo comes first on
    // screen.
    chainTabOrder({customer.txtCodigo, txtData, txtDescricao, txtValor, btnIncluir, btnNovo, btnAlterar,
                   btnExcluir, btnSair, grdLst_});

    using Refresh = Bindings<Lancamentos>::Refresh;
    bindings_.bind(customer.txtCodigo, &Lancamentos::txtCodigo, Refresh::Quietly);
    bindings_.show(customer.lblNome, &Lancamentos::lblNome);
    // The customer picker's enabled state follows the model on each refresh. The picker pointer is
    // copied into the lambda because customer is a local.
    bindings_.custom({}, [this, picker = customer.btnListaClientes] {
        picker->setEnabled(model_.btnListaClientesEnabled);
    });
    bindings_.bind(txtData, &Lancamentos::txtData, Refresh::Quietly);
    bindings_.bind(txtDescricao, &Lancamentos::txtDescricao);
    bindings_.bind(txtValor, &Lancamentos::txtValor, Refresh::Quietly);
    if (lblSaldo) bindings_.show(lblSaldo, &Lancamentos::lblSaldo);
    bindings_.custom({}, [this, btnAlterar, btnExcluir] {
        btnAlterar->setEnabled(model_.btnAlterarEnabled);
        btnExcluir->setEnabled(model_.btnExcluirEnabled);
        // shownRows_ keeps a copy of the rows last given to the grid. The grid is refilled and
        // scrolled to its last entry only when the model's list really changed, not on every
        // refresh.
        if (model_.grdLst != shownRows_) {
            shownRows_ = model_.grdLst;
            grdLst_->setRows(shownRows_);
            grdLst_->scrollToBottom();
        }
    });
    bindings_.selectOnFocus();

    // Editing finishes on Enter or when the code box loses focus, and the model handles it in
    // leaveTxtCodigo.
    connect(customer.txtCodigo, &QLineEdit::editingFinished, this,
            [this] { bindings_.run([this] { model_.leaveTxtCodigo(); }); });
    connect(customer.btnListaClientes, &QPushButton::clicked, this,
            [this] { bindings_.run([this] { model_.btnListaClientes(); }); });
    connect(btnNovo, &QPushButton::clicked, this, [this] { bindings_.run([this] { model_.btnNovo(); }); });
    connect(btnIncluir, &QPushButton::clicked, this,
            [this] { bindings_.run([this] { model_.btnIncluir(); }); });
    connect(btnAlterar, &QPushButton::clicked, this,
            [this] { bindings_.run([this] { model_.btnAlterar(); }); });
    connect(btnExcluir, &QPushButton::clicked, this,
            [this] { bindings_.run([this] { model_.btnExcluir(); }); });
    // The chosen grid row's index is passed to the model, which loads that entry.
    connect(grdLst_, &widgets::Grid::rowChosen, this,
            [this](int row) { bindings_.run([this, row] { model_.clickGrdLst(row); }); });
    // Sair skips bindings_.run: the model is told, and the dialog closes at once.
    connect(btnSair, &QPushButton::clicked, this, [this] {
        model_.btnSair();
        accept();
    });
    widgets::FormKeys::install(this, true);

    resize(980, 600);
    bindings_.fromModel();
    bindings_.focusAsAsked();
}

} // namespace finance
