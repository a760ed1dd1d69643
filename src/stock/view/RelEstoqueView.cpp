#include "stock/view/RelEstoqueView.h"

#include "stock/RelEstoque.h"
#include "widgets/DateBox.h"
#include "widgets/FormKeys.h"

#include <QFormLayout>

namespace stock {

RelEstoqueView::RelEstoqueView(RelEstoque& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model) {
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

    txtData_->setDate(model_.txtData);
    txtData_->setFocus();
    txtData_->selectAll();
    model_.focus.clear();
}

void RelEstoqueView::ok() {
    model_.txtData = txtData_->date();
    const bool shown = model_.btnOK();
    txtData_->setDate(model_.txtData);
    if (auto* box = qobject_cast<widgets::DateBox*>(focusAsAsked(model_.focus))) box->selectAll();
    if (shown) accept();
}

void RelEstoqueView::reject() {
    model_.btnCancelar();
    QDialog::reject();
}

} // namespace stock
