/*
 * Deletes the products of the group picked in a single combo box bound to ExcProGru::cmbGrupo.
 * Excluir runs the model's btnExcluir through bindings_ and closes only when it returns true.
 * Sair, Esc and the window's close all pass through reject, which calls btnSair.
 */
#include "catalogue/view/ExcProGruView.h"

#include "catalogue/ExcProGru.h"
#include "widgets/ComboList.h"
#include "widgets/FormKeys.h"

#include <QFormLayout>

namespace catalogue {

ExcProGruView::ExcProGruView(ExcProGru& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(ExcProGru::caption);
    setModal(true);

    cmbGrupo_ = new widgets::ComboList(this);
    cmbGrupo_->setObjectName(QStringLiteral("CmbGrupo"));
    cmbGrupo_->setMinimumWidth(320);
    cmbGrupo_->setItems(model_.cmbGrupoItems);
    auto* btnExcluir = pushButton(QStringLiteral("BtnExcluir"), QStringLiteral("&Excluir"));
    auto* btnSair = pushButton(QStringLiteral("BtnSair"), QStringLiteral("&Sair"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Grupo:"), cmbGrupo_);
    bodyAndButtons(form, {btnExcluir, btnSair});
    chainTabOrder({cmbGrupo_, btnExcluir, btnSair});

    connect(btnExcluir, &QPushButton::clicked, this, &ExcProGruView::excluir);
    connect(btnSair, &QPushButton::clicked, this, &ExcProGruView::reject);
    widgets::FormKeys::install(this, true);

    bindings_.bind(cmbGrupo_, &ExcProGru::cmbGrupo);
    bindings_.fromModel();
    bindings_.focusAsAsked();
}

void ExcProGruView::excluir() {
    bool done = false;
    // done is read after run returns, so the dialog closes only if run called the lambda. On false
    // it stays open for another group.
    bindings_.run([this, &done] { done = model_.btnExcluir(); });
    if (done) accept();
}

void ExcProGruView::reject() {
    model_.btnSair();
    QDialog::reject();
}

} // namespace catalogue
