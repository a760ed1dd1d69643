#include "shell/Permissao.h"
#include "shell/UserLookup.h"

#include "shell/AdminPassword.h"
#include "shell/AppContext.h"
#include "shell/Prompter.h"
#include "store/Numbers.h"

namespace shell {

namespace {

const QString& administratorCode = UserLookup::administratorCode;

} // namespace

void Permissao::leaveTxtCodigo() {
    txtCodigo = store::FormatCode(txtCodigo, 4);
}

bool Permissao::lookUp() {
    return UserLookup::find(ctx_, txtCodigo, lblNome, focus, user_, QStringLiteral(" "));
}

void Permissao::enterTxtSenha() {
    focus.clear();
    lookUp();
}

bool Permissao::btnOK() {
    focus.clear();
    if (!lookUp()) return false;
    if (txtCodigo == administratorCode
            ? !AdminPassword::matches(ctx_, txtSenha)
            : !StoredPasswordMatches(user_->value(QStringLiteral("Senha")).toString(), txtSenha)) {
        ctx_.prompter.critical(QStringLiteral("Senha incorreta!"));
        txtSenha.clear();
        focus = QStringLiteral("TxtSenha");
        return false;
    }
    if (txtCodigo != administratorCode && user_->value(QStringLiteral("SuperUsuario")).toInt() == 0) {
        ctx_.prompter.critical(QStringLiteral("Você não possui privilégios de administrador!"));
        // Someone else may confirm instead.
        txtSenha.clear();
        focus = QStringLiteral("TxtCodigo");
        return false;
    }
    txtSenha.clear();
    result = QStringLiteral("SIM");
    return true;
}

void Permissao::btnCancelar() {
    result = QStringLiteral("NAO");
}

} // namespace shell
