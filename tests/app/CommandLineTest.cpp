#include "context/SettingsStore.h"
#include "store/Database.h"
#include "store/Schema.h"

#include "support/RunTolv.h"
#include <QFile>

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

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
    context::SettingsStore settings(home.filePath(QStringLiteral("Tolv.arq")));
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

TEST_F(CommandLineTest, ParallelConfigWritesKeepEveryKey) {
    std::vector<std::unique_ptr<QProcess>> runs;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TOLV_HOME"), home.path());
    for (int i = 0; i < 30; ++i) {
        auto& p = runs.emplace_back(std::make_unique<QProcess>());
        p->setProcessEnvironment(env);
        p->start(QStringLiteral(TOLV_BINARY), {QStringLiteral("config"), QStringLiteral("gravar"),
                                               QStringLiteral("Chave%1").arg(i), QString::number(i)});
    }
    for (auto& p : runs) {
        ASSERT_TRUE(p->waitForFinished(60000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
    context::SettingsStore settings(home.filePath(QStringLiteral("Tolv.arq")));
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(settings.GetSetting(QStringLiteral("Chave%1").arg(i)), QString::number(i));
}

TEST_F(CommandLineTest, AReportNeverOverwritesTheShopsOwnFiles) {
    ASSERT_EQ(tolv({QStringLiteral("criar-bd")}).code, 0);
    ASSERT_EQ(
        tolv({QStringLiteral("config"), QStringLiteral("gravar"), QStringLiteral("X"), QStringLiteral("Y")})
            .code,
        0);
    const QString database = home.filePath(QStringLiteral("Estoque.db"));
    const QByteArray settings = file(QStringLiteral("Tolv.arq"));
    QFile::link(database, home.filePath(QStringLiteral("atalho.pdf")));
    const struct {
        const char* target;
        const char* says;
    } cases[] = {
        {"Estoque.db", "é o banco de dados em uso"},
        {"Estoque.db-wal", "é o banco de dados em uso"},
        {"atalho.pdf", "é o banco de dados em uso"},
        {"Tolv.arq", "é um arquivo de trabalho do TOLV"},
        {"Estoque.ini", "é um arquivo de trabalho do TOLV"},
        {"tolv.log", "é um arquivo de trabalho do TOLV"},
        {".", "é uma pasta"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        const Outcome refused = tolv({QStringLiteral("relatorio"), QStringLiteral("RELAGENDA"),
                                      QStringLiteral("--pdf"), home.filePath(QString::fromLatin1(c.target))});
        EXPECT_EQ(refused.code, 1);
        EXPECT_TRUE(refused.err.contains(QString::fromUtf8(c.says))) << refused.err.toStdString();
    }
    auto db = store::Database::open(store::ConnectionInfo::sqlite(database));
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT AtuBD FROM Empresa")).toInt(), store::Schema::finalLevel);
    EXPECT_EQ(file(QStringLiteral("Tolv.arq")), settings);

    const Outcome saved = tolv({QStringLiteral("relatorio"), QStringLiteral("RELAGENDA"),
                                QStringLiteral("--pdf"), home.filePath(QStringLiteral("agenda.pdf"))});
    EXPECT_EQ(saved.code, 0) << saved.err.toStdString();
    EXPECT_TRUE(file(QStringLiteral("agenda.pdf")).startsWith("%PDF-"));
}

TEST_F(CommandLineTest, ReportParametersAreCheckedAndCodesCompleted) {
    ASSERT_EQ(tolv({QStringLiteral("criar-bd")}).code, 0);
    {
        auto db =
            store::Database::open(store::ConnectionInfo::sqlite(home.filePath(QStringLiteral("Estoque.db"))));
        db->exec(QStringLiteral("UPDATE Empresa SET TipoCod = 'Numérico'"));
        db->exec(QStringLiteral(
            "INSERT INTO Produtos (Codigo, Descricao, Imagem) VALUES ('000003', 'MARTELO', '')"));
    }
    const QString pdf = home.filePath(QStringLiteral("kardex.pdf"));
    const auto kardex = [&](const QString& param) {
        return tolv({QStringLiteral("relatorio"), QStringLiteral("KARDEX"), QStringLiteral("--pdf"), pdf,
                     QStringLiteral("--param"), param});
    };
    const struct {
        const char* param;
        const char* says;
    } refused[] = {
        {"ate=31/02/2024", "Data inválida: 31/02/2024 (parâmetro ate)"},
        {"de=01/01/0000", "Data inválida: 01/01/0000 (parâmetro de)"},
        {"codgo=3", "Parâmetro desconhecido para o relatório KARDEX: codgo. Parâmetros aceitos: codigo, de, "
                    "ate, ordem."},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.param);
        const Outcome out = kardex(QString::fromLatin1(c.param));
        EXPECT_EQ(out.code, 2);
        EXPECT_TRUE(out.err.contains(QString::fromUtf8(c.says))) << out.err.toStdString();
        EXPECT_FALSE(QFile::exists(pdf));
    }
    const Outcome found = kardex(QStringLiteral("codigo=3"));
    ASSERT_EQ(found.code, 0) << found.err.toStdString();
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QProcess p;
    p.start(pdftotext, {pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_TRUE(p.readAllStandardOutput().contains("000003 - MARTELO"));
}

TEST_F(CommandLineTest, ConnectionTestOnlyLooksAndTellsWhatIsNoShop) {
    const QString empty = home.filePath(QStringLiteral("vazio.db"));
    QFile(empty).open(QIODevice::WriteOnly);
    const Outcome onEmpty = tolv({QStringLiteral("--banco"), empty, QStringLiteral("testar-conexao")});
    EXPECT_EQ(onEmpty.code, 1);
    EXPECT_TRUE(onEmpty.err.contains(QStringLiteral("está vazio: não é um banco de dados do TOLV")))
        << onEmpty.err.toStdString();
    EXPECT_EQ(QFileInfo(empty).size(), 0) << "nothing is written into it";

    const QString foreign = home.filePath(QStringLiteral("outro.sqlite"));
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), {foreign, QStringLiteral("CREATE TABLE Notas (Texto TEXT);")});
    ASSERT_TRUE(sqlite.waitForFinished(30000));
    QFile original(foreign);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    const Outcome onForeign = tolv({QStringLiteral("--banco"), foreign, QStringLiteral("testar-conexao")});
    EXPECT_EQ(onForeign.code, 1);
    EXPECT_TRUE(onForeign.err.contains(QStringLiteral("é um banco de dados de outro programa")))
        << onForeign.err.toStdString();
    QFile after(foreign);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), bytes) << "its journal mode is not switched";
    EXPECT_FALSE(QFile::exists(foreign + QStringLiteral("-wal")));
}
