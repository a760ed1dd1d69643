#include "shell/InfoSenha.h"

#include "shell/AdminPassword.h"
#include "shell/AppContext.h"
#include "shell/Prompter.h"

namespace shell {

bool InfoSenha::btnOK() {
    focus.clear();
    if (!StoredPasswordMatches(expected_, txtSenha)) {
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
