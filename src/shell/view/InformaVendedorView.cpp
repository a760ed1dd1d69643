/*
 * Seller identification dialog over an InformaVendedor model. A code box and a password box are
 * bound to the model's fields, and each model call is wrapped in bindings_.run. Leaving the code
 * field calls leaveTxtVendedor. OK closes the dialog only when the model's btnOK returns true, and
 * a rejection tells the model before the dialog closes.
 */
#include "shell/view/InformaVendedorView.h"

#include "shell/InformaVendedor.h"
#include "widgets/CodeBox.h"
#include "widgets/FormKeys.h"
#include "widgets/PasswordBox.h"

#include <QFormLayout>

namespace shell {

InformaVendedorView::InformaVendedorView(InformaVendedor& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(QStringLiteral("Identificação do vendedor"));
    setModal(true);

    txtVendedor_ = new widgets::CodeBox(4, this);
    txtVendedor_->setObjectName(QStringLiteral("TxtVendedor"));
    txtSenha_ = new widgets::PasswordBox(this);
    txtSenha_->setObjectName(QStringLiteral("TxtSenha"));
    const auto [btnOK, btnCancelar] = okCancel(&InformaVendedorView::ok);

    txtVendedor_->setMaximumWidth(80);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Código do vendedor:"), txtVendedor_);
    form->addRow(QStringLiteral("Senha:"), txtSenha_);
    bodyAndButtons(form, {btnOK, btnCancelar});
    chainTabOrder({txtVendedor_, txtSenha_, btnOK, btnCancelar});

    bindings_.bind(txtVendedor_, &InformaVendedor::txtVendedor);
    bindings_.bind(txtSenha_, &InformaVendedor::txtSenha);
    // editingFinished fires both on Enter and when the field loses focus, so the model checks the
    // code after every edit of it.
    connect(txtVendedor_, &QLineEdit::editingFinished, this,
            [this] { bindings_.run([this] { model_.leaveTxtVendedor(); }); });
    widgets::FormKeys::install(this, true);

    bindings_.fromModel();
    bindings_.focusAsAsked();
    txtVendedor_->setFocus();
}

void InformaVendedorView::ok() {
    bool accepted = false;
    bindings_.run([this, &accepted] { accepted = model_.btnOK(); });
    // When btnOK returns false the dialog stays open for another try.
    if (accepted) accept();
}

void InformaVendedorView::reject() {
    model_.btnCancelar();
    QDialog::reject();
}

} // namespace shell
