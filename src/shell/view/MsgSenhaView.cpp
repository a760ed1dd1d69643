/*
 * Notice that shows the administrator password with its code and advice; every text is read from
 * MsgSenha once, at construction. Its single button accepts. Every way of closing a QDialog goes
 * through done, which copies the checkbox back to the model and calls the model's close before the
 * dialog finishes.
 */
#include "shell/view/MsgSenhaView.h"

#include "shell/MsgSenha.h"
#include "widgets/FormKeys.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

MsgSenhaView::MsgSenhaView(MsgSenha& model, QWidget* parent) : widgets::ScreenDialog(parent), model_(model) {
    setWindowTitle(MsgSenha::caption);
    setModal(true);

    auto* lblAviso = new QLabel(model_.lblAviso, this);
    lblAviso->setObjectName(QStringLiteral("LblAviso"));
    auto* lblSenha = new QLabel(model_.lblSenha, this);
    lblSenha->setObjectName(QStringLiteral("LblSenha"));
    QFont big = lblSenha->font();
    big.setBold(true);
    // The font is half as large again, so a 10-point font becomes 15 points.
    big.setPointSizeF(big.pointSizeF() * 1.5);
    lblSenha->setFont(big);
    lblSenha->setAlignment(Qt::AlignCenter);
    // The password label is selectable, so the password can be copied with the mouse.
    lblSenha->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* lblCodigo = new QLabel(model_.lblCodigo, this);
    lblCodigo->setObjectName(QStringLiteral("LblCodigo"));
    auto* lblAlterar = new QLabel(model_.lblAlterar, this);
    lblAlterar->setObjectName(QStringLiteral("LblAlterar"));
    lblAlterar->setWordWrap(true);
    chkOcultarSenha_ = new QCheckBox(QStringLiteral("Não mostrar essa mensagem novamente"), this);
    chkOcultarSenha_->setObjectName(QStringLiteral("ChkOcultarSenha"));
    // The checkbox starts from the model's chkOcultarSenha, not from a fixed state.
    chkOcultarSenha_->setChecked(model_.chkOcultarSenha);
    auto* btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("BtnOK"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkOcultarSenha_);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblAviso);
    layout->addWidget(lblSenha);
    layout->addWidget(lblCodigo);
    layout->addWidget(lblAlterar);
    layout->addLayout(buttons);
    setMinimumWidth(420);

    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    widgets::FormKeys::install(this, true);
    btnOK->setFocus();
}

void MsgSenhaView::done(int result) {
    // The checkbox is read before model_.close(), so the model closes with the user's choice
    // already in place.
    model_.chkOcultarSenha = chkOcultarSenha_->isChecked();
    model_.close();
    QDialog::done(result);
}

} // namespace shell
