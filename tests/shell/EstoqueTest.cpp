// The main window's model: every command's permission and guard, the start steps that are
// rules, and the routines it runs itself.
#include "shell/Estoque.h"
#include "finance/AccountFilter.h"
#include "finance/Accounts.h"
#include "finance/CashBook.h"
#include "shell/Commands.h"
#include "shell/IconDesktop.h"
#include "store/Dates.h"
#include "store/Transaction.h"
#include "support/LoginFixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlRecord>
#include <QThread>

using context::Prompter;
using shell::Command;
using shell::Commands;
using shell::Estoque;
using testing_support::OneMessage;

namespace {

// A navigator that knows only some screens, as the program does while screens are missing.
class KnownScreens : public testing_support::ScriptedNavigator {
public:
    explicit KnownScreens(QStringList screens) : screens_(std::move(screens)) {}
    bool hasScreen(const QString& screen) const override { return screens_.contains(screen); }

private:
    QStringList screens_;
};

class EstoqueTest : public testing_support::LoginFixture {
protected:
    // A logged-in user who holds exactly these permissions.
    void loginWith(const QStringList& permissions) {
        // Resetting the session before granting means each call leaves exactly the listed
        // permissions, rather than adding them to whatever an earlier call in the same test
        // granted.
        ctx.session = context::Session();
        // The third value, "001", is the register that the cash register test must open before
        // sales go through; an opening for "002" does not count for this user.
        ctx.session.setUser(QStringLiteral("0001"), QStringLiteral("ANA"), QStringLiteral("001"));
        for (const QString& permission : permissions)
            ctx.session.setPermission(permission, 1);
    }
    // The screens opened since `from` entries were recorded.
    QStringList openedSince(qsizetype from) const { return navigator.opened().mid(from); }
    // Reads a workstation setting by key; an unsaved key reads back as an empty QString, which is
    // what the AtuCli check after login relies on.
    QString setting(const char* key) const { return ctx.settings.GetSetting(QLatin1String(key)); }
    void save(const char* key, const char* value) {
        ctx.settings.SaveSetting(QLatin1String(key), QLatin1String(value));
    }
    // The description is built from the code, so addProduct("7", "001") stores Descricao "PRODUTO
    // 7"; the image defaults to empty, and a long image is only used to make rows take up pages.
    void addProduct(const QString& codigo, const QString& grupo, const QString& imagem = {}) {
        ctx.db().exec(
            QStringLiteral("INSERT INTO Produtos (Codigo, Descricao, Grupo, Imagem) VALUES (?, ?, ?, ?)"),
            {codigo, QStringLiteral("PRODUTO ") + codigo, grupo, imagem});
    }

    // The model is built once, before any test calls loginWith. The permission checks still follow
    // later loginWith calls, so the model must read the session when a command runs, not when it
    // is constructed.
    Estoque estoque{ctx};
};

// The steps before the login and the command table need no database.
class EstoqueBeforeLoginTest : public ::testing::Test {
protected:
    QString setting(const char* key) const { return ctx.settings.GetSetting(QLatin1String(key)); }

    // The members are built in declaration order, so the temporary directory exists before ctx
    // gives its path to the Workstation.
    QTemporaryDir dir;
    testing_support::ScriptedPrompter prompter;
    testing_support::ScriptedNavigator navigator;
    context::AppContext ctx{context::Workstation(dir.path()), prompter, navigator};
};

// The notice expected when a settings screen ends with OK and the program must close; the backup
// screen is the one ending that does not show it.
const QString restart = QStringLiteral("Atenção! O sistema será fechado, as novas configurações\n"
                                       "terão efeito na próxima vez que o sistema for executado!");

} // namespace

