#include "shell/view/InformaVendedorView.h"

#include "shell/InformaVendedor.h"
#include "widgets/CodeBox.h"
#include "widgets/FormKeys.h"
#include "widgets/PasswordBox.h"

#include <QFormLayout>

namespace shell {

InformaVendedorView::InformaVendedorView(InformaVendedor& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model) {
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

    connect(txtVendedor_, &QLineEdit::editingFinished, this, [this] {
        toModel();
        model_.leaveTxtVendedor();
        fromModel();
    });
    widgets::FormKeys::install(this, true);

    fromModel();
    txtVendedor_->setFocus();
}

void InformaVendedorView::toModel() {
    model_.txtVendedor = txtVendedor_->text();
    model_.txtSenha = txtSenha_->text();
}

void InformaVendedorView::fromModel() {
    txtVendedor_->setText(model_.txtVendedor);
    txtSenha_->setText(model_.txtSenha);
    focusAsAsked(model_.focus);
}

void InformaVendedorView::ok() {
    toModel();
    const bool accepted = model_.btnOK();
    fromModel();
    if (accepted) accept();
}

void InformaVendedorView::reject() {
    model_.btnCancelar();
    QDialog::reject();
}

} // namespace shell
