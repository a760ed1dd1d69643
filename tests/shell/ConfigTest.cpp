#include "shell/Config.h"
#include "context/AppContext.h"
#include "context/Locator.h"
#include "support/ScriptedNavigator.h"
#include "support/ScriptedPrompter.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using context::Prompter;
using shell::Config;

namespace {

class ConfigTest : public ::testing::Test {
protected:
    QByteArray locatorBytes() {
        QFile file(dir.filePath(QStringLiteral("Estoque.ini")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }
    static QByteArray record(const QByteArray& path) {
        return path.leftJustified(context::Locator::pathSize, ' ') +
               QByteArray(context::Locator::passwordSize, ' ');
    }

    QTemporaryDir dir;
    testing_support::ScriptedPrompter prompter;
    testing_support::ScriptedNavigator navigator;
    context::AppContext ctx{context::Workstation(dir.path()), prompter, navigator};
};

} // namespace

TEST_F(ConfigTest, StartsWithTheLocatorPathOrTheWorkstationDefault) {
    Config s(ctx);
    EXPECT_EQ(s.lblVersao, QStringLiteral("TOLV Versão 4.2.19"));
    s.load();
    EXPECT_EQ(s.txtCaminho, ctx.workstation.defaultDatabasePath());

    QFile empty(dir.filePath(QStringLiteral("Estoque.ini")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly | QIODevice::Truncate));
    empty.close();
    s.txtCaminho.clear();
    s.load();
    EXPECT_EQ(s.txtCaminho, ctx.workstation.defaultDatabasePath());

    ASSERT_TRUE(context::Locator(dir.path(), QString()).write(QStringLiteral("/dados/loja/Estoque.db")));
    s.load();
    EXPECT_EQ(s.txtCaminho, QStringLiteral("/dados/loja/Estoque.db"));
}

TEST_F(ConfigTest, SavingWritesTheLocatorAndTestaBD) {
    Config s(ctx);
    s.load();
    const QByteArray before = locatorBytes();
    s.txtCaminho = QStringLiteral("   ");
    EXPECT_FALSE(s.btnGravar());
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Favor informe o caminho do Banco de Dados!")});
    EXPECT_EQ(s.focus, QStringLiteral("TxtCaminho"));
    EXPECT_TRUE(s.result.isEmpty());
    EXPECT_EQ(locatorBytes(), before);
    EXPECT_TRUE(ctx.settings.GetSetting(QStringLiteral("TestaBD")).isEmpty());

    prompter.clear();
    s.txtCaminho = QStringLiteral("/srv/tolv/Loja Centro.db ");
    EXPECT_TRUE(s.btnGravar());
    ASSERT_EQ(prompter.shown(),
              testing_support::OneMessage(QStringLiteral("Configuração gravada com sucesso!"),
                                          Prompter::Icon::Information));
    EXPECT_EQ(locatorBytes(), record("/srv/tolv/Loja Centro.db"));
    EXPECT_EQ(ctx.settings.GetSetting(QStringLiteral("TestaBD")), QStringLiteral("1"));
    EXPECT_EQ(s.result, QStringLiteral("OK"));

    Config cancelled(ctx);
    cancelled.load();
    cancelled.txtCaminho = QStringLiteral("/outro.db");
    cancelled.btnCancelar();
    EXPECT_EQ(cancelled.result, QStringLiteral("CANCELAR"));
    EXPECT_EQ(locatorBytes(), record("/srv/tolv/Loja Centro.db"));
}

TEST_F(ConfigTest, AServerPasswordNeverReachesTheLocator) {
    Config s(ctx);
    s.txtCaminho = QStringLiteral("mysql://ana:s3gredo@servidor:3307/loja");
    EXPECT_TRUE(s.btnGravar());
    EXPECT_EQ(locatorBytes(), record("mysql://ana@servidor:3307/loja"));
    EXPECT_EQ(ctx.settings.GetSetting(QStringLiteral("SenhaMySQL")), QStringLiteral("s3gredo"));

    prompter.clear();
    s.result.clear();
    s.txtCaminho = QStringLiteral("mysql://");
    EXPECT_FALSE(s.btnGravar());
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Endereço de servidor inválido: mysql://")});
    EXPECT_TRUE(s.result.isEmpty());
    EXPECT_EQ(locatorBytes(), record("mysql://ana@servidor:3307/loja"));
}

TEST_F(ConfigTest, TestingReportsSuccessOrTheReason) {
    testing_support::TestDatabase t;
    t.db().exec(QStringLiteral("CREATE TABLE Empresa (Nome VARCHAR(50))"));
    Config s(ctx);
    s.txtCaminho = t.dbInfo().toText(); // a file, or the test server without its password
    if (t.isMariaDb()) ctx.settings.SaveSetting(QStringLiteral("SenhaMySQL"), t.dbInfo().password);
    s.btnTestar();
    EXPECT_EQ(prompter.shown(), testing_support::OneMessage(QStringLiteral("Conexão efetuada com sucesso!"),
                                                            Prompter::Icon::Information));

    prompter.clear();
    s.txtCaminho = dir.filePath(QStringLiteral("nao-existe.db"));
    s.btnTestar();
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_TRUE(prompter.shown()[0].text.startsWith(QStringLiteral("Não foi possível fazer a conexão!")));
    EXPECT_EQ(prompter.shown()[0].icon, Prompter::Icon::Critical);
    EXPECT_FALSE(QFile::exists(s.txtCaminho)) << "a test creates nothing";
}
