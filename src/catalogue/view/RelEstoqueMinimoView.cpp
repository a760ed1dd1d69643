/*
 * Builds the modal dialog that takes a range of groups for the stock report: two ComboLists filled
 * with the model's groups, bound to txtGrupoDe and txtGrupoAte, with OK and Cancel handed to the
 * model. The dialog closes with accept only when the model's btnOK returns true.
 */
#include "catalogue/view/RelEstoqueMinimoView.h"

#include "catalogue/RelEstoqueMinimo.h"
#include "widgets/ComboList.h"
#include "widgets/FormKeys.h"

#include <QFormLayout>

namespace catalogue {

RelEstoqueMinimoView::RelEstoqueMinimoView(RelEstoqueMinimo& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(model_.caption);
    setModal(true);

    txtGrupoDe_ = new widgets::ComboList(this);
    txtGrupoDe_->setObjectName(QStringLiteral("TxtGrupoDe"));
    txtGrupoAte_ = new widgets::ComboList(this);
    txtGrupoAte_->setObjectName(QStringLiteral("TxtGrupoAte"));
    // Both ends of the range offer the same groups at the same minimum width.
    for (widgets::ComboList* list : {txtGrupoDe_, txtGrupoAte_}) {
        list->setItems(model_.grupos);
        list->setMinimumWidth(280);
    }
    const auto [btnOK, btnCancelar] = okCancel(&RelEstoqueMinimoView::ok);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Do grupo:"), txtGrupoDe_);
    form->addRow(QStringLiteral("Até o grupo:"), txtGrupoAte_);
    bodyAndButtons(form, {btnOK, btnCancelar});
    chainTabOrder({txtGrupoDe_, txtGrupoAte_, btnOK, btnCancelar});
    widgets::FormKeys::install(this, true);

    // Set again only when the model changed the text, so the cursor stays where the user left it.
    bindings_.bind(txtGrupoDe_, &RelEstoqueMinimo::txtGrupoDe, Bindings<RelEstoqueMinimo>::WhenChanged);
    bindings_.bind(txtGrupoAte_, &RelEstoqueMinimo::txtGrupoAte, Bindings<RelEstoqueMinimo>::WhenChanged);
    bindings_.fromModel();
    txtGrupoDe_->setFocus();
    // The first field has just been given the focus directly, so any focus the model had asked for
    // is dropped.
    model_.focus.clear();
}

void RelEstoqueMinimoView::ok() {
    bool shown = false;
    // A false answer from btnOK keeps the dialog open.
    bindings_.run([this, &shown] { shown = model_.btnOK(); });
    if (shown) accept();
}

void RelEstoqueMinimoView::reject() {
    // Tells the model before the dialog closes.
    model_.btnCancelar();
    QDialog::reject();
}

} // namespace catalogue
