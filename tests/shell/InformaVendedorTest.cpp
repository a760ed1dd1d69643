/*
 * Tests the seller-identification screen model directly, with no view. Each case fills the code
 * field, runs the leave handler for that field, fills the password and presses OK. It then checks
 * the prompter, the focused field, the screen's result and the session. Refusals must leave the
 * clerk logged in by the fixture untouched. An accepted seller replaces the user, name, caixa,
 * super-user flag and permissions, but keeps the working date.
 */
#include "support/LoginFixture.h"

#include "context/AdminPassword.h"
#include "shell/InformaVendedor.h"

using context::Prompter;
using shell::InformaVendedor;
using testing_support::ScriptedPrompter;

namespace {

// Adds two sellers to LoginFixture's new database and logs in a counter clerk first, so each test
// can see whether identification replaced that session or left it alone.
class InformaVendedorTest : public testing_support::LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        // Seller 0005's row holds a hash of "v5", yet the acceptance case types "V5", so the
        // password check is expected to ignore case for hashed passwords.
        addUser(QStringLiteral("0005"), QStringLiteral("VENDEDOR"),
                context::PasswordHash::hash(QStringLiteral("v5")), QStringLiteral("003"), false,
                {QStringLiteral("LiberarCompras"), QStringLiteral("AlteraPreco")});
        // Seller 0006's row holds "G6" as legacy text rather than a hash, and is logged in below
        // with "g6", so legacy passwords are also expected to match regardless of case.
        addUser(QStringLiteral("0006"), QStringLiteral("GERENTE"), QStringLiteral("G6"),
                QStringLiteral("004"), true, {QStringLiteral("FrenteCaixa")});
        // This is the session the refusal test expects to survive: user 0002 with Balcao as its
        // only permission.
        ctx.session.setUser(QStringLiteral("0002"), QStringLiteral("BALCONISTA"), QStringLiteral("002"));
        ctx.session.setWorkingDate(QStringLiteral("10/01/2025"));
        ctx.session.setPermission(QStringLiteral("Balcao"), 1);
    }
    // Follows the order a user would: the code field is left before the password is typed, so
    // whatever the leave handler does to the code is in place when btnOK looks the seller up; "5"
    // is expected to reach seller 0005.
    bool identify(InformaVendedor& screen, const QString& code, const QString& password) {
        screen.txtVendedor = code;
        screen.leaveTxtVendedor();
        screen.txtSenha = password;
        return screen.btnOK();
    }
};

} // namespace

TEST_F(InformaVendedorTest, RefusalsLeaveTheCurrentUser) {
    // One refusal per case: what is typed, the single message expected with its icon, and the
    // field that must receive focus afterwards.
    struct Case {
        const char* code;
        QString password;
        const char* message;
        Prompter::Icon icon;
        const char* focus;
    } cases[] = {
        {"", QStringLiteral("v5"), "Informe o código do vendedor!", Prompter::Icon::Warning, "TxtVendedor"},
        {"55", QStringLiteral("v5"), "Vendedor não cadastrado!", Prompter::Icon::Critical, "TxtVendedor"},
        {"5", QStringLiteral("v6"), "Senha incorreta!", Prompter::Icon::Critical, "TxtSenha"},
        {"0", QStringLiteral("v5"), "Senha incorreta!", Prompter::Icon::Critical, "TxtSenha"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The scripted prompter accumulates every message, so it is emptied per case for the exact
        // one-message comparison.
        prompter.clear();
        // A fresh screen per case, so focus or result left by an earlier refusal cannot leak into
        // the next check.
        InformaVendedor screen(ctx);
        EXPECT_FALSE(identify(screen, QString::fromUtf8(c.code), c.password));
        EXPECT_EQ(prompter.shown(), testing_support::OneMessage(QString::fromUtf8(c.message), c.icon));
        EXPECT_EQ(screen.focus, QString::fromUtf8(c.focus));
        EXPECT_TRUE(screen.result.isEmpty());
    }
    // Checked only after all four refusals: none of them may have switched the user or widened the
    // clerk's permissions.
    EXPECT_EQ(ctx.session.userCode(), QStringLiteral("0002"));
    EXPECT_EQ(allowed(ctx.session), QSet<QString>{QStringLiteral("Balcao")});

    // Cancelling needs no input at all and reports "CANCELAR" as the result.
    InformaVendedor cancelled(ctx);
    cancelled.btnCancelar();
    EXPECT_EQ(cancelled.result, QStringLiteral("CANCELAR"));
}

TEST_F(InformaVendedorTest, TheSellerBecomesTheUserWithHisOwnFlags) {
    // Each case gives what is typed and the session expected afterwards.
    struct Case {
        const char* code;
        QString password;
        const char* userCode;
        const char* name;
        const char* caixa;
        bool superUser;
        QSet<QString> permissions;
    } cases[] = {
        {"5",
         QStringLiteral("V5"),
         "0005",
         "VENDEDOR",
         "003",
         false,
         {QStringLiteral("LiberarCompras"), QStringLiteral("AlteraPreco")}},
        {"0006", QStringLiteral("g6"), "0006", "GERENTE", "004", true, allButFrenteCaixa()},
        // The administrator has no row to load flags from.
        {"0", context::AdminPassword::defaultPassword(), "0000", "ADMINISTRADOR", "001", true,
         allButFrenteCaixa()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        InformaVendedor screen(ctx);
        // ASSERT ends the whole test on a failed login, rather than comparing the previous
        // seller's session against this case.
        ASSERT_TRUE(identify(screen, QString::fromUtf8(c.code), c.password));
        EXPECT_EQ(screen.result, QStringLiteral("OK"));
        EXPECT_TRUE(prompter.shown().isEmpty());
        EXPECT_EQ(ctx.session.userCode(), QString::fromUtf8(c.userCode));
        EXPECT_EQ(ctx.session.userName(), QString::fromUtf8(c.name));
        EXPECT_EQ(ctx.session.caixa(), QString::fromUtf8(c.caixa));
        EXPECT_EQ(ctx.session.superUser(), c.superUser);
        // Permissions come out differently from the rows: 0006's row only has FrenteCaixa, yet as
        // a super user it is expected to get every column except FrenteCaixa.
        EXPECT_EQ(allowed(ctx.session), c.permissions);
        // The working date set in SetUp must survive the change of user.
        EXPECT_EQ(ctx.session.workingDate(), QStringLiteral("10/01/2025"));
    }
}
