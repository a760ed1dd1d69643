#include "catalogue/view/ExcProGruView.h"

#include "catalogue/ExcProGru.h"
#include "widgets/ComboList.h"
#include "widgets/FormKeys.h"

#include <QFormLayout>

namespace catalogue {

ExcProGruView::ExcProGruView(ExcProGru& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model) {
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

    fromModel();
}

void ExcProGruView::fromModel() {
    cmbGrupo_->setText(model_.cmbGrupo);
    focusAsAsked(model_.focus);
}

void ExcProGruView::excluir() {
    model_.cmbGrupo = cmbGrupo_->text();
    const bool done = model_.btnExcluir();
    fromModel();
    if (done) accept();
}

void ExcProGruView::reject() {
    model_.btnSair();
    QDialog::reject();
}

} // namespace catalogue
