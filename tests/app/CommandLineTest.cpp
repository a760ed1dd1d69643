/*
 * Runs the built program as a child process against a fresh temporary home folder and checks each
 * command's exit code, standard output and standard error. Code 0 means done, 1 means the
 * operation failed or was refused, and 2 means the arguments were wrong. Where checked, errors
 * print nothing on standard output. Tests that need data let the program create its database with
 * criar-bd (through newShop), then stock it through the finance classes or SQL. Others build
 * SQLite files with the sqlite3 tool, which must be on the path.
 */
#include "context/SettingsStore.h"
#include "finance/Accounts.h"
#include "finance/CashBook.h"
#include "finance/CreditLedger.h"
#include "store/Database.h"
#include "store/Dates.h"
#include "store/Schema.h"

#include "support/RunTolv.h"
#include <QFile>

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>
#include <vector>

namespace {

using Outcome = testing_support::TolvRun;

class CommandLineTest : public ::testing::Test {
protected:
    // Every run sees only this test's temporary home, so tests share no settings or database.
    Outcome tolv(const QStringList& arguments) { return testing_support::runTolv(home.path(), arguments); }
    QByteArray file(const QString& name) {
        QFile f(home.filePath(name));
        // A missing or unreadable file reads as empty, so a check on it fails by value rather than
        // by error.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A new shop made by the program itself, open for the test to stock.
    std::unique_ptr<store::Database> newShop() {
        // Going through criar-bd gives each stocked test a database with the schema the program
        // itself creates.
        const Outcome created = tolv({QStringLiteral("criar-bd")});
        EXPECT_EQ(created.code, 0) << created.err.toStdString();
        return store::Database::open(
            store::ConnectionInfo::sqlite(home.filePath(QStringLiteral("Estoque.db"))));
    }

    // Removed with its contents when the fixture is destroyed.
    QTemporaryDir home;
};

} // namespace

TEST_F(CommandLineTest, VersionAndHelp) {
    const Outcome version = tolv({QStringLiteral("--version")});
    EXPECT_EQ(version.code, 0);
    // The version is checked as the exact text printed, newline included.
    EXPECT_EQ(version.out, QStringLiteral("4.2.19\n"));

    const Outcome help = tolv({QStringLiteral("--help")});
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("testar-conexao")));

    // An unknown command is a usage error: code 2, with the command named on standard error.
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
    // After one key is written, the settings file must hold exactly these bytes, which pins its
    // format.
    EXPECT_EQ(file(QStringLiteral("Tolv.arq")), QByteArray("#!\xA7#@\xA6#$"));

    // Accents travel as Windows-1252 bytes and come back as typed.
    EXPECT_EQ(tolv({QStringLiteral("config"), QStringLiteral("gravar"), QStringLiteral("DescConta"),
                    QStringLiteral("CONTA DA VENDA Nº 1 - AÇÃO")})
                  .code,
              0);
    EXPECT_EQ(tolv({QStringLiteral("config"), QStringLiteral("ler"), QStringLiteral("DescConta")}).out,
              QStringLiteral("CONTA DA VENDA Nº 1 - AÇÃO\n"));
    // A different --home has its own empty settings, so a key never written there reads as an
    // empty line.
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
    // Reading the connection settings writes the locator file even though the connection fails;
    // its exact size is pinned.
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
        // The wait ends the test if the tool hangs, and a non-zero exit means the file was not
        // made.
        ASSERT_TRUE(sqlite.waitForFinished(30000));
        ASSERT_EQ(sqlite.exitCode(), 0);
    }
    // --banco names the SQLite file directly, ahead of the command.
    const Outcome ok = tolv({QStringLiteral("--banco"), path, QStringLiteral("testar-conexao")});
    EXPECT_EQ(ok.code, 0) << ok.err.toStdString();
    EXPECT_EQ(ok.out, QStringLiteral("Conexão efetuada com sucesso!\n"));
}

