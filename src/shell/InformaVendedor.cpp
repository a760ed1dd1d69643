/*
 * Identifies a seller mid-session. The code is formatted, then checked either against the
 * administrator password for "0000" or against the seller row's stored password. A new Session
 * carries the current working date and replaces ctx_.session only when every check passes.
 */
#include "shell/InformaVendedor.h"

#include "context/AdminPassword.h"
#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Prompter.h"
#include "shell/Identifica.h"
#include "store/Numbers.h"

namespace shell {

void InformaVendedor::leaveTxtVendedor() {
    txtVendedor = store::FormatCode(txtVendedor, 4);
}

bool InformaVendedor::btnOK() {
    focus.clear();
    // Formatting again here covers an OK click made straight from the code box.
    leaveTxtVendedor();
    if (txtVendedor.isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("Informe o código do vendedor!"));
        focus = QStringLiteral("TxtVendedor");
        return false;
    }
    const auto refusePassword = [this] {
        ctx_.prompter.critical(QStringLiteral("Senha incorreta!"));
        txtSenha.clear();
        focus = QStringLiteral("TxtSenha");
        return false;
    };
    context::Session session;
    // Only the working date is carried over; user, cash register and permissions come from the new
    // login.
    session.setWorkingDate(ctx_.session.workingDate());
    // The literal "0000" is compared after FormatCode, so it matches only the formatted form of
    // the code.
    if (txtVendedor == QLatin1String("0000")) {
        if (!context::AdminPassword::matches(ctx_, txtSenha)) return refusePassword();
        Identifica::loginAdministrator(session);
    } else {
        std::optional<QSqlRecord> user;
        // When the guarded query fails, nothing is shown here and the session is unchanged.
        if (!context::guarded(ctx_, [&] {
                user = ctx_.db().selectOne(QStringLiteral("SELECT * FROM Vendedores WHERE Codigo = ?"),
                                           {txtVendedor});
            }))
            return false;
        if (!user) {
            ctx_.prompter.critical(QStringLiteral("Vendedor não cadastrado!"));
            // An unknown code empties the code box, unlike a wrong password, which empties only
            // the password.
            txtVendedor.clear();
            focus = QStringLiteral("TxtVendedor");
            return false;
        }
        if (!context::StoredPasswordMatches(user->value(QStringLiteral("Senha")).toString(), txtSenha))
            return refusePassword();
        Identifica::loginUser(session, *user);
    }
    ctx_.session = session;
    txtSenha.clear();
    result = QStringLiteral("OK");
    return true;
}

} // namespace shell
