/*
 * Password prompt that copies the model's txtSenha into the field at the start and back on OK,
 * without bindings. OK always accepts after the model's btnOK, so the caller judges the password;
 * Cancel and Esc tell the model before rejecting.
 */
#include "shell/view/InfoSenha2View.h"

#include "shell/InfoSenha2.h"
#include "widgets/FormKeys.h"
#include "widgets/PasswordBox.h"

#include <QFormLayout>

namespace shell {

InfoSenha2View::InfoSenha2View(InfoSenha2& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model) {
    setWindowTitle(QStringLiteral("Senha"));
    setModal(true);

    txtSenha_ = new widgets::PasswordBox(this);
    txtSenha_->setObjectName(QStringLiteral("TxtSenha"));
    const auto [btnOK, btnCancelar] = okCancel(&InfoSenha2View::ok);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Informe a senha:"), txtSenha_);
    bodyAndButtons(form, {btnOK, btnCancelar});
    chainTabOrder({txtSenha_, btnOK, btnCancelar});
    widgets::FormKeys::install(this, true);

    txtSenha_->setText(model_.txtSenha);
    txtSenha_->setFocus();
}

void InfoSenha2View::ok() {
    model_.txtSenha = txtSenha_->text();
    model_.btnOK();
    accept();
}

void InfoSenha2View::reject() {
    model_.btnCancelar();
    QDialog::reject();
}

} // namespace shell
