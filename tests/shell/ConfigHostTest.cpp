#include "shell/ConfigHost.h"
#include "context/AppContext.h"
#include "support/ScriptedNavigator.h"
#include "support/ScriptedPrompter.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using context::Prompter;
using shell::ConfigHost;

namespace {

class ConfigHostTest : public ::testing::Test {
protected:
    QByteArray locatorBytes() {
        QFile file(dir.filePath(QStringLiteral("Estoque.ini")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }
    QString setting(const char* key) { return ctx.settings.GetSetting(QString::fromLatin1(key)); }

    QTemporaryDir dir;
    testing_support::ScriptedPrompter prompter;
    testing_support::ScriptedNavigator navigator;
    context::AppContext ctx{context::Workstation(dir.path()), prompter, navigator};
};

} // namespace

TEST_F(ConfigHostTest, ParametersAreKeptInTheSettings) {
    ConfigHost s(ctx);
    s.load();
    EXPECT_FALSE(s.opcServidor);
    EXPECT_TRUE(s.opcLocal);
    EXPECT_EQ(s.txtHost, QString());
    EXPECT_EQ(s.txtDatabase, QStringLiteral("Estoque"));
    EXPECT_EQ(s.txtUsuario, QStringLiteral("root"));
    EXPECT_EQ(s.txtSenha, QString());

    s.opcServidor = true;
    s.opcLocal = false;
    s.txtHost = QStringLiteral("servidor.loja:3307");
    s.txtDatabase = QStringLiteral("LojaCentro");
    s.txtUsuario = QStringLiteral("caixa");
    s.txtSenha = QStringLiteral(" com espaço #$ ");
    EXPECT_TRUE(s.btnGravar());
    ASSERT_EQ(prompter.shown(),
              testing_support::OneMessage(QStringLiteral("Configurações gravadas com sucesso!"),
                                          Prompter::Icon::Information));
    EXPECT_EQ(setting("Servidor"), QStringLiteral("TRUE"));
    EXPECT_EQ(setting("Conexao"), QStringLiteral("REMOTA"));
    EXPECT_EQ(setting("HostMySQL"), QStringLiteral("servidor.loja:3307"));
    EXPECT_EQ(setting("DatabaseMySQL"), QStringLiteral("LojaCentro"));
    EXPECT_EQ(setting("UsuarioMySQL"), QStringLiteral("caixa"));
    EXPECT_EQ(setting("SenhaMySQL"), QStringLiteral(" com espaço #$ ")) << "a password is kept exactly";
    EXPECT_EQ(locatorBytes(), QByteArray("<none>")) << "saving the parameters leaves the database alone";

    ConfigHost again(ctx);
    again.load();
    EXPECT_TRUE(again.opcServidor);
    EXPECT_FALSE(again.opcLocal);
    EXPECT_EQ(again.txtHost, s.txtHost);
    EXPECT_EQ(again.txtSenha, s.txtSenha);
    again.opcServidor = false;
    again.opcLocal = true;
    again.btnGravar();
    EXPECT_EQ(setting("Servidor"), QStringLiteral("FALSE"));
    EXPECT_EQ(setting("Conexao"), QStringLiteral("LOCAL"));
}

TEST_F(ConfigHostTest, TypedFieldsDescribeTheServer) {
    ConfigHost s(ctx);
    s.txtHost = QStringLiteral("servidor.loja:3307");
    s.txtDatabase = QStringLiteral("Loja");
    s.txtUsuario = QStringLiteral("caixa");
    s.txtSenha = QStringLiteral("x");
    store::ConnectionInfo dbInfo = s.serverInfo();
    EXPECT_TRUE(dbInfo.isMariaDb());
    EXPECT_EQ(dbInfo.host, QStringLiteral("servidor.loja"));
    EXPECT_EQ(dbInfo.port, 3307);
    EXPECT_EQ(dbInfo.password, QStringLiteral("x"));
    EXPECT_EQ(dbInfo.toText(), QStringLiteral("mysql://caixa@servidor.loja:3307/Loja"));

    s.txtHost = QStringLiteral("/run/mysqld/mysqld.sock");
    s.txtDatabase.clear();
    s.txtUsuario.clear();
    dbInfo = s.serverInfo();
    EXPECT_EQ(dbInfo.toText(),
              QStringLiteral("mysql://root@localhost/Estoque?socket=/run/mysqld/mysqld.sock"));
}

TEST_F(ConfigHostTest, AServerThatDoesNotAnswerIsNotUsed) {
    ConfigHost s(ctx);
    s.load();
    s.txtHost = QStringLiteral("127.0.0.1:1");
    s.btnTestar();
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_TRUE(prompter.shown()[0].text.startsWith(QStringLiteral("Não foi possível fazer a conexão!")));
    EXPECT_EQ(prompter.shown()[0].icon, Prompter::Icon::Critical);

    prompter.clear();
    EXPECT_FALSE(s.btnUsar());
    EXPECT_EQ(prompter.shown().size(), 1);
    EXPECT_TRUE(s.result.isEmpty());
    EXPECT_EQ(locatorBytes(), QByteArray("<none>"));
    EXPECT_EQ(setting("HostMySQL"), QStringLiteral("127.0.0.1:1")) << "the parameters are kept for next time";
}

TEST_F(ConfigHostTest, UsingTheServerWritesItsAddressWithoutThePassword) {
    if (!testing_support::TestDatabase::serverConfigured()) GTEST_SKIP() << "needs TOLV_TEST_MYSQL";
    testing_support::TestDatabase t(testing_support::TestDatabase::Start::CurrentLevel);
    const store::ConnectionInfo& server = t.dbInfo();

    ConfigHost s(ctx);
    s.load();
    s.txtHost = server.socket.isEmpty() ? server.host : server.socket;
    s.txtDatabase = server.database;
    s.txtUsuario = server.user;
    s.txtSenha = server.password;
    s.btnTestar();
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Conexão efetuada com sucesso!")});

    prompter.clear();
    EXPECT_TRUE(s.btnUsar());
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Configuração gravada com sucesso!")});
    EXPECT_EQ(s.result, QStringLiteral("OK"));
    const QByteArray bytes = locatorBytes();
    EXPECT_EQ(bytes, s.serverInfo().toText().toUtf8().leftJustified(100, ' ') + QByteArray(10, ' '));
    EXPECT_TRUE(bytes.startsWith("mysql://"));
    EXPECT_EQ(setting("SenhaMySQL"), server.password);
}
