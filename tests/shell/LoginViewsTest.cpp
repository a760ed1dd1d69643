/*
 * Drives the real login-related dialogs through their widgets, found by object name, over a
 * LoginFixture database. It covers the two identification screens, the administrator-password
 * notice and change dialog, and the QtNavigator's modal prompts. Navigator calls block inside a
 * modal dialog, so whenShown arms a polling timer before the call and acts on the dialog once it
 * becomes the active modal widget. Each test then checks both what the widgets show and what the
 * clicks left in the model, session or settings.
 */
#include "support/LoginFixture.h"

#include "context/AdminPassword.h"
#include "shell/Identifica.h"
#include "shell/Identifica2.h"
#include "shell/MsgSenha.h"
#include "shell/MudaSenha.h"
#include "shell/view/Identifica2View.h"
#include "shell/view/IdentificaView.h"
#include "shell/view/MsgSenhaView.h"
#include "shell/view/MudaSenhaView.h"
#include "shell/view/QtNavigator.h"
#include "store/Dates.h"
#include "support/ViewDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>

using context::Prompter;
using testing_support::ScriptedPrompter;

namespace {

// Combines the database fixture with ViewDriver's child, type and click helpers, which work on
// widgets by object name.
class LoginViewsTest : public testing_support::LoginFixture, protected testing_support::ViewDriver {
protected:
    // Runs `user` on the dialog the navigator opens modally; a dialog that never shows up
    // fails the test instead of hanging it.
    static void whenShown(const std::function<void(QWidget*)>& user) {
        // Both objects are on the heap because the lambda outlives this function. They are
        // released inside the lambda once a dialog appears or the wait gives up.
        auto* timer = new QTimer;
        auto* clock = new QElapsedTimer;
        clock->start();
        QObject::connect(timer, &QTimer::timeout, [=] {
            // Polled every 10 ms; a tick that finds no modal widget does nothing yet.
            QWidget* dialog = QApplication::activeModalWidget();
            // Waits up to 5000 ms. A tick at 5000 ms or later with no dialog falls through and
            // records a failure instead of polling forever.
            if (!dialog && clock->elapsed() < 5000) return;
            // Stopped before user runs, so the timer cannot fire again while the user's clicks are
            // being processed.
            timer->stop();
            timer->deleteLater();
            delete clock;
            if (!dialog) {
                ADD_FAILURE() << "no dialog was shown";
                return;
            }
            user(dialog);
            // Whatever the user left open is closed, so the test goes on.
            if (dialog->isVisible()) QTimer::singleShot(0, dialog, [dialog] { dialog->close(); });
        });
        // Must be armed before the blocking navigator call. The first useful tick comes once that
        // call's modal event loop is running.
        timer->start(10);
    }
};

} // namespace

