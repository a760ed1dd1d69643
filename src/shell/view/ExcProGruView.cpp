/*
 * Dialog for removing a product group chosen in a combo list filled from the model. Excluir copies
 * the chosen text into the model, runs its deletion, shows the model's state again and accepts
 * only when the model reports it done. Sair and Esc run the model's exit step before rejecting.
 */
#include "shell/view/ExcProGruView.h"

#include "shell/ExcProGru.h"
#include "widgets/ComboList.h"
#include "widgets/FormKeys.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

ExcProGruView::ExcProGruView(ExcProGru& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model) {
    setWindowTitle(ExcProGru::caption);
    setModal(true);

    cmbGrupo_ = new widgets::ComboList(this);
    cmbGrupo_->setObjectName(QStringLiteral("CmbGrupo"));
    cmbGrupo_->setMinimumWidth(320);
    cmbGrupo_->setItems(model_.cmbGrupoItems);
    auto* btnExcluir = new QPushButton(QStringLiteral("&Excluir"), this);
    btnExcluir->setObjectName(QStringLiteral("BtnExcluir"));
    auto* btnSair = new QPushButton(QStringLiteral("&Sair"), this);
    btnSair->setObjectName(QStringLiteral("BtnSair"));
    // Without autoDefault a focused button does not become the dialog's default, so Enter does not
    // press Excluir or Sair on its own.
    for (QPushButton* button : {btnExcluir, btnSair})
        button->setAutoDefault(false);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Grupo:"), cmbGrupo_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnExcluir);
    buttons->addWidget(btnSair);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    setTabOrder(cmbGrupo_, btnExcluir);
    setTabOrder(btnExcluir, btnSair);

    connect(btnExcluir, &QPushButton::clicked, this, &ExcProGruView::excluir);
    connect(btnSair, &QPushButton::clicked, this, &ExcProGruView::reject);
    widgets::FormKeys::install(this, true);

    fromModel();
}

void ExcProGruView::fromModel() {
    cmbGrupo_->setText(model_.cmbGrupo);
    // A focus request names a child by its object name, such as CmbGrupo; it is cleared so it
    // applies only once.
    if (!model_.focus.isEmpty()) {
        if (auto* widget = findChild<QWidget*>(model_.focus)) widget->setFocus();
        model_.focus.clear();
    }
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

} // namespace shell
