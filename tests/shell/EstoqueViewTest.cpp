// Smoke tests of the main window and the screens of its routines: each opens on its model,
// hands what is typed or chosen to the model, and closes.
#include "shell/view/EstoqueView.h"
#include "catalogue/ExcProGru.h"
#include "catalogue/view/ExcProGruView.h"
#include "shell/AlteraMes.h"
#include "shell/Commands.h"
#include "shell/Estoque.h"
#include "shell/MsgAtuBD.h"
#include "shell/MudaCaminho.h"
#include "shell/Sobre.h"
#include "shell/view/AlteraMesView.h"
#include "shell/view/MsgAtuBDView.h"
#include "shell/view/MudaCaminhoView.h"
#include "shell/view/QtNavigator.h"
#include "shell/view/SobreView.h"
#include "support/LoginFixture.h"
#include "support/ViewDriver.h"
#include "widgets/ComboList.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolBar>

namespace {

class EstoqueViewTest : public testing_support::LoginFixture, protected testing_support::ViewDriver {
protected:
};

} // namespace

// Builds the model with a logged-in user and a named first reference, then checks the main
// window's menus, captions, status labels and central widget. It also checks three kinds of
// action: one opened through the navigator, one handed out as a window command, and the exit.
TEST_F(EstoqueViewTest, MainWindowShowsTheMenuStatusAndRunsCommands) {
    // The user name set here is what LblUsuario must show later.
    ctx.session.setUser(QStringLiteral("0001"), QStringLiteral("ANA"), QStringLiteral("001"));
    // The company record's NomeRef1 is what the first reference entry is captioned from, as in
    // Cadastro de COR below.
    ctx.company->update({{QStringLiteral("Ref"), 1}, {QStringLiteral("NomeRef1"), QStringLiteral("COR")}});
    shell::Estoque model(ctx);
    model.showDate();
    // afterLogin must succeed before the window is built on the model; ASSERT ends the test if it
    // does not.
    ASSERT_TRUE(model.afterLogin());
    shell::EstoqueView window(model);
    window.show();

    QStringList titles;
    // Qt menu titles carry an ampersand before their shortcut letter, so it is stripped before
    // comparing.
    for (QAction* menu : window.menuBar()->actions())
        titles << menu->text().remove(QLatin1Char('&'));
    // QStringList equality is ordered, so this also pins the order of the eight menus.
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Arquivo"), QStringLiteral("Cadastros"),
                                   QStringLiteral("Movimentos"), QStringLiteral("Rotinas diversas"),
                                   QStringLiteral("Consultas"), QStringLiteral("Relatórios"),
                                   QStringLiteral("Módulos"), QStringLiteral("Ajuda")}));
    // ASSERT ends the test if no action has that name, before the next line dereferences what
    // action() returned.
    ASSERT_TRUE(window.action(QStringLiteral("MenuCadRef1")));
    EXPECT_EQ(window.action(QStringLiteral("MenuCadRef1"))->text(), QStringLiteral("Cadastro de COR"));
    // Only a non-empty caption is required of the second reference entry, whose name the test does
    // not set.
    EXPECT_FALSE(window.action(QStringLiteral("MenuCadRef2"))->text().isEmpty());
    EXPECT_FALSE(window.action(QStringLiteral("MenuOrdemServico"))->isVisible());
    EXPECT_EQ(window.findChild<QMenu*>(QStringLiteral("MenuRotAdm"))->title(),
              QStringLiteral("Rotinas exclusivas do administrador"));
    EXPECT_TRUE(window.action(QStringLiteral("BtnProdutos")));
    EXPECT_EQ(labelText(&window, "LblUsuario"), QStringLiteral("ANA"));
    // The comparison is exact, so the three leading spaces belong to the expected caption.
    EXPECT_EQ(labelText(&window, "LblVersao"), QStringLiteral("   V.4.2.19"));
    // The expected caption comes from the model's own static formatter applied to today's date.
    EXPECT_EQ(labelText(&window, "LblData"), shell::Estoque::dateCaption(QDate::currentDate()));
    EXPECT_EQ(window.centralWidget(), window.desktop());

    window.action(QStringLiteral("MenuSobre"))->trigger();
    // The fixture's navigator records each screen it is asked to open, and About must be the
    // latest.
    EXPECT_EQ(navigator.opened().last(), QStringLiteral("Sobre"));

    // The calendar button opens no screen: the window emits windowCommand once, with the action's
    // name as the first argument.
    QSignalSpy desk(&window, &shell::EstoqueView::windowCommand);
    window.action(QStringLiteral("BtnCalendario"))->trigger();
    ASSERT_EQ(desk.size(), 1);
    EXPECT_EQ(desk[0][0].toString(), QStringLiteral("BtnCalendario"));

    // Sair closes the window, which makes the day's copy.
    QSignalSpy exiting(&window, &shell::EstoqueView::aboutToExit);
    // After Sair the window must be hidden and aboutToExit emitted once. A file named Estoque,
    // then today as yyyyMMdd, then .db must exist under BackupTolv in the fixture's folder.
    window.action(QStringLiteral("MenuSair"))->trigger();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(exiting.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("BackupTolv/Estoque") +
                                               QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) +
                                               QStringLiteral(".db"))));
}