TEST_F(CommandLineTest, CreatesAndUpgradesDatabases) {
    const Outcome created = tolv({QStringLiteral("criar-bd")});
    EXPECT_EQ(created.code, 0) << created.err.toStdString();
    EXPECT_TRUE(created.out.contains(QStringLiteral("Banco de dados criado com sucesso:")));
    // Creating runs the upgrade steps as well, starting from the first, so the new database ends
    // at the level the upgrade reports.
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
        // createInitial leaves the database at an early level, so atualizar-bd has work to do.
        store::Schema::createInitial(*db);
    }
    // Without --sim the question is answered No, the answer is echoed on standard output, and the
    // command ends with code 1.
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
    // These processes are started directly, so the shared home is passed to them through the
    // environment.
    env.insert(QStringLiteral("TOLV_HOME"), home.path());
    // Thirty writers start at once, each with its own key, all racing on the one settings file.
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
    // Every key must survive, so concurrent writes may not drop one another's keys.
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
    // A link named like a PDF that points at the database must be refused as the database itself.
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
    // Each target must be refused with code 1 and the reason that fits its kind.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        const Outcome refused = tolv({QStringLiteral("relatorio"), QStringLiteral("RELAGENDA"),
                                      QStringLiteral("--pdf"), home.filePath(QString::fromLatin1(c.target))});
        EXPECT_EQ(refused.code, 1);
        EXPECT_TRUE(refused.err.contains(QString::fromUtf8(c.says))) << refused.err.toStdString();
    }
    auto db = store::Database::open(store::ConnectionInfo::sqlite(database));
    // The database is still at the final level and the settings bytes are unchanged, so no refused
    // run wrote anything.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT AtuBD FROM Empresa")).toInt(), store::Schema::finalLevel);
    EXPECT_EQ(file(QStringLiteral("Tolv.arq")), settings);

    const Outcome saved = tolv({QStringLiteral("relatorio"), QStringLiteral("RELAGENDA"),
                                QStringLiteral("--pdf"), home.filePath(QStringLiteral("agenda.pdf"))});
    EXPECT_EQ(saved.code, 0) << saved.err.toStdString();
    // A real PDF begins with the %PDF- signature.
    EXPECT_TRUE(file(QStringLiteral("agenda.pdf")).startsWith("%PDF-"));

    // The spreadsheet is held to the same targets; one output at a time.
    const Outcome sheetRefused =
        tolv({QStringLiteral("relatorio"), QStringLiteral("RELAGENDA"), QStringLiteral("--xlsx"), database});
    EXPECT_EQ(sheetRefused.code, 1);
    EXPECT_TRUE(sheetRefused.err.contains(QStringLiteral("é o banco de dados em uso")))
        << sheetRefused.err.toStdString();
    const Outcome both = tolv({QStringLiteral("relatorio"), QStringLiteral("RELAGENDA"),
                               QStringLiteral("--pdf"), home.filePath(QStringLiteral("a.pdf")),
                               QStringLiteral("--xlsx"), home.filePath(QStringLiteral("a.xlsx"))});
    // Asking for a PDF and a spreadsheet at once is a usage error, and the spreadsheet is not
    // written.
    EXPECT_EQ(both.code, 2);
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("a.xlsx"))));
    const Outcome sheet = tolv({QStringLiteral("relatorio"), QStringLiteral("RELAGENDA"),
                                QStringLiteral("--xlsx"), home.filePath(QStringLiteral("agenda.xlsx"))});
    EXPECT_EQ(sheet.code, 0) << sheet.err.toStdString();
    EXPECT_EQ(sheet.out, QStringLiteral("1\n"));
    // An xlsx file is a ZIP archive, so it begins with PK.
    EXPECT_TRUE(file(QStringLiteral("agenda.xlsx")).startsWith("PK"));
}

TEST_F(CommandLineTest, ReportParametersAreCheckedAndCodesCompleted) {
    ASSERT_EQ(tolv({QStringLiteral("criar-bd")}).code, 0);
    {
        auto db =
            store::Database::open(store::ConnectionInfo::sqlite(home.filePath(QStringLiteral("Estoque.db"))));
        // A numeric code type makes the program pad a short code, so codigo=3 reaches product
        // 000003.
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
    // Each bad parameter is a usage error and must stop before any PDF is written.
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
    // Without the PDF-to-text tool, the test only knows the report was made, so the text check is
    // skipped.
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QProcess p;
    p.start(pdftotext, {pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    // The product is listed as code and description, with its code completed to six digits.
    EXPECT_TRUE(p.readAllStandardOutput().contains("000003 - MARTELO"));
}

TEST_F(CommandLineTest, ConnectionTestOnlyLooksAndTellsWhatIsNoShop) {
    const QString empty = home.filePath(QStringLiteral("vazio.db"));
    // Opening for writing creates an empty file of zero bytes.
    QFile(empty).open(QIODevice::WriteOnly);
    const Outcome onEmpty = tolv({QStringLiteral("--banco"), empty, QStringLiteral("testar-conexao")});
    EXPECT_EQ(onEmpty.code, 1);
    EXPECT_TRUE(onEmpty.err.contains(QStringLiteral("está vazio: não é um banco de dados do TOLV")))
        << onEmpty.err.toStdString();
    // Testing must not turn the empty file into a database.
    EXPECT_EQ(QFileInfo(empty).size(), 0) << "nothing is written into it";

    const QString foreign = home.filePath(QStringLiteral("outro.sqlite"));
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), {foreign, QStringLiteral("CREATE TABLE Notas (Texto TEXT);")});
    ASSERT_TRUE(sqlite.waitForFinished(30000));
    QFile original(foreign);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    // The bytes are read before the run, so any change to the file shows.
    const QByteArray bytes = original.readAll();
    const Outcome onForeign = tolv({QStringLiteral("--banco"), foreign, QStringLiteral("testar-conexao")});
    EXPECT_EQ(onForeign.code, 1);
    EXPECT_TRUE(onForeign.err.contains(QStringLiteral("é um banco de dados de outro programa")))
        << onForeign.err.toStdString();
    QFile after(foreign);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), bytes) << "its journal mode is not switched";
    // No write-ahead log file appears, because the journal mode is left as it was.
    EXPECT_FALSE(QFile::exists(foreign + QStringLiteral("-wal")));
}

