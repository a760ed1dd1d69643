/*
 * Drives the login screens as a user would and checks the session, messages, focus and settings
 * they leave. Identifica pads the typed code when its box is left and looks it up when the
 * password box is entered, showing the name or an error. On OK it checks the working date, the
 * code and the password before filling the session. Code 0 is the administrator, whose password
 * comes from the company record or the locator. load also prepares an unnamed shop's database or
 * opens the workstation's own, and Identifica2 logs in again over an existing session.
 */
#include "support/LoginFixture.h"

#include "context/AdminPassword.h"
#include "context/Scramble.h"
#include "shell/Identifica.h"
#include "shell/Identifica2.h"
#include "store/Dates.h"

#include <QDate>
#include <QFile>

using context::Prompter;
using shell::Identifica;
using shell::Identifica2;
using testing_support::ScriptedPrompter;

namespace {

class IdentificaTest : public testing_support::LoginFixture {
protected:
    // Types a code and a password as the user would and presses OK.
    bool login(Identifica& screen, const QString& code, const QString& password) {
        // Leaving the code box pads it, and entering the password box shows the name or rejects
        // the code, so these steps run in this order before OK.
        screen.txtCodigo = code;
        screen.leaveTxtCodigo();
        screen.enterTxtSenha();
        screen.txtSenha = password;
        return screen.btnOK();
    }
    // Writes the stored administrator password into the company record exactly as given.
    void setSenhaAdm(const QString& stored) { ctx.company->update({{QStringLiteral("SenhaADM"), stored}}); }
};

// The two error messages the tests compare, both critical with an empty third field.
const ScriptedPrompter::Shown codigoNaoCadastrado{
    QStringLiteral("Código não cadastrado !"), Prompter::Icon::Critical, {}};
const ScriptedPrompter::Shown senhaIncorreta{
    QStringLiteral("Senha incorreta!"), Prompter::Icon::Critical, {}};

} // namespace

TEST_F(IdentificaTest, CodeZeroIsTheAdministratorWithEveryPermissionButTheCheckoutFront) {
    Identifica screen(ctx);
    ASSERT_TRUE(screen.load());
    EXPECT_EQ(screen.txtData, store::TodayText());
    // Typed as 5/3/25, the working date reaches the session as 05/03/2025, with day and month
    // padded and the year given four digits.
    screen.txtData = QStringLiteral("5/3/25");
    screen.txtCodigo = QStringLiteral("0");
    screen.leaveTxtCodigo();
    // Leaving the code box pads 0 to four digits.
    EXPECT_EQ(screen.txtCodigo, QStringLiteral("0000"));
    screen.enterTxtSenha();
    EXPECT_EQ(screen.lblNome, QStringLiteral("ADMINISTRADOR"));
    EXPECT_FALSE(ctx.session.superUser()) << "nothing of the login changes before OK";
    // The default password typed in lower case is accepted.
    screen.txtSenha = context::AdminPassword::defaultPassword().toLower();
    ASSERT_TRUE(screen.btnOK());

    EXPECT_EQ(screen.result, QStringLiteral("OK"));
    EXPECT_TRUE(prompter.shown().isEmpty());
    EXPECT_EQ(ctx.session.userCode(), QStringLiteral("0000"));
    EXPECT_EQ(ctx.session.userName(), QStringLiteral("ADMINISTRADOR"));
    EXPECT_EQ(ctx.session.caixa(), QStringLiteral("001"));
    EXPECT_EQ(ctx.session.workingDate(), QStringLiteral("05/03/2025"));
    EXPECT_TRUE(ctx.session.superUser());
    // The administrator gets the fixture's full permission set except FrenteCaixa, with Balcao at
    // level 1.
    EXPECT_EQ(allowed(ctx.session), allButFrenteCaixa());
    EXPECT_EQ(ctx.session.permission(QStringLiteral("Balcao")), 1);
}

