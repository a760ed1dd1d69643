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
        QStringList columns{QStringLiteral("Codigo"), QStringLiteral("Nome"), QStringLiteral("Senha"),
                            QStringLiteral("Caixa"), QStringLiteral("SuperUsuario")};
        QVariantList values{code, name, senha, caixa, superUser ? 1 : 0};
        for (const QString& column : context::Session::permissionColumns()) {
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
