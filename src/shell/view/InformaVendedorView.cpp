#include "shell/view/InformaVendedorView.h"

#include "shell/InformaVendedor.h"
#include "widgets/CodeBox.h"
#include "widgets/FormKeys.h"
#include "widgets/PasswordBox.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

InformaVendedorView::InformaVendedorView(InformaVendedor& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model) {
    setWindowTitle(QStringLiteral("Identificação do vendedor"));
    setModal(true);

    txtVendedor_ = new widgets::CodeBox(4, this);
    txtVendedor_->setObjectName(QStringLiteral("TxtVendedor"));
    txtSenha_ = new widgets::PasswordBox(this);
    txtSenha_->setObjectName(QStringLiteral("TxtSenha"));
    auto* btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("BtnOK"));
    auto* btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    for (QPushButton* button : {btnOK, btnCancelar})
        button->setAutoDefault(false);

    txtVendedor_->setMaximumWidth(80);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Código do vendedor:"), txtVendedor_);
    form->addRow(QStringLiteral("Senha:"), txtSenha_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    setTabOrder(txtVendedor_, txtSenha_);
    setTabOrder(txtSenha_, btnOK);
    setTabOrder(btnOK, btnCancelar);

    connect(txtVendedor_, &QLineEdit::editingFinished, this, [this] {
        toModel();
        model_.leaveTxtVendedor();
        fromModel();
    });
    connect(btnOK, &QPushButton::clicked, this, &InformaVendedorView::ok);
    connect(btnCancelar, &QPushButton::clicked, this, &InformaVendedorView::reject);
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
    if (!model_.focus.isEmpty()) {
        if (auto* widget = findChild<QWidget*>(model_.focus)) widget->setFocus();
        model_.focus.clear();
    }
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
