/*
 * Checks the code and password typed in the administrator guard. The built-in administrator code
 * is tested with AdminPassword; any other code needs a stored user whose Senha matches and whose
 * SuperUsuario is set. lookUp fills lblNome, focus and user_ through UserLookup::find, and btnOK
 * repeats it first, so the password is always compared with the record just looked up.
 */
#include "shell/Permissao.h"
#include "context/UserLookup.h"

#include "context/AdminPassword.h"
#include "context/AppContext.h"
#include "context/Prompter.h"
#include "store/Numbers.h"

namespace shell {

namespace {

// An alias for UserLookup's administrator code; comparing txtCodigo with it picks which password
// check applies.
const QString& administratorCode = context::UserLookup::administratorCode;

} // namespace

void Permissao::leaveTxtCodigo() {
    txtCodigo = store::FormatCode(txtCodigo, 4);
}

bool Permissao::lookUp() {
    return context::UserLookup::find(ctx_, txtCodigo, lblNome, focus, user_, QStringLiteral(" "));
}

void Permissao::enterTxtSenha() {
    focus.clear();
    lookUp();
}

bool Permissao::btnOK() {
    focus.clear();
    // An unknown code stops here, before any password is compared.
    if (!lookUp()) return false;
    // Only after a successful lookUp is user_ read, so its Senha belongs to the code on screen.
    if (txtCodigo == administratorCode
            ? !context::AdminPassword::matches(ctx_, txtSenha)
            : !context::StoredPasswordMatches(user_->value(QStringLiteral("Senha")).toString(), txtSenha)) {
        ctx_.prompter.critical(QStringLiteral("Senha incorreta!"));
        txtSenha.clear();
        focus = QStringLiteral("TxtSenha");
        return false;
    }
    // A correct password is not enough for a user: his SuperUsuario column must be non-zero. The
    // administrator skips this check.
    if (txtCodigo != administratorCode && user_->value(QStringLiteral("SuperUsuario")).toInt() == 0) {
        ctx_.prompter.critical(QStringLiteral("Você não possui privilégios de administrador!"));
        // Someone else may confirm instead.
        txtSenha.clear();
        focus = QStringLiteral("TxtCodigo");
        return false;
    }
    // The password is cleared on success too, so it does not stay in the model.
    txtSenha.clear();
    result = QStringLiteral("OK");
    return true;
}

void Permissao::btnCancelar() {
    result = QStringLiteral("CANCELAR");
}

} // namespace shell