TEST_F(CommandLineTest, CashRegisterStateAndBalanceSinceItsLastOpening) {
    {
        auto db = newShop();
        finance::CashBook book(*db);
        // Openings and closings go through LancaCaixa with the same kind in both kind arguments.
        // Entries go through post, with E adding to the balance and S taking from it.
        const auto open = [&](const QString& numero, double valor) {
            book.LancaCaixa(numero, 0, QStringLiteral("01/03/2024"), finance::CashBook::abertura, valor,
                            finance::CashBook::abertura, QStringLiteral("VÁRIOS"));
        };
        const auto close = [&](const QString& numero, double valor) {
            book.LancaCaixa(numero, 0, QStringLiteral("01/03/2024"), finance::CashBook::fechamento, valor,
                            finance::CashBook::fechamento, QStringLiteral("VÁRIOS"));
        };
        const auto entry = [&](const QString& numero, const char* tipo, double valor) {
            book.post(numero, QLatin1String(tipo), QStringLiteral("002"), 0, QStringLiteral("02/03/2024"),
                      QStringLiteral("VENDA"), valor, QStringLiteral("DINHEIRO"));
        };
        // Register 001: a closed day, an exit posted while closed, then a new day still open.
        open(QStringLiteral("001"), 10);
        entry(QStringLiteral("001"), "E", 40);
        close(QStringLiteral("001"), 50);
        // This exit is posted while the register is closed, before the next opening, so it never
        // counts.
        entry(QStringLiteral("001"), "S", 7);
        // The balance is taken from this last opening: 100 + 1250.25 - 20 = 1330.25, printed as
        // 1.330,25. The earlier day's amounts and the exit of 7 are left out.
        open(QStringLiteral("001"), 100);
        entry(QStringLiteral("001"), "E", 1250.25);
        entry(QStringLiteral("001"), "S", 20);
        // Register 002: opened and closed again.
        open(QStringLiteral("002"), 30);
        entry(QStringLiteral("002"), "E", 5);
        close(QStringLiteral("002"), 35);
    }
    const struct {
        QStringList args;
        const char* out;
    } shown[] = {
        {{}, "CAIXA Nº 001\nCAIXA ABERTO\nSaldo do caixa R$: 1.330,25\n"},
        {{QStringLiteral("--caixa"), QStringLiteral("002")},
         "CAIXA Nº 002\nCAIXA FECHADO\nSaldo do caixa R$: 0,00\n"},
        {{QStringLiteral("--caixa"), QStringLiteral("2")},
         "CAIXA Nº 002\nCAIXA FECHADO\nSaldo do caixa R$: 0,00\n"},
        {{QStringLiteral("--caixa"), QStringLiteral("999")},
         "CAIXA Nº 999\nCAIXA FECHADO\nSaldo do caixa R$: 0,00\n"},
    };
    // With no --caixa the register shown is 001. A short number is padded to three digits, and an
    // unknown register shows as closed with 0,00.
    for (const auto& c : shown) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const Outcome run = tolv(QStringList{QStringLiteral("caixa"), QStringLiteral("saldo")} + c.args);
        EXPECT_EQ(run.code, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, QString::fromUtf8(c.out));
    }

    // More than three digits, zero in any form, letters, a sign or an empty value are each refused
    // as an invalid register, with code 2 and nothing on standard output.
    for (const char* number : {"1234", "0", "000", "abc", "-1", "1a", ""}) {
        SCOPED_TRACE(number);
        const Outcome refused = tolv({QStringLiteral("caixa"), QStringLiteral("saldo"),
                                      QStringLiteral("--caixa"), QString::fromLatin1(number)});
        EXPECT_EQ(refused.code, 2);
        EXPECT_TRUE(refused.err.startsWith(QStringLiteral("Número de caixa inválido!\n")))
            << refused.err.toStdString();
        EXPECT_TRUE(refused.out.isEmpty());
    }
    // A missing subcommand, a subcommand other than saldo, or --caixa without a value prints the
    // usage with code 2.
    for (const QStringList& wrong :
         {QStringList{QStringLiteral("caixa")}, QStringList{QStringLiteral("caixa"), QStringLiteral("abrir")},
          QStringList{QStringLiteral("caixa"), QStringLiteral("saldo"), QStringLiteral("--caixa")}}) {
        SCOPED_TRACE(wrong.join(QLatin1Char(' ')).toStdString());
        const Outcome usage = tolv(wrong);
        EXPECT_EQ(usage.code, 2);
        EXPECT_TRUE(usage.err.startsWith(QStringLiteral("Uso: tolv caixa saldo"))) << usage.err.toStdString();
    }
}

