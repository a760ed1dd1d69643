#include "shell/view/InfoSenhaView.h"

#include "shell/InfoSenha.h"
#include "widgets/FormKeys.h"
#include "widgets/PasswordBox.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

InfoSenhaView::InfoSenhaView(InfoSenha& model, QWidget* parent)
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

    connect(btnOK, &QPushButton::clicked, this, &InfoSenhaView::ok);
    connect(btnCancelar, &QPushButton::clicked, this, &InfoSenhaView::reject);
    widgets::FormKeys::install(this, true);

    txtSenha_->setText(model_.txtSenha);
    txtSenha_->setFocus();
}

void InfoSenhaView::ok() {
    model_.txtSenha = txtSenha_->text();
    const bool accepted = model_.btnOK();
    txtSenha_->setText(model_.txtSenha);
    if (!model_.focus.isEmpty()) {
        if (auto* widget = findChild<QWidget*>(model_.focus)) widget->setFocus();
        model_.focus.clear();
    }
    if (accepted) accept();
}

void InfoSenhaView::reject() {
    model_.btnCancelar();
    QDialog::reject();
}

} // namespace shell
