/*
 * Password prompt whose field is bound to the InfoSenha model. OK runs the model's btnOK inside
 * bindings_.run and accepts only when it returns true, so a refused password leaves the dialog
 * open.
 */
#include "shell/view/InfoSenhaView.h"

#include "shell/InfoSenha.h"
#include "widgets/FormKeys.h"
#include "widgets/PasswordBox.h"

#include <QFormLayout>

namespace shell {

InfoSenhaView::InfoSenhaView(InfoSenha& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(QStringLiteral("Senha"));
    setModal(true);

    txtSenha_ = new widgets::PasswordBox(this);
    txtSenha_->setObjectName(QStringLiteral("TxtSenha"));
    const auto [btnOK, btnCancelar] = okCancel(&InfoSenhaView::ok);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Informe a senha:"), txtSenha_);
    bodyAndButtons(form, {btnOK, btnCancelar});
    chainTabOrder({txtSenha_, btnOK, btnCancelar});
    widgets::FormKeys::install(this, true);

    bindings_.bind(txtSenha_, &InfoSenha::txtSenha);
    bindings_.fromModel();
    txtSenha_->setFocus();
}

void InfoSenhaView::ok() {
    bool accepted = false;
    bindings_.run([this, &accepted] { accepted = model_.btnOK(); });
    if (accepted) accept();
}

void InfoSenhaView::reject() {
    // Cancel and Esc first run the model's btnCancelar, then close the dialog as Rejected.
    model_.btnCancelar();
    QDialog::reject();
}

} // namespace shell