// Walks every plain screen command in both the menu and the toolbar. It first checks that a user
// without rights sees exactly one refusal and no screen, then that each single permission reaches
// the screen, through the Permissao guard when the command has one.
TEST_F(EstoqueTest, EveryScreenCommandChecksItsPermissionThenItsGuard) {
    const QStringList management{QStringLiteral("MenuEstVen"), QStringLiteral("MenuPreCus")};
    int checked = 0;
    for (const QList<Command>* list : {&Commands::menu(), &Commands::toolbar()}) {
        for (const Command& command : *list) {
            // Submenus, routines and commands that only run another command are skipped; the
            // aliases are covered by the toolbar and register tests.
            if (command.kind != Command::Kind::Screen || !command.runs.isEmpty()) continue;
            SCOPED_TRACE(command.name.toStdString());
            ++checked;
            // A fresh model for each command, so that quit or other state left by one command
            // cannot change the outcome for the next.
            Estoque model(ctx);
            prompter.clear();
            // A user without the permission is told so and no screen opens.
            if (!command.permissions.isEmpty()) {
                loginWith({});
                const qsizetype before = navigator.opened().size();
                model.runCommand(command.name);
                // The stock adjustment names what is refused, as the product screen does.
                const QString refusal =
                    management.contains(command.name) ? Commands::managementDenied
                    : command.name == QLatin1String("MenuRotAcerto")
                        ? QStringLiteral("Você não possui permissão para fazer acertos no estoque!")
                        : Commands::denied;
                // OneMessage compares the whole list shown, so a second prompt or a different icon
                // fails the check as well as a wrong text.
                EXPECT_EQ(prompter.shown(), OneMessage(refusal));
                EXPECT_TRUE(openedSince(before).isEmpty());
                prompter.clear();
            }
            // Any one of the permissions lets the user in, through the guard when there is one.
            const QStringList grants =
                command.permissions.isEmpty() ? QStringList{QString()} : command.permissions;
            for (const QString& permission : grants) {
                loginWith({permission});
                if (command.guard) {
                    // A false answer makes the guard refuse. Only Permissao may then appear in the
                    // opened list, which shows the guard runs after the permission check and
                    // before the screen.
                    navigator.answer(QStringLiteral("Permissao"), false);
                    const qsizetype before = navigator.opened().size();
                    model.runCommand(command.name);
                    EXPECT_EQ(openedSince(before), QStringList{QStringLiteral("Permissao")})
                        << "refused: nothing";
                    // Switches the guard to accept for the run that follows, which must open
                    // Permissao and then the screen.
                    navigator.answer(QStringLiteral("Permissao"), true);
                }
                // Closed without a result: nothing follows the screen.
                navigator.answerScreen(command.screen, QStringLiteral("CANCELAR"));
                const qsizetype before = navigator.opened().size();
                model.runCommand(command.name);
                // Report commands open the report viewer instead of a screen. For example, a
                // report named RELCONTASVENC is recorded as "Relatorios:RELCONTASVENC".
                QStringList expected{command.report.isEmpty()
                                         ? command.screen
                                         : QStringLiteral("Relatorios:") + command.report};
                if (command.guard) expected.prepend(QStringLiteral("Permissao"));
                EXPECT_EQ(openedSince(before), expected);
                EXPECT_TRUE(prompter.shown().isEmpty()) << prompter.lastText().toStdString();
                EXPECT_FALSE(model.quit);
            }
        }
    }
    // Makes sure the loop really walked the command table, so the test cannot pass with almost no
    // commands checked.
    EXPECT_GT(checked, 100);
    EXPECT_TRUE(navigator.scriptDone());
}

TEST_F(EstoqueTest, ToolbarButtonsFollowTheirMenuCommands) {
    // BtnCadEmp is MenuCadEmp: behind the administrator password.
    loginWith({});
    // The guard is refused, and the only screen opened is Permissao. This shows the button takes
    // its guard from the menu command it stands for.
    navigator.answer(QStringLiteral("Permissao"), false);
    estoque.runCommand(QStringLiteral("BtnCadEmp"));
    EXPECT_EQ(navigator.opened(), QStringList{QStringLiteral("Permissao")});
    // BtnEntradas is MenuCadEntEst: the entries permission.
    estoque.runCommand(QStringLiteral("BtnEntradas"));
    EXPECT_EQ(prompter.shown(), OneMessage(Commands::denied));
    loginWith({QStringLiteral("EntradasEstoque")});
    estoque.runCommand(QStringLiteral("BtnEntradas"));
    EXPECT_EQ(navigator.opened().last(), QStringLiteral("InfoEntrada"));
}

// When the company keeps a cash flow, the sales, exit, entry and order commands refuse until the
// user's own register has an opening entry. Each command has its own wording.
TEST_F(EstoqueTest, SalesEntriesAndOrdersWaitForAnOpenRegister) {
    loginWith({QStringLiteral("Balcao"), QStringLiteral("SaidasEstoque"), QStringLiteral("EntradasEstoque"),
               QStringLiteral("Pedidos")});
    const QList<std::pair<QString, QString>> commands = {
        {QStringLiteral("BtnBalcao"), QStringLiteral("O caixa está fechado, não pode efetuar venda!")},
        {QStringLiteral("MenuBalcao"), QStringLiteral("O caixa está fechado, não pode efetuar venda!")},
        {QStringLiteral("MenuSaiEst"),
         QStringLiteral("Favor efetuar a abertura do caixa antes de efetuar vendas/saídas!")},
        {QStringLiteral("MenuFrenteCaixa"),
         QStringLiteral("Favor efetuar a abertura do caixa antes de efetuar vendas/saídas!")},
        {QStringLiteral("BtnEntradas"),
         QStringLiteral("Favor efetuar a abertura do caixa antes de efetuar compras/entradas!")},
        {QStringLiteral("BtnPedidos"),
         QStringLiteral("Favor efetuar a abertura do caixa antes de efetuar pedidos de compras!")},
    };
    // Without a cash flow kept the register does not matter.
    ctx.company->update({{QStringLiteral("FluxoCaixa"), 0}});
    estoque.runCommand(QStringLiteral("BtnBalcao"));
    EXPECT_EQ(navigator.opened().last(), QStringLiteral("Balcao"));

    // Turns the cash flow back on for the rest of the test; the book writes to the same database
    // the model reads.
    ctx.company->update({{QStringLiteral("FluxoCaixa"), 1}});
    finance::CashBook book(ctx.db());
    for (const auto& [name, refusal] : commands) {
        prompter.clear();
        const qsizetype before = navigator.opened().size();
        estoque.runCommand(name);
        EXPECT_EQ(prompter.shown(), OneMessage(refusal)) << name.toStdString();
        EXPECT_TRUE(openedSince(before).isEmpty()) << name.toStdString();
    }
    // Another register's opening does not open the user's.
    book.LancaCaixa(QStringLiteral("002"), 0, QStringLiteral("02/01/2025"), finance::CashBook::abertura, 100,
                    finance::CashBook::abertura, QStringLiteral("DINHEIRO"));
    prompter.clear();
    estoque.runCommand(QStringLiteral("BtnBalcao"));
    EXPECT_EQ(prompter.shown(), OneMessage(commands.first().second));
    // Once register "001" has an opening, every command in the list must go through without a
    // message.
    book.LancaCaixa(QStringLiteral("001"), 0, QStringLiteral("02/01/2025"), finance::CashBook::abertura, 100,
                    finance::CashBook::abertura, QStringLiteral("DINHEIRO"));
    for (const auto& [name, refusal] : commands) {
        prompter.clear();
        estoque.runCommand(name);
        EXPECT_TRUE(prompter.shown().isEmpty()) << name.toStdString();
        // Commands that only run another one open that command's screen, so the expected screen is
        // looked up through runs when it is set.
        EXPECT_EQ(navigator.opened().last(), Commands::find(name)->runs.isEmpty()
                                                 ? Commands::find(name)->screen
                                                 : Commands::find(Commands::find(name)->runs)->screen);
    }
}