TEST_F(CommandLineTest, TheLedgerBalanceOfACustomerIsDebitsLessPayments) {
    {
        auto db = newShop();
        db->exec(QStringLiteral("INSERT INTO Clientes (Codigo, Nome) VALUES ('000042', 'JOANA'), "
                                "('000007', 'PEDRO')"));
        finance::CreditLedger ledger(*db);
        const QString joana = QStringLiteral("000042"), nome = QStringLiteral("JOANA");
        // The first debit's id is kept so it can be settled afterwards.
        const qint64 settled = ledger.add(
            {QStringLiteral("E"), joana, nome, QStringLiteral("10/03/2025"), QStringLiteral("A"), 100});
        ledger.add(
            {QStringLiteral("E"), joana, nome, QStringLiteral("25/03/2025"), QStringLiteral("B"), 1200});
        ledger.add({QStringLiteral("S"), joana, nome, QStringLiteral("15/03/2025"), QStringLiteral("C"), 50});
        // Settling takes the first debit out of the balance: 1200 - 50 = 1250 remains, shown as
        // 1.250,00.
        ledger.settle(settled);
    }
    const struct {
        const char *codigo, *out;
    } shown[] = {{"42", "000042 - JOANA\nSaldo: 1.250,00\n"}, {"000007", "000007 - PEDRO\nSaldo: 0,00\n"}};
    for (const auto& c : shown) {
        SCOPED_TRACE(c.codigo);
        const Outcome run =
            tolv({QStringLiteral("confia"), QStringLiteral("saldo"), QLatin1String(c.codigo)});
        EXPECT_EQ(run.code, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, QString::fromUtf8(c.out));
    }

    const Outcome unknown = tolv({QStringLiteral("confia"), QStringLiteral("saldo"), QStringLiteral("99")});
    EXPECT_EQ(unknown.code, 1);
    // An unknown customer is a failure with code 1, named by the padded code.
    EXPECT_EQ(unknown.err, QStringLiteral("Cliente não cadastrado: 000099\n"));
    EXPECT_TRUE(unknown.out.isEmpty());
    const struct {
        QStringList args;
        const char* says;
    } wrong[] = {
        {{QStringLiteral("confia")}, "Uso: tolv confia saldo CODIGO\n"},
        {{QStringLiteral("confia"), QStringLiteral("saldo")}, "Uso: tolv confia saldo CODIGO\n"},
        {{QStringLiteral("confia"), QStringLiteral("extrato"), QStringLiteral("42")},
         "Uso: tolv confia saldo CODIGO\n"},
        {{QStringLiteral("confia"), QStringLiteral("saldo"), QStringLiteral("JOANA")},
         "Código de cliente inválido: JOANA\n"},
    };
    // A missing code, another subcommand or a code made of letters is a usage error.
    for (const auto& c : wrong) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const Outcome usage = tolv(c.args);
        EXPECT_EQ(usage.code, 2);
        EXPECT_TRUE(usage.err.startsWith(QString::fromUtf8(c.says))) << usage.err.toStdString();
    }
}

