/*
 * Checks the Permissao screen, which asks for a user code and password and accepts only the
 * administrator or a super user. A LoginFixture database gets two extra users: 0003 with the
 * super-user flag, and 0004 with every permission column but no super-user flag, who is also the
 * logged-in user. Each case types a code, leaves the code box so it is padded, enters the password
 * box so the user is looked up and lblNome filled, then presses OK. Whatever is confirmed, the
 * session must stay on the logged-in user.
 */
#include "support/LoginFixture.h"

#include "context/AdminPassword.h"
#include "shell/Permissao.h"

using context::Prompter;
using shell::Permissao;
using testing_support::ScriptedPrompter;

namespace {

class PermissaoTest : public testing_support::LoginFixture {
protected:
    void SetUp() override {
        // The base fixture's SetUp runs before the users below are added.
        LoginFixture::SetUp();
        addUser(QStringLiteral("0003"), QStringLiteral("GERENTE"),
                context::PasswordHash::hash(QStringLiteral("chefe")), QStringLiteral("001"), true);
        addUser(QStringLiteral("0004"), QStringLiteral("CAIXA"),
                context::PasswordHash::hash(QStringLiteral("caixa")), QStringLiteral("002"), false,
                context::Session::permissionColumns());
        // Whoever is logged in is not who confirms.
        ctx.session.setUser(QStringLiteral("0004"), QStringLiteral("CAIXA"), QStringLiteral("002"));
    }
};

} // namespace

TEST_F(PermissaoTest, OnlyTheAdministratorOrASuperUserConfirms) {
    // Confirmed rows have an empty message and an empty focus. Code 0 takes the default password
    // in lower case, so the check ignores case. A super user's password typed for code 0 is
    // refused, as is the administrator's password typed for code 3.
    struct Case {
        const char* code;
        QString password;
        const char* lblNome;
        const char* message; // empty: confirmed
        const char* focus;
    } cases[] = {
        {"0", context::AdminPassword::defaultPassword().toLower(), " ADMINISTRADOR", "", ""},
        {"3", QStringLiteral("CHEFE"), " GERENTE", "", ""},
        {"0", QStringLiteral("chefe"), " ADMINISTRADOR", "Senha incorreta!", "TxtSenha"},
        {"3", context::AdminPassword::defaultPassword(), " GERENTE", "Senha incorreta!", "TxtSenha"},
        // Every permission, but no super user: the password is right and still refused.
        {"4", QStringLiteral("caixa"), " CAIXA", "Você não possui privilégios de administrador!",
         "TxtCodigo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.message);
        prompter.clear();
        Permissao screen(ctx);
        // A fresh screen already reads CANCELAR, so any close other than a successful OK counts as
        // refused.
        EXPECT_EQ(screen.result, QStringLiteral("CANCELAR"));
        screen.txtCodigo = QString::fromUtf8(c.code);
        // Leaving the code box and then entering the password box mirrors tabbing from one to the
        // other; lblNome is checked only after both steps.
        screen.leaveTxtCodigo();
        screen.enterTxtSenha();
        EXPECT_EQ(screen.lblNome, QString::fromUtf8(c.lblNome));
        screen.txtSenha = c.password;
        const bool confirmed = screen.btnOK();
        const QString message = QString::fromUtf8(c.message);
        EXPECT_EQ(confirmed, message.isEmpty());
        EXPECT_EQ(screen.result, message.isEmpty() ? QStringLiteral("OK") : QStringLiteral("CANCELAR"));
        if (message.isEmpty())
            EXPECT_TRUE(prompter.shown().isEmpty());
        else
            EXPECT_EQ(prompter.shown(), testing_support::OneMessage(message));
        // A wrong password sends focus to TxtSenha; a user without super-user rights sends it back
        // to TxtCodigo.
        EXPECT_EQ(screen.focus, QString::fromUtf8(c.focus));
        EXPECT_EQ(screen.txtSenha, QString()) << "no password is left in the box";
    }
    // Confirming as 0 or 3 never changes who is logged in: the session keeps user 0004 without
    // super-user rights.
    EXPECT_EQ(ctx.session.userCode(), QStringLiteral("0004"));
    EXPECT_FALSE(ctx.session.superUser());
}

TEST_F(PermissaoTest, AnUnknownCodeIsSaidAndCancelAnswersNao) {
    Permissao screen(ctx);
    screen.txtCodigo = QStringLiteral("77");
    screen.leaveTxtCodigo();
    // Leaving the code box pads "77" to four digits. The unknown-code message only appears on
    // entering the password box, which then empties the code and sends focus back to it.
    EXPECT_EQ(screen.txtCodigo, QStringLiteral("0077"));
    screen.enterTxtSenha();
    EXPECT_EQ(prompter.shown(), testing_support::OneMessage(QStringLiteral("Código não cadastrado !")));
    EXPECT_EQ(screen.txtCodigo, QString());
    EXPECT_EQ(screen.focus, QStringLiteral("TxtCodigo"));

    // Cancelling answers CANCELAR even with a valid code and password filled in, since neither is
    // checked.
    screen.txtCodigo = QStringLiteral("3");
    screen.txtSenha = QStringLiteral("chefe");
    screen.btnCancelar();
    EXPECT_EQ(screen.result, QStringLiteral("CANCELAR"));
}
