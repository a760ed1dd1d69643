// Smoke tests of the register and settings screens: each view opens on its model, hands
// what is typed to the model, and closes.
#include "context/AppContext.h"
#include "shell/CadEmp.h"
#include "shell/ConfGeral.h"
#include "shell/Config.h"
#include "shell/ConfigHost.h"
#include "shell/Vendedores.h"
#include "shell/view/CadEmpView.h"
#include "shell/view/ConfGeralView.h"
#include "shell/view/ConfigHostView.h"
#include "shell/view/ConfigView.h"
#include "shell/view/VendedoresView.h"
#include "support/ContextFixture.h"
#include "support/TestConfigHome.h"
#include "support/ViewDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <gtest/gtest.h>

namespace {

// ContextFixture supplies ctx, prompter, navigator and dir. ViewDriver supplies the type, click
// and child helpers that find widgets by object name.
class SettingsViewsTest : public testing_support::ContextFixture, protected testing_support::ViewDriver {
protected:
    // Lets queued focus reactions run.
    static void settle() {
        // Spins the event loop for 50 ms instead of calling processEvents once, so reactions
        // posted from inside other handlers get their turn. One such reaction is focus being put
        // back after a failed check.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 50)
            QApplication::processEvents();
    }

    // The autostart entry goes to a folder of the test, never the user's own.
    testing_support::TestConfigHome configHome;
};

} // namespace

TEST_F(SettingsViewsTest, VendedoresViewIncludesAUser) {
    shell::Vendedores model(ctx);
    model.load();
    shell::VendedoresView view(model);
    view.show();
    // The view builds one checkbox for each entry of Vendedores::flags, so adding a flag grows the
    // form.
    EXPECT_EQ(view.findChildren<QCheckBox*>().size(), qsizetype(shell::Vendedores::flags().size()));
    type(&view, "TxtCodigo", QStringLiteral("7"));
    // The code typed as "7" is padded to four digits as soon as it is typed.
    EXPECT_EQ(child(&view, "TxtCodigo")->text(), QStringLiteral("0007"));
    type(&view, "TxtNome", QStringLiteral("carla"));
    type(&view, "TxtCaixa", QStringLiteral("2"));
    child(&view, "TxtSenha")->setText(QStringLiteral("segredo"));
    child<QCheckBox>(&view, "ChkBalcao")->setChecked(true);
    click(&view, "BtnIncluir");
    // Streams the last prompter text, so a refused include shows its reason in the failure.
    EXPECT_TRUE(prompter.shown().isEmpty()) << prompter.lastText().toStdString();
    const auto row = ctx.db().selectOne(QStringLiteral("SELECT * FROM Vendedores WHERE Codigo = '0007'"));
    ASSERT_TRUE(row);
    // The name is stored upper-cased and the caixa padded to three digits, so "2" becomes "002".
    EXPECT_EQ(row->value(QStringLiteral("Nome")).toString(), QStringLiteral("CARLA"));
    EXPECT_EQ(row->value(QStringLiteral("Caixa")).toString(), QStringLiteral("002"));
    EXPECT_EQ(row->value(QStringLiteral("Balcao")).toInt(), 1);
    EXPECT_EQ(child<QWidget>(&view, "GrdLst")->property("rowCount").toInt(), 1);
    // The password box is emptied after including, so the password is not left on screen.
    EXPECT_TRUE(child(&view, "TxtSenha")->text().isEmpty());
    click(&view, "BtnSair");
    EXPECT_FALSE(view.isVisible());
}

TEST_F(SettingsViewsTest, CadEmpViewSavesAndRefusesToCloseUnnamed) {
    shell::CadEmp model(ctx);
    model.load();
    shell::CadEmpView view(model);
    view.show();
    // QApplication::focusWidget only reflects this view's focus once the view is the active
    // window.
    QApplication::setActiveWindow(&view);
    // Leaving without a company name is refused with one message, and the window stays open.
    click(&view, "BtnSair");
    EXPECT_TRUE(view.isVisible()) << "no name yet";
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Favor informar o nome da empresa!")});

    prompter.clear();
    child(&view, "TxtNome")->setText(QStringLiteral("LOJA DO ZÉ"));
    // A short date "1/2/24" is expanded to "01/02/2024".
    type(&view, "TxtDataInicial", QStringLiteral("1/2/24"));
    EXPECT_EQ(child(&view, "TxtDataInicial")->text(), QStringLiteral("01/02/2024"));
    // Leaving an invalid tax number brings the focus back to it.
    auto* cnpj = child(&view, "TxtCNPJ");
    cnpj->setFocus();
    // This CNPJ fails its check digits. Tabbing to TxtCadEst runs the check that the view makes
    // when focus leaves the box.
    cnpj->setText(QStringLiteral("11.222.333/0001-82"));
    child(&view, "TxtCadEst")->setFocus(Qt::TabFocusReason);
    settle();
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("CNPJ inválido!")});
    EXPECT_EQ(QApplication::focusWidget(), cnpj);
    // Typed with no punctuation. After saving, it is stored and shown formatted with dots, slash
    // and dash.
    cnpj->setText(QStringLiteral("11222333000181"));
    click(&view, "BtnGravar");
    settle();
    EXPECT_EQ(prompter.lastText(), QStringLiteral("Registro gravado com sucesso!"));
    EXPECT_EQ(ctx.company->text(QStringLiteral("Nome")), QStringLiteral("LOJA DO ZÉ"));
    EXPECT_EQ(ctx.company->text(QStringLiteral("CGC")), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(cnpj->text(), QStringLiteral("11.222.333/0001-81"));
    click(&view, "BtnSair");
    EXPECT_FALSE(view.isVisible());
}

