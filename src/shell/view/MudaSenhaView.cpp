/*
 * Dialog for a new administrator password typed twice. Both boxes are bound to MudaSenha's fields,
 * and the model's btnOK decides whether the password is written and the dialog closes.
 */
#include "shell/view/MudaSenhaView.h"

#include "shell/MudaSenha.h"
#include "widgets/FormKeys.h"
#include "widgets/PasswordBox.h"

#include <QFormLayout>

namespace shell {

MudaSenhaView::MudaSenhaView(MudaSenha& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(QStringLiteral("Alterar senha de administrador"));
    setModal(true);

    txtSenha_ = new widgets::PasswordBox(this);
    txtSenha_->setObjectName(QStringLiteral("TxtSenha"));
    txtConfirma_ = new widgets::PasswordBox(this);
    txtConfirma_->setObjectName(QStringLiteral("TxtConfirma"));
    const auto [btnOK, btnCancelar] = okCancel(&MudaSenhaView::ok);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Nova senha:"), txtSenha_);
    form->addRow(QStringLiteral("Confirme a senha:"), txtConfirma_);
    bodyAndButtons(form, {btnOK, btnCancelar});
    chainTabOrder({txtSenha_, txtConfirma_, btnOK, btnCancelar});
    widgets::FormKeys::install(this, true);

    bindings_.bind(txtSenha_, &MudaSenha::txtSenha);
    bindings_.bind(txtConfirma_, &MudaSenha::txtConfirma);
    bindings_.fromModel();
    txtSenha_->setFocus();
}

void MudaSenhaView::ok() {
    bool written = false;
    bindings_.run([this, &written] { written = model_.btnOK(); });
    // A false answer from btnOK keeps the dialog open.
    if (written) accept();
}

void MudaSenhaView::reject() {
    // Escape and the window's close button both go through reject, so the model is told before the
    // dialog closes.
    model_.btnCancelar();
    QDialog::reject();
}

} // namespace shell
