/*
 * A modal dialog asks for a single price in a MoneyBox bound to the model's txtPreco, with its
 * text selected on focus. OK closes the dialog only when the model's btnOK reports that the price
 * was read. Cancel and Esc call btnCancelar first.
 */
#include "catalogue/view/InformaPrecoView.h"

#include "catalogue/InformaPreco.h"
#include "widgets/FormKeys.h"
#include "widgets/MoneyBox.h"

#include <QFormLayout>

namespace catalogue {

InformaPrecoView::InformaPrecoView(InformaPreco& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(InformaPreco::caption);
    setModal(true);

    txtPreco_ = new widgets::MoneyBox(this);
    txtPreco_->setObjectName(QStringLiteral("TxtPreco"));
    txtPreco_->setMaximumWidth(120);
    const auto [btnOK, btnCancelar] = okCancel(&InformaPrecoView::ok);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Preço:"), txtPreco_);
    bodyAndButtons(form, {btnOK, btnCancelar});
    chainTabOrder({txtPreco_, btnOK, btnCancelar});
    widgets::FormKeys::install(this, true);

    bindings_.bind(txtPreco_, &InformaPreco::txtPreco);
    bindings_.selectOnFocus();
    bindings_.fromModel();
    txtPreco_->setFocus();
}

void InformaPrecoView::ok() {
    // read stays false unless btnOK runs and returns true. While it is false the dialog stays open
    // and the field can be corrected.
    bool read = false;
    bindings_.run([this, &read] { read = model_.btnOK(); });
    if (read) accept();
}

void InformaPrecoView::reject() {
    model_.btnCancelar();
    QDialog::reject();
}

} // namespace catalogue
