/*
 * Asks for the product, period and order of the printed stock card, using the shared fields above
 * OK and Cancelar. OK runs the model's btnOK through the fields' run and closes the dialog only
 * when btnOK returns true. Cancelar tells the model before closing.
 */
#include "stock/view/KardexView.h"

#include "stock/Kardex.h"
#include "stock/view/KardexFields.h"
#include "widgets/FormKeys.h"

#include <QGridLayout>

namespace stock {

KardexView::KardexView(Kardex& model, QWidget* parent) : widgets::ScreenDialog(parent), model_(model) {
    setWindowTitle(Kardex::caption);
    setModal(true);

    fields_ = new KardexFields(model_, this);
    const auto [btnOK, btnCancelar] = okCancel(&KardexView::ok);

    bodyAndButtons(fields_->layout(), {btnOK, btnCancelar});
    chainTabOrder({fields_->last(), btnOK, btnCancelar});
    widgets::FormKeys::install(this, true);

    fields_->first()->setFocus();
    model_.focus.clear();
}

void KardexView::ok() {
    bool shown = false;
    fields_->run([&] { shown = model_.btnOK(); });
    // If btnOK returns false, the dialog stays open with the model's data copied back into the
    // fields.
    if (shown) accept();
}

void KardexView::reject() {
    // Runs on Cancelar and on Esc.
    model_.btnCancelar();
    QDialog::reject();
}

} // namespace stock