// Every command under MenuRotAdm must sit behind the Permissao guard. Refused there, it must open
// nothing else, show no message and not end the program.
TEST_F(EstoqueTest, TheAdministratorRoutinesAreAllGuarded) {
    QStringList routines;
    for (const Command& command : Commands::menu()) {
        // Submenus carry no routine of their own, so only commands within MenuRotAdm are
        // collected.
        if (command.kind == Command::Kind::Submenu ||
            !Commands::within(command, QStringLiteral("MenuRotAdm")))
            continue;
        routines << command.name;
        EXPECT_TRUE(command.guard) << command.name.toStdString();
        // Refused at the guard, a routine shows nothing and does nothing.
        loginWith(command.permissions);
        navigator.answer(QStringLiteral("Permissao"), false);
        const qsizetype before = navigator.opened().size();
        estoque.runCommand(command.name);
        EXPECT_EQ(openedSince(before), QStringList{QStringLiteral("Permissao")})
            << command.name.toStdString();
        EXPECT_TRUE(prompter.shown().isEmpty()) << command.name.toStdString();
        EXPECT_FALSE(estoque.quit);
    }
    // The count pins the number of routines, so adding or losing one under MenuRotAdm fails here
    // even if it is guarded.
    EXPECT_EQ(routines.size(), 12);
    EXPECT_TRUE(routines.contains(QStringLiteral("MenuRepBD")));
    EXPECT_TRUE(routines.contains(QStringLiteral("MenuAtuBDMySQL")));
    EXPECT_TRUE(routines.contains(QStringLiteral("MenuMigraAccess")));
}

TEST_F(EstoqueBeforeLoginTest, CommandsWithoutTheirScreenAreGreyedAndSayWhy) {
    // Only three screens exist for this navigator; every other screen command counts as not yet
    // built.
    KnownScreens known({QStringLiteral("CadEmp"), QStringLiteral("Sobre"), QStringLiteral("ConfGeral")});
    context::AppContext other{context::Workstation(dir.path()), prompter, known};
    other.session.setUser(QStringLiteral("0001"), QStringLiteral("ANA"), QStringLiteral("001"));
    // Granting every permission column leaves the missing screen as the only reason a command can
    // be greyed.
    for (const QString& permission : context::Session::permissionColumns())
        other.session.setPermission(permission, 1);
    // The model takes the context with the partial navigator, so enabled() is decided by which
    // screens this navigator reports.
    Estoque s(other);

    const struct {
        const char* command;
        bool enabled;
    } cases[] = {
        {"MenuCadEmp", true},        {"BtnCadEmp", true},      {"MenuSobre", true},
        {"MenuSair", true},          {"MenuRepBD", true},      {"MenuTopicos", true},
        {"BtnLogOut", true},         {"BtnCalendario", true},  {"MenuCadFor", false},
        {"BtnProdutos", false},      {"BtnEntradas", false},   {"MenuRelCli", false},
        {"MenuMudaMes", false},      {"MenuConFecImp", false}, {"MenuCadastros", true},
        {"MenuConfiguracoes", true}, {"MenuRelOrc", false},    {"MenuRel", true},
        {"MenuGerenciais", true},    {"MenuNaoExiste", false},
    };
    // The expected results show three cases. Routines the model runs itself stay enabled with no
    // screen. Submenus stay enabled even when some entries are greyed. An unknown name is
    // disabled.
    for (const auto& c : cases)
        EXPECT_EQ(s.enabled(QLatin1String(c.command)), c.enabled) << c.command;

    // A desk icon can still be activated: it opens nothing and says why in one line.
    s.runCommand(QStringLiteral("MenuCadFor"));
    EXPECT_EQ(prompter.shown(), OneMessage(Estoque::notBuilt, Prompter::Icon::Information));
    prompter.clear();
    // MenuConfGerais opens ConfGeral, which this navigator knows, so it runs normally with no
    // message.
    s.runCommand(QStringLiteral("MenuConfGerais"));
    EXPECT_EQ(known.opened(), QStringList{QStringLiteral("ConfGeral")});
    EXPECT_TRUE(prompter.shown().isEmpty());
}