// Uses the program's real navigator instead of the scripted one and checks which screens and
// reports it has. Then checks that a main window built on it enables, greys and explains its
// actions by that answer.
TEST_F(EstoqueViewTest, MissingScreensAreGreyed) {
    // The windowed program's navigator: the screens it has, and nothing it lacks.
    shell::QtNavigator real;
    // The context is built on the navigator and then handed back to it, since each refers to the
    // other; it shares the fixture's folder and prompter so messages can still be read.
    context::AppContext other{context::Workstation(dir.path()), prompter, real};
    real.setContext(other);
    // Streaming the name after each EXPECT reports which screen failed.
    for (const char* screen : {"CadEmp", "Vendedores", "ConfGeral", "Config", "ConfigHost", "MudaSenha",
                               "Identifica2", "MsgSenha", "Sobre", "AlteraMes", "ExcProGru", "MudaCaminho", "Backup"})
        EXPECT_TRUE(real.hasScreen(QLatin1String(screen))) << screen;
    EXPECT_FALSE(real.hasScreen(QStringLiteral("Orcamento")));
    // Asking to open a screen the navigator does not have yields an empty result.
    EXPECT_TRUE(real.openScreen(QStringLiteral("Orcamento")).isEmpty());
    // The counter sale and the command that opens it.
    EXPECT_TRUE(real.hasScreen(QStringLiteral("Balcao")));
    // Commands::find gives a command's entry, whose screen field names what it opens; the result
    // is dereferenced unchecked, so each command named here must be listed.
    EXPECT_TRUE(real.hasScreen(shell::Commands::find(QStringLiteral("BtnBalcao"))->screen));
    // The reversal of closed documents and its command.
    EXPECT_TRUE(real.hasScreen(shell::Commands::find(QStringLiteral("MenuEstorno"))->screen));
    // The customer and supplier registers and the customer query, and their commands.
    for (const char* screen : {"Clientes", "ClientesNovo", "Fornecedores", "ConsultaCliente"})
        EXPECT_TRUE(real.hasScreen(QLatin1String(screen))) << screen;
    for (const char* command : {"MenuCadCli", "MenuCadFor", "MenuSitCli"})
        EXPECT_TRUE(real.hasScreen(shell::Commands::find(QLatin1String(command))->screen)) << command;
    // Settling and the account lists, and the commands that open them.
    for (const char* screen : {"BaixarContasPagar", "BaixarContasReceber", "ContasVencVideo",
                               "ContasVencVideoPagar", "ContasVencVideoReceber", "ContasVencidas"})
        EXPECT_TRUE(real.hasScreen(QLatin1String(screen))) << screen;
    for (const char* command : {"BtnBaixarCP", "BtnBaixarCR", "MenuContasPagRec", "MenuRelPagar"})
        EXPECT_TRUE(real.hasScreen(shell::Commands::find(QLatin1String(command))->screen)) << command;
    // The spreadsheet exports' commands, one screen name per table.
    for (const char* command :
         {"MenuPlaCadPro", "MenuPlaEstoque", "MenuPlaClientes", "MenuPlaConRec", "MenuPlaConPag"})
        EXPECT_TRUE(real.hasScreen(shell::Commands::find(QLatin1String(command))->screen)) << command;
    // The import routine's command.
    EXPECT_TRUE(real.hasScreen(shell::Commands::find(QStringLiteral("MenuImporta"))->screen));
    // The customer and supplier pickers, and the customer reports' commands.
    for (const char* screen : {"ListaClientes", "ListaFornecedores"})
        EXPECT_TRUE(real.hasScreen(QLatin1String(screen))) << screen;
    for (const char* command : {"MenuRelCli", "MenuVenCliVista", "MenuVenCliPrazo"})
        EXPECT_TRUE(real.hasScreen(shell::Commands::find(QLatin1String(command))->screen)) << command;
    // This command's entry names a report rather than a screen, so hasReport is asked instead.
    EXPECT_TRUE(real.hasReport(shell::Commands::find(QStringLiteral("MenuRelFor"))->report));
    // The reports of entries and purchases and of the expiry lots.
    for (const char* command : {"MenuRelDocEntra", "MenuRelEntraPro", "MenuRelCompras"})
        EXPECT_TRUE(real.hasScreen(shell::Commands::find(QLatin1String(command))->screen)) << command;
    EXPECT_EQ(shell::Commands::find(QStringLiteral("MenuRelLotesVenc"))->report, QStringLiteral("LOTES"));
    EXPECT_TRUE(real.hasReport(QStringLiteral("LOTES")));
    // The two small price dialogs.
    for (const char* screen : {"InformaPreco", "InfoPreco"})
        EXPECT_TRUE(real.hasScreen(QLatin1String(screen))) << screen;

    shell::Estoque model(other);
    shell::EstoqueView window(model);
    window.show();
    EXPECT_TRUE(window.action(QStringLiteral("MenuCadEmp"))->isEnabled());
    EXPECT_TRUE(window.action(QStringLiteral("BtnCadUsu"))->isEnabled());
    EXPECT_TRUE(window.action(QStringLiteral("MenuCadPro"))->isEnabled());
    EXPECT_TRUE(window.action(QStringLiteral("MenuCadCli"))->isEnabled());
    // Of the entries checked here, only MenuOrc is expected to be disabled.
    EXPECT_FALSE(window.action(QStringLiteral("MenuOrc"))->isEnabled());
    // A toolbar button looks disabled like its menu entry, and a click says why.
    auto* toolbar = window.findChild<QToolBar*>(QStringLiteral("Toolbar"));
    ASSERT_TRUE(toolbar);
    // widgetForAction gives the button the toolbar made for each action; both must exist before
    // their properties are read.
    QWidget* orcamento = toolbar->widgetForAction(window.action(QStringLiteral("BtnOrcamento")));
    QWidget* cadUsu = toolbar->widgetForAction(window.action(QStringLiteral("BtnCadUsu")));
    ASSERT_TRUE(orcamento && cadUsu);
    // The available property tells the two buttons apart; the unavailable one stays clickable but
    // paints its active text in its disabled colour.
    EXPECT_FALSE(orcamento->property("available").toBool());
    EXPECT_TRUE(cadUsu->property("available").toBool());
    EXPECT_EQ(orcamento->palette().color(QPalette::Active, QPalette::ButtonText),
              orcamento->palette().color(QPalette::Disabled, QPalette::ButtonText));
    EXPECT_NE(cadUsu->palette().color(QPalette::Active, QPalette::ButtonText),
              cadUsu->palette().color(QPalette::Disabled, QPalette::ButtonText));
    // Earlier messages are cleared so only the one from this click is compared.
    prompter.clear();
    window.action(QStringLiteral("BtnOrcamento"))->trigger();
    // Triggering the unavailable button shows exactly the model's notBuilt text, as an information
    // message.
    EXPECT_EQ(prompter.shown(),
              testing_support::OneMessage(shell::Estoque::notBuilt, context::Prompter::Icon::Information));
    EXPECT_EQ(window.action(QStringLiteral("MenuCadPro"))->text(), QStringLiteral("Cadastro de Produtos"));
    // Menus open on their greyed entries; only an empty one is greyed itself.
    EXPECT_TRUE(window.findChild<QMenu*>(QStringLiteral("MenuRel"))->menuAction()->isEnabled());
    EXPECT_TRUE(window.findChild<QMenu*>(QStringLiteral("MenuImpEtiq"))->menuAction()->isEnabled());
    // Unlike the two menus above, MenuRelOrc's own action must be disabled.
    EXPECT_FALSE(window.findChild<QMenu*>(QStringLiteral("MenuRelOrc"))->menuAction()->isEnabled());
    window.close();
}