TEST_F(IdentificaTest, UsersLogInWithTheirOwnCashRegisterAndPermissions) {
    // Three users: ANA with a hashed password and three permissions, BETO as super user with a
    // password kept in clear, and CAIO with none stored.
    addUser(QStringLiteral("0007"), QStringLiteral("ANA"), context::PasswordHash::hash(QStringLiteral("ABC")),
            QStringLiteral("002"), false,
            {QStringLiteral("Balcao"), QStringLiteral("Clientes"), QStringLiteral("FrenteCaixa")});
    addUser(QStringLiteral("0008"), QStringLiteral("BETO"), QStringLiteral("XyZ"), QStringLiteral("003"),
            true, {QStringLiteral("FrenteCaixa")});
    addUser(QStringLiteral("0009"), QStringLiteral("CAIO"), QString(), QStringLiteral("004"));

    struct Case {
        const char* typedCode;
        const char* password;
        const char* code;
        const char* name;
        const char* caixa;
        bool superUser;
        QSet<QString> permissions;
    } cases[] = {
        // "7" is "0007", and passwords ignore case: "abc" is the hash of "ABC".
        {"7",
         "abc",
         "0007",
         "ANA",
         "002",
         false,
         {QStringLiteral("Balcao"), QStringLiteral("Clientes"), QStringLiteral("FrenteCaixa")}},
        // A legacy clear password still compares; a super user gets everything but the front.
        {"0008", "xYz", "0008", "BETO", "003", true, allButFrenteCaixa()},
        // No password stored: only an empty one enters.
        {"9", "", "0009", "CAIO", "004", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typedCode);
        Identifica screen(ctx);
        ASSERT_TRUE(screen.load());
        // ASSERT ends the test at the first user who cannot log in.
        ASSERT_TRUE(login(screen, QString::fromUtf8(c.typedCode), QString::fromUtf8(c.password)));
        EXPECT_EQ(screen.lblNome, QString::fromUtf8(c.name));
        EXPECT_TRUE(prompter.shown().isEmpty());
        EXPECT_EQ(ctx.session.userCode(), QString::fromUtf8(c.code));
        EXPECT_EQ(ctx.session.userName(), QString::fromUtf8(c.name));
        EXPECT_EQ(ctx.session.caixa(), QString::fromUtf8(c.caixa));
        EXPECT_EQ(ctx.session.superUser(), c.superUser);
        EXPECT_EQ(allowed(ctx.session), c.permissions);
    }

    Identifica screen(ctx);
    ASSERT_TRUE(screen.load());
    // CAIO has no password, so any typed text is refused.
    EXPECT_FALSE(login(screen, QStringLiteral("9"), QStringLiteral("x")));
    EXPECT_EQ(prompter.shown(), QList{senhaIncorreta});
}

TEST_F(IdentificaTest, AnUnknownCodeIsClearedAndFocused) {
    Identifica screen(ctx);
    ASSERT_TRUE(screen.load());
    // 12 matches no user, so entering the password box shows the message, empties code and name
    // and puts focus back on the code box.
    screen.txtCodigo = QStringLiteral("12");
    screen.leaveTxtCodigo();
    screen.enterTxtSenha();
    EXPECT_EQ(prompter.shown(), QList{codigoNaoCadastrado});
    EXPECT_EQ(screen.txtCodigo, QString());
    EXPECT_EQ(screen.lblNome, QString());
    EXPECT_EQ(screen.focus, QStringLiteral("TxtCodigo"));

    // OK pressed straight from the code box checks the code too.
    prompter.clear();
    // The code box is never left here; btnOK must still look the code up and refuse it.
    screen.txtCodigo = QStringLiteral("13");
    screen.txtSenha = QStringLiteral("x");
    EXPECT_FALSE(screen.btnOK());
    EXPECT_EQ(prompter.shown(), QList{codigoNaoCadastrado});
    EXPECT_TRUE(screen.result.isEmpty());
    EXPECT_FALSE(ctx.session.loggedIn());
}

