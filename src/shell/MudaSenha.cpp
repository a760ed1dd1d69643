#include "shell/MudaSenha.h"

#include "context/AdminPassword.h"
#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Locator.h"
#include "context/PasswordHash.h"
#include "context/Prompter.h"

namespace shell {

bool MudaSenha::btnOK() {
    focus.clear();
    // Blanks around a password were never part of it, so only blanks is no password.
    const QString password = txtSenha.trimmed();
    if (password.isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("Favor informe a senha de administrador!"));
        focus = QStringLiteral("TxtSenha");
        return false;
    }
    if (txtConfirma != txtSenha) {
        ctx_.prompter.warning(QStringLiteral("Senha não confere!"));
        txtConfirma.clear();
        focus = QStringLiteral("TxtConfirma");
        return false;
    }
    if (!context::guarded(ctx_, [&] {
            ctx_.company->update({{QStringLiteral("SenhaADM"), context::PasswordHash::hash(password)}});
        }))
        return false;
    // The locator keeps the database path; its password field is written blank, which
    // also wipes the copy an old installation kept there.
    const QString path = ctx_.locator.path.isEmpty() ? ctx_.db().dbInfo().toText() : ctx_.locator.path;
    QString error;
    if (context::Locator(ctx_.workstation.folder(), context::AdminPassword::defaultPassword())
            .write(path, &error)) {
        ctx_.locator.legacyPassword.clear();
        ctx_.locator.adminPassword = context::AdminPassword::defaultPassword();
    } else {
        ctx_.prompter.critical(error);
    }
    txtSenha.clear();
    txtConfirma.clear();
    ctx_.prompter.info(QStringLiteral("Senha gravada com sucesso!"));
    result = QStringLiteral("OK");
    return true;
}

} // namespace shell
