/*
 * Tests the administrator-password change model. Both fields must hold the same non-blank
 * password. The new one is kept in the company row's SenhaADM only as a hash. A locator file
 * Estoque.ini that still carries a scrambled legacy password has that field blanked. Input
 * refusals leave SenhaADM unchanged and create no locator file, and a database failure shows one
 * critical message and writes no locator file.
 */
#include "support/LoginFixture.h"

#include "context/AdminPassword.h"
#include "context/Locator.h"
#include "context/Scramble.h"
#include "shell/MudaSenha.h"

#include <QDir>
#include <QFile>

using context::Prompter;
using shell::MudaSenha;
using testing_support::ScriptedPrompter;

namespace {

class MudaSenhaTest : public testing_support::LoginFixture {
protected:
    // Returns an empty array when the file is absent, which the refusal tests use to show that no
    // locator was ever written.
    QByteArray locatorBytes() {
        QFile file(QDir(dir.path()).filePath(QStringLiteral("Estoque.ini")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The database path written into the locator's first field and expected back after the
    // rewrite.
    QString locatorPath() const { return QDir(dir.path()).filePath(QStringLiteral("loja.db")); }
};

} // namespace

TEST_F(MudaSenhaTest, BothFieldsMustHoldTheSamePassword) {
    struct Case {
        const char* senha;
        const char* confirma;
        const char* message;
        const char* focus;
    } cases[] = {
        {"", "", "Favor informe a senha de administrador!", "TxtSenha"},
        {"   ", "   ", "Favor informe a senha de administrador!", "TxtSenha"},
        {"nova", "", "Senha não confere!", "TxtConfirma"},
        {"nova", "nov", "Senha não confere!", "TxtConfirma"},
    };
    // A snapshot, so the test can show afterwards that none of the four refusals touched the
    // stored password.
    const QString before = ctx.company->text(QStringLiteral("SenhaADM"));
    for (const Case& c : cases) {
        // Labels each case with both inputs, for example "nova/nov", so a failure names the case.
        SCOPED_TRACE(c.senha + std::string("/") + c.confirma);
        prompter.clear();
        MudaSenha screen(ctx);
        screen.txtSenha = QString::fromUtf8(c.senha);
        screen.txtConfirma = QString::fromUtf8(c.confirma);
        EXPECT_FALSE(screen.btnOK());
        EXPECT_EQ(prompter.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(screen.focus, QString::fromUtf8(c.focus));
        EXPECT_TRUE(screen.result.isEmpty());
    }
    EXPECT_EQ(ctx.company->text(QStringLiteral("SenhaADM")), before);
    // A refusal must not create the locator file.
    EXPECT_TRUE(locatorBytes().isEmpty());
}

TEST_F(MudaSenhaTest, TheNewPasswordIsKeptOnlyAsAHashAndTheLocatorFieldIsBlanked) {
    // An old locator that still carries the administrator password.
    {
        QFile file(QDir(dir.path()).filePath(QStringLiteral("Estoque.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Locator layout: a 100-byte path padded with spaces, then the password padded to 10 bytes
        // before scrambling, 110 bytes in all.
        file.write(locatorPath().toUtf8().leftJustified(100, ' ') +
                   context::ScrambleBytes(QByteArray("VELHA").leftJustified(10, ' ')));
    }
    // Reading the file back first puts the legacy "VELHA" into ctx.locator, so the test can show
    // the change clears it.
    ctx.locator = context::Locator(dir.path(), context::AdminPassword::defaultPassword()).read();
    ASSERT_EQ(ctx.locator.legacyPassword, QStringLiteral("VELHA"));

    MudaSenha screen(ctx);
    screen.txtSenha = QStringLiteral("Segredo1");
    screen.txtConfirma = QStringLiteral("Segredo1");
    ASSERT_TRUE(screen.btnOK());
    EXPECT_EQ(screen.result, QStringLiteral("OK"));
    EXPECT_EQ(prompter.shown(), testing_support::OneMessage(QStringLiteral("Senha gravada com sucesso!"),
                                                            Prompter::Icon::Information));

    const QString stored = ctx.company->text(QStringLiteral("SenhaADM"));
    EXPECT_TRUE(context::PasswordHash::isHash(stored)) << stored.toStdString();
    // Neither the uppercase text nor its scrambled form may appear in what is stored, only a hash.
    EXPECT_FALSE(stored.contains(QStringLiteral("SEGREDO1"), Qt::CaseInsensitive));
    EXPECT_FALSE(stored.contains(context::Scramble(QStringLiteral("SEGREDO1"))));
    // "segredo1" in lower case matches a password set as "Segredo1". Both the old legacy password
    // and the default stop matching.
    EXPECT_TRUE(context::AdminPassword::matches(ctx, QStringLiteral("segredo1")));
    EXPECT_FALSE(context::AdminPassword::matches(ctx, QStringLiteral("VELHA")));
    EXPECT_FALSE(context::AdminPassword::matches(ctx, context::AdminPassword::defaultPassword()));

    const QByteArray bytes = locatorBytes();
    // The file is rewritten at the same 110 bytes: the path is kept and the password field becomes
    // ten plain spaces, not a scrambled blank.
    ASSERT_EQ(bytes.size(), 110);
    EXPECT_EQ(bytes.first(100).trimmed(), locatorPath().toUtf8());
    EXPECT_EQ(bytes.sliced(100), QByteArray(10, ' '));
    // The in-memory locator is cleared as well as the file.
    EXPECT_TRUE(ctx.locator.legacyPassword.isEmpty());
}

TEST_F(MudaSenhaTest, ADatabaseErrorChangesNothing) {
    // Removing the company row and reloading the record leaves nothing to update, so the save
    // fails.
    ctx.db().exec(QStringLiteral("DELETE FROM Empresa"));
    ctx.company->load();
    MudaSenha screen(ctx);
    screen.txtSenha = QStringLiteral("nova");
    screen.txtConfirma = QStringLiteral("nova");
    EXPECT_FALSE(screen.btnOK());
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_EQ(prompter.shown()[0].icon, Prompter::Icon::Critical);
    EXPECT_TRUE(screen.result.isEmpty());
    // No locator file appears, since the failed save must not go on to rewrite the locator.
    EXPECT_TRUE(locatorBytes().isEmpty());
}