TEST_F(EstoqueViewTest, UpgradeWindowShowsEachStep) {
    shell::MsgAtuBD model;
    shell::MsgAtuBDView view(model);
    view.show();
    EXPECT_EQ(view.windowTitle(), QStringLiteral("Atualização do Banco de Dados"));
    EXPECT_EQ(labelText(&view, "LblMensagem").split(QLatin1Char('\n')).size(), 5);
    // step writes the text both to LblStatus and back to the model's lblStatus field.
    view.step(QStringLiteral("Atualizando banco de dados: 7"));
    EXPECT_EQ(labelText(&view, "LblStatus"), QStringLiteral("Atualizando banco de dados: 7"));
    EXPECT_EQ(model.lblStatus, QStringLiteral("Atualizando banco de dados: 7"));
}

// Each block builds its models and views in its own scope, so they are destroyed before the next,
// while the database and the prompter's script carry across all of them.
TEST_F(EstoqueViewTest, RoutineScreensHandTheirFieldsToTheModel) {
    {
        shell::AlteraMes model(ctx);
        model.load();
        shell::AlteraMesView view(model);
        view.show();
        // Typing 05/2024 and pressing OK closes the screen and stores UltMes as 202405, year first
        // and then month.
        child(&view, "TxtMes")->setText(QStringLiteral("05/2024"));
        click(&view, "BtnOK");
        EXPECT_FALSE(view.isVisible());
        EXPECT_EQ(ctx.db().scalar(QStringLiteral("SELECT UltMes FROM Empresa")).toString(),
                  QStringLiteral("202405"));
    }
    {
        // One group and one product in it, with an image path, give both routines below a row to
        // work on.
        ctx.db().exec(QStringLiteral("INSERT INTO Grupos (Codigo, Descricao) VALUES ('001', 'BEBIDAS')"));
        ctx.db().exec(QStringLiteral("INSERT INTO Produtos (Codigo, Grupo, Imagem) VALUES ('000001', '001', "
                                     "'/a/b.jpg')"));
        shell::MudaCaminho move(ctx);
        shell::MudaCaminhoView moveView(move);
        moveView.show();
        child(&moveView, "TxtCaminho")->setText(QStringLiteral("/fotos"));
        // A yes is queued before OK for the question the move asks.
        prompter.answer(true);
        click(&moveView, "BtnOK");
        EXPECT_FALSE(moveView.isVisible());
        // Only the folder changes: /a/b.jpg becomes /fotos/b.jpg, keeping the file name.
        EXPECT_EQ(ctx.db().scalar(QStringLiteral("SELECT Imagem FROM Produtos")).toString(),
                  QStringLiteral("/fotos/b.jpg"));

        catalogue::ExcProGru model(ctx);
        model.load();
        catalogue::ExcProGruView view(model);
        view.show();
        auto* grupo = child<widgets::ComboList>(&view, "CmbGrupo");
        // The combo holds the one group inserted above; ASSERT stops before selecting from an
        // empty list.
        ASSERT_EQ(grupo->count(), 1);
        grupo->setCurrentIndex(0);
        // Answers are consumed in order: yes to the first question BtnExcluir asks, no to the
        // second.
        prompter.answer(true);
        prompter.answer(false);
        click(&view, "BtnExcluir");
        EXPECT_FALSE(view.isVisible());
        EXPECT_EQ(ctx.db().scalar(QStringLiteral("SELECT COUNT(*) FROM Produtos")).toInt(), 0);
    }
    {
        shell::Sobre model(ctx);
        model.load();
        shell::SobreView view(model);
        view.show();
        // The About label carries the same version number as the main window's status label, in
        // its own wording.
        EXPECT_EQ(labelText(&view, "LblVersao"), QStringLiteral("Versão 4.2.19"));
        click(&view, "BtnOK");
        EXPECT_FALSE(view.isVisible());
    }
    // scriptDone is expected true once the routines above have taken every queued answer.
    EXPECT_TRUE(prompter.scriptDone());
}
