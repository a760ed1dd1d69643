#include "shell/view/InfoSenha2View.h"

#include "shell/InfoSenha2.h"
#include "widgets/FormKeys.h"
#include "widgets/PasswordBox.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

InfoSenha2View::InfoSenha2View(InfoSenha2& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model) {
    setWindowTitle(QStringLiteral("Senha"));
    setModal(true);

    txtSenha_ = new widgets::PasswordBox(this);
    txtSenha_->setObjectName(QStringLiteral("TxtSenha"));
    auto* btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("BtnOK"));
    auto* btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    for (QPushButton* button : {btnOK, btnCancelar})
        button->setAutoDefault(false);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Informe a senha:"), txtSenha_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    setTabOrder(txtSenha_, btnOK);
    setTabOrder(btnOK, btnCancelar);

    connect(btnOK, &QPushButton::clicked, this, &InfoSenha2View::ok);
    connect(btnCancelar, &QPushButton::clicked, this, &InfoSenha2View::reject);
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
