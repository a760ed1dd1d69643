/*
 * Checks three password screens on a bare AppContext built from a temporary workstation folder, a
 * scripted prompter and a scripted navigator. InfoSenha compares what was typed with an expected
 * value, which may be a hash or plain text, and ignores case. InfoSenha2 hands back whatever was
 * typed. MsgSenha shows the built-in administrator password until its checkbox is ticked on close.
 * Each test drives a screen through its public fields and button methods, then reads back result,
 * focus and what the prompter showed.
 */
#include "support/LoginFixture.h"

#include "context/AdminPassword.h"
#include "shell/InfoSenha.h"
#include "shell/InfoSenha2.h"
#include "shell/MsgSenha.h"

using context::Prompter;
using shell::InfoSenha;
using shell::InfoSenha2;
using shell::MsgSenha;
using testing_support::ScriptedPrompter;

namespace {

class PasswordPromptsTest : public ::testing::Test {
protected:
    // Declared before ctx on purpose: members are built in declaration order, so the folder exists
    // before the Workstation is built from its path.
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    testing_support::ScriptedNavigator navigator;
    context::AppContext ctx{context::Workstation(dir.path()), prompter, navigator};
};

} // namespace

TEST_F(PasswordPromptsTest, InfoSenhaComparesWithoutRegardToCaseAndLetsTheUserRetry) {
    // The same script runs twice, once against a hashed expected value and once against upper-case
    // plain text. Both forms must accept "gaveta" typed in lower case.
    for (const QString& expected :
         {context::PasswordHash::hash(QStringLiteral("Gaveta")), QStringLiteral("GAVETA")}) {
        // Drops the message from the previous pass, so the OneMessage check below sees only this
        // pass.
        prompter.clear();
        InfoSenha screen(ctx, expected);
        screen.txtSenha = QStringLiteral("gavet");
        // "gavet" is a prefix of the right password. It must be refused with one message, an
        // emptied box, focus back on TxtSenha and no result, so the user can retry on the same
        // screen.
        EXPECT_FALSE(screen.btnOK());
        EXPECT_EQ(prompter.shown(), testing_support::OneMessage(QStringLiteral("Senha inválida!")));
        EXPECT_EQ(screen.txtSenha, QString());
        EXPECT_EQ(screen.focus, QStringLiteral("TxtSenha"));
        EXPECT_TRUE(screen.result.isEmpty());
        screen.txtSenha = QStringLiteral("gaveta");
        EXPECT_TRUE(screen.btnOK());
        EXPECT_EQ(screen.result, QStringLiteral("OK"));
    }
    // The expected value "X" is never compared, because cancelling does not check the typed text.
    InfoSenha cancelled(ctx, QStringLiteral("X"));
    cancelled.btnCancelar();
    EXPECT_EQ(cancelled.result, QStringLiteral("CANCELAR"));
}

TEST_F(PasswordPromptsTest, InfoSenha2HandsBackWhatWasTyped) {
    InfoSenha2 typed(ctx);
    typed.txtSenha = QStringLiteral("abc D");
    typed.btnOK();
    EXPECT_EQ(typed.txtSenha, QStringLiteral("abc D"));
    EXPECT_EQ(typed.result, QStringLiteral("OK"));

    // Nothing typed is still an answer, told apart from a cancelled prompt.
    InfoSenha2 empty(ctx);
    empty.btnOK();
    // An empty but non-null string is how an empty answer stays distinct from a cancelled prompt.
    EXPECT_FALSE(empty.txtSenha.isNull());
    InfoSenha2 cancelled(ctx);
    cancelled.btnCancelar();
    EXPECT_EQ(cancelled.result, QStringLiteral("CANCELAR"));
    // Neither OK nor Cancelar on InfoSenha2 shows any message.
    EXPECT_TRUE(prompter.shown().isEmpty());
}

TEST_F(PasswordPromptsTest, MsgSenhaShowsTheBuiltInPasswordUntilAskedNotTo) {
    // With no OcultarSenha setting stored, the notice is wanted.
    EXPECT_TRUE(MsgSenha::wanted(ctx));
    MsgSenha notice(ctx);
    EXPECT_EQ(MsgSenha::caption, QStringLiteral("TOLV - Aviso importante"));
    EXPECT_EQ(notice.lblAviso, QStringLiteral("ATENÇÃO: A senha de administrador é"));
    EXPECT_EQ(notice.lblSenha, context::AdminPassword::defaultPassword());
    EXPECT_EQ(notice.lblCodigo, QStringLiteral("Código de administrador: 0 (zero)"));
    EXPECT_EQ(notice.lblAlterar,
              QStringLiteral("Esta senha poderá ser alterada posteriormente acessando no menu "
                             "do Tolv as opções: Arquivo >> Alterar senha de administrador"));
    // Closing with the box unticked writes no setting, so the notice keeps being wanted.
    notice.close();
    EXPECT_TRUE(ctx.settings.GetSetting(QStringLiteral("OcultarSenha")).isEmpty());
    EXPECT_TRUE(MsgSenha::wanted(ctx));

    MsgSenha ticked(ctx);
    // Ticking the box before close stores OcultarSenha as "1", and from then on wanted() is false.
    ticked.chkOcultarSenha = true;
    ticked.close();
    EXPECT_EQ(ctx.settings.GetSetting(QStringLiteral("OcultarSenha")), QStringLiteral("1"));
    EXPECT_FALSE(MsgSenha::wanted(ctx));
}
