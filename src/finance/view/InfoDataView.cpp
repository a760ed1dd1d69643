/*
 * Builds a modal dialog with one date box bound to InfoData::txtData, plus OK / Cancelar. ask
 * creates and loads the model, shows the dialog, and returns the date only when the model's result
 * is "OK".
 */
#include "finance/view/InfoDataView.h"

#include "finance/InfoData.h"
#include "widgets/DateBox.h"
#include "widgets/FormKeys.h"

#include <QFormLayout>

namespace finance {

InfoDataView::InfoDataView(InfoData& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(InfoData::caption);
    setModal(true);

    txtData_ = new widgets::DateBox(this);
    txtData_->setObjectName(QStringLiteral("TxtData"));
    txtData_->setFixedWidth(txtData_->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    const auto [btnOK, btnCancelar] = okCancel(&InfoDataView::ok);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Data:"), txtData_);
    bodyAndButtons(form, {btnOK, btnCancelar});
    chainTabOrder({txtData_, btnOK, btnCancelar});
    widgets::FormKeys::install(this, true);

    bindings_.bind(txtData_, &InfoData::txtData);
    bindings_.selectOnFocus(); // the date offered is typed over
    bindings_.fromModel();
    bindings_.focusAsAsked();
}

// The model is local to this call, and load fills it before the view reads it through fromModel.
std::optional<QString> InfoDataView::ask(context::AppContext& ctx, QWidget* parent) {
    InfoData model(ctx);
    model.load();
    InfoDataView view(model, parent);
    view.exec();
    if (model.result != QLatin1String("OK")) return std::nullopt;
    return model.txtData;
}

// Accepts only when model_.btnOK returns true, so a refused date keeps the dialog open.
void InfoDataView::ok() {
    bool done = false;
    bindings_.run([this, &done] { done = model_.btnOK(); });
    if (done) accept();
}

void InfoDataView::reject() {
    model_.btnCancelar();
    QDialog::reject();
}

} // namespace finance
