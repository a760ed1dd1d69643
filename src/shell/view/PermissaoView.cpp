#include "shell/view/PermissaoView.h"

#include "shell/Permissao.h"
#include "widgets/CodeBox.h"
#include "widgets/FormKeys.h"
#include "widgets/PasswordBox.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

namespace shell {

PermissaoView::PermissaoView(Permissao& model, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model) {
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
    codeRow->addWidget(lblNome_, 1);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Informe seu código:"), codeRow);
    form->addRow(QStringLiteral("Informe sua senha:"), txtSenha_);
    bodyAndButtons(form, {btnOK, btnCancelar});
    chainTabOrder({txtCodigo_, txtSenha_, btnOK, btnCancelar});

    connect(txtCodigo_, &QLineEdit::editingFinished, this, [this] {
        toModel();
        model_.leaveTxtCodigo();
        fromModel();
    });
    txtSenha_->installEventFilter(this);
    widgets::FormKeys::install(this, true);

    fromModel();
    txtCodigo_->setFocus();
}

bool PermissaoView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtSenha_ && event->type() == QEvent::FocusIn) {
        // Focus coming back from a message box is not the user entering the field.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            QTimer::singleShot(0, this, [this] {
                toModel();
                model_.enterTxtSenha();
                fromModel();
            });
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PermissaoView::toModel() {
    model_.txtCodigo = txtCodigo_->text();
    model_.txtSenha = txtSenha_->text();
}

void PermissaoView::fromModel() {
    txtCodigo_->setText(model_.txtCodigo);
    txtSenha_->setText(model_.txtSenha);
    lblNome_->setText(model_.lblNome);
    focusAsAsked(model_.focus);
}

void PermissaoView::ok() {
    toModel();
    const bool granted = model_.btnOK();
    fromModel();
    if (granted) accept();
}

void PermissaoView::reject() {
    model_.btnCancelar();
    QDialog::reject();
}

} // namespace shell