// unavailableReason returns empty for a runnable command; otherwise it returns a reason, and the
// desk's icons mirror it. When a command's screen is missing, notBuilt is reported even for a user
// who lacks the permission.
TEST_F(EstoqueTest, DeskIconsFollowWhatTheUserCanRun) {
    // Screens that exist; service orders are off in the company record, so hidden.
    KnownScreens known({QStringLiteral("CadEmp"), QStringLiteral("Produtos"), QStringLiteral("TopCalc"),
                        QStringLiteral("OrdemServico")});
    context::AppContext other{context::Workstation(dir.path()), prompter, known};
    // A second connection and a company record loaded from it, so this context sees the fixture's
    // database without sharing the fixture's objects.
    other.database = database.openAnother();
    other.company = std::make_unique<context::CompanyRecord>(*other.database);
    other.company->load();
    // The user is set without any permissions, so only commands with no permission need are open
    // to them.
    other.session.setUser(QStringLiteral("0001"), QStringLiteral("ANA"), QStringLiteral("001"));
    Estoque model(other);
    // Switches service orders off in the model. Its screen is known, but the reason becomes
    // notActive.
    model.hideServiceOrders();
    shell::IconDesktop desk(other);
    // The desk reads each icon's availability from the model. It must be called again after the
    // session changes, as is done below.
    desk.followCommands(model);

    const struct {
        const char* command;
        QString reason;
    } cases[] = {
        {"MenuCadEmp", {}},                      // built, behind the guard only
        {"MenuCalc", {}},                        // built, open to anyone
        {"BtnProdutos", Commands::denied},       // built, the user lacks CadastroProdutos
        {"MenuCadCli", Estoque::notBuilt},       // no screen yet
        {"BtnBalcao", Estoque::notBuilt},        // no screen yet, whatever the permission
        {"MenuOrdemServico", Estoque::notActive} // switched off for the shop
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(model.unavailableReason(QLatin1String(c.command)), c.reason);
        for (const auto& icon : desk.icons)
            if (icon.command == QLatin1String(c.command)) {
                EXPECT_EQ(icon.available, c.reason.isEmpty());
            }
    }
    // Only the company and calculator icons are live; every other icon is greyed for one of the
    // reasons above.
    EXPECT_EQ(
        std::count_if(desk.icons.cbegin(), desk.icons.cend(), [](const auto& i) { return i.available; }),
        2); // the company and the calculator
    // Granted the permission, the products icon comes alive.
    other.session.setPermission(QStringLiteral("CadastroProdutos"), 1);
    desk.followCommands(model);
    // Index 4 is taken to be the products icon in the desk's order; it only turns live after
    // followCommands runs again.
    EXPECT_TRUE(desk.icons.at(4).available);
    // Activating a disabled icon says why in one line and opens nothing.
    for (const char* command : {"MenuCadCli", "MenuOrdemServico"}) {
        prompter.clear();
        model.runCommand(QLatin1String(command));
        // ASSERT stops the loop before lastText is read when no message was shown.
        ASSERT_EQ(prompter.shown().size(), 1) << command;
        EXPECT_FALSE(prompter.lastText().contains(QLatin1Char('\n')));
    }
    // Activating the greyed icons opened nothing on the navigator whose screens they name.
    EXPECT_TRUE(known.opened().isEmpty());
}

TEST_F(EstoqueBeforeLoginTest, TheWindowComesBackWhereItWas) {
    Estoque s(ctx);
    // With nothing stored, savedPlacement returns an empty result, not a default rectangle.
    EXPECT_FALSE(s.savedPlacement()) << "never stored";
    const Estoque::Placement maximized{QRect(40, 30, 1200, 800), true};
    s.savePlacement(maximized);
    EXPECT_EQ(s.savedPlacement(), maximized);
    // A negative left edge is kept, so a window partly off the left of the screen comes back
    // there.
    s.savePlacement({QRect(-5, 0, 800, 600), false});
    EXPECT_EQ(s.savedPlacement(), (Estoque::Placement{QRect(-5, 0, 800, 600), false}));
    // A window shrunk to nothing is not kept; a garbled setting is ignored.
    s.savePlacement({QRect(0, 0, 100, 50), false});
    EXPECT_EQ(s.savedPlacement()->normal.size(), QSize(800, 600));
    // The values are read from JanelaPrincipal as x, y, width, height and a maximized flag. Too
    // few fields, text, six fields, and a 200x100 size are all read back as nothing.
    for (const char* stored : {"10 10 800", "a b c d e", "0 0 200 100 0", "0 0 800 600 0 9"}) {
        ctx.settings.SaveSetting(QStringLiteral("JanelaPrincipal"), QLatin1String(stored));
        EXPECT_FALSE(s.savedPlacement()) << stored;
    }
}

