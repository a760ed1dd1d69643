/*
 * Builds the modal purchase-price screen for a PrecosCusto model: a code field with a picker
 * button and a description, a grid of rows and a read-only average cost. Each user action (leaving
 * the code, the picker button, a double-click on a grid row) is handed to bindings_.run with the
 * matching model call inside it. The bindings then carry the fields between the widgets and the
 * model. The constructor ends by filling every widget from the model and putting the focus where
 * the model asks.
 */
#include "catalogue/view/PrecosCustoView.h"

#include "catalogue/PrecosCusto.h"
#include "widgets/FormKeys.h"
#include "widgets/Grid.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace catalogue {

PrecosCustoView::PrecosCustoView(PrecosCusto& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(PrecosCusto::caption);
    setModal(true);

    auto* txtCodigo = new QLineEdit(this);
    txtCodigo->setObjectName(QStringLiteral("TxtCodigo"));
    txtCodigo->setMaxLength(10);
    auto* btnListaPro = pushButton(QStringLiteral("BtnListaPro"), QStringLiteral("..."));
    auto* lblDescricao = new QLabel(this);
    lblDescricao->setObjectName(QStringLiteral("LblDescricao"));
    grdLst_ = new widgets::Grid(this);
    grdLst_->setObjectName(QStringLiteral("GrdLst"));
    // Six widths, one for each of the six headers, in the same order.
    grdLst_->setColumns(PrecosCusto::headers, {6, 11, 9, 12, 12, 0});
    for (int c : {2, 3, 4})
        grdLst_->alignRight(c);
    grdLst_->setMinimumSize(640, 260);
    auto* txtCustoMedio = new QLineEdit(this);
    txtCustoMedio->setObjectName(QStringLiteral("TxtCustoMedio"));
    txtCustoMedio->setReadOnly(true);
    auto* btnSair = pushButton(QStringLiteral("BtnSair"), QStringLiteral("&Sair"));

    auto* codigo = new QHBoxLayout;
    codigo->addWidget(txtCodigo);
    codigo->addWidget(btnListaPro);
    codigo->addWidget(lblDescricao, 1);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Código:"), codigo);
    form->addRow(grdLst_);
    form->addRow(QStringLiteral("Custo médio:"), txtCustoMedio);
    bodyAndButtons(form, {btnSair});
    // The read-only average cost is left out of the chain, so Tab and Enter never stop on it.
    chainTabOrder({txtCodigo, btnListaPro, grdLst_, btnSair});

    connect(txtCodigo, &QLineEdit::editingFinished, this,
            [this] { bindings_.run([this] { model_.txtCodigoLostFocus(); }); });
    connect(btnListaPro, &QPushButton::clicked, this,
            [this] { bindings_.run([this] { model_.btnListaPro(); }); });
    // Only the row reaches the model; the column of the double-clicked cell is ignored.
    connect(grdLst_, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { bindings_.run([this, row] { model_.grdLstDblClick(row); }); });
    // Sair closes the dialog directly, without going through the model or the bindings.
    connect(btnSair, &QPushButton::clicked, this, &QDialog::accept);
    widgets::FormKeys::install(this, true);

    bindings_.bind(txtCodigo, &PrecosCusto::txtCodigo);
    bindings_.show(lblDescricao, &PrecosCusto::lblDescricao);
    bindings_.bind(txtCustoMedio, &PrecosCusto::txtCustoMedio);
    // The first function is empty, so nothing is copied from the grid back to the model; the
    // second rebuilds the grid from model_.grdLst each time the bindings fill the widgets.
    bindings_.custom({}, [this] { grdLst_->setRows(model_.grdLst); });
    // This fill must come before focusAsAsked, so the field the model sends the user to already
    // holds its text.
    bindings_.fromModel();
    bindings_.focusAsAsked();
}

} // namespace catalogue
