/*
 * Login dialog whose fields are tied to an Identifica model through bindings_. The public
 * constructor passes escapeCloses as false. The protected one, also used by the re-login screen,
 * builds the widgets, binds each field to a model member and hands escapeCloses to FormKeys. The
 * model's reactions to leaving the code field, entering the password and pressing OK run inside
 * bindings_.run. OK accepts only when the model's btnOK returns true, and cancelling tells the
 * model before closing.
 */
#include "shell/view/IdentificaView.h"

#include "shell/Identifica.h"
#include "widgets/CodeBox.h"
#include "widgets/DateBox.h"
#include "widgets/FormKeys.h"
#include "widgets/PasswordBox.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <tuple>

namespace shell {

IdentificaView::IdentificaView(Identifica& model, QWidget* parent) : IdentificaView(model, false, parent) {}

IdentificaView::IdentificaView(Identifica& model, bool escapeCloses, QWidget* parent)
    : widgets::ScreenDialog(parent), model_(model), bindings_(model, this) {
    setWindowTitle(QStringLiteral("Identificação"));
    setModal(true);

    txtCodigo_ = new widgets::CodeBox(4, this);
    txtCodigo_->setObjectName(QStringLiteral("TxtCodigo"));
    txtCodigo_->setToolTip(QStringLiteral("<b>Bem vindo ao TOLV!</b><br>Informe aqui o seu código de acesso,"
                                          "<br>informe 0 (zero) se for administrador."));
    lblNome_ = new QLabel(this);
    lblNome_->setObjectName(QStringLiteral("LblNome"));
    lblNome_->setMinimumWidth(220);
    txtSenha_ = new widgets::PasswordBox(this);
    txtSenha_->setObjectName(QStringLiteral("TxtSenha"));
    txtSenha_->setToolTip(QStringLiteral("<b>Senha de acesso</b><br>Informe aqui sua senha de acesso"));
    txtData_ = new widgets::DateBox(this);
    txtData_->setObjectName(QStringLiteral("TxtData"));
    chkShowSenha_ = new QCheckBox(QStringLiteral("Mostrar senha"), this);
    chkShowSenha_->setObjectName(QStringLiteral("ChkShowSenha"));
    chkCampos_ = new QCheckBox(QStringLiteral("Deixar campo código e senha em branco"), this);
    chkCampos_->setObjectName(QStringLiteral("ChkCampos"));
    // okCancel is given ok() as the OK handler; both buttons are kept for the button row and the
    // tab chain.
    std::tie(btnOK_, btnCancelar_) = okCancel(&IdentificaView::ok);

    txtCodigo_->setMaximumWidth(80);
    txtData_->setMaximumWidth(110);
    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(txtCodigo_);
    codeRow->addWidget(lblNome_, 1);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Código:"), codeRow);
    form->addRow(QStringLiteral("Senha:"), txtSenha_);
    form->addRow(QStringLiteral("Data:"), txtData_);
    auto* buttons = buttonRow({btnOK_, btnCancelar_});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(chkShowSenha_);
    layout->addWidget(chkCampos_);
    layout->addLayout(buttons);

    // Typing goes code, password, date, OK; the check boxes come last.
    chainTabOrder({txtCodigo_, txtSenha_, txtData_, btnOK_, btnCancelar_, chkShowSenha_, chkCampos_});

    // The visibility of both check boxes is read from the model once, here; unlike their checked
    // state, it is not bound.
    chkShowSenha_->setVisible(model_.chkShowSenhaVisible);
    chkCampos_->setVisible(model_.chkCamposVisible);

    bindings_.bind(txtCodigo_, &Identifica::txtCodigo);
    bindings_.bind(txtSenha_, &Identifica::txtSenha);
    bindings_.bind(txtData_, &Identifica::txtData);
    bindings_.show(lblNome_, &Identifica::lblNome);
    bindings_.bind(chkShowSenha_, &Identifica::chkShowSenha);
    bindings_.bind(chkCampos_, &Identifica::chkCampos);
    // Each time editing of the code field ends, by Enter or by losing focus, the model's leave
    // step runs.
    connect(txtCodigo_, &QLineEdit::editingFinished, this,
            [this] { bindings_.run([this] { model_.leaveTxtCodigo(); }); });
    txtSenha_->installEventFilter(this);
    // Showing the password is wired straight between the two widgets, in addition to the check
    // box's binding to the model.
    connect(chkShowSenha_, &QCheckBox::toggled, txtSenha_, &widgets::PasswordBox::setShown);
    widgets::FormKeys::install(this, escapeCloses);

    // Fields are filled from the model before any focus is set, and the code field takes focus
    // last.
    bindings_.fromModel();
    bindings_.focusAsAsked();
    txtCodigo_->setFocus();
}

bool IdentificaView::eventFilter(QObject* watched, QEvent* event) {
    // Focus coming back from a message box is not the user entering the field.
    if (watched == txtSenha_ && userEntered(event))
        QTimer::singleShot(0, this, [this] { bindings_.run([this] { model_.enterTxtSenha(); }); });
    return QDialog::eventFilter(watched, event);
}

void IdentificaView::ok() {
    bool accepted = false;
    // accepted is set inside run; a false result keeps the dialog open for another try.
    bindings_.run([this, &accepted] { accepted = model_.btnOK(); });
    if (accepted) accept();
}

void IdentificaView::reject() {
    // The model's cancel step runs before the dialog closes as Rejected.
    model_.btnCancelar();
    QDialog::reject();
}

} // namespace shell