TEST_F(IdentificaTest, AWrongPasswordMayBeTypedAgainWithoutLimit) {
    addUser(QStringLiteral("0001"), QStringLiteral("ANA"),
            context::PasswordHash::hash(QStringLiteral("certa")), QStringLiteral("001"));
    Identifica screen(ctx);
    ASSERT_TRUE(screen.load());
    // An empty password and one with a trailing space are refused like a wrong one.
    for (const QString& wrong : {QStringLiteral("errada"), QStringLiteral(""), QStringLiteral("certa ")}) {
        EXPECT_FALSE(login(screen, QStringLiteral("1"), wrong));
        // After each refusal the password box is emptied and focused, while the padded code stays.
        EXPECT_EQ(screen.txtSenha, QString());
        EXPECT_EQ(screen.focus, QStringLiteral("TxtSenha"));
        EXPECT_EQ(screen.txtCodigo, QStringLiteral("0001")) << "the code stays";
    }
    EXPECT_EQ(prompter.shown(), QList<ScriptedPrompter::Shown>(3, senhaIncorreta));
    EXPECT_FALSE(ctx.session.loggedIn());
    // The right password in capitals enters, since case is ignored.
    EXPECT_TRUE(login(screen, QStringLiteral("1"), QStringLiteral("CERTA")));
    EXPECT_EQ(ctx.session.userCode(), QStringLiteral("0001"));
}

TEST_F(IdentificaTest, AWorkingDateThatDoesNotExistIsRefusedInItsBox) {
    addUser(QStringLiteral("0001"), QStringLiteral("ANA"),
            context::PasswordHash::hash(QStringLiteral("certa")), QStringLiteral("001"));
    Identifica screen(ctx);
    ASSERT_TRUE(screen.load());
    const ScriptedPrompter::Shown invalid{QStringLiteral("Data inválida!"), Prompter::Icon::Warning, {}};
    // An impossible day and month, a 29 February outside a leap year, and plain text.
    for (const char* typed : {"32/13/2026", "29/02/2025", "abc"}) {
        SCOPED_TRACE(typed);
        prompter.clear();
        screen.txtData = QLatin1String(typed);
        EXPECT_FALSE(screen.leaveTxtData());
        EXPECT_EQ(screen.focus, QStringLiteral("TxtData"));
        // Focus is cleared so the next check shows the OK path setting it again.
        screen.focus.clear();
        // OK straight away is refused the same way, before the password is even read.
        EXPECT_FALSE(login(screen, QStringLiteral("1"), QStringLiteral("certa")));
        EXPECT_EQ(screen.focus, QStringLiteral("TxtData"));
        // Two warnings per value: one from leaving the box and one from OK.
        EXPECT_EQ(prompter.shown(), QList<ScriptedPrompter::Shown>(2, invalid));
        EXPECT_FALSE(ctx.session.loggedIn());
    }
    // A leap day typed with a one-digit month is padded to 29/02/2024 and becomes the session's
    // working date.
    screen.txtData = QStringLiteral("29/2/2024");
    EXPECT_TRUE(screen.leaveTxtData());
    EXPECT_EQ(screen.txtData, QStringLiteral("29/02/2024"));
    EXPECT_TRUE(login(screen, QStringLiteral("1"), QStringLiteral("certa")));
    EXPECT_EQ(ctx.session.workingDate(), QStringLiteral("29/02/2024"));
}