TEST_F(CommandLineTest, OverdueAccountsListTheOpenOnesDueUpToTheDateWithTheirTotal) {
    // A due date one day ahead can never be overdue today, whatever day the test runs.
    const QString tomorrow = store::FormatDate(QDate::currentDate().addDays(1));
    {
        auto db = newShop();
        db->exec(QStringLiteral("INSERT INTO Clientes (Codigo, Nome) VALUES ('000042', 'JOANA')"));
        db->exec(QStringLiteral("INSERT INTO Fornecedores (Codigo, Nome) VALUES ('000012', 'ATACADO SUL')"));
        finance::CashBook cash(*db);
        finance::Accounts accounts(*db, cash);
        const struct {
            const char *tipo, *razao, *emissor, *numero, *descricao;
            QString vencimento;
            double valor, imposto;
        } rows[] = {
            {"R", "000", "000042", "10", "VENDA 10", QStringLiteral("10/03/2024"), 100.5, 0},   // 1
            {"R", "001", "000099", "11", "VENDA 11", QStringLiteral("05/03/2024"), 1234.56, 0}, // 2
            {"R", "000", "000042", "12", "VENDA 12", QStringLiteral("16/03/2024"), 300,
             0}, // 3, after the date
            {"P", "000", "000012", "13", "COMPRA 13", QStringLiteral("01/03/2024"), 400, 0}, // 4
            {"R", "000", "000042", "14", "VENDA 14", QStringLiteral("01/03/2024"), 500, 0},  // 5, settled
            {"R", "000", "000042", "15", "VENDA 15", QStringLiteral("15/03/2024"), 200, 20}, // 6, net 180
            {"R", "000", "000042", "16", "VENDA 16", tomorrow, 70, 0},                       // 7
        };
        // Accounts get sequence numbers 1 to 7 in insertion order, and the listing prints them as
        // five digits.
        for (const auto& r : rows) {
            finance::Accounts::NewAccount a;
            a.tipo = QLatin1String(r.tipo);
            a.tipoDoc = QStringLiteral("01 - NOTA FISCAL");
            a.numeroDoc = QLatin1String(r.numero);
            a.razaoSocial = QLatin1String(r.razao);
            a.emissor = QLatin1String(r.emissor);
            a.descricao = QLatin1String(r.descricao);
            a.valor = r.valor;
            a.imposto = r.imposto;
            // The listing shows and totals the net value, amount less tax, so account 6 counts as
            // 180.
            a.valorLiquido = r.valor - r.imposto;
            a.emissao = QStringLiteral("01/02/2024");
            a.vencimento = r.vencimento;
            accounts.IncluiConta(a);
        }
        finance::Accounts::Settlement paid;
        paid.descBaixa = QStringLiteral("PAGA");
        paid.dataBaixa = QStringLiteral("01/03/2024");
        paid.pago = QStringLiteral("NÃO");
        paid.valor = 500;
        // Settling account 5 takes it out of every listing that follows.
        ASSERT_TRUE(accounts.settle(5, paid, QStringLiteral("01/03/2024"), 2, std::nullopt));
    }
    const QString header =
        QStringLiteral("Seq\tDocumento\tCliente\tDescrição\tEmissão\tVencimento\tValor Líquido");
    // The document column is the document type without its code prefix, followed by the number,
    // which is the last two characters of the description.
    const auto line = [](const char* seq, const char* name, const char* descricao, const QString& vencimento,
                         const char* valor) {
        return QStringList{QLatin1String(seq),
                           QStringLiteral("NOTA FISCAL ") + QString::fromUtf8(descricao).right(2),
                           QString::fromUtf8(name),
                           QString::fromUtf8(descricao),
                           QStringLiteral("01/02/2024"),
                           vencimento,
                           QLatin1String(valor)}
            .join(QLatin1Char('\t'));
    };
    const QString one = line("00001", "JOANA", "VENDA 10", QStringLiteral("10/03/2024"), "100,50");
    // Account 2's issuer has no customer record, so its name is shown as NÃO CADASTRADO.
    const QString two = line("00002", "NÃO CADASTRADO", "VENDA 11", QStringLiteral("05/03/2024"), "1.234,56");
    const QString three = line("00003", "JOANA", "VENDA 12", QStringLiteral("16/03/2024"), "300,00");
    const QString six = line("00006", "JOANA", "VENDA 15", QStringLiteral("15/03/2024"), "180,00");
    const auto listed = [](const QStringList& lines) {
        return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    };
    const QStringList vencidas{QStringLiteral("contas"), QStringLiteral("vencidas")};

    const Outcome receivable =
        tolv(vencidas + QStringList{QStringLiteral("--tipo"), QStringLiteral("R"), QStringLiteral("--ate"),
                                    QStringLiteral("15/03/2024")});
    EXPECT_EQ(receivable.code, 0) << receivable.err.toStdString();
    // Up to and including the cut-off day, accounts 1, 2 and 6 are listed in sequence order.
    // Account 3 falls a day later, 5 is settled and 7 is in the future. The total is 100.50 +
    // 1234.56 + 180 = 1515.06, shown as 1.515,06.
    EXPECT_EQ(receivable.out, listed({header, one, two, six, QStringLiteral("TOTAIS\t\t\t\t\t\t1.515,06")}));

    // Without a date, what is due up to today; the workstation may list by due date.
    ASSERT_EQ(tolv({QStringLiteral("config"), QStringLiteral("gravar"), QStringLiteral("ListarDataVenc"),
                    QStringLiteral("1")})
                  .code,
              0);
    // Without --ate the date is today, and a lower-case type is accepted.
    const Outcome today = tolv(vencidas + QStringList{QStringLiteral("--tipo"), QStringLiteral("r")});
    EXPECT_EQ(today.code, 0) << today.err.toStdString();
    // The due-date setting orders the lines by due date: 2, 1, 6, 3. Account 3 is now past due, so
    // the total grows by 300 to 1.815,06.
    EXPECT_EQ(today.out,
              listed({header, two, one, six, three, QStringLiteral("TOTAIS\t\t\t\t\t\t1.815,06")}));

    const Outcome payable =
        tolv(vencidas + QStringList{QStringLiteral("--tipo"), QStringLiteral("P"), QStringLiteral("--ate"),
                                    QStringLiteral("29/02/2024")});
    EXPECT_EQ(payable.code, 0) << payable.err.toStdString();
    // A payable list with nothing due still prints the header, naming the supplier column, and a
    // zero total.
    EXPECT_EQ(payable.out,
              listed({QString(header).replace(QStringLiteral("Cliente"), QStringLiteral("Fornecedor")),
                      QStringLiteral("TOTAIS\t\t\t\t\t\t0,00")}));
    // With no date, the payable account appears under the supplier's name.
    EXPECT_TRUE(tolv(vencidas + QStringList{QStringLiteral("--tipo"), QStringLiteral("P")})
                    .out.contains(QStringLiteral("00004\tNOTA FISCAL 13\tATACADO SUL\tCOMPRA 13\t")));

    const struct {
        QStringList args;
        const char* says;
    } refused[] = {
        {{}, "Uso: tolv contas vencidas --tipo R|P"},
        {{QStringLiteral("--tipo"), QStringLiteral("X")}, "Uso: tolv contas vencidas --tipo R|P"},
        {{QStringLiteral("--ate"), QStringLiteral("15/03/2024")}, "Uso: tolv contas vencidas --tipo R|P"},
        {{QStringLiteral("--tipo"), QStringLiteral("R"), QStringLiteral("--ate"),
          QStringLiteral("31/02/2024")},
         "Data inválida: 31/02/2024"},
        {{QStringLiteral("--tipo"), QStringLiteral("R"), QStringLiteral("--ate"), QStringLiteral("ontem")},
         "Data inválida: ontem"},
    };
    // A missing or unknown type prints the usage, and an impossible or unreadable date is refused
    // and named. All of these end with code 2 and nothing on standard output.
    for (const auto& c : refused) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const Outcome out = tolv(vencidas + c.args);
        EXPECT_EQ(out.code, 2);
        EXPECT_TRUE(out.err.startsWith(QString::fromUtf8(c.says))) << out.err.toStdString();
        EXPECT_TRUE(out.out.isEmpty());
    }
}

