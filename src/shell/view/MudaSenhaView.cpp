#include "shell/view/MudaSenhaView.h"

#include "shell/MudaSenha.h"
#include "widgets/FormKeys.h"
#include "widgets/PasswordBox.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

MudaSenhaView::MudaSenhaView(MudaSenha& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model) {
    setWindowTitle(QStringLiteral("Alterar senha de administrador"));
    setModal(true);

    txtSenha_ = new widgets::PasswordBox(this);
    txtSenha_->setObjectName(QStringLiteral("TxtSenha"));
    txtConfirma_ = new widgets::PasswordBox(this);
    txtConfirma_->setObjectName(QStringLiteral("TxtConfirma"));
    auto* btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("BtnOK"));
    auto* btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    for (QPushButton* button : {btnOK, btnCancelar})
        button->setAutoDefault(false);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Nova senha:"), txtSenha_);
    form->addRow(QStringLiteral("Confirme a senha:"), txtConfirma_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    setTabOrder(txtSenha_, txtConfirma_);
    setTabOrder(txtConfirma_, btnOK);
    setTabOrder(btnOK, btnCancelar);

    connect(btnOK, &QPushButton::clicked, this, &MudaSenhaView::ok);
    connect(btnCancelar, &QPushButton::clicked, this, &MudaSenhaView::reject);
    widgets::FormKeys::install(this, true);

    txtSenha_->setText(model_.txtSenha);
    txtConfirma_->setText(model_.txtConfirma);
    txtSenha_->setFocus();
}

void MudaSenhaView::ok() {
    model_.txtSenha = txtSenha_->text();
    model_.txtConfirma = txtConfirma_->text();
    const bool written = model_.btnOK();
    txtSenha_->setText(model_.txtSenha);
    txtConfirma_->setText(model_.txtConfirma);
    if (!model_.focus.isEmpty()) {
        if (auto* widget = findChild<QWidget*>(model_.focus)) widget->setFocus();
        model_.focus.clear();
    }
    if (written) accept();
}

void MudaSenhaView::reject() {
    model_.btnCancelar();
    QDialog::reject();
}

} // namespace shell
