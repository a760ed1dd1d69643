/*
 * Shows ConsultaLote's rows in a grid, with a box that includes all batches. Toggling the box
 * stores the choice in the model, reloads the rows and redraws the grid. A row chosen in the grid,
 * or OK, passes that row to model_.choose, and the dialog closes only when choose returns true.
 * Cancel and closing call btnCancelar first.
 */
#include "stock/view/ConsultaLoteView.h"

#include "stock/ConsultaLote.h"
#include "widgets/Grid.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace stock {

ConsultaLoteView::ConsultaLoteView(ConsultaLote& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model) {
    setWindowTitle(ConsultaLote::caption);
    setModal(true);

    chkTodosLotes_ = new QCheckBox(QStringLiteral("Mostrar todos os lotes"), this);
    chkTodosLotes_->setObjectName(QStringLiteral("ChkTodosLotes"));
    chkTodosLotes_->setChecked(model_.chkTodosLotes);
    connect(chkTodosLotes_, &QCheckBox::toggled, this, [this](bool on) {
        model_.chkTodosLotes = on;
        model_.load();
        showRows();
    });
    grdLst_ = new widgets::Grid(this);
    grdLst_->setObjectName(QStringLiteral("GrdLst"));
    grdLst_->setColumns(ConsultaLote::columns(), {8, 12, 12, 0});
    grdLst_->alignRight(2);
    grdLst_->setMinimumSize(520, 300);
    connect(grdLst_, &widgets::Grid::rowChosen, this, [this](int row) {
        if (model_.choose(row)) accept();
    });
    const auto [btnOK, btnCancelar] = okCancel(&ConsultaLoteView::ok);

    auto* body = new QVBoxLayout;
    body->addWidget(grdLst_);
    body->addWidget(chkTodosLotes_);
    bodyAndButtons(body, {btnOK, btnCancelar});
    chainTabOrder({grdLst_, chkTodosLotes_, btnOK, btnCancelar});
    showRows();
    grdLst_->setFocus();
}

void ConsultaLoteView::showRows() {
    grdLst_->setRows(model_.rows);
    // The first row is selected so that OK works without a click. An empty list leaves nothing
    // selected, and currentRow goes to choose as it is.
    if (!model_.rows.isEmpty()) grdLst_->selectRow(0);
}

void ConsultaLoteView::ok() {
    if (model_.choose(grdLst_->currentRow())) accept();
}

void ConsultaLoteView::reject() {
    model_.btnCancelar();
    QDialog::reject();
}

} // namespace stock