TEST_F(CommandLineTest, CustomersAreFoundByAPieceOfTheNameOrByTheirTaxNumber) {
    {
        auto db = newShop();
        const char* const customers[][5] = {
            {"000001", "JOÃO DA SILVA", "SÃO PAULO", "SP", "529.982.247-25"},
            {"000002", "MARIA JOANA", "CAMPINAS", "SP", "111.444.777-35"},
            {"000003", "ÁGUAS CLARAS LTDA", "BRASÍLIA", "DF", "11.222.333/0001-81"},
        };
        for (const auto& c : customers)
            db->exec(
                QStringLiteral("INSERT INTO Clientes (Codigo, Nome, Cidade, UF, CGC) VALUES (?, ?, ?, ?, ?)"),
                {QString::fromUtf8(c[0]), QString::fromUtf8(c[1]), QString::fromUtf8(c[2]),
                 QString::fromUtf8(c[3]), QString::fromUtf8(c[4])});
        db->exec(QStringLiteral("INSERT INTO Fornecedores (Codigo, Nome, Cidade, UF) VALUES "
                                "('000007', 'ATACADO JOÁS', 'RECIFE', 'PE')"));
    }
    const QString joao = QStringLiteral("000001\tJOÃO DA SILVA\tSÃO PAULO\tSP\n");
    const QString joana = QStringLiteral("000002\tMARIA JOANA\tCAMPINAS\tSP\n");
    const QString aguas = QStringLiteral("000003\tÁGUAS CLARAS LTDA\tBRASÍLIA\tDF\n");
    const struct {
        const char* text;
        QString out;
    } found[] = {
        {"joa", joao + joana}, // accents and case aside, by name
        {"agua", aguas},           {"52998224725", joao},
        {"529.982.247-25", joao},  {"11.222.333/0001-81", aguas},
        {"11222333000181", aguas},
    };
    // Name search ignores accents and case, so joa finds two customers, and a tax number is found
    // with or without its punctuation. Each match prints code, name, city and state, separated by
    // tabs.
    for (const auto& c : found) {
        SCOPED_TRACE(c.text);
        const Outcome out =
            tolv({QStringLiteral("clientes"), QStringLiteral("buscar"), QString::fromUtf8(c.text)});
        EXPECT_EQ(out.code, 0) << out.err.toStdString();
        EXPECT_EQ(out.out, c.out);
    }
    const Outcome none = tolv({QStringLiteral("clientes"), QStringLiteral("buscar"), QStringLiteral("xyz")});
    // No match is a failure with code 1, and the message goes to standard error only.
    EXPECT_EQ(none.code, 1);
    EXPECT_TRUE(none.out.isEmpty());
    EXPECT_TRUE(none.err.contains(QStringLiteral("Nenhum registro encontrado")));
    const Outcome suppliers =
        tolv({QStringLiteral("fornecedores"), QStringLiteral("buscar"), QStringLiteral("joas")});
    // Suppliers are searched the same way, with accents set aside.
    EXPECT_EQ(suppliers.out, QStringLiteral("000007\tATACADO JOÁS\tRECIFE\tPE\n"));
    const Outcome usage = tolv({QStringLiteral("clientes"), QStringLiteral("buscar")});
    EXPECT_EQ(usage.code, 2);
    EXPECT_TRUE(usage.err.startsWith(QStringLiteral("Uso: tolv clientes buscar TEXTO")));
}

