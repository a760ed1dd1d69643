/*
 * Builds the modal list of cheques by due date over a ConsChequeVenc model. One row holds the
 * period, the two kind checkboxes, Listar and Sair; the result grid sits below. The dates and
 * checkboxes are bound to model fields, and Listar and the checkboxes call the model inside
 * bindings_.run. The grid is refilled from model_.grdLst only when it differs from shownRows_.
 */
#include "finance/view/ConsChequeVencView.h"

#include "finance/ConsChequeVenc.h"
#include "widgets/DateBox.h"
#include "widgets/FormKeys.h"
#include "widgets/Grid.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace finance {

ConsChequeVencView::ConsChequeVencView(ConsChequeVenc& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(ConsChequeVenc::caption);
    setModal(true);

    auto* txtDataInicial = new widgets::DateBox(this);
    txtDataInicial->setObjectName(QStringLiteral("TxtDataInicial"));
    auto* txtDataFinal = new widgets::DateBox(this);
    txtDataFinal->setObjectName(QStringLiteral("TxtDataFinal"));
    // Both date boxes get the width of the 11-character sample "00/00/00000" plus 16 pixels.
    for (widgets::DateBox* box : {txtDataInicial, txtDataFinal})
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    auto* chkReceber = new QCheckBox(QStringLiteral("Cheques a receber"), this);
    chkReceber->setObjectName(QStringLiteral("ChkReceber"));
    auto* chkPagar = new QCheckBox(QStringLiteral("Cheques a pagar"), this);
    chkPagar->setObjectName(QStringLiteral("ChkPagar"));
    auto* btnListar = pushButton(QStringLiteral("BtnListar"), QStringLiteral(" Listar"));
    auto* btnSair = pushButton(QStringLiteral("BtnSair"), QStringLiteral(" Sair"));

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Vencimento de:"), this));
    top->addWidget(txtDataInicial);
    top->addWidget(new QLabel(QStringLiteral("até:"), this));
    top->addWidget(txtDataFinal);
    top->addSpacing(16);
    top->addWidget(chkReceber);
    top->addWidget(chkPagar);
    top->addWidget(btnListar);
    top->addStretch();
    top->addWidget(btnSair);

    grdLst_ = new widgets::Grid(this);
    grdLst_->setObjectName(QStringLiteral("GrdLst"));
    // Counting from 0, Valor is column 10, the only column aligned right.
    grdLst_->setColumns({QStringLiteral("Seq"), QStringLiteral("Número"), QStringLiteral("Banco"),
                         QStringLiteral("Agência"), QStringLiteral("Conta"),
                         QStringLiteral("Cliente/Fornecedor"), QStringLiteral("Nome de referência"),
                         QStringLiteral("Data inclusão"), QStringLiteral("Data venc."),
                         QStringLiteral("Bom para"), QStringLiteral("Valor")},
                        {6, 8, 5, 7, 10, 0, 20, 10, 10, 10, 12});
    grdLst_->alignRight(10);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grdLst_, 1);
    // Tab runs across the top row from the dates to Sair and then into the grid.
    chainTabOrder({txtDataInicial, txtDataFinal, chkReceber, chkPagar, btnListar, btnSair, grdLst_});

    // The dates use the default refresh, while the checkboxes below use Refresh::Silently.
    bindings_.bind(txtDataInicial, &ConsChequeVenc::txtDataInicial);
    bindings_.bind(txtDataFinal, &ConsChequeVenc::txtDataFinal);
    bindings_.bind(chkReceber, &ConsChequeVenc::chkReceber, Bindings<ConsChequeVenc>::Refresh::Silently);
    bindings_.bind(chkPagar, &ConsChequeVenc::chkPagar, Bindings<ConsChequeVenc>::Refresh::Silently);
    // Returns early when the rows are unchanged, so a refresh that only touches other fields
    // leaves the grid alone.
    bindings_.custom({}, [this] {
        if (model_.grdLst == shownRows_) return;
        shownRows_ = model_.grdLst;
        grdLst_->setRows(shownRows_);
    });
    bindings_.selectOnFocus(); // a date the model refused is typed over

    connect(btnListar, &QPushButton::clicked, this,
            [this] { bindings_.run([this] { model_.btnListar(); }); });
    // clicked comes only from the user, so the bindings ticking a box never calls clickChkReceber
    // or clickChkPagar.
    connect(chkReceber, &QCheckBox::clicked, this,
            [this] { bindings_.run([this] { model_.clickChkReceber(); }); });
    connect(chkPagar, &QCheckBox::clicked, this,
            [this] { bindings_.run([this] { model_.clickChkPagar(); }); });
    // Sair closes with accept and no model call.
    connect(btnSair, &QPushButton::clicked, this, &QDialog::accept);
    widgets::FormKeys::install(this, true);

    // Fixed starting size, set before the first fill from the model and the choice of focus.
    resize(1100, 560);
    bindings_.fromModel();
    bindings_.focusAsAsked();
}

} // namespace finance