TEST_F(SettingsViewsTest, CadEmpViewRefusesANumberThatDoesNotRead) {
    // The company gets a name and a start date, so the only thing wrong when saving is the Casas
    // value.
    ctx.company->update({{QStringLiteral("Nome"), QStringLiteral("LOJA")},
                         {QStringLiteral("DataInicial"), QStringLiteral("20240101")},
                         {QStringLiteral("Casas"), 3}});
    shell::CadEmp model(ctx);
    model.load();
    shell::CadEmpView view(model);
    view.show();
    QApplication::setActiveWindow(&view);
    auto* casas = child(&view, "TxtCasas");
    EXPECT_EQ(casas->text(), QStringLiteral("3"));
    // "2x" does not read as a number. Saving must stop with one message, put focus on the box and
    // keep the text as typed.
    casas->setText(QStringLiteral("2x"));
    click(&view, "BtnGravar");
    settle();
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Valor inválido!")});
    EXPECT_EQ(QApplication::focusWidget(), casas);
    EXPECT_EQ(casas->text(), QStringLiteral("2x")) << "kept as typed, not shown as 0";
    EXPECT_EQ(ctx.company->text(QStringLiteral("Casas")).toInt(), 3) << "nothing is written";
}

TEST_F(SettingsViewsTest, ConfGeralViewSavesAndCloses) {
    shell::ConfGeral model(ctx);
    model.load();
    shell::ConfGeralView view(model);
    view.show();
    // BtnConfigurar only asks the navigator to open ConfListaProd; nothing is saved by it.
    click(&view, "BtnConfigurar");
    EXPECT_EQ(navigator.opened(), QStringList{QStringLiteral("ConfListaProd")});
    EXPECT_EQ(child<QCheckBox>(&view, "ChkIniciar")->text(),
              QStringLiteral("Executar o TOLV ao iniciar a sessão"));
    EXPECT_EQ(child(&view, "TxtPv1")->placeholderText(), QStringLiteral("Ex.: A VISTA"));
    child<QCheckBox>(&view, "ChkAgrupar")->setChecked(true);
    child(&view, "TxtPv2")->setText(QStringLiteral("A PRAZO"));
    click(&view, "BtnGravar");
    EXPECT_TRUE(prompter.shown().isEmpty()) << prompter.lastText().toStdString();
    EXPECT_EQ(view.result(), QDialog::Accepted);
    // One save writes two stores: Agrupar goes to the settings, and NomePv2 goes to the company
    // record.
    EXPECT_EQ(ctx.settings.GetSetting(QStringLiteral("Agrupar")), QStringLiteral("1"));
    EXPECT_EQ(ctx.company->text(QStringLiteral("NomePv2")), QStringLiteral("A PRAZO"));
}

TEST_F(SettingsViewsTest, ConfigViewSavesThePath) {
    shell::Config model(ctx);
    model.load();
    shell::ConfigView view(model);
    view.show();
    // With no path saved yet, the box shows the workstation's default database path.
    EXPECT_EQ(child(&view, "TxtCaminho")->text(), ctx.workstation.defaultDatabasePath());
    child(&view, "TxtCaminho")->setText(QStringLiteral("/srv/tolv/Estoque.db"));
    click(&view, "BtnGravar");
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Configuração gravada com sucesso!")});
    EXPECT_EQ(view.result(), QDialog::Accepted);
    EXPECT_EQ(model.result, QStringLiteral("OK"));
    // A fresh Locator on the test folder reads the path back, showing it was written out and not
    // only kept in the model.
    EXPECT_EQ(context::Locator(dir.path(), QString()).read().path, QStringLiteral("/srv/tolv/Estoque.db"));

    // A second model and view, closed with BtnCancelar, leave the model result as CANCELAR and
    // hide the window.
    shell::Config other(ctx);
    other.load();
    shell::ConfigView cancelled(other);
    cancelled.show();
    click(&cancelled, "BtnCancelar");
    EXPECT_EQ(other.result, QStringLiteral("CANCELAR"));
    EXPECT_FALSE(cancelled.isVisible());
}

TEST_F(SettingsViewsTest, ConfigHostViewSavesTheParameters) {
    shell::ConfigHost model(ctx);
    model.load();
    shell::ConfigHostView view(model);
    view.show();
    // The database name defaults to Estoque before anything is saved.
    EXPECT_EQ(child(&view, "TxtDatabase")->text(), QStringLiteral("Estoque"));
    EXPECT_EQ(child(&view, "TxtSenha")->echoMode(), QLineEdit::Password);
    child(&view, "TxtHost")->setText(QStringLiteral("servidor"));
    // Choosing the remote option stores Conexao as REMOTA, next to the typed host.
    child<QAbstractButton>(&view, "OpcRemota")->setChecked(true);
    click(&view, "BtnGravar");
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Configurações gravadas com sucesso!")});
    EXPECT_EQ(ctx.settings.GetSetting(QStringLiteral("HostMySQL")), QStringLiteral("servidor"));
    EXPECT_EQ(ctx.settings.GetSetting(QStringLiteral("Conexao")), QStringLiteral("REMOTA"));
    click(&view, "BtnSair");
    EXPECT_FALSE(view.isVisible());
}