TEST_F(CommandLineTest, AmountsAndDatesInWords) {
    const struct {
        QStringList args;
        const char* out;
    } written[] = {
        {{QStringLiteral("1.250,50")}, "Um Mil, Duzentos e Cinqüenta Reais e Cinqüenta Centavos\n"},
        {{QStringLiteral("1250.50")}, "Um Mil, Duzentos e Cinqüenta Reais e Cinqüenta Centavos\n"},
        {{QStringLiteral("1.250")}, "Um Mil, Duzentos e Cinqüenta Reais\n"},
        {{QStringLiteral("--data"), QStringLiteral("10/03/2008")}, "Dez de Março de Dois mil e oito\n"},
        {{QStringLiteral("--data"), QStringLiteral("1/1/2024")},
         "Hum de Janeiro de Dois mil e vinte e quatro\n"},
    };
    // The Brazilian form and the dotted-decimal form both read as 1250.50. In 1.250 the dot groups
    // thousands, giving one thousand two hundred and fifty, and a whole amount ends without cents.
    for (const auto& c : written) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const Outcome run = tolv(QStringList{QStringLiteral("extenso")} + c.args);
        EXPECT_EQ(run.code, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, QString::fromUtf8(c.out));
    }
    const struct {
        QStringList args;
        const char* says;
    } refused[] = {
        {{QStringLiteral("doze")}, "Valor inválido: doze"},
        {{QStringLiteral("1,2,3")}, "Valor inválido: 1,2,3"},
        {{QStringLiteral("1.000.000.000.000.000.000")}, "Valor inválido: 1.000.000.000.000.000.000"},
        {{QStringLiteral("--data"), QStringLiteral("31/02/2024")}, "Data inválida: 31/02/2024"},
        {{QStringLiteral("--data"), QStringLiteral("amanhã")}, "Data inválida: amanhã"},
        {{}, "Uso: tolv extenso VALOR"},
        {{QStringLiteral("--data")}, "Uso: tolv extenso VALOR"},
        {{QStringLiteral("1"), QStringLiteral("2")}, "Uso: tolv extenso VALOR"},
    };
    // Words, more than one comma, an amount too large to write out, and impossible or unreadable
    // dates are refused. A missing value, --data alone, or two values print the usage.
    for (const auto& c : refused) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const Outcome run = tolv(QStringList{QStringLiteral("extenso")} + c.args);
        EXPECT_EQ(run.code, 2);
        EXPECT_TRUE(run.err.startsWith(QString::fromUtf8(c.says))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}