TEST_F(IdentificaTest, TheAdministratorPasswordComesFromTheCompanyRecordOrTheLocator) {
    // Each row sets SenhaADM and the locator's copy, then gives one password to refuse and one to
    // accept. With SenhaADM empty, the locator's copy is used when set and the built-in default
    // otherwise. A scrambled or hashed SenhaADM wins over the locator's copy, and every comparison
    // ignores case.
    struct Case {
        const char* name;
        QString senhaAdm;
        QString locatorPassword;
        QString accepted;
        QString refused;
    } cases[] = {
        {"built-in default", {}, {}, context::AdminPassword::defaultPassword(), QStringLiteral("outra")},
        {"old locator's copy",
         {},
         QStringLiteral("VELHA"),
         QStringLiteral("velha"),
         context::AdminPassword::defaultPassword()},
        // A database from an old installation that was not upgraded yet.
        {"legacy scrambled", context::Scramble(QStringLiteral("SEGREDO")), QStringLiteral("VELHA"),
         QStringLiteral("Segredo"), QStringLiteral("VELHA")},
        {"hash",
         context::PasswordHash::hash(QStringLiteral("nova")),
         {},
         QStringLiteral("NOVA"),
         context::AdminPassword::defaultPassword()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setSenhaAdm(c.senhaAdm);
        ctx.locator.adminPassword = c.locatorPassword;
        prompter.clear();
        Identifica screen(ctx);
        ASSERT_TRUE(screen.load());
        // Refused first and accepted next on the same screen, so a wrong try does not block the
        // right one.
        EXPECT_FALSE(login(screen, QStringLiteral("0"), c.refused));
        EXPECT_EQ(prompter.shown(), QList{senhaIncorreta});
        EXPECT_TRUE(login(screen, QStringLiteral("0"), c.accepted));
        EXPECT_EQ(ctx.session.userCode(), QStringLiteral("0000"));
    }
}

TEST_F(IdentificaTest, TickingCamposHidesTheTwoCheckBoxesFromThenOn) {
    Identifica first(ctx);
    ASSERT_TRUE(first.load());
    EXPECT_TRUE(first.chkCamposVisible);
    EXPECT_TRUE(first.chkShowSenhaVisible);
    first.chkCampos = true;
    // The box is ticked before a failed attempt, which must store nothing.
    EXPECT_FALSE(login(first, QStringLiteral("0"), QStringLiteral("errada")));
    EXPECT_TRUE(ctx.settings.GetSetting(QStringLiteral("Campos")).isEmpty()) << "stored only on success";
    ASSERT_TRUE(login(first, QStringLiteral("0"), context::AdminPassword::defaultPassword()));
    EXPECT_EQ(ctx.settings.GetSetting(QStringLiteral("Campos")), QStringLiteral("1"));

    Identifica next(ctx);
    ASSERT_TRUE(next.load());
    // Once Campos holds 1, the next screen hides both boxes.
    EXPECT_FALSE(next.chkCamposVisible);
    EXPECT_FALSE(next.chkShowSenhaVisible);
}

TEST_F(IdentificaTest, ANewDatabaseIsPreparedOnceWithoutLoweringItsLevel) {
    const QString today = store::DateToDb(store::TodayText());
    // The fixture's database already sits at level 109.
    ASSERT_EQ(ctx.company->integer(QStringLiteral("AtuBD")), 109);
    Identifica screen(ctx);
    // Loading with an unnamed shop shows no message. It fills DataInicial with today in database
    // form, UltMes with its first six characters, LotePro with 1, and the four cash accounts.
    ASSERT_TRUE(screen.load());
    EXPECT_TRUE(prompter.shown().isEmpty());
    EXPECT_EQ(ctx.company->text(QStringLiteral("DataInicial")), today);
    EXPECT_EQ(ctx.company->text(QStringLiteral("UltMes")), today.left(6));
    EXPECT_EQ(ctx.company->integer(QStringLiteral("LotePro")), 1);
    EXPECT_EQ(ctx.company->integer(QStringLiteral("AtuBD")), 109) << "an upgraded database keeps its level";

    // Lists Plano ordered by code as code|description|E or S, E when Natureza is true.
    const auto plano = [&] {
        QStringList rows;
        for (const QSqlRecord& row :
             ctx.db().select(QStringLiteral("SELECT Codigo, Descricao, Natureza FROM Plano ORDER BY Codigo")))
            rows << row.value(0).toString() + QLatin1Char('|') + row.value(1).toString() + QLatin1Char('|') +
                        (row.value(2).toBool() ? QLatin1Char('E') : QLatin1Char('S'));
        return rows;
    };
    const QStringList accounts{
        QStringLiteral("001|ABERTURA DE CAIXA|E"), QStringLiteral("002|ENTRADA NO CAIXA|E"),
        QStringLiteral("003|SAÍDA DE CAIXA|S"), QStringLiteral("004|FECHAMENTO DE CAIXA|S")};
    EXPECT_EQ(plano(), accounts);
    // Another start while the shop is still unnamed adds no second set of accounts.
    Identifica again(ctx);
    ASSERT_TRUE(again.load());
    EXPECT_EQ(plano(), accounts);

    // A database that has no level yet is marked as having the initial tables.
    ctx.company->update({{QStringLiteral("AtuBD"), 0}});
    Identifica unmarked(ctx);
    ASSERT_TRUE(unmarked.load());
    // A level of 0 becomes 1.
    EXPECT_EQ(ctx.company->integer(QStringLiteral("AtuBD")), 1);

    // A named shop is left alone.
    ctx.company->update({{QStringLiteral("Nome"), QStringLiteral("LOJA")},
                         {QStringLiteral("DataInicial"), QStringLiteral("20200101")},
                         {QStringLiteral("AtuBD"), 109}});
    // The accounts are deleted so a refill would show.
    ctx.db().exec(QStringLiteral("DELETE FROM Plano"));
    Identifica named(ctx);
    ASSERT_TRUE(named.load());
    EXPECT_EQ(ctx.company->text(QStringLiteral("DataInicial")), QStringLiteral("20200101"));
    // With a name set, load changes neither DataInicial nor Plano.
    EXPECT_TRUE(plano().isEmpty());
    EXPECT_TRUE(prompter.shown().isEmpty());
}

TEST_F(IdentificaTest, LoadOpensTheWorkstationDatabaseWhenNoneIsOpen) {
    QTemporaryDir folder;
    context::AppContext fresh{context::Workstation(folder.path()), prompter, navigator};
    Identifica screen(fresh);
    ASSERT_TRUE(screen.load());
    // load opens Estoque.db in the workstation folder and prepares it as above, so the
    // administrator can log in at once.
    ASSERT_TRUE(fresh.database);
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("Estoque.db"))));
    EXPECT_EQ(fresh.company->text(QStringLiteral("DataInicial")), store::DateToDb(store::TodayText()));
    EXPECT_EQ(fresh.db().scalar(QStringLiteral("SELECT COUNT(*) FROM Plano")).toInt(), 4);
    EXPECT_TRUE(login(screen, QStringLiteral("0"), context::AdminPassword::defaultPassword()));

    context::AppContext broken{context::Workstation(folder.path()), prompter, navigator};
    Identifica failing(broken);
    // For a file in a folder that does not exist, load returns false after one critical message,
    // and the context gets no database.
    EXPECT_FALSE(failing.load(folder.filePath(QStringLiteral("nao/existe.db"))));
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_EQ(prompter.shown()[0].icon, Prompter::Icon::Critical);
    EXPECT_FALSE(broken.database);
}