// Checks a sample of rows against the captions, parent submenus, permission lists and guards the
// shop uses. It also checks that the whole table is consistent: unique names, real parent
// submenus, and real targets for aliases.
TEST(CommandsTest, RowsAsTheShopKnowsThem) {
    const struct {
        const char* name;
        const char* caption;
        const char* menu;
        // Permissions are joined with "|", so "Pagar|Receber" means either one grants access and
        // "" means none is needed.
        const char* permissions;
        bool guard;
    } rows[] = {
        {"MenuCadUsu", "Cadastro de Usuários/Vendedores", "MenuCadastros", "", true},
        {"MenuContasPagRec", "Contas a pagar/receber", "MenuConsultas", "Pagar|Receber", false},
        {"MenuPagRec", "Contas a Pagar/Receber", "MenuModulos", "Pagar|Receber", false},
        {"MenuPreCus", "Preços de Custo e Custo Médio", "MenuConsultas", "Gerenciais", false},
        {"MenuImpCEP", "Importar dados para tabelas de CEP  e Estados", "MenuRotAdm", "", true},
        {"MenuMudaMes", "Mudança de mês", "MenuRotAdm", "MudancaMes", true},
        {"MenuRelCusto", "Custo/lucro real/prejuízo real", "MenuLucro", "Gerenciais", false},
        {"MenulEntConsig", "Entradas por consignação", "MenuCompras", "Relatorios", false},
        {"MenuSobre", "Sobre", "MenuAjuda", "", false},
    };
    for (const auto& row : rows) {
        const Command* command = Commands::find(QLatin1String(row.name));
        ASSERT_TRUE(command) << row.name;
        EXPECT_EQ(command->caption, QString::fromUtf8(row.caption)) << row.name;
        EXPECT_EQ(command->menu, QLatin1String(row.menu)) << row.name;
        EXPECT_EQ(command->permissions.join(QLatin1Char('|')), QLatin1String(row.permissions)) << row.name;
        EXPECT_EQ(command->guard, row.guard) << row.name;
    }
    // Every entry sits in a submenu that exists, and every name is used once.
    QSet<QString> names;
    for (const QList<Command>* list : {&Commands::menu(), &Commands::toolbar()})
        for (const Command& command : *list) {
            EXPECT_FALSE(names.contains(command.name)) << command.name.toStdString();
            names.insert(command.name);
            if (!command.menu.isEmpty()) {
                EXPECT_EQ(Commands::find(command.menu)->kind, Command::Kind::Submenu)
                    << command.name.toStdString();
            }
            // An alias must point at a command that exists, or running it would have nothing to
            // open.
            if (!command.runs.isEmpty()) {
                EXPECT_TRUE(Commands::find(command.runs)) << command.name.toStdString();
            }
        }
    // The toolbar is pinned at 19 buttons.
    EXPECT_EQ(Commands::toolbar().size(), 19);
}