TEST_F(CommandLineTest, PricesAreRaisedByGroupAndPutBack) {
    {
        auto db = newShop();
        db->exec(QStringLiteral("INSERT INTO Grupos (Codigo, Descricao) VALUES ('001', 'BEBIDAS')"));
        // Products 1 and 2 are in group 001, and product 3 is in group 002, which has no group
        // record. Pc is the cost and Pv the sale price.
        for (const auto& [code, pc, pv, markup, grupo] : {std::tuple{"000001", 50.0, 60.0, 20.0, "001"},
                                                          {"000002", 10.0, 100.0, 0.0, "001"},
                                                          {"000003", 5.0, 8.0, 0.0, "002"}})
            db->insert(QStringLiteral("Produtos"),
                       store::Database::ColumnValues{{QStringLiteral("Codigo"), QLatin1String(code)},
                                                     {QStringLiteral("Descricao"), QStringLiteral("P")},
                                                     {QStringLiteral("Imagem"), QString()},
                                                     {QStringLiteral("Pc"), pc},
                                                     {QStringLiteral("Pv"), pv},
                                                     {QStringLiteral("Acrescimo"), markup},
                                                     {QStringLiteral("Grupo"), QLatin1String(grupo)}});
    }
    const auto run = [&](const QStringList& args) {
        return tolv(QStringList{QStringLiteral("precos")} + args);
    };
    // Each output line is code, description, and old and new sale price, plus old and new cost
    // with --custo. A 10% rise in group 001 takes 60 to 66 and 100 to 110. The cost rise on all
    // products takes 50 to 55, 10 to 11 and 5 to 5.50, while the sale prices stay as they are.
    // Putting group 001 back then leaves 66 and 110 unchanged, and the last step names a subgroup
    // with no record.
    const struct {
        QStringList args;
        const char* out;
    } steps[] = {
        {{QStringLiteral("atualizar"), QStringLiteral("--grupo"), QStringLiteral("001"),
          QStringLiteral("--percentual"), QStringLiteral("10")},
         "000001\tP\t60,00\t66,00\n000002\tP\t100,00\t110,00\n2 produtos alterados\n"},
        {{QStringLiteral("atualizar"), QStringLiteral("--todos"), QStringLiteral("--percentual"),
          QStringLiteral("10"), QStringLiteral("--custo")},
         "000001\tP\t66,00\t66,00\t50,00\t55,00\n000002\tP\t110,00\t110,00\t10,00\t11,00\n"
         "000003\tP\t8,00\t8,00\t5,00\t5,50\n3 produtos alterados\n"},
        {{QStringLiteral("retornar"), QStringLiteral("--grupo"), QStringLiteral("001")},
         "000001\tP\t66,00\t66,00\n000002\tP\t110,00\t110,00\n2 produtos alterados\n"},
        {{QStringLiteral("atualizar"), QStringLiteral("--subgrupo"), QStringLiteral("001"),
          QStringLiteral("--percentual"), QStringLiteral("-5")},
         nullptr},
    };
    // The steps run in order on the same database, each starting from the prices the step before
    // left.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.args.join(QLatin1Char(' ')).toStdString());
        const Outcome out = run(s.args);
        // A null output marks the step expected to fail with code 1 on the unknown code.
        if (!s.out) {
            EXPECT_EQ(out.code, 1);
            EXPECT_TRUE(out.err.startsWith(QStringLiteral("Código não cadastrado: 001")))
                << out.err.toStdString();
            continue;
        }
        EXPECT_EQ(out.code, 0) << out.err.toStdString();
        EXPECT_EQ(out.out, QString::fromUtf8(s.out));
    }
    // No percentage, no selection, a percentage given to retornar, or an unknown subcommand are
    // each usage errors.
    for (const QStringList& wrong :
         {QStringList{QStringLiteral("atualizar"), QStringLiteral("--todos")},
          QStringList{QStringLiteral("atualizar"), QStringLiteral("--percentual"), QStringLiteral("5")},
          QStringList{QStringLiteral("retornar"), QStringLiteral("--todos"), QStringLiteral("--percentual"),
                      QStringLiteral("5")},
          QStringList{QStringLiteral("apagar")}}) {
        const Outcome usage = run(wrong);
        EXPECT_EQ(usage.code, 2) << wrong.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(usage.err.startsWith(QStringLiteral("Uso: tolv precos"))) << usage.err.toStdString();
    }
}
