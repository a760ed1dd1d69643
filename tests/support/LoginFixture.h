#pragma once

#include "context/PasswordHash.h"
#include "context/Session.h"
#include "support/ContextFixture.h"

#include <QSet>

namespace testing_support {

// The shared workstation (ContextFixture) with a few ways to put users into it.
class LoginFixture : public ContextFixture {
protected:
    // A user whose stored password is `senha` exactly as given (a hash or a legacy text).
    void addUser(const QString& code, const QString& name, const QString& senha, const QString& caixa,
                 bool superUser = false, const QStringList& permissions = {}) {
        store::Database::ColumnValues values{{QStringLiteral("Codigo"), code},
                                             {QStringLiteral("Nome"), name},
                                             {QStringLiteral("Senha"), senha},
                                             {QStringLiteral("Caixa"), caixa},
                                             {QStringLiteral("SuperUsuario"), superUser ? 1 : 0}};
        for (const QString& column : context::Session::permissionColumns())
            values.append({column, permissions.contains(column) ? 1 : 0});
        ctx.db().insert(QStringLiteral("Vendedores"), values);
    }

    // The columns the session allows.
    static QSet<QString> allowed(const context::Session& session) {
        QSet<QString> result;
        for (const QString& column : context::Session::permissionColumns())
            if (session.can(column)) result.insert(column);
        return result;
    }
    static QSet<QString> allButFrenteCaixa() {
        QSet<QString> result(context::Session::permissionColumns().cbegin(),
                             context::Session::permissionColumns().cend());
        result.remove(QStringLiteral("FrenteCaixa"));
        return result;
    }
};

} // namespace testing_support
