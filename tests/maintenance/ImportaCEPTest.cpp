// The postal-code import: the IBGE municipality list and the simple "UF;Cidade;CEP;CodIBGE"
// layout, their bad lines, encodings, re-imports, the screen and `tolv importar-cep`.
#include "maintenance/ImportaCEP.h"
#include "context/AppContext.h"
#include "maintenance/view/ImportaCEPView.h"
#include "store/Cp1252.h"
#include "support/ContextFixture.h"
#include "support/KeyboardWalk.h"
#include "support/SharedData.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using context::Prompter;
using maintenance::ImportaCEP;

namespace {

QString municipiosFile() {
    return testing_support::sharedDataFile(QStringLiteral("municipios/municipios.csv"));
}
// The 5,570 municipalities of the IBGE list plus Boa Esperança do Norte (MT), installed in
// 2025 and appended as the last line, with no line break after it.
constexpr int municipioCount = 5571;
const char* const ibgeHeader =
    "codigo_ibge,nome,latitude,longitude,capital,codigo_uf,siafi_id,ddd,fuso_horario\n";

class ImportaCEPTest : public testing_support::ContextFixture {
protected:
    // Writes the bytes under the fixture's scratch directory and returns the path. A failed open
    // is only recorded as a test failure, and the path is still returned, so the import that
    // follows sees a missing or empty file.
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Every row of CEP as "UF|Cidade|CEP|CodIBGE", in order.
    QStringList rows() {
        QStringList list;
        // Sorting by UF and then Cidade makes the result independent of insertion order. The
        // expected lists in the cases are written in this order, so "PR|LONDRINA…" comes before
        // "SP|CAMPINAS…".
        for (const QSqlRecord& row :
             ctx.db().select(QStringLiteral("SELECT UF, Cidade, CEP, CodIBGE FROM CEP ORDER BY UF, Cidade")))
            list << QStringList{row.value(0).toString(), row.value(1).toString(), row.value(2).toString(),
                                row.value(3).toString()}
                        .join(QLatin1Char('|'));
        return list;
    }

