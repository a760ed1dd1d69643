/*
 * Asks for the date of the stock report. The only field is bound to RelEstoque. OK runs the
 * model's btnOK through the bindings and closes the dialog only when btnOK returns true. Cancelar
 * tells the model before closing.
 */
#include "stock/view/RelEstoqueView.h"

#include "stock/RelEstoque.h"
#include "widgets/DateBox.h"
#include "widgets/FormKeys.h"

#include <QFormLayout>

namespace stock {

RelEstoqueView::RelEstoqueView(RelEstoque& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(RelEstoque::caption);
    setModal(true);

    txtData_ = new widgets::DateBox(this);
    txtData_->setObjectName(QStringLiteral("TxtData"));
    txtData_->setFixedWidth(txtData_->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    const auto [btnOK, btnCancelar] = okCancel(&RelEstoqueView::ok);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Estoque na data:"), txtData_);
    bodyAndButtons(form, {btnOK, btnCancelar});
    chainTabOrder({txtData_, btnOK, btnCancelar});
    widgets::FormKeys::install(this, true);

    bindings_.bind(txtData_, &RelEstoque::txtData);
    bindings_.selectOnFocus(); // a date the model refused is typed over
    bindings_.fromModel();
    txtData_->setFocus();
    // The date starts out selected, so typing replaces it.
    txtData_->selectAll();
    // The focus has been placed here directly, so any pending focus request in the model is
    // cleared.
    model_.focus.clear();
}

void RelEstoqueView::ok() {
    bool shown = false;
    bindings_.run([this, &shown] { shown = model_.btnOK(); });
    // If btnOK returns false, the dialog stays open for another date.
    if (shown) accept();
}

void RelEstoqueView::reject() {
    // Runs on Cancelar and on Esc.
    model_.btnCancelar();
    QDialog::reject();
}

} // namespace stock