TEST_F(IdentificaTest, CancellingTheReloginKeepsWhoeverWasLoggedIn) {
    addUser(QStringLiteral("0001"), QStringLiteral("ANA"), context::PasswordHash::hash(QStringLiteral("a")),
            QStringLiteral("001"), false, {QStringLiteral("Balcao")});
    addUser(QStringLiteral("0002"), QStringLiteral("BETO"), context::PasswordHash::hash(QStringLiteral("b")),
            QStringLiteral("002"), false, {QStringLiteral("Receber")});
    Identifica first(ctx);
    ASSERT_TRUE(first.load());
    ASSERT_TRUE(login(first, QStringLiteral("1"), QStringLiteral("a")));

    // Half-way through the administrator's login, then cancelled.
    Identifica2 relogin(ctx);
    ASSERT_TRUE(relogin.load());
    EXPECT_FALSE(login(relogin, QStringLiteral("0"), QStringLiteral("errada")));
    // Cancelling after a failed try sets CANCELADO and leaves the first user's code, permissions
    // and super-user flag as they were.
    relogin.btnCancelar();
    EXPECT_EQ(relogin.result, QStringLiteral("CANCELADO"));
    EXPECT_EQ(ctx.session.userCode(), QStringLiteral("0001"));
    EXPECT_FALSE(ctx.session.superUser());
    EXPECT_EQ(allowed(ctx.session), QSet<QString>{QStringLiteral("Balcao")});

    Identifica2 other(ctx);
    ASSERT_TRUE(other.load());
    // A successful relogin replaces the session with BETO's code, cash register and permissions; B
    // matches the hash of b since case is ignored.
    ASSERT_TRUE(login(other, QStringLiteral("2"), QStringLiteral("B")));
    EXPECT_EQ(other.result, QStringLiteral("OK"));
    EXPECT_EQ(ctx.session.userCode(), QStringLiteral("0002"));
    EXPECT_EQ(ctx.session.caixa(), QStringLiteral("002"));
    EXPECT_EQ(allowed(ctx.session), QSet<QString>{QStringLiteral("Receber")});

    Identifica cancelled(ctx);
    // Cancelled without load, the first screen reports CANCELAR, not Identifica2's CANCELADO.
    cancelled.btnCancelar();
    EXPECT_EQ(cancelled.result, QStringLiteral("CANCELAR"));
}
