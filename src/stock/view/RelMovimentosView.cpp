#include "stock/view/RelMovimentosView.h"

#include "stock/RelMovimentos.h"
#include "widgets/DateBox.h"
#include "widgets/FormKeys.h"

#include <QFormLayout>

namespace stock {

RelMovimentosView::RelMovimentosView(RelMovimentos& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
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

    bindings_.bind(txtDataInicial_, &RelMovimentos::txtDataInicial);
    bindings_.bind(txtDataFinal_, &RelMovimentos::txtDataFinal);
    bindings_.selectOnFocus(); // a date the model refused is typed over
    bindings_.fromModel();
    txtDataInicial_->setFocus();
    model_.focus.clear();
}

void RelMovimentosView::ok() {
    bool shown = false;
    bindings_.run([this, &shown] { shown = model_.btnOK(); });
    if (shown) accept();
}

void RelMovimentosView::reject() {
    model_.btnCancelar();
    QDialog::reject();
}

} // namespace stock