TEST_F(LoginViewsTest, IdentificaViewShowsTheScreenAndLogsIn) {
    shell::Identifica model(ctx);
    ASSERT_TRUE(model.load());
    shell::IdentificaView view(model);
    view.show();
    // The welcome text and the hint to type 0 for the administrator live in the code field's
    // tooltip, not in a label.
    EXPECT_TRUE(child(&view, "TxtCodigo")->toolTip().contains(QStringLiteral("Bem vindo ao TOLV!")));
    EXPECT_TRUE(child(&view, "TxtCodigo")
                    ->toolTip()
                    .contains(QStringLiteral("informe 0 (zero) se for administrador.")));
    EXPECT_TRUE(
        child(&view, "TxtSenha")->toolTip().contains(QStringLiteral("Informe aqui sua senha de acesso")));
    EXPECT_EQ(child(&view, "TxtSenha")->echoMode(), QLineEdit::Password);
    child<QCheckBox>(&view, "ChkShowSenha")->setChecked(true);
    // Checking ChkShowSenha switches the password field from masked to plain echo.
    EXPECT_EQ(child(&view, "TxtSenha")->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(child(&view, "TxtData")->text(), store::TodayText());

    // An unknown code is refused with one message. The code field is cleared and the dialog stays
    // open for another try.
    type(&view, "TxtCodigo", QStringLiteral("12"));
    click(&view, "BtnOK");
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Código não cadastrado !")});
    EXPECT_EQ(child(&view, "TxtCodigo")->text(), QString());
    EXPECT_TRUE(view.isVisible());

    type(&view, "TxtCodigo", QStringLiteral("0"));
    // Typing "0" leaves the field holding "0000", the administrator's code, which is what the
    // session reports after OK.
    EXPECT_EQ(child(&view, "TxtCodigo")->text(), QStringLiteral("0000"));
    child(&view, "TxtSenha")->setText(context::AdminPassword::defaultPassword());
    click(&view, "BtnOK");
    EXPECT_EQ(view.result(), QDialog::Accepted);
    EXPECT_EQ(model.result, QStringLiteral("OK"));
    EXPECT_EQ(ctx.session.userCode(), QStringLiteral("0000"));
}

TEST_F(LoginViewsTest, IdentificaViewsHideTheCheckBoxesAndCancel) {
    // With the Campos setting stored as "1", Identifica2 is expected to hide both check boxes.
    ctx.settings.SaveSetting(QStringLiteral("Campos"), QStringLiteral("1"));
    shell::Identifica2 model(ctx);
    ASSERT_TRUE(model.load());
    shell::Identifica2View view(model);
    view.show();
    EXPECT_TRUE(child<QCheckBox>(&view, "ChkCampos")->isHidden());
    EXPECT_TRUE(child<QCheckBox>(&view, "ChkShowSenha")->isHidden());
    click(&view, "BtnCancelar");
    // Identifica2 reports cancellation as "CANCELADO", while Identifica below reports "CANCELAR",
    // so each screen has its own word.
    EXPECT_EQ(view.result(), QDialog::Rejected);
    EXPECT_EQ(model.result, QStringLiteral("CANCELADO"));

    shell::Identifica first(ctx);
    ASSERT_TRUE(first.load());
    shell::IdentificaView firstView(first);
    firstView.show();
    // Closing the window without pressing any button still sets the model's result.
    firstView.close();
    EXPECT_EQ(first.result, QStringLiteral("CANCELAR"));
}

TEST_F(LoginViewsTest, TheNavigatorOpensTheGuardAndThePrompts) {
    // Stored as a hash of "chefe"; the guard below accepts "CHEFE", so the check ignores case.
    addUser(QStringLiteral("0003"), QStringLiteral("GERENTE"),
            context::PasswordHash::hash(QStringLiteral("chefe")), QStringLiteral("005"), true);
    shell::QtNavigator qt(ctx, nullptr);

    whenShown([](QWidget* screen) {
        EXPECT_EQ(screen->windowTitle(), QStringLiteral("Verifica permissão de acesso"));
        type(screen, "TxtCodigo", QStringLiteral("3"));
        child(screen, "TxtSenha")->setText(QStringLiteral("CHEFE"));
        click(screen, "BtnOK");
    });
    EXPECT_TRUE(qt.permissao());
    whenShown([](QWidget* screen) {
        type(screen, "TxtCodigo", QStringLiteral("3"));
        child(screen, "TxtSenha")->setText(QStringLiteral("errada"));
        click(screen, "BtnOK");
    });
    // A wrong password makes permissao return false and shows exactly one message.
    EXPECT_FALSE(qt.permissao());
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Senha incorreta!")});

    whenShown([](QWidget* screen) {
        child(screen, "TxtSenha")->setText(QStringLiteral("segredo"));
        click(screen, "BtnOK");
    });
    // infoSenha is expected to accept "segredo" against "SEGREDO", so it compares regardless of
    // case.
    EXPECT_TRUE(qt.infoSenha(QStringLiteral("SEGREDO")));
    whenShown([](QWidget* screen) {
        child(screen, "TxtSenha")->setText(QStringLiteral("abc"));
        click(screen, "BtnOK");
    });
    // infoSenha2 returns the text typed. Cancelling gives a null QString, not just an empty one,
    // so callers can tell cancel from blank.
    EXPECT_EQ(qt.infoSenha2(), QStringLiteral("abc"));
    whenShown([](QWidget* screen) { click(screen, "BtnCancelar"); });
    EXPECT_TRUE(qt.infoSenha2().isNull());

    whenShown([](QWidget* screen) {
        type(screen, "TxtVendedor", QStringLiteral("3"));
        child(screen, "TxtSenha")->setText(QStringLiteral("chefe"));
        click(screen, "BtnOK");
    });
    // Unlike permissao, informaVendedor makes the seller the session user, taking caixa 005 from
    // the seller's row.
    EXPECT_TRUE(qt.informaVendedor());
    EXPECT_EQ(ctx.session.userCode(), QStringLiteral("0003"));
    EXPECT_EQ(ctx.session.caixa(), QStringLiteral("005"));
}

TEST_F(LoginViewsTest, MsgSenhaViewStoresTheChoiceWhenClosed) {
    shell::MsgSenha model(ctx);
    shell::MsgSenhaView view(model);
    view.show();
    EXPECT_EQ(view.windowTitle(), QStringLiteral("TOLV - Aviso importante"));
    // The notice shows the default administrator password in LblSenha.
    EXPECT_EQ(child<QLabel>(&view, "LblSenha")->text(), context::AdminPassword::defaultPassword());
    child<QCheckBox>(&view, "ChkOcultarSenha")->setChecked(true);
    view.close();
    // The check box's state is written to settings when the dialog closes, as "1" for checked.
    EXPECT_EQ(ctx.settings.GetSetting(QStringLiteral("OcultarSenha")), QStringLiteral("1"));
}

TEST_F(LoginViewsTest, MudaSenhaViewWritesOnlyAMatchingPassword) {
    shell::MudaSenha model(ctx);
    shell::MudaSenhaView view(model);
    view.show();
    child(&view, "TxtSenha")->setText(QStringLiteral("nova"));
    child(&view, "TxtConfirma")->setText(QStringLiteral("outra"));
    click(&view, "BtnOK");
    // A mismatch shows one message and keeps the dialog open. Only the confirmation field is
    // cleared, so the first entry can be retyped against it.
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Senha não confere!")});
    EXPECT_TRUE(view.isVisible());
    EXPECT_EQ(child(&view, "TxtConfirma")->text(), QString());
    child(&view, "TxtConfirma")->setText(QStringLiteral("nova"));
    click(&view, "BtnOK");
    EXPECT_EQ(view.result(), QDialog::Accepted);
    EXPECT_EQ(prompter.lastText(), QStringLiteral("Senha gravada com sucesso!"));
    // Saved as "nova" but matched with "NOVA", so the stored password is compared without regard
    // to case.
    EXPECT_TRUE(context::AdminPassword::matches(ctx, QStringLiteral("NOVA")));
}
