#pragma once

#include "shell/AppContext.h"
#include "shell/DatabaseUpgrade.h"
#include "shell/PasswordHash.h"
#include "shell/ScriptedNavigator.h"
#include "shell/ScriptedPrompter.h"
#include "shell/Session.h"
#include "support/TestDatabase.h"

#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace testing_support {

// What a prompter shows when an event says exactly one thing.
inline QList<shell::ScriptedPrompter::Shown>
OneMessage(const QString& text, shell::Prompter::Icon icon = shell::Prompter::Icon::Critical) {
    return {shell::ScriptedPrompter::Shown{text, icon, {}}};
}

// A workstation with a new database at the current schema (its company row still
// unnamed), and a few ways to put users into it.
class LoginFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto db = database.openAnother();
        shell::DatabaseUpgrade::initialise(*db, {});
        ctx.database = std::move(db);
        ctx.company = std::make_unique<shell::CompanyRecord>(*ctx.database);
        ctx.company->load();
    }

    // A user whose stored password is `senha` exactly as given (a hash or a legacy text).
    void addUser(const QString& code, const QString& name, const QString& senha, const QString& caixa,
                 bool superUser = false, const QStringList& permissions = {}) {
        QStringList columns{QStringLiteral("Codigo"), QStringLiteral("Nome"), QStringLiteral("Senha"),
                            QStringLiteral("Caixa"), QStringLiteral("SuperUsuario")};
        QVariantList values{code, name, senha, caixa, superUser ? 1 : 0};
        for (const QString& column : shell::Session::permissionColumns()) {
            columns << column;
            values << (permissions.contains(column) ? 1 : 0);
        }
        QStringList marks;
        for (qsizetype i = 0; i < columns.size(); ++i)
            marks << QStringLiteral("?");
        ctx.db().exec(QStringLiteral("INSERT INTO Vendedores (%1) VALUES (%2)")
                          .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                      values);
    }

    // The columns the session allows.
    static QSet<QString> allowed(const shell::Session& session) {
        QSet<QString> result;
        for (const QString& column : shell::Session::permissionColumns())
            if (session.can(column)) result.insert(column);
        return result;
    }
    static QSet<QString> allButFrenteCaixa() {
        QSet<QString> result(shell::Session::permissionColumns().cbegin(),
                             shell::Session::permissionColumns().cend());
        result.remove(QStringLiteral("FrenteCaixa"));
        return result;
    }

    TestDatabase database;
    QTemporaryDir dir;
    shell::ScriptedPrompter prompter;
    shell::ScriptedNavigator navigator;
    shell::AppContext ctx{shell::Workstation(dir.path()), prompter, navigator};
};

} // namespace testing_support
