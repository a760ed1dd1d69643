#include "stock/view/RelMovimentosView.h"

#include "stock/RelMovimentos.h"
#include "widgets/DateBox.h"
#include "widgets/FormKeys.h"

#include <QFormLayout>

namespace stock {

RelMovimentosView::RelMovimentosView(RelMovimentos& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model) {
    setWindowTitle(model_.caption);
    setModal(true);

    txtDataInicial_ = new widgets::DateBox(this);
    txtDataInicial_->setObjectName(QStringLiteral("TxtDataInicial"));
    txtDataFinal_ = new widgets::DateBox(this);
    txtDataFinal_->setObjectName(QStringLiteral("TxtDataFinal"));
    for (widgets::DateBox* box : {txtDataInicial_, txtDataFinal_})
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    const auto [btnOK, btnCancelar] = okCancel(&RelMovimentosView::ok);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Data inicial:"), txtDataInicial_);
    form->addRow(QStringLiteral("Data final:"), txtDataFinal_);
    bodyAndButtons(form, {btnOK, btnCancelar});
    chainTabOrder({txtDataInicial_, txtDataFinal_, btnOK, btnCancelar});
    widgets::FormKeys::install(this, true);

    txtDataInicial_->setDate(model_.txtDataInicial);
    txtDataFinal_->setDate(model_.txtDataFinal);
    txtDataInicial_->setFocus();
    model_.focus.clear();
}

void RelMovimentosView::ok() {
    model_.txtDataInicial = txtDataInicial_->date();
    model_.txtDataFinal = txtDataFinal_->date();
    const bool shown = model_.btnOK();
    txtDataInicial_->setDate(model_.txtDataInicial);
    txtDataFinal_->setDate(model_.txtDataFinal);
    if (auto* box = qobject_cast<widgets::DateBox*>(focusAsAsked(model_.focus))) box->selectAll();
    if (shown) accept();
}

void RelMovimentosView::reject() {
    model_.btnCancelar();
    QDialog::reject();
}

} // namespace stock
