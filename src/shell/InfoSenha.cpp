/*
 * Compares the typed text with the stored password given at construction. A mismatch warns,
 * empties the box and refocuses it; a match empties it too and sets result to "OK".
 */
#include "shell/InfoSenha.h"

#include "context/AdminPassword.h"
#include "context/AppContext.h"
#include "context/Prompter.h"

namespace shell {

bool InfoSenha::btnOK() {
    focus.clear();
    if (!context::StoredPasswordMatches(expected_, txtSenha)) {
        ctx_.prompter.critical(QStringLiteral("Senha inválida!"));
        txtSenha.clear();
        focus = QStringLiteral("TxtSenha");
        return false;
    }
    txtSenha.clear();
    result = QStringLiteral("OK");
    return true;
}

} // namespace shell
