/*
 * Resolves a typed user code to a name and a Vendedores row. The outcome is reported through the
 * caller's references for the code, the label, the focus and the row.
 */
#include "context/UserLookup.h"

#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Prompter.h"
#include "store/Numbers.h"

namespace context {

bool UserLookup::find(AppContext& ctx, QString& txtCodigo, QString& lblNome, QString& focus,
                      std::optional<QSqlRecord>& user, const QString& prefix) {
    // Formatted first, so the administrator comparison and the query both use the masked code.
    txtCodigo = store::FormatCode(txtCodigo, 4);
    // Cleared first, so a failed lookup or the administrator never leaves an earlier user's row
    // behind.
    user.reset();
    if (txtCodigo == administratorCode) {
        lblNome = prefix + QStringLiteral("ADMINISTRADOR");
        return true;
    }
    // On a database failure the code and the name are left as they were, unlike in the not-found
    // case.
    if (!guarded(ctx, [&] {
            user =
                ctx.db().selectOne(QStringLiteral("SELECT * FROM Vendedores WHERE Codigo = ?"), {txtCodigo});
        })) {
        focus = QStringLiteral("TxtCodigo");
        return false;
    }
    if (!user) {
        ctx.prompter.critical(QStringLiteral("Código não cadastrado !"));
        txtCodigo.clear();
        lblNome.clear();
        focus = QStringLiteral("TxtCodigo");
        return false;
    }
    lblNome = prefix + user->value(QStringLiteral("Nome")).toString();
    return true;
}

} // namespace context