TEST_F(EstoqueBeforeLoginTest, DateCaptionAndVersion) {
    Estoque estoque(ctx);
    const struct {
        QDate date;
        const char* caption;
    } cases[] = {
        {QDate(2024, 1, 31), "Quarta-feira, 31 de Janeiro de 2024"},
        {QDate(2023, 10, 1), "Domingo, 1 de Outubro de 2023"},
        {QDate(2024, 3, 9), "Sábado, 9 de Março de 2024"},
        {QDate(2025, 12, 22), "Segunda-feira, 22 de Dezembro de 2025"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Estoque::dateCaption(c.date), QString::fromUtf8(c.caption));

    // The version label keeps its three leading spaces.
    EXPECT_EQ(estoque.lblVersao, QStringLiteral("   V.4.2.19"));
    // tick fills both labels from the given moment: 8:05:09 becomes "08:05:09", with zero padding,
    // and the date goes through dateCaption.
    estoque.tick(QDateTime(QDate(2024, 2, 13), QTime(8, 5, 9)));
    EXPECT_EQ(estoque.lblHorario, QStringLiteral("08:05:09"));
    EXPECT_EQ(estoque.lblData, QStringLiteral("Terça-feira, 13 de Fevereiro de 2024"));
}

TEST_F(EstoqueBeforeLoginTest, BeforeLoginStepsOnAFirstRun) {
    Estoque estoque(ctx);
    const QString ran = dir.filePath(QStringLiteral("comando-iniciar"));
    // ComandoIniciar is handed to the shell; this command creates a file in the test directory so
    // its run can be seen.
    ctx.settings.SaveSetting(QStringLiteral("ComandoIniciar"), QStringLiteral("touch '%1'").arg(ran));
    estoque.beforeLogin();

    // On a first run these workstation options are written as "0".
    for (const char* key :
         {"Agrupar", "CodBarra", "Enter", "AvisarEstoqueBalcao", "PularQuant", "PrecoVenda"})
        EXPECT_EQ(setting(key), QStringLiteral("0")) << key;
    EXPECT_EQ(estoque.lblData, Estoque::dateCaption(QDate::currentDate()));
    // The only screen before login is the MsgSenha notice.
    EXPECT_EQ(navigator.opened(), QStringList{QStringLiteral("MsgSenha")});
    // The start command is not waited for by beforeLogin, so the test polls every 20 ms for up to
    // five seconds for its file.
    QElapsedTimer clock;
    clock.start();
    while (!QFileInfo::exists(ran) && clock.elapsed() < 5000)
        QThread::msleep(20);
    EXPECT_TRUE(QFileInfo::exists(ran)) << "ComandoIniciar runs through the shell";

    // Later runs keep the workstation's choices and the notice it asked not to see.
    ctx.settings.SaveSetting(QStringLiteral("CodBarra"), QStringLiteral("1"));
    ctx.settings.SaveSetting(QStringLiteral("OcultarSenha"), QStringLiteral("1"));
    ctx.settings.SaveSetting(QStringLiteral("ComandoIniciar"), QString());
    // A second start on the same workstation must keep CodBarra at "1". With OcultarSenha set it
    // must not show MsgSenha again, so the opened list stays at one.
    Estoque(ctx).beforeLogin();
    EXPECT_EQ(setting("CodBarra"), QStringLiteral("1"));
    EXPECT_EQ(navigator.opened().size(), 1);
}

TEST_F(EstoqueTest, AfterLoginStepsFollowTheCompanySettings) {
    loginWith({QStringLiteral("CadastroProdutos")});
    // Each field drives one step: logo, running-out list, overdue accounts, reference captions,
    // service-order menus, and code conversion flags.
    ctx.company->update(
        {{QStringLiteral("ImgLogo"), QStringLiteral("/fotos/logo.png")},
         {QStringLiteral("Esgotando"), 1},
         {QStringLiteral("ContaPagar"), 1},
         {QStringLiteral("ContaReceber"), 1},
         {QStringLiteral("Ref"), 1},
         {QStringLiteral("NomeRef1"), QStringLiteral("COR")},
         {QStringLiteral("NomeRef2"), QStringLiteral("TAMANHO")},
         {QStringLiteral("OrdemServico"), 0},
         {QStringLiteral("CodForNum"), 0},
         {QStringLiteral("CodCliNum"), 1},
         // The month is current: no month change to ask about.
         {QStringLiteral("UltMes"), QDate::currentDate().toString(QStringLiteral("yyyyMM"))}});
    save("ApresentarAgenda", "1");
    // The list-columns table starts empty, so the row checked later must come from afterLogin.
    ASSERT_EQ(ctx.db().scalar(QStringLiteral("SELECT COUNT(*) FROM Configuracoes")).toInt(), 0);
    // A payable overdue, a receivable not yet due: only the payables are shown.
    finance::CashBook cash(ctx.db());
    finance::Accounts accounts(ctx.db(), cash);
    // The payable fell due yesterday (-1) and the receivable falls due tomorrow (+1); both were
    // issued thirty days ago.
    for (const auto& [tipo, due] : {std::pair{"P", -1}, std::pair{"R", 1}}) {
        finance::Accounts::NewAccount a;
        a.tipo = QLatin1String(tipo);
        a.razaoSocial = QStringLiteral("000");
        a.emissor = QStringLiteral("000001");
        a.descricao = QStringLiteral("CONTA");
        a.valor = a.valorLiquido = 10;
        a.emissao = store::FormatDate(QDate::currentDate().addDays(-30));
        a.vencimento = store::FormatDate(QDate::currentDate().addDays(due));
        a.situacao = QStringLiteral("A");
        a.pago = QStringLiteral("N");
        accounts.IncluiConta(a);
    }

    // True means the main window is to be shown, unlike the checkout-only case.
    EXPECT_TRUE(estoque.afterLogin());
    EXPECT_EQ(estoque.lblUsuario, QStringLiteral("ANA"));
    EXPECT_EQ(estoque.imgLogo, QStringLiteral("/fotos/logo.png"));
    // The order is the overdue payables report, then the running-out list (Esgotando), then the
    // agenda the workstation asked for.
    EXPECT_EQ(navigator.opened(),
              (QStringList{QStringLiteral("Relatorios:RELCONTASVENC"), QStringLiteral("Esgotando"),
                           QStringLiteral("AgendaCompromissos")}));
    // The report gets the same parameters as the overdue filter for payables as of today; that is
    // why the receivable due tomorrow is left out.
    EXPECT_EQ(navigator.lastReportParams(),
              finance::AccountFilter::overdue(QStringLiteral("P"), QDate::currentDate(), false).params());
    EXPECT_EQ(estoque.caption(QStringLiteral("MenuCadRef1")), QStringLiteral("Cadastro de COR"));
    EXPECT_EQ(estoque.caption(QStringLiteral("MenuCadRef2")), QStringLiteral("Cadastro de TAMANHO"));
    EXPECT_TRUE(estoque.visible(QStringLiteral("MenuCadRef1")));
    // OrdemServico 0 hides the service orders with their vehicle and term menus.
    for (const char* command : {"MenuOrdemServico", "MenuCadVeiculos", "MenuCadTermo"})
        EXPECT_FALSE(estoque.visible(QLatin1String(command))) << command;
    // Supplier codes need no conversion; customer codes wait for theirs.
    EXPECT_EQ(setting("AtuFor"), QStringLiteral("S"));
    EXPECT_EQ(setting("AtuCli"), QString());
    // The product list's columns: one row, every column shown.
    const auto rows = ctx.db().select(QStringLiteral("SELECT * FROM Configuracoes"));
    ASSERT_EQ(rows.size(), 1);
    // Every column of the new row is 1, Codigo included; the later check relies on this.
    for (int i = 0; i < rows[0].count(); ++i)
        EXPECT_EQ(rows[0].value(i).toInt(), 1) << rows[0].fieldName(i).toStdString();
    EXPECT_TRUE(prompter.shown().isEmpty());

    // A hidden command does nothing, even from a desk icon.
    estoque.runCommand(QStringLiteral("MenuOrdemServico"));
    EXPECT_EQ(navigator.opened().size(), 3);

    // The company changed on CadEmp: the window follows it; the list row is not added twice.
    ctx.db().exec(QStringLiteral("UPDATE Configuracoes SET Codigo = 80"));
    ctx.company->update({{QStringLiteral("Ref"), 0}, {QStringLiteral("OrdemServico"), 1}});
    // After the company screen closes, the model rereads the company record. Ref 0 hides the first
    // reference menu and OrdemServico 1 brings service orders back.
    navigator.answer(QStringLiteral("Permissao"), true);
    estoque.runCommand(QStringLiteral("MenuCadEmp"));
    EXPECT_FALSE(estoque.visible(QStringLiteral("MenuCadRef1")));
    EXPECT_TRUE(estoque.visible(QStringLiteral("MenuOrdemServico")));
    // Calling ensureListColumns again leaves the single marked row alone.
    estoque.ensureListColumns();
    EXPECT_EQ(ctx.db().scalar(QStringLiteral("SELECT Codigo FROM Configuracoes")).toInt(), 80);
    EXPECT_EQ(ctx.db().scalar(QStringLiteral("SELECT COUNT(*) FROM Configuracoes")).toInt(), 1);
}

TEST_F(EstoqueTest, ACheckoutOnlyUserNeverSeesTheMainWindow) {
    loginWith({QStringLiteral("FrenteCaixa")});
    // A user whose only permission is FrenteCaixa goes straight to the till. afterLogin returns
    // false, so the main window is never shown.
    EXPECT_FALSE(estoque.afterLogin());
    EXPECT_EQ(navigator.opened(), QStringList{QStringLiteral("FrenteCaixa")});

    // Without a checkout front to go to, the program still ends.
    KnownScreens none({});
    context::AppContext other{context::Workstation(dir.path()), prompter, none};
    other.database = database.openAnother();
    other.company = std::make_unique<context::CompanyRecord>(*other.database);
    other.company->load();
    // Copies the checkout-only session, so this context differs from the first only in its
    // navigator.
    other.session = ctx.session;
    EXPECT_FALSE(Estoque(other).afterLogin());
    EXPECT_TRUE(none.opened().isEmpty());
}

TEST_F(EstoqueTest, LogOutShowsTheReLoginAndKeepsTheUserOnCancel) {
    loginWith({});
    estoque.showUser();
    // CANCELADO from the re-login screen keeps the current user and the name label.
    navigator.answerScreen(QStringLiteral("Identifica2"), QStringLiteral("CANCELADO"));
    estoque.runCommand(QStringLiteral("BtnLogOut"));
    EXPECT_EQ(navigator.opened(), QStringList{QStringLiteral("Identifica2")});
    EXPECT_EQ(estoque.lblUsuario, QStringLiteral("ANA"));
    EXPECT_FALSE(estoque.quit);

    // A checkout-only user logging in here goes to the till and the program ends after it.
    ctx.session.setPermission(QStringLiteral("FrenteCaixa"), 1);
    estoque.runCommand(QStringLiteral("BtnLogOut"));
    EXPECT_EQ(navigator.opened().mid(1),
              (QStringList{QStringLiteral("Identifica2"), QStringLiteral("FrenteCaixa")}));
    EXPECT_TRUE(estoque.quit);
}

TEST_F(EstoqueTest, NewDatabaseSettingsAndTheBackupScreenEndTheProgram) {
    loginWith({});
    const struct {
        const char* command;
        const char* screen;
        const char* result;
        bool ends;
    } cases[] = {
        {"MenuConfig", "Config", "OK", true},          {"MenuConfig", "Config", "CANCELAR", false},
        {"MenuConfigMySQL", "ConfigHost", "OK", true}, {"MenuConfigMySQL", "ConfigHost", "", false},
        {"MenuMudaSenha", "MudaSenha", "OK", false},
        // The backup screen has said so itself.
        {"MenuBackup", "Backup", "FECHAR", true},       {"MenuBackup", "Backup", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        Estoque s(ctx);
        prompter.clear();
        // The guard is answered for every case, so a guarded command reaches its screen.
        navigator.answer(QStringLiteral("Permissao"), true);
        navigator.answerScreen(QLatin1String(c.screen), QLatin1String(c.result));
        s.runCommand(QLatin1String(c.command));
        EXPECT_EQ(navigator.opened().last(), QLatin1String(c.screen));
        EXPECT_EQ(s.quit, c.ends);
        // The backup screen shows its own notice, so the restart message is expected only after
        // the two configuration screens.
        const bool told = c.ends && QLatin1String(c.screen) != QLatin1String("Backup");
        EXPECT_EQ(prompter.shown(), told ? OneMessage(restart, Prompter::Icon::Information)
                                         : QList<testing_support::ScriptedPrompter::Shown>{});
    }
}

TEST_F(EstoqueTest, RedoUpgradeAndExitEndTheProgram) {
    loginWith({});
    navigator.answer(QStringLiteral("Permissao"), true);
    // The prompter supplies the typed value; "10" is refused, so the program keeps running.
    prompter.type(QStringLiteral("10"));
    estoque.runCommand(QStringLiteral("MenuRefazAtuBD"));
    EXPECT_FALSE(estoque.quit) << "refused level";

    navigator.answer(QStringLiteral("Permissao"), true);
    prompter.type(QStringLiteral("50"));
    estoque.runCommand(QStringLiteral("MenuRefazAtuBD"));
    // "50" is accepted: it is written to Empresa.AtuBD and the program ends so the upgrade can be
    // redone at the next start.
    EXPECT_TRUE(estoque.quit);
    EXPECT_EQ(ctx.db().scalar(QStringLiteral("SELECT AtuBD FROM Empresa")).toInt(), 50);

    Estoque s(ctx);
    // A fresh model ends on MenuSair without a guard answer.
    s.runCommand(QStringLiteral("MenuSair"));
    EXPECT_TRUE(s.quit);
}

TEST_F(EstoqueTest, CompactAndRepair) {
    loginWith({});
    navigator.answer(QStringLiteral("Permissao"), true);
    // Declining the confirmation leaves the routine without any message and without ending the
    // program.
    prompter.answer(false);
    estoque.runCommand(QStringLiteral("MenuRepBD"));
    EXPECT_TRUE(prompter.shown().isEmpty());
    EXPECT_FALSE(estoque.quit);

    // Free pages left by deleted rows are given back.
    {
        // Three thousand rows with 200-character images are inserted in one transaction and then
        // deleted. This leaves free pages that only compaction gives back.
        store::Transaction transaction(ctx.db());
        for (int i = 0; i < 3000; ++i)
            addProduct(QString::number(i), QStringLiteral("001"), QString(200, QLatin1Char('x')));
        transaction.commit();
    }
    ctx.db().exec(QStringLiteral("DELETE FROM Produtos"));
    // One row added after the delete must survive the repair.
    addProduct(QStringLiteral("1"), QStringLiteral("001"));
    const QString file = ctx.db().dbInfo().path;
    // On SQLite the write-ahead log is copied into the main file and truncated, so the file size
    // reflects the pages actually held.
    if (!database.isMariaDb()) ctx.db().exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    const qint64 before = QFileInfo(file).size();

    navigator.answer(QStringLiteral("Permissao"), true);
    prompter.answer(true);
    estoque.runCommand(QStringLiteral("MenuRepBD"));
    EXPECT_EQ(prompter.asked().last().text, QStringLiteral("Tem certeza que deseja executar esta rotina?"));
    // Three messages: the warning about other terminals, the success notice, and the closing
    // notice.
    ASSERT_EQ(prompter.shown().size(), 3) << prompter.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(
        prompter.shown()[0],
        (testing_support::ScriptedPrompter::Shown{
            QStringLiteral("ATENÇÃO! Para executar esta rotina o TOLV NÃO deverá estar sendo executado em "
                           "nenhum\nterminal de rede, caso contrário poderão ocorrer problemas no banco de "
                           "dados!"),
            Prompter::Icon::Warning,
            {}}));
    EXPECT_EQ(prompter.texts().mid(1),
              (QStringList{QStringLiteral("Rotina de compactação e reparação executada com sucesso!"),
                           QStringLiteral("Atenção: O TOLV será fechado agora!")}));
    EXPECT_TRUE(estoque.quit);
    EXPECT_EQ(ctx.db().scalar(QStringLiteral("SELECT COUNT(*) FROM Produtos")).toInt(), 1);
    if (!database.isMariaDb()) {
        ctx.db().exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        // After the repair the file must be under half its earlier size, so the freed pages were
        // returned.
        EXPECT_LT(QFileInfo(file).size(), before / 2);
    }
}

TEST_F(EstoqueTest, ManualAndIconReset) {
    // With no ManualTolv.pdf in the directory, a warning names the file and there is nothing to
    // open.
    estoque.runCommand(QStringLiteral("MenuTopicos"));
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_EQ(prompter.shown()[0].icon, Prompter::Icon::Warning);
    EXPECT_TRUE(prompter.lastText().contains(QStringLiteral("ManualTolv.pdf")));
    EXPECT_TRUE(estoque.documentToOpen.isEmpty());

    prompter.clear();
    QFile manual(dir.filePath(QStringLiteral("ManualTolv.pdf")));
    ASSERT_TRUE(manual.open(QIODevice::WriteOnly));
    manual.close();
    estoque.runCommand(QStringLiteral("MenuTopicos"));
    EXPECT_TRUE(prompter.shown().isEmpty());
    // Once the file exists, the model records its canonical path to open and shows nothing.
    EXPECT_EQ(estoque.documentToOpen, QFileInfo(manual).canonicalFilePath());

    QFile icons(dir.filePath(QStringLiteral("Icones.ini")));
    ASSERT_TRUE(icons.open(QIODevice::WriteOnly));
    // The contents are filler; the routine removes the file whatever it holds.
    icons.write(QByteArray(200, '\1'));
    icons.close();
    estoque.runCommand(QStringLiteral("MenuReorganizarIcones"));
    EXPECT_FALSE(icons.exists());
    // The places the desk writes at exit must not come back at the next start.
    EXPECT_EQ(setting("RedefinePosIcones"), QStringLiteral("1"));
    EXPECT_EQ(prompter.shown(),
              OneMessage(QStringLiteral("Reinicie o Tolv para efetivar a reorganização dos ícones!"),
                         Prompter::Icon::Information));
}
