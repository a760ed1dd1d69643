#include "shell/SettingsStore.h"
#include "store/Database.h"
#include "store/Schema.h"

#include "support/RunTolv.h"
#include <QFile>

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Outcome = testing_support::TolvRun;

class CommandLineTest : public ::testing::Test {
protected:
    Outcome tolv(const QStringList& arguments) { return testing_support::runTolv(home.path(), arguments); }
    QByteArray file(const QString& name) {
        QFile f(home.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir home;
};

} // namespace

TEST_F(CommandLineTest, VersionAndHelp) {
    const Outcome version = tolv({QStringLiteral("--version")});
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out, QStringLiteral("4.2.19\n"));

    const Outcome help = tolv({QStringLiteral("--help")});
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("testar-conexao")));

    const Outcome unknown = tolv({QStringLiteral("vender-tudo")});
    EXPECT_EQ(unknown.code, 2);
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("Comando desconhecido: vender-tudo")));
}

TEST_F(CommandLineTest, ConfigWritesAndReadsTheSettingsStore) {
    EXPECT_EQ(
        tolv({QStringLiteral("config"), QStringLiteral("gravar"), QStringLiteral("X"), QStringLiteral("Y")})
            .code,
        0);
    const Outcome read = tolv({QStringLiteral("config"), QStringLiteral("ler"), QStringLiteral("X")});
    EXPECT_EQ(read.code, 0);
    EXPECT_EQ(read.out, QStringLiteral("Y\n"));
    EXPECT_EQ(file(QStringLiteral("Tolv.arq")), QByteArray("#!\xA7#@\xA6#$"));

    // Accents travel as Windows-1252 bytes and come back as typed.
    EXPECT_EQ(tolv({QStringLiteral("config"), QStringLiteral("gravar"), QStringLiteral("DescConta"),
                    QStringLiteral("CONTA DA VENDA Nº 1 - AÇÃO")})
                  .code,
              0);
    EXPECT_EQ(tolv({QStringLiteral("config"), QStringLiteral("ler"), QStringLiteral("DescConta")}).out,
              QStringLiteral("CONTA DA VENDA Nº 1 - AÇÃO\n"));
    EXPECT_EQ(tolv({QStringLiteral("--home"), home.filePath(QStringLiteral("outra")),
                    QStringLiteral("config"), QStringLiteral("ler"), QStringLiteral("X")})
                  .out,
              QStringLiteral("\n"));
}

TEST_F(CommandLineTest, ConnectionTestReportsFailureWithExitCode) {
    // A new workstation points at its embedded database, which does not exist yet.
    const Outcome missing = tolv({QStringLiteral("testar-conexao")});
    EXPECT_EQ(missing.code, 1);
    EXPECT_TRUE(missing.err.startsWith(QStringLiteral("Não foi possível fazer a conexão!")))
        << missing.err.toStdString();
    EXPECT_EQ(file(QStringLiteral("Estoque.ini")).size(), 110) << "the locator is created on first read";
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("Estoque.db")))) << "testing creates no database";

    // A server that refuses the connection.
    shell::SettingsStore settings(home.filePath(QStringLiteral("Tolv.arq")));
    settings.SaveSetting(QStringLiteral("HostMySQL"), QStringLiteral("127.0.0.1:1"));
    const Outcome refused = tolv({QStringLiteral("testar-conexao"), QStringLiteral("--mysql")});
    EXPECT_EQ(refused.code, 1);
    EXPECT_TRUE(refused.err.startsWith(QStringLiteral("Não foi possível fazer a conexão!")))
        << refused.err.toStdString();
}

TEST_F(CommandLineTest, ConnectionTestSucceedsOnAnExistingDatabase) {
    const QString path = home.filePath(QStringLiteral("loja.db"));
    {
        // An SQLite file with one table is a database.
        QProcess sqlite;
        sqlite.start(QStringLiteral("sqlite3"), {path, QStringLiteral("CREATE TABLE Empresa (Nome TEXT);")});
        ASSERT_TRUE(sqlite.waitForFinished(30000));
        ASSERT_EQ(sqlite.exitCode(), 0);
    }
    const Outcome ok = tolv({QStringLiteral("--banco"), path, QStringLiteral("testar-conexao")});
    EXPECT_EQ(ok.code, 0) << ok.err.toStdString();
    EXPECT_EQ(ok.out, QStringLiteral("Conexão efetuada com sucesso!\n"));
}

TEST_F(CommandLineTest, CreatesAndUpgradesDatabases) {
    const Outcome created = tolv({QStringLiteral("criar-bd")});
    EXPECT_EQ(created.code, 0) << created.err.toStdString();
    EXPECT_TRUE(created.out.contains(QStringLiteral("Banco de dados criado com sucesso:")));
    EXPECT_TRUE(created.out.contains(QStringLiteral("Atualizando banco de dados: 1\n")));
    const QString path = home.filePath(QStringLiteral("Estoque.db"));
    {
        auto db = store::Database::open(store::ConnectionInfo::sqlite(path));
        EXPECT_EQ(db->scalar(QStringLiteral("SELECT AtuBD FROM Empresa")).toInt(), 109);
        EXPECT_EQ(db->scalar(QStringLiteral("SELECT Moeda FROM Empresa")).toString(), QStringLiteral("R$"));
    }
    const Outcome again = tolv({QStringLiteral("criar-bd")});
    EXPECT_EQ(again.code, 1);
    EXPECT_TRUE(again.err.contains(QStringLiteral("O banco de dados já existe"))) << again.err.toStdString();

    // An old database is upgraded only when the question is answered; --sim answers it.
    const QString old = home.filePath(QStringLiteral("antigo.db"));
    {
        auto db = store::Database::open(store::ConnectionInfo::sqlite(old),
                                        store::Database::OpenMode::CreateIfMissing);
        store::Schema::createInitial(*db);
    }
    const Outcome declined = tolv({QStringLiteral("--banco"), old, QStringLiteral("atualizar-bd")});
    EXPECT_EQ(declined.code, 1);
    EXPECT_TRUE(declined.out.contains(QStringLiteral("deseja atualizá-lo agora? Não")))
        << declined.out.toStdString();
    const Outcome upgraded =
        tolv({QStringLiteral("--banco"), old, QStringLiteral("atualizar-bd"), QStringLiteral("--sim")});
    EXPECT_EQ(upgraded.code, 0) << upgraded.err.toStdString();
    EXPECT_TRUE(upgraded.out.contains(QStringLiteral("Banco de dados atualizado (nível 109).")));
    auto db = store::Database::open(store::ConnectionInfo::sqlite(old));
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT AtuBD FROM Empresa")).toInt(), 109);
}
