#pragma once

#include "context/AppContext.h"
#include "context/DatabaseUpgrade.h"
#include "context/PasswordHash.h"
#include "context/Session.h"
#include "support/ScriptedNavigator.h"
#include "support/ScriptedPrompter.h"
#include "support/TestDatabase.h"

#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace testing_support {

// What a prompter shows when an event says exactly one thing.
inline QList<testing_support::ScriptedPrompter::Shown>
OneMessage(const QString& text, context::Prompter::Icon icon = context::Prompter::Icon::Critical) {
    return {testing_support::ScriptedPrompter::Shown{text, icon, {}}};
}

// A workstation with a new database at the current schema (its company row still
// unnamed), and a few ways to put users into it.
class LoginFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto db = database.openAnother();
        context::DatabaseUpgrade::initialise(*db, {});
        ctx.database = std::move(db);
        ctx.company = std::make_unique<context::CompanyRecord>(*ctx.database);
        ctx.company->load();
    }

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

    TestDatabase database;
    QTemporaryDir dir;
    testing_support::ScriptedPrompter prompter;
    testing_support::ScriptedNavigator navigator;
    context::AppContext ctx{context::Workstation(dir.path()), prompter, navigator};
};

} // namespace testing_support
