/*
 * Tests how OpenDatabase reads the workstation's locator file and connects, using an AppContext
 * built on a temporary folder with a scripted prompter and navigator that record what is shown and
 * opened. With no locator, a new embedded database and locator are created and the company record
 * is loaded. A blank locator, or one naming a file that is not a database, gives a single critical
 * message and leaves the folder's files as they were. A locator naming a real database opens it
 * and reads its company row.
 */
#include "context/OpenDatabase.h"
#include "context/AppContext.h"
#include "support/ScriptedNavigator.h"
#include "support/ScriptedPrompter.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using context::AppContext;
using context::OpenDatabase;
using context::Prompter;
using testing_support::ScriptedPrompter;

namespace {

class OpenDatabaseTest : public ::testing::Test {
protected:
    // Overwrites any existing locator with the raw bytes given; a failed ASSERT here only leaves
    // this helper, not the calling test.
    void writeLocator(const QByteArray& bytes) {
        QFile file(dir.filePath(QStringLiteral("Estoque.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Requires exactly one message, critical, whose fixed first line is followed by more text
    // (over 40 characters in all), and no database left in the context.
    void expectConnectionError() {
        ASSERT_EQ(prompter.shown().size(), 1);
        EXPECT_EQ(prompter.shown()[0].icon, Prompter::Icon::Critical);
        EXPECT_TRUE(
            prompter.shown()[0].text.startsWith(QStringLiteral("Erro na conexão com o banco de dados!\n")))
            << prompter.shown()[0].text.toStdString();
        EXPECT_GT(prompter.shown()[0].text.size(), 40) << "the reason follows the first line";
        EXPECT_FALSE(ctx.database);
    }

    QTemporaryDir dir;
    ScriptedPrompter prompter;
    testing_support::ScriptedNavigator navigator;
    // Declared last because members are built in declaration order, so the folder path, prompter
    // and navigator already exist when the context takes them.
    AppContext ctx{context::Workstation(dir.path()), prompter, navigator};
};

} // namespace

TEST_F(OpenDatabaseTest, NewWorkstationGetsItsEmbeddedDatabase) {
    // No locator exists yet, so opening must succeed without any message and create both files in
    // the workstation folder.
    ASSERT_TRUE(OpenDatabase(ctx, {{}, true}));
    EXPECT_TRUE(prompter.shown().empty());
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Estoque.ini"))));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Estoque.db"))));
    ASSERT_TRUE(ctx.company && ctx.company->exists());
    EXPECT_EQ(ctx.company->integer(QStringLiteral("AtuBD")), 109)
        << "a new database starts at the current level";
    EXPECT_EQ(ctx.company->text(QStringLiteral("Nome")), QString());
}

TEST_F(OpenDatabaseTest, ABlankLocatorGivesTheConnectionError) {
    // A locator of 110 spaces names nothing; the check below shows that no database file is
    // created beside it.
    writeLocator(QByteArray(110, ' '));
    EXPECT_FALSE(OpenDatabase(ctx, {{}, true}));
    expectConnectionError();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Estoque.ini")});
}

TEST_F(OpenDatabaseTest, AFileThatIsNotADatabaseIsLeftAlone) {
    const QString path = dir.filePath(QStringLiteral("planilha.db"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("nome;valor\nabc;1\n");
    }
    // The locator holds the file's path padded with spaces to the same 110-byte width as the blank
    // case.
    writeLocator(path.toUtf8().leftJustified(110, ' '));
    EXPECT_FALSE(OpenDatabase(ctx));
    expectConnectionError();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The failed open must not have rewritten the text file: its bytes are compared exactly.
    EXPECT_EQ(file.readAll(), QByteArray("nome;valor\nabc;1\n"));
}

TEST_F(OpenDatabaseTest, OpensTheChosenDatabaseAndItsCompany) {
    testing_support::TestDatabase t;
    t.db().execJet(QStringLiteral("CREATE TABLE Empresa (Nome VARCHAR(70), AtuBD INTEGER)"));
    t.db().exec(QStringLiteral("INSERT INTO Empresa (Nome, AtuBD) VALUES ('LOJA', 109)"));
    // A server's password comes from the settings store, never from the locator.
    store::ConnectionInfo dbInfo = t.dbInfo();
    // Only a server connection has a password to move; a file database is passed as it is.
    if (dbInfo.isMariaDb()) {
        ctx.settings.SaveSetting(QStringLiteral("SenhaMySQL"), dbInfo.password);
        dbInfo.password.clear();
    }
    // On failure the last prompt text is printed, so the reason the connection was refused shows
    // in the test output.
    ASSERT_TRUE(OpenDatabase(ctx, {dbInfo.toText(), false})) << prompter.lastText().toStdString();
    ASSERT_TRUE(ctx.company && ctx.company->exists());
    EXPECT_EQ(ctx.company->text(QStringLiteral("Nome")), QStringLiteral("LOJA"));
    EXPECT_EQ(ctx.company->integer(QStringLiteral("AtuBD")), 109);
}
