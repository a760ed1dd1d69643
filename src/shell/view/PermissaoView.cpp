/*
 * Administrator check dialog. A code box with the holder's name beside it and a password box are
 * bound to Permissao's fields. Leaving the code calls leaveTxtCodigo, and entering the password
 * calls enterTxtSenha. OK accepts only when the model's btnOK returns true, and a rejection tells
 * the model first.
 */
#include "shell/view/PermissaoView.h"

#include "shell/Permissao.h"
#include "widgets/CodeBox.h"
#include "widgets/FormKeys.h"
#include "widgets/PasswordBox.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

namespace shell {

PermissaoView::PermissaoView(Permissao& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(Permissao::caption);
    setModal(true);

    txtCodigo_ = new widgets::CodeBox(4, this);
    txtCodigo_->setObjectName(QStringLiteral("TxtCodigo"));
    lblNome_ = new QLabel(this);
    lblNome_->setObjectName(QStringLiteral("LblNome"));
    lblNome_->setMinimumWidth(220);
    txtSenha_ = new widgets::PasswordBox(this);
    txtSenha_->setObjectName(QStringLiteral("TxtSenha"));
    const auto [btnOK, btnCancelar] = okCancel(&PermissaoView::ok);

    txtCodigo_->setMaximumWidth(80);
    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(txtCodigo_);
    // Stretch factor 1 gives the name label the row's spare width.
    codeRow->addWidget(lblNome_, 1);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Informe seu código:"), codeRow);
    form->addRow(QStringLiteral("Informe sua senha:"), txtSenha_);
    bodyAndButtons(form, {btnOK, btnCancelar});
    chainTabOrder({txtCodigo_, txtSenha_, btnOK, btnCancelar});

    bindings_.bind(txtCodigo_, &Permissao::txtCodigo);
    bindings_.bind(txtSenha_, &Permissao::txtSenha);
    bindings_.show(lblNome_, &Permissao::lblNome);
    connect(txtCodigo_, &QLineEdit::editingFinished, this,
            [this] { bindings_.run([this] { model_.leaveTxtCodigo(); }); });
    // The dialog watches the password box's events, so eventFilter sees the box being entered.
    txtSenha_->installEventFilter(this);
    widgets::FormKeys::install(this, true);

    bindings_.fromModel();
    bindings_.focusAsAsked();
    txtCodigo_->setFocus();
}

bool PermissaoView::eventFilter(QObject* watched, QEvent* event) {
    // Focus coming back from a message box is not the user entering the field.
    if (watched == txtSenha_ && userEntered(event))
        QTimer::singleShot(0, this, [this] { bindings_.run([this] { model_.enterTxtSenha(); }); });
    // The event goes on to QDialog's own filter, and that filter's answer decides whether the
    // event is consumed.
    return QDialog::eventFilter(watched, event);
}

void PermissaoView::ok() {
    bool granted = false;
    bindings_.run([this, &granted] { granted = model_.btnOK(); });
    if (granted) accept();
}

void PermissaoView::reject() {
    model_.btnCancelar();
    QDialog::reject();
}

} // namespace shell