    static QStringList rejections(const ImportaCEP::Summary& summary) {
        QStringList list;
        for (const auto& r : summary.rejected)
            list << QStringLiteral("%1: %2").arg(r.line).arg(r.reason);
        return list;
    }
};

TEST_F(ImportaCEPTest, ImportsTheWholeMunicipalityListOnceWithItsStates) {
    const QString municipios = municipiosFile();
    // The test is skipped, not failed, when sharedDataFile returns an empty path.
    if (municipios.isEmpty()) GTEST_SKIP() << "the shared municipality file is not on this machine";
    ImportaCEP screen(ctx);
    // Both values start at -1 so the first callback passes the EXPECT_GE check whatever it
    // reports.
    int lastDone = -1, lastTotal = -1;
    // The progress callback checks that the done count never goes backwards. The check after the
    // import requires the last call to report done equal to total.
    const auto first = screen.importFile(municipios, [&](int done, int total) {
        EXPECT_GE(done, lastDone);
        lastDone = done;
        lastTotal = total;
    });
    ASSERT_TRUE(first.ok) << first.error.toStdString();
    EXPECT_EQ(first.read, municipioCount);
    EXPECT_EQ(first.added, municipioCount);
    EXPECT_TRUE(first.rejected.isEmpty()) << ImportaCEP::report(first).toStdString();
    EXPECT_EQ(lastDone, lastTotal);
    EXPECT_EQ(ctx.db().scalar(QStringLiteral("SELECT COUNT(*) FROM CEP")).toInt(), municipioCount);

    // The expected names are upper case with their accents kept. They are compared through
    // QString::fromUtf8 because the literals are UTF-8 bytes.
    const struct {
        const char* ibge;
        const char* cidade;
        const char* uf;
    } known[] = {
        {"4314902", "PORTO ALEGRE", "RS"},    {"3550308", "SÃO PAULO", "SP"},
        {"5300108", "BRASÍLIA", "DF"},        {"1302603", "MANAUS", "AM"},
        {"5200050", "ABADIA DE GOIÁS", "GO"}, {"5101837", "BOA ESPERANÇA DO NORTE", "MT"},
    };
    for (const auto& city : known) {
        const auto row =
            ctx.db().selectOne(QStringLiteral("SELECT Cidade, UF, CEP FROM CEP WHERE CodIBGE = ?"),
                               {QString::fromLatin1(city.ibge)});
        ASSERT_TRUE(row) << city.ibge;
        EXPECT_EQ(row->value(0).toString(), QString::fromUtf8(city.cidade)) << city.ibge;
        EXPECT_EQ(row->value(1).toString(), QLatin1String(city.uf)) << city.ibge;
        // The IBGE layout carries no postal code, so every imported row leaves CEP empty.
        EXPECT_EQ(row->value(2).toString(), QString()) << "the IBGE list has no postal codes";
    }
    // Every state of the list has its cities.
    EXPECT_EQ(ctx.db().scalar(QStringLiteral("SELECT COUNT(DISTINCT UF) FROM CEP")).toInt(), 27);

    // A second import of the same file reads every line again but adds nothing. Each line is
    // counted as existing, and the table's row count stays at municipioCount.
    const auto again = screen.importFile(municipios);
    ASSERT_TRUE(again.ok);
    EXPECT_EQ(again.read, municipioCount);
    EXPECT_EQ(again.added, 0);
    EXPECT_EQ(again.existing, municipioCount);
    EXPECT_EQ(ctx.db().scalar(QStringLiteral("SELECT COUNT(*) FROM CEP")).toInt(), municipioCount);
}

TEST_F(ImportaCEPTest, RejectsBadLinesByNumberAndKeepsTheGoodOnes) {
    const struct {
        const char* name;
        QByteArray content;
        QStringList rejected;
        QStringList rows;
    } cases[] = {
        {"simple",
         "UF;Cidade;CEP;CodIBGE\r\n"
         "SP;Campinas;13010-000;3509502\r\n"
         "XX;Lugar Nenhum;;\r\n"
         "RS,Canoas,,4304606\r\n"
         "MG;Uberaba\r\n"
         "\r\n"
         "pr; Londrina ;86.010-000;\r\n"
         "PR;LONDRINA;;4113700\r\n"
         "SC;Blumenau;890100;4202404\r\n"
         "SC;Joinville;;42091\r\n"
         "SC;;;\r\n",
         {QStringLiteral("3: estado desconhecido (XX)"),
          QStringLiteral("4: separador incorreto (esperado \";\")"),
          QStringLiteral("5: coluna faltando (2 de 4)"), QStringLiteral("8: cidade repetida (linha 7)"),
          QStringLiteral("9: CEP inválido (890100)"), QStringLiteral("10: código IBGE inválido (42091)"),
          QStringLiteral("11: cidade em branco")},
         {QStringLiteral("PR|LONDRINA|86.010-000|"), QStringLiteral("SP|CAMPINAS|13.010-000|3509502")}},
        {"ibge",
         QByteArray(ibgeHeader) + "4304606,Canoas,-29.92,-51.18,0,43,8589,51,America/Sao_Paulo\n"
                                  "9999999,Atlântida,0,0,0,99,0,0,America/Sao_Paulo\n"
                                  "4305108;Caxias do Sul;-29.16;-51.17;0;43;8599;54;America/Sao_Paulo\n"
                                  "4300000,Sem Colunas,0,0\n",
         {QStringLiteral("3: estado desconhecido (código 99)"),
          QStringLiteral("4: separador incorreto (esperado \",\")"),
          QStringLiteral("5: coluna faltando (4 de 9)")},
         {QStringLiteral("RS|CANOAS||4304606")}},
        {"no header",
         "SP;Santos;;3548500\nRJ;Niterói;;3303302\n",
         {},
         {QStringLiteral("RJ|NITERÓI||3303302"), QStringLiteral("SP|SANTOS||3548500")}},
    };
    // The table is emptied and a new screen is built for every case, so rows() and the rejections
    // show only that case's input.
    for (const auto& c : cases) {
        ctx.db().exec(QStringLiteral("DELETE FROM CEP"));
        ImportaCEP screen(ctx);
        const auto summary = screen.importBytes(c.content);
        ASSERT_TRUE(summary.ok) << c.name << ": " << summary.error.toStdString();
        EXPECT_EQ(rejections(summary), c.rejected) << c.name;
        // The added count must equal the expected rows, so every accepted line in these cases is a
        // new city.
        EXPECT_EQ(summary.added, c.rows.size()) << c.name;
        EXPECT_EQ(rows(), c.rows) << c.name;
    }
}

TEST_F(ImportaCEPTest, FollowsCsvQuotingAndWantsLettersInCityNames) {
    const struct {
        const char* name;
        QByteArray content;
        QStringList rejected;
        QStringList rows;
    } cases[] = {
        {"simple",
         "UF;Cidade;CEP;CodIBGE\r\n"
         "PA;\"Pau D\"\"Arco\";;1505031\r\n"
         "SP;\"Santa Rita do\r\nPassa Quatro\";\"13670-000\";3547205\r\n"
         "SP;123;;\r\n"
         "RJ;\" - \";;\r\n"
         "SP;\"\";;\r\n"
         "ZZ;Nada;;\r\n",
         {QStringLiteral("5: nome da cidade sem letras (123)"),
          QStringLiteral("6: nome da cidade sem letras (-)"), QStringLiteral("7: cidade em branco"),
          QStringLiteral("8: estado desconhecido (ZZ)")},
         {QStringLiteral("PA|PAU D\"ARCO||1505031"),
          QStringLiteral("SP|SANTA RITA DO PASSA QUATRO|13.670-000|3547205")}},
        {"ibge, a name with the separator",
         QByteArray(ibgeHeader) + "3515004,\"Embu das Artes, antiga Embu\",-23.64,-46.85,0,35,6443,11,"
                                  "America/Sao_Paulo\n",
         {},
         {QStringLiteral("SP|EMBU DAS ARTES, ANTIGA EMBU||3515004")}},
        {"ibge as a Brazilian spreadsheet saves it",
         "codigo_ibge;nome;latitude;longitude;capital;codigo_uf\n"
         "4314902;Porto Alegre;-30,0318;-51,2065;1;43\n",
         {},
         {QStringLiteral("RS|PORTO ALEGRE||4314902")}},
    };
    for (const auto& c : cases) {
        ctx.db().exec(QStringLiteral("DELETE FROM CEP"));
        ImportaCEP screen(ctx);
        const auto summary = screen.importBytes(c.content);
        ASSERT_TRUE(summary.ok) << c.name << ": " << summary.error.toStdString();
        EXPECT_EQ(rejections(summary), c.rejected) << c.name;
        EXPECT_EQ(rows(), c.rows) << c.name;
    }
}

// Every case goes to the same table without emptying it. A rejection at any line, even after good
// lines, leaves nothing written: the final check finds CEP empty and no transaction still open.
TEST_F(ImportaCEPTest, RefusesWhatIsNotAMunicipalityFileAndWritesNothing) {
    const QString unknown = QStringLiteral("Formato de arquivo não reconhecido");
    const QString cancelled = QStringLiteral("A importação foi cancelada, nada foi gravado.\n");
    const QByteArray good = "UF;Cidade;CEP;CodIBGE\nRS;Pelotas;;4314407\n";
    const struct {
        const char* name;
        QString path;
        QString error;
    } cases[] = {
        // Endless: read to the end, it would never be refused.
        {"/dev/zero", QStringLiteral("/dev/zero"), unknown},
        {"NUL bytes", write(QStringLiteral("zeros.csv"), QByteArray(1 << 20, '\0')), unknown},
        {"a spreadsheet", write(QStringLiteral("planilha.xlsx"), QByteArray("PK\x03\x04\x14\0\x06\0", 8)),
         unknown},
        {"one endless line", write(QStringLiteral("longa.csv"), QByteArray(1 << 20, ';')), unknown},
        {"a line too long after good ones",
         write(QStringLiteral("longa2.csv"), good + "SP;" + QByteArray(20000, 'A') + ";;\nSP;Santos;;\n"),
         cancelled + QStringLiteral("Linha 3: linha com mais de 8192 caracteres.")},
        {"NUL bytes after good lines",
         write(QStringLiteral("zeros2.csv"), good + "SP;Santos;;\n" + QByteArray(100, '\0')),
         cancelled + QStringLiteral("Linha 4: o arquivo contém bytes nulos, não é um arquivo de texto.")},
        {"a quote never closed", write(QStringLiteral("aspas.csv"), good + "SP;\"Santos;;\nSP;Campinas;;\n"),
         cancelled + QStringLiteral("Linha 3: aspas abertas e não fechadas.")},
    };
    for (const auto& c : cases) {
        ImportaCEP screen(ctx);
        const auto summary = screen.importFile(c.path);
        EXPECT_FALSE(summary.ok) << c.name;
        // Only the start of the error is checked, so any detail after the expected text is
        // allowed.
        EXPECT_TRUE(summary.error.startsWith(c.error)) << c.name << ": " << summary.error.toStdString();
        EXPECT_EQ(summary.added, 0) << c.name;
    }
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(ctx.db().transactionDepth(), 0);
}

TEST_F(ImportaCEPTest, ListsTheFirstThousandRejectedLinesAndCountsTheRest) {
    QByteArray content = "UF;Cidade;CEP;CodIBGE\n";
    for (int i = 0; i < 1005; ++i)
        content += "ZZ;Nada;;\n";
    ImportaCEP screen(ctx);
    const auto summary = screen.importBytes(content);
    ASSERT_TRUE(summary.ok);
    EXPECT_EQ(summary.rejected.size(), 1000);
    EXPECT_EQ(summary.rejected.back().line, 1001);
    const QString report = ImportaCEP::report(summary);
    EXPECT_TRUE(report.contains(QStringLiteral("\nLinhas rejeitadas: 1005\n"))) << report.toStdString();
    EXPECT_TRUE(report.endsWith(QStringLiteral("\nLinha 1001: estado desconhecido (ZZ)\n"
                                               "... e mais 5 linha(s) rejeitada(s).")));
}

TEST_F(ImportaCEPTest, AnUnknownLayoutImportsNothing) {
    ImportaCEP screen(ctx);
    // Three layouts not recognized: a pipe-separated file, the simple layout with commas and no
    // header, and a file of only blank lines. Each returns ok false with a non-empty error. The
    // same screen is reused across them, and the table stays empty.
    for (const QByteArray& content :
         {QByteArray("cidade|uf\nCampinas|SP\n"), QByteArray("SP,Campinas,,3509502\n"), QByteArray("\n\n")}) {
        const auto summary = screen.importBytes(content);
        EXPECT_FALSE(summary.ok) << content.constData();
        EXPECT_FALSE(summary.error.isEmpty());
    }
    EXPECT_TRUE(rows().isEmpty());
}

TEST_F(ImportaCEPTest, ReadsWindows1252AndSkipsTheUtf8Bom) {
    ImportaCEP screen(ctx);
    const QByteArray cp1252 =
        store::toCp1252(QStringLiteral("UF;Cidade;CEP;CodIBGE\r\nSP;São Paulo;01001-000;3550308\r\n"
                                       "SC;São José;;4216602\r\n"));
    // The bytes are checked to be undecodable as UTF-8 "São", so the Windows-1252 path is really
    // exercised.
    ASSERT_FALSE(QString::fromUtf8(cp1252).contains(QStringLiteral("São"))) << "really not UTF-8";
    EXPECT_EQ(screen.importBytes(cp1252).added, 2);
    // The BOM is dropped before the header is recognized. "SP;SÃO PAULO;;" matches the city
    // imported from Windows-1252 and is counted as existing. The final rows show that the earlier
    // CEP and IBGE code are kept, not cleared.
    const auto withBom = screen.importBytes(QByteArray("\xEF\xBB\xBF") +
                                            QStringLiteral("UF;Cidade;CEP;CodIBGE\nPE;Itamaracá;;2607604\n"
                                                           "SP;SÃO PAULO;;\n")
                                                .toUtf8());
    EXPECT_EQ(withBom.added, 1);
    EXPECT_EQ(withBom.existing, 1) << "the same city in either encoding";
    EXPECT_EQ(rows(),
              (QStringList{QStringLiteral("PE|ITAMARACÁ||2607604"), QStringLiteral("SC|SÃO JOSÉ||4216602"),
                           QStringLiteral("SP|SÃO PAULO|01.001-000|3550308")}));
}

TEST_F(ImportaCEPTest, ADatabaseFailureInALaterBatchAddsNothing) {
    // A key the table does not have in the program, so the last insert fails after earlier
    // batches have gone in.
    ctx.db().exec(QStringLiteral("CREATE UNIQUE INDEX CEPTesteIBGE ON CEP (CodIBGE)"));
    ctx.db().exec(
        QStringLiteral("INSERT INTO CEP (CEP, Cidade, CodIBGE, UF) VALUES ('', 'PELOTAS', '4314407', 'RS')"));
    // The 250 cities have distinct names and codes 3500000 to 3500249. "Outra Pelotas" has a new
    // name but Pelotas' code, so only the unique index can refuse it, and that happens after all
    // the other inserts.
    QByteArray content = "UF;Cidade;CEP;CodIBGE\n";
    for (int i = 0; i < 250; ++i)
        content += QStringLiteral("SP;Cidade %1;;%2\n").arg(i).arg(3500000 + i).toUtf8();
    content += "RS;Outra Pelotas;;4314407\n";
    const QString path = write(QStringLiteral("falha.csv"), content);

    ImportaCEP screen(ctx);
    // btnImportar reads the path from txtArquivo. It reports a database failure with one Critical
    // prompt and returns false, and the pre-existing Pelotas row is the only row left.
    screen.txtArquivo = path;
    EXPECT_FALSE(screen.btnImportar());
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_EQ(prompter.shown()[0].icon, Prompter::Icon::Critical);
    EXPECT_TRUE(
        prompter.shown()[0].text.startsWith(QStringLiteral("A importação foi cancelada, nada foi gravado.")));
    EXPECT_EQ(rows(), QStringList{QStringLiteral("RS|PELOTAS||4314407")});
    EXPECT_EQ(ctx.db().transactionDepth(), 0);
}

// The prompter keeps every message across the four calls. An empty path gives a Warning. A missing
// file gives a Critical naming it. A file with every line rejected gives a Warning and fills
// txtResultado with the report. Only the good file returns true, with an Information message.
TEST_F(ImportaCEPTest, TheScreenTellsTheOutcome) {
    ImportaCEP screen(ctx);
    EXPECT_FALSE(screen.btnImportar());
    screen.txtArquivo = dir.filePath(QStringLiteral("nao-existe.csv"));
    EXPECT_FALSE(screen.btnImportar());
    screen.txtArquivo = write(QStringLiteral("ruim.csv"), "UF;Cidade;CEP;CodIBGE\nZZ;Nada;;\n");
    EXPECT_FALSE(screen.btnImportar());
    // The report starts with lines read, cities added, cities already present and lines rejected,
    // followed by one "Linha N: reason" per listed rejection.
    EXPECT_EQ(screen.txtResultado,
              QStringLiteral("Linhas lidas: 1\nCidades incluídas: 0\nCidades já cadastradas: 0\n"
                             "Linhas rejeitadas: 1\nLinha 2: estado desconhecido (ZZ)"));
    screen.txtArquivo = write(QStringLiteral("bom.csv"), "UF;Cidade;CEP;CodIBGE\nRS;Pelotas;;4314407\n");
    EXPECT_TRUE(screen.btnImportar());
    ASSERT_EQ(prompter.shown().size(), 4);
    EXPECT_EQ(prompter.shown()[0].icon, Prompter::Icon::Warning);
    EXPECT_EQ(prompter.shown()[1].icon, Prompter::Icon::Critical);
    EXPECT_TRUE(prompter.shown()[1].text.contains(QStringLiteral("nao-existe.csv")));
    EXPECT_EQ(prompter.shown()[2], (testing_support::ScriptedPrompter::Shown{
                                       QStringLiteral("Nenhuma cidade do arquivo pôde ser importada."),
                                       Prompter::Icon::Warning, QString()}));
    EXPECT_EQ(prompter.shown()[3], (testing_support::ScriptedPrompter::Shown{
                                       QStringLiteral("Importação concluída: 1 cidade(s) incluída(s)."),
                                       Prompter::Icon::Information, QString()}));
    EXPECT_EQ(rows(), QStringList{QStringLiteral("RS|PELOTAS||4314407")});
}

TEST_F(ImportaCEPTest, ViewRunsTheImportAndShowsTheResult) {
    ImportaCEP screen(ctx);
    maintenance::ImportaCEPView view(screen);
    view.show();
    // The view's controls are found by object name, so renaming TxtArquivo or TxtResultado breaks
    // these lookups.
    auto* arquivo = view.findChild<QLineEdit*>(QStringLiteral("TxtArquivo"));
    ASSERT_TRUE(arquivo);
    arquivo->setText(write(QStringLiteral("bom.csv"), "UF;Cidade;CEP;CodIBGE\nRS;Pelotas;;4314407\n"));
    view.importar();
    auto* resultado = view.findChild<QPlainTextEdit*>(QStringLiteral("TxtResultado"));
    ASSERT_TRUE(resultado);
    EXPECT_TRUE(resultado->toPlainText().contains(QStringLiteral("Cidades incluídas: 1")));
    EXPECT_EQ(rows(), QStringList{QStringLiteral("RS|PELOTAS||4314407")});
    view.close();
}

TEST_F(ImportaCEPTest, EnterWalksTheFileAndTheCommandsAndEscCloses) {
    ImportaCEP screen(ctx);
    maintenance::ImportaCEPView view(screen);
    view.show();
    auto* arquivo = view.findChild<QLineEdit*>(QStringLiteral("TxtArquivo"));
    ASSERT_TRUE(arquivo);
    // The result below is read, not typed into, so the walk leaves it out.
    const QStringList walk = testing_support::tabWalk(arquivo);
    EXPECT_EQ(walk, QString::fromLatin1("BtnProcurar BtnImportar BtnFechar").split(QLatin1Char(' ')))
        << walk.join(QLatin1Char(' ')).toStdString();
    // The view is made the active window and the file field gets focus, so Escape is pressed the
    // way a user would press it in that field. The view must then be hidden.
    QApplication::setActiveWindow(&view);
    arquivo->setFocus();
    QTest::keyClick(arquivo, Qt::Key_Escape);
    EXPECT_FALSE(view.isVisible());
}

// The exit code and the UTF-8-decoded stdout and stderr of one tolv run.
struct Outcome {
    int code = -1;
    QString out;
    QString err;
};

// Runs the built tolv binary with TOLV_HOME pointed at the given directory, so each run uses that
// home's configuration. Closing stdin means a run that asks for input reads end of file instead of
// waiting. Up to 120 seconds are allowed, since one run imports the whole municipality list.
Outcome tolv(const QString& home, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TOLV_HOME"), home);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(TOLV_BINARY), arguments);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(120000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

TEST(ImportaCEPCommandLineTest, ImportsIntoTheConfiguredDatabase) {
    QTemporaryDir home;
    // criar-bd must succeed first so that importar-cep has a database in this home.
    ASSERT_EQ(tolv(home.path(), {QStringLiteral("criar-bd")}).code, 0);
    const QString bad = home.filePath(QStringLiteral("ruim.csv"));
    {
        QFile file(bad);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("UF;Cidade;CEP;CodIBGE\nZZ;Nada;;\n");
    }
    // When every line is rejected the exit code is 1, the report goes to stdout and the one-line
    // message goes to stderr.
    const Outcome refused = tolv(home.path(), {QStringLiteral("importar-cep"), bad});
    EXPECT_EQ(refused.code, 1);
    EXPECT_TRUE(refused.out.contains(QStringLiteral("Linha 2: estado desconhecido (ZZ)")))
        << refused.out.toStdString();
    EXPECT_EQ(refused.err, QStringLiteral("Nenhuma cidade do arquivo pôde ser importada.\n"));
    const Outcome zeros = tolv(home.path(), {QStringLiteral("importar-cep"), QStringLiteral("/dev/zero")});
    EXPECT_EQ(zeros.code, 1);
    EXPECT_TRUE(zeros.err.startsWith(QStringLiteral("Formato de arquivo não reconhecido")))
        << zeros.err.toStdString();

    const QString municipios = municipiosFile();
    // This skip comes after the checks that need no shared file, so those still run on machines
    // without it.
    if (municipios.isEmpty()) GTEST_SKIP() << "the shared municipality file is not on this machine";
    const Outcome ok = tolv(home.path(), {QStringLiteral("importar-cep"), municipios});
    EXPECT_EQ(ok.code, 0) << ok.err.toStdString();
    EXPECT_TRUE(
        ok.out.startsWith(QStringLiteral("Linhas lidas: %1\nCidades incluídas: %1\n").arg(municipioCount)))
        << ok.out.toStdString();
    const Outcome again = tolv(home.path(), {QStringLiteral("importar-cep"), municipios});
    // Unlike an all-rejected file, a file whose cities are all present exits 0.
    EXPECT_EQ(again.code, 0) << "a file already imported is not an error";
    EXPECT_TRUE(again.out.contains(
        QStringLiteral("Cidades incluídas: 0\nCidades já cadastradas: %1").arg(municipioCount)));

    EXPECT_EQ(
        tolv(home.path(), {QStringLiteral("importar-cep"), home.filePath(QStringLiteral("nada.csv"))}).code,
        1);
    // A missing file exits 1. A missing argument exits 2, and --help lists the importar-cep usage.
    EXPECT_EQ(tolv(home.path(), {QStringLiteral("importar-cep")}).code, 2);
    EXPECT_TRUE(
        tolv(home.path(), {QStringLiteral("--help")}).out.contains(QStringLiteral("importar-cep ARQ")));
}

} // namespace
