// The data export: each table read back from the written file by an independent reader
// (Python's sqlite3, dates through the declared column type), the period and kind of the
// movement lines, replacing a file, a file that cannot be written, the screen's checks and
// view, and `tolv exportar`.
#include "maintenance/Exporta.h"
#include "context/AppContext.h"
#include "maintenance/DataExport.h"
#include "maintenance/view/ExportaView.h"
#include "shell/view/QtNavigator.h"
#include "store/ConnectionInfo.h"
#include "store/Database.h"
#include "support/ContextFixture.h"
#include "support/DatabaseSnapshot.h"
#include "support/PythonWith.h"
#include "support/RunTolv.h"
#include "support/ViewDriver.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QRadioButton>
#include <gtest/gtest.h>

using context::Prompter;
using maintenance::DataExport;
using maintenance::Exporta;
using testing_support::OneMessage;
using testing_support::ViewDriver;

namespace {

// Prints the file's tables, then each column with its declared type, then the rows: texts as
// they are, numbers in their shortest form, NULL as "<null>", and what the reader hands back
// as a date as "date:yyyy-mm-dd".
constexpr const char* kReader = R"PY(
import datetime, json, sqlite3, sys
con = sqlite3.connect(sys.argv[1], detect_types=sqlite3.PARSE_DECLTYPES)
tables = [r[0] for r in con.execute("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name")]
out = {"tables": tables, "columns": [], "rows": []}
if len(tables) == 1:
    out["columns"] = [c[1] + " " + c[2] for c in con.execute('PRAGMA table_info("%s")' % tables[0])]
    def text(v):
        if v is None: return "<null>"
        if isinstance(v, datetime.date): return "date:" + v.isoformat()
        if isinstance(v, float): return "%g" % v
        return str(v)
    for row in con.execute('SELECT * FROM "%s" ORDER BY rowid' % tables[0]):
        out["rows"].append("|".join(text(v) for v in row))
print(json.dumps(out))
)PY";

// The reader's output as strings. tables holds every table name in name order. columns holds "name
// TYPE" entries, and rows holds values joined by "|". The script fills columns and rows only when
// the file holds exactly one table.
struct ReadBack {
    QStringList tables, columns, rows;
};

// Runs kReader under a python3 that has the sqlite3 module, with the file path as sys.argv[1], and
// parses the JSON it prints. If no such python is found, the failure is recorded and an empty
// ReadBack is returned, so the caller's comparisons fail instead of the process start failing. If
// the script prints no valid JSON, the object is empty and every list comes back empty.
ReadBack readBack(const QString& path) {
    const QString python = testing_support::python3With(QStringLiteral("sqlite3"));
    EXPECT_FALSE(python.isEmpty()) << "python3 with its sqlite3 module not found";
    if (python.isEmpty()) return {};
    QProcess p;
    p.start(python, {QStringLiteral("-c"), QString::fromUtf8(kReader), path});
    // Allows the interpreter up to 120000 ms, that is two minutes. A hang then shows up as a
    // failed expectation instead of a stuck test.
    EXPECT_TRUE(p.waitForFinished(120000));
    // On a nonzero exit, the Python traceback on stderr is attached to the failure message.
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QJsonObject read = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    // Turns one JSON array into a string list. The script prints only strings, so toString keeps
    // each value as printed.
    const auto list = [&](const char* key) {
        QStringList values;
        for (const QJsonValue& v : read.value(QLatin1String(key)).toArray())
            values << v.toString();
        return values;
    };
    return {list("tables"), list("columns"), list("rows")};
}

// The export tests. Data goes into ctx's shop database, files are written under the fixture's dir,
// and the messages the screen shows are checked through prompter.
class ExportaTest : public testing_support::ContextFixture {
protected:
    // Places a file name inside the fixture's directory, so every written file stays in that one
    // folder.
    QString file(const QString& name) const { return dir.filePath(name); }

    // Adds a customer whose address, documents, contact and Desconto 2.5 are fixed. Only the code,
    // Pessoa text, name, Sexo and Nasc vary. Nasc is either yyyymmdd text or empty, and the names
    // are read as UTF-8 because they carry accents.
    void addCustomer(const char* codigo, const char* pessoa, const char* nome, const char* sexo,
                     const char* nasc) {
        ctx.db().insert(QStringLiteral("Clientes"),
                        {{QStringLiteral("Codigo"), QString::fromLatin1(codigo)},
                         {QStringLiteral("Pessoa"), QString::fromLatin1(pessoa)},
                         {QStringLiteral("Nome"), QString::fromUtf8(nome)},
                         {QStringLiteral("Sexo"), QString::fromLatin1(sexo)},
                         {QStringLiteral("Endereco"), QStringLiteral("Rua A")},
                         {QStringLiteral("Bairro"), QStringLiteral("Centro")},
                         {QStringLiteral("Cidade"), QStringLiteral("Campinas")},
                         {QStringLiteral("UF"), QStringLiteral("SP")},
                         {QStringLiteral("CEP"), QStringLiteral("13010-000")},
                         {QStringLiteral("CGC"), QStringLiteral("12.345.678/0001-95")},
                         {QStringLiteral("Insc"), QStringLiteral("ISENTO")},
                         {QStringLiteral("InscMuni"), QStringLiteral("123")},
                         {QStringLiteral("Fone"), QStringLiteral("(19) 3333-4444")},
                         {QStringLiteral("Nasc"), QString::fromLatin1(nasc)},
                         {QStringLiteral("Info"), QStringLiteral("bom pagador")},
                         {QStringLiteral("Contato"), QStringLiteral("Maria")},
                         {QStringLiteral("Desconto"), 2.5},
                         {QStringLiteral("Email"), QStringLiteral("a@b.com")},
                         {QStringLiteral("URL"), QStringLiteral("b.com")}});
    }

    // Adds a product whose prices and rates are fixed. pv4 is a QVariant so a null Pv4 can be
    // stored and checked as "<null>". CodBarra is "789" plus the code, so "0001" gives "7890001".
    // NomeFornecedor is what the export shows as Fornecedor.
    void addProduct(const char* codigo, const char* fornecedor, const char* nomeFornecedor, QVariant pv4) {
        ctx.db().insert(QStringLiteral("Produtos"),
                        {{QStringLiteral("Codigo"), QString::fromLatin1(codigo)},
                         {QStringLiteral("CodBarra"), QStringLiteral("789") + QString::fromLatin1(codigo)},
                         {QStringLiteral("Grupo"), QStringLiteral("001")},
                         {QStringLiteral("SubGrupo"), QStringLiteral("002")},
                         {QStringLiteral("Descricao"), QStringLiteral("Café 500g")},
                         {QStringLiteral("Unidade"), QStringLiteral("UN")},
                         {QStringLiteral("QIU"), 12.0},
                         {QStringLiteral("Fornecedor"), QString::fromLatin1(fornecedor)},
                         {QStringLiteral("NomeFornecedor"), QString::fromUtf8(nomeFornecedor)},
                         {QStringLiteral("Referencia"), QStringLiteral("REF")},
                         {QStringLiteral("EstMin"), 2.0},
                         {QStringLiteral("EstMax"), 40.0},
                         {QStringLiteral("Pc"), 2.5},
                         {QStringLiteral("Pv"), 3.75},
                         {QStringLiteral("Pu"), 0.3125},
                         {QStringLiteral("Quant"), 12.5},
                         {QStringLiteral("Acrescimo"), 50.0},
                         {QStringLiteral("Local"), QStringLiteral("P3")},
                         {QStringLiteral("QuantInicial"), 5.0},
                         {QStringLiteral("AliqICMS"), 18.0},
                         {QStringLiteral("AliqIPI"), 5.0},
                         {QStringLiteral("AliqICMSSubst"), 7.0},
                         {QStringLiteral("AliqISS"), 2.0},
                         {QStringLiteral("Pv2"), 3.5},
                         {QStringLiteral("Pv3"), 3.25},
                         {QStringLiteral("Pv4"), pv4},
                         {QStringLiteral("NCM"), QStringLiteral("09012100")},
                         {QStringLiteral("CF"), QStringLiteral("A")},
                         {QStringLiteral("SitTrib"), QStringLiteral("000")},
                         {QStringLiteral("Imagem"), QString()}});
    }

    // Returns the line's Sequencia.
    qint64 addLine(const char* natMov, const char* dataMov, int numero) {
        // Sinal follows the first letter of natMov: 'E' gives "+" and any other letter gives "-".
        // DataMov is yyyymmdd text. DataSis stays fixed at "20260401" for every line, which lets
        // the expected rows share one template.
        return ctx.db().insert(QStringLiteral("Movimentos"),
                               {{QStringLiteral("Numero"), numero},
                                {QStringLiteral("NatMov"), QString::fromLatin1(natMov)},
                                {QStringLiteral("Sinal"), QString::fromLatin1(*natMov == 'E' ? "+" : "-")},
                                {QStringLiteral("TipoMov"), QStringLiteral("01")},
                                {QStringLiteral("DataMov"), QString::fromLatin1(dataMov)},
                                {QStringLiteral("DataSis"), QStringLiteral("20260401")},
                                {QStringLiteral("Hora"), QStringLiteral("10:30:00")},
                                {QStringLiteral("CodProd"), QStringLiteral("0001")},
                                {QStringLiteral("Descricao"), QStringLiteral("Café 500g")},
                                {QStringLiteral("Unidade"), QStringLiteral("UN")},
                                {QStringLiteral("Quant"), 2.0},
                                {QStringLiteral("PreCompra"), 2.5},
                                {QStringLiteral("PreUnit"), 3.75},
                                {QStringLiteral("PreTot"), 7.5},
                                {QStringLiteral("Vendedor"), QStringLiteral("0001")},
                                {QStringLiteral("Cliente"), QStringLiteral("0002")},
                                {QStringLiteral("Lote"), QStringLiteral("L1")},
                                {QStringLiteral("Ref1"), QStringLiteral("R1")},
                                {QStringLiteral("Ref2"), QStringLiteral("R2")},
                                {QStringLiteral("Documento"), QStringLiteral("NF 10")}});
    }

    // Lines around March 2026, out of date order: the day before, both ends, an entry inside.
    void addLines() {
        // Added in this order, the lines get Sequencias 1 to 6. They are S 31/03 (1), S 28/02 (2),
        // S 01/03 (3), E 15/03 (4), S 01/04 (5) and E 01/03 (6). Only 1, 3, 4 and 6 fall in March.
        addLine("S", "20260331", 4);
        addLine("S", "20260228", 1);
        addLine("S", "20260301", 2);
        addLine("E", "20260315", 3);
        addLine("S", "20260401", 5);
        addLine("E", "20260301", 6);
    }

    // The screen set to movement lines of March 2026 of one kind.
    void chooseMovements(Exporta& screen, DataExport::Natureza natureza) {
        // Clears customers and selects movements. Exactly one of the three kind flags is set true,
        // matching natureza.
        screen.optClientes = false;
        screen.optMovimentos = true;
        screen.optEntradas = natureza == DataExport::Natureza::Entradas;
        screen.optSaidas = natureza == DataExport::Natureza::Saidas;
        screen.optTodos = natureza == DataExport::Natureza::Todos;
        // Lets the screen react to the new table choice. In the period test, periodoHabilitado
        // turns true after this call.
        screen.clickOptTabela();
        // Dates are typed as dd/mm/yyyy and cover the whole of March 2026, both ends included.
        screen.txtDataInicial = QStringLiteral("01/03/2026");
        screen.txtDataFinal = QStringLiteral("31/03/2026");
    }
};

// Exports each table into its own file and reads it back with Python. The checks cover the single
// table, its declared column types, the row values and order, the row count, the success message,
// and that the shop database is left unchanged.
TEST_F(ExportaTest, EachTableIsWrittenAloneWithTheExchangeColumnsAndValues) {
    // Customers are added out of code order, and the expected rows come back in Codigo order 0001,
    // 0002, 0003. With Pessoa "False" the row reads JURIDICA with an empty Sexo even though "M"
    // was stored, and an empty Nasc reads back as <null>.
    addCustomer("0002", "False", "Mercado Bom Preço Ltda", "M", ""); // a company: no sex, no birth date
    addCustomer("0001", "True", "José da Silva", "M", "19800215");   // a person
    addCustomer("0003", "", "Ana Souza", "F", "");                   // the screen's default is a person
    // Products also come back in code order. The null Pv4 of 0002 shows as <null>, and 0001's Pv4
    // of 3.0 prints as "3" through %g.
    addProduct("0002", "0007", "Atacado Bom Preço", QVariant());
    addProduct("0001", "0008", "Distribuidora Sul", 3.0);
    addLines();

    // The part of each movement row after Sinal that all lines share. Numbers print in %g form, so
    // Quant 2.0 shows as "2". DataSistema stays plain text because its column is declared TEXT,
    // unlike the DATE column of DataMovimento.
    const QString line =
        QStringLiteral("|01|NUMERO|Café 500g|DATA|20260401|10:30:00|0001|0001|0002|2|UN|2.5|3.75|7.5|"
                       "L1|R1|R2|NF 10");
    // Builds an expected movement row. For example, movement(3, "S", "-", 2, "2026-03-01") gives
    // "3|S|-|01|2|Café 500g|date:2026-03-01|20260401|10:30:00|0001|0001|0002|2|UN|…". The template
    // is copied first because replace changes the string in place and line is const.
    const auto movement = [&](int seq, const char* nat, const char* sinal, int numero, const char* date) {
        return QString::number(seq) + QLatin1Char('|') + QLatin1String(nat) + QLatin1Char('|') +
               QLatin1String(sinal) +
               QString(line)
                   .replace(QStringLiteral("NUMERO"), QString::number(numero))
                   .replace(QStringLiteral("DATA"), QStringLiteral("date:") + QLatin1String(date));
    };
    // The three movement cases share these columns. The source names are mapped to exchange names:
    // Numero becomes NumeroIDCupom, DataMov becomes DataMovimento, and Quant becomes Quantidade.
    const QStringList movementColumns{QStringLiteral("Sequencia INTEGER"),
                                      QStringLiteral("NatMov TEXT"),
                                      QStringLiteral("Sinal TEXT"),
                                      QStringLiteral("TipoMov TEXT"),
                                      QStringLiteral("NumeroIDCupom INTEGER"),
                                      QStringLiteral("Descricao TEXT"),
                                      QStringLiteral("DataMovimento DATE"),
                                      QStringLiteral("DataSistema TEXT"),
                                      QStringLiteral("Hora TEXT"),
                                      QStringLiteral("CodigoProduto TEXT"),
                                      QStringLiteral("Vendedor TEXT"),
                                      QStringLiteral("Cliente TEXT"),
                                      QStringLiteral("Quantidade REAL"),
                                      QStringLiteral("Unidade TEXT"),
                                      QStringLiteral("PrecoCompra REAL"),
                                      QStringLiteral("PrecoUnitario REAL"),
                                      QStringLiteral("PrecoTotal REAL"),
                                      QStringLiteral("Lote TEXT"),
                                      QStringLiteral("Ref1 TEXT"),
                                      QStringLiteral("Ref2 TEXT"),
                                      QStringLiteral("Documento TEXT")};
    const auto s = DataExport::Natureza::Saidas;
    const auto e = DataExport::Natureza::Entradas;
    const auto t = DataExport::Natureza::Todos;
    // One export per case. Each name also serves as the file name, for example "saídas de
    // março.db". The expected rows are listed in the order the reader returns them by rowid.
    const struct {
        const char* name;
        DataExport::Table table;
        DataExport::Natureza natureza;
        QStringList columns, rows;
    } cases[] = {
        {"clientes",
         DataExport::Table::Clientes,
         t,
         {QStringLiteral("Codigo TEXT"), QStringLiteral("Pessoa TEXT"), QStringLiteral("Sexo TEXT"),
          QStringLiteral("Nome TEXT"), QStringLiteral("Endereco TEXT"), QStringLiteral("Bairro TEXT"),
          QStringLiteral("Cidade TEXT"), QStringLiteral("UF TEXT"), QStringLiteral("CEP TEXT"),
          QStringLiteral("CNPJ TEXT"), QStringLiteral("InscEst TEXT"), QStringLiteral("InscMuni TEXT"),
          QStringLiteral("Fone TEXT"), QStringLiteral("Nasc DATE"), QStringLiteral("Info TEXT"),
          QStringLiteral("Contato TEXT"), QStringLiteral("Desconto REAL"), QStringLiteral("Email TEXT"),
          QStringLiteral("URL TEXT")},
         {QStringLiteral("0001|FISICA|M|José da Silva|Rua A|Centro|Campinas|SP|13010-000|12.345.678/0001-95|"
                         "ISENTO|123|(19) 3333-4444|date:1980-02-15|bom pagador|Maria|2.5|a@b.com|b.com"),
          QStringLiteral(
              "0002|JURIDICA||Mercado Bom Preço Ltda|Rua A|Centro|Campinas|SP|13010-000|"
              "12.345.678/0001-95|ISENTO|123|(19) 3333-4444|<null>|bom pagador|Maria|2.5|a@b.com|b.com"),
          QStringLiteral("0003|FISICA|F|Ana Souza|Rua A|Centro|Campinas|SP|13010-000|12.345.678/0001-95|"
                         "ISENTO|123|(19) 3333-4444|<null>|bom pagador|Maria|2.5|a@b.com|b.com")}},
        {"produtos",
         DataExport::Table::Produtos,
         t,
         {QStringLiteral("Codigo TEXT"),
          QStringLiteral("CodBarra TEXT"),
          QStringLiteral("Grupo TEXT"),
          QStringLiteral("SubGrupo TEXT"),
          QStringLiteral("Descricao TEXT"),
          QStringLiteral("Unidade TEXT"),
          QStringLiteral("QuantItensUN REAL"),
          QStringLiteral("Fornecedor TEXT"),
          QStringLiteral("Referencia TEXT"),
          QStringLiteral("EstMin REAL"),
          QStringLiteral("EstMax REAL"),
          QStringLiteral("PrecoCompra REAL"),
          QStringLiteral("PrecoVenda REAL"),
          QStringLiteral("PrecoUnitario REAL"),
          QStringLiteral("Quantidade REAL"),
          QStringLiteral("Acrescimo REAL"),
          QStringLiteral("Local TEXT"),
          QStringLiteral("QuantInicial REAL"),
          QStringLiteral("AliqICMS REAL"),
          QStringLiteral("AliqIPI REAL"),
          QStringLiteral("AliqICMSSubst REAL"),
          QStringLiteral("AliqISS REAL"),
          QStringLiteral("Pv2 REAL"),
          QStringLiteral("Pv3 REAL"),
          QStringLiteral("Pv4 REAL"),
          QStringLiteral("NCM TEXT"),
          QStringLiteral("CF TEXT"),
          QStringLiteral("SitTrib TEXT")},
         {QStringLiteral(
              "0001|7890001|001|002|Café 500g|UN|12|Distribuidora Sul|REF|2|40|2.5|3.75|0.3125|12.5|50|"
              "P3|5|18|5|7|2|3.5|3.25|3|09012100|A|000"),
          QStringLiteral(
              "0002|7890002|001|002|Café 500g|UN|12|Atacado Bom Preço|REF|2|40|2.5|3.75|0.3125|12.5|50|"
              "P3|5|18|5|7|2|3.5|3.25|<null>|09012100|A|000")}},
        // Sequencias 1..6 in the order added: both ends of the period in, the days around out.
        {"saídas de março",
         DataExport::Table::Movimentos,
         s,
         movementColumns,
         {movement(3, "S", "-", 2, "2026-03-01"), movement(1, "S", "-", 4, "2026-03-31")}},
        {"entradas de março",
         DataExport::Table::Movimentos,
         e,
         movementColumns,
         {movement(6, "E", "+", 6, "2026-03-01"), movement(4, "E", "+", 3, "2026-03-15")}},
        {"todos de março",
         DataExport::Table::Movimentos,
         t,
         movementColumns,
         {movement(3, "S", "-", 2, "2026-03-01"), movement(6, "E", "+", 6, "2026-03-01"),
          movement(4, "E", "+", 3, "2026-03-15"), movement(1, "S", "-", 4, "2026-03-31")}},
    };
    // Taken before any export, so the final comparison proves the exports only read the shop
    // database.
    const QStringList before = testing_support::databaseSnapshot(ctx.db());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears earlier messages so that shown() holds only this case's message.
        prompter.clear();
        // A new screen per case starts from load()'s state, not from the choices the previous case
        // made.
        Exporta screen(ctx);
        screen.load();
        // For movements both flags come out false here, and chooseMovements then sets
        // optMovimentos and the kind.
        screen.optClientes = c.table == DataExport::Table::Clientes;
        screen.optProdutos = c.table == DataExport::Table::Produtos;
        if (c.table == DataExport::Table::Movimentos) chooseMovements(screen, c.natureza);
        const QString path = file(QString::fromUtf8(c.name) + QStringLiteral(".db"));
        // btnOK receives the target path directly and reports whether the export succeeded. ASSERT
        // stops the test here, since nothing later can be read if it failed.
        ASSERT_TRUE(screen.btnOK(path));
        // rowsWritten matches the rows read back, for example 2 for the March exits: Sequencias 3
        // and 1.
        EXPECT_EQ(screen.rowsWritten, c.rows.size());
        EXPECT_EQ(prompter.shown(), OneMessage(Exporta::sucesso(c.table), Prompter::Icon::Information));
        const ReadBack read = readBack(path);
        // The file holds only the chosen table, under the name DataExport::name gives it.
        EXPECT_EQ(read.tables, QStringList{DataExport::name(c.table)});
        EXPECT_EQ(read.columns, c.columns);
        EXPECT_EQ(read.rows, c.rows);
    }
    // The success texts are fixed, one per table, and name the table in lower case.
    EXPECT_EQ(Exporta::sucesso(DataExport::Table::Clientes),
              QStringLiteral("Tabela de clientes exportada com sucesso!"));
    EXPECT_EQ(Exporta::sucesso(DataExport::Table::Produtos),
              QStringLiteral("Tabela de produtos exportada com sucesso!"));
    EXPECT_EQ(Exporta::sucesso(DataExport::Table::Movimentos),
              QStringLiteral("Tabela de movimentos exportada com sucesso!"));
    EXPECT_EQ(testing_support::databaseSnapshot(ctx.db()), before) << "the shop database is only read";
}

// A target that already exists is replaced whole, including files beside it. A missing folder, a
// folder given as the target, and the shop's own file are each refused without leaving anything
// behind.
TEST_F(ExportaTest, AnExportReplacesTheFileWholeAndAFailureLeavesNothingBehind) {
    addCustomer("0001", "True", "José da Silva", "M", "19800215");
    addLines();
    // A folder of its own, so entryList sees only what the export leaves there.
    QDir folder(file(QStringLiteral("saida")));
    ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
    const QString path = folder.filePath(QStringLiteral("troca.db"));
    {
        // Something else under that name, with a journal an older database left beside it.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("not a database");
        QFile journal(path + QStringLiteral("-wal"));
        ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
        journal.write("stale");
    }
    DataExport exporter(ctx.db());
    // March 2026 with every kind gives 4 lines: Sequencias 1, 3, 4 and 6.
    DataExport::Period march{QDate(2026, 3, 1), QDate(2026, 3, 31), DataExport::Natureza::Todos};
    const DataExport::Result first = exporter.write(DataExport::Table::Movimentos, path, march);
    ASSERT_TRUE(first.ok) << first.error.toStdString();
    EXPECT_EQ(first.rows, 4);
    // A second export, this time without a period, goes to the same path. The read-back below
    // finds only Clientes, so the movements table from the first write does not survive.
    const DataExport::Result second = exporter.write(DataExport::Table::Clientes, path);
    ASSERT_TRUE(second.ok) << second.error.toStdString();
    // QDir::Hidden is included so that a leftover hidden file would also be listed.
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("troca.db")});
    {
        // One file to carry away: not in write-ahead-log mode, which would need files beside it.
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        // Reads the SQLite header. It starts with "SQLite format 3", and byte 18, the write
        // version, is 1 for a rollback journal and 2 for WAL.
        const QByteArray header = written.read(20);
        EXPECT_TRUE(header.startsWith("SQLite format 3"));
        EXPECT_EQ(int(header.at(18)), 1);
    }
    EXPECT_EQ(readBack(path).tables, QStringList{QStringLiteral("Clientes")});

    // A folder that does not exist: the screen says why, and there is no file.
    const QString nowhere = file(QStringLiteral("nao-existe/clientes.db"));
    Exporta screen(ctx);
    screen.load();
    // btnOK returns false and shows one message naming both the file and the missing folder.
    EXPECT_FALSE(screen.btnOK(nowhere));
    EXPECT_EQ(prompter.shown(),
              OneMessage(QStringLiteral("Não foi possível gravar o arquivo %1: a pasta %2 não existe")
                             .arg(nowhere, file(QStringLiteral("nao-existe")))));
    // Neither the file nor the folder is created, so the export does not make missing folders.
    EXPECT_FALSE(QFileInfo::exists(nowhere));
    EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("nao-existe"))));

    // A folder of that name is not replaced.
    const DataExport::Result onFolder = exporter.write(DataExport::Table::Clientes, folder.path());
    EXPECT_FALSE(onFolder.ok);
    EXPECT_TRUE(onFolder.error.endsWith(QStringLiteral("é uma pasta, não um arquivo")))
        << onFolder.error.toStdString();
    EXPECT_TRUE(QFileInfo(folder.path()).isDir());

    // The shop's own database file is never the target: it would be replaced while open.
    if (database.isMariaDb()) return;
    const QString shop = ctx.db().dbInfo().path;
    const QStringList before = testing_support::databaseSnapshot(ctx.db());
    // Targeting the shop's own file is refused, and the snapshot proves its data is untouched.
    const DataExport::Result own = exporter.write(DataExport::Table::Clientes, shop);
    EXPECT_FALSE(own.ok);
    EXPECT_TRUE(own.error.contains(QStringLiteral("é o banco de dados da loja"))) << own.error.toStdString();
    EXPECT_EQ(testing_support::databaseSnapshot(ctx.db()), before);
}

// The screen's checks. With no file chosen, btnOK returns false and shows no message. Movements
// need both dates and a real date. Dates typed in short forms are completed, and a name without an
// extension gets ".db".
TEST_F(ExportaTest, MovementsNeedAWholePeriodAndACancelledDialogDoesNothing) {
    addLines();
    Exporta screen(ctx);
    screen.load();
    // After load the period is off. In the view test the screen opens with customers chosen.
    EXPECT_FALSE(screen.periodoHabilitado);
    const QString path = file(QStringLiteral("mov.db"));

    // An empty path is what a cancelled dialog gives. The result is false and no message at all.
    EXPECT_FALSE(screen.btnOK(QString())) << "no file chosen";
    EXPECT_TRUE(prompter.shown().isEmpty());

    chooseMovements(screen, DataExport::Natureza::Todos);
    EXPECT_TRUE(screen.periodoHabilitado);
    // Each case is refused with a warning, sends focus to the named control, and creates no file.
    // A blank " " end date counts as missing, just like an empty one. 31/02/2026 has the form of a
    // date but is not a real one, so it gets dataInvalida and not semPeriodo.
    const struct {
        const char* de;
        const char* ate;
        QString message;
        const char* focus;
    } refused[] = {
        {"", "31/03/2026", Exporta::semPeriodo, "TxtDataInicial"},
        {"01/03/2026", " ", Exporta::semPeriodo, "TxtDataFinal"},
        {"31/02/2026", "31/03/2026", Exporta::dataInvalida, "TxtDataInicial"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.de);
        prompter.clear();
        screen.txtDataInicial = QString::fromLatin1(r.de);
        screen.txtDataFinal = QString::fromLatin1(r.ate);
        EXPECT_FALSE(screen.btnOK(path));
        EXPECT_EQ(prompter.shown(), OneMessage(r.message, Prompter::Icon::Warning));
        EXPECT_EQ(screen.focus, QLatin1String(r.focus));
        EXPECT_FALSE(QFileInfo::exists(path));
    }
    // Dates are completed as typed; a name without an extension gets ".db".
    prompter.clear();
    // "1/3/26" is completed to "01/03/2026", reading the two-digit year as 2026. "31032026"
    // without separators is accepted too. The name "mov" gains ".db", so the file checked is
    // mov.db, holding the 4 March lines.
    screen.txtDataInicial = QStringLiteral("1/3/26");
    screen.txtDataFinal = QStringLiteral("31032026");
    EXPECT_TRUE(screen.btnOK(file(QStringLiteral("mov"))));
    EXPECT_EQ(screen.txtDataInicial, QStringLiteral("01/03/2026"));
    EXPECT_EQ(screen.rowsWritten, 4);
    EXPECT_TRUE(QFileInfo::exists(path));

    // Back to customers: no period asked.
    screen.optMovimentos = false;
    screen.optClientes = true;
    screen.clickOptTabela();
    EXPECT_FALSE(screen.periodoHabilitado);
    screen.txtDataInicial.clear();
    EXPECT_TRUE(screen.btnOK(file(QStringLiteral("cli.db"))));
}

// The view follows the screen. The four period controls are enabled only while movements are
// chosen, with OptTodos checked by default. The save dialog offers a .db file named after the
// table, and the exit button hides the view. The main window's "Exporta" command opens the same
// view with customers chosen.
TEST_F(ExportaTest, TheViewEnablesThePeriodForMovementsAndOffersADbFile) {
    addLines();
    Exporta screen(ctx);
    screen.load();
    maintenance::ExportaView view(screen);
    view.show();
    // Labels and text boxes are both disabled while customers are chosen, the state after load.
    const char* periodControls[] = {"LblDataInicial", "LblDataFinal", "TxtDataInicial", "TxtDataFinal"};
    for (const char* name : periodControls)
        EXPECT_FALSE(ViewDriver::child<QWidget>(view, name)->isEnabled()) << name;
    ViewDriver::click(view, "OptMovimentos");
    for (const char* name : periodControls)
        EXPECT_TRUE(ViewDriver::child<QWidget>(view, name)->isEnabled()) << name;
    EXPECT_TRUE(ViewDriver::child<QRadioButton>(view, "OptTodos")->isChecked());

    // The dialog saves, filters and appends "db", and suggests movimentos.db because movements are
    // chosen at this point.
    const auto dialog = view.saveDialog();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Informe nome do arquivo a exportar"));
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog->nameFilters(), QStringList{QStringLiteral("Arquivos .db (*.db)")});
    EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("db"));
    EXPECT_TRUE(dialog->selectedFiles().value(0).endsWith(QStringLiteral("/movimentos.db")))
        << dialog->selectedFiles().value(0).toStdString();

    // Through the controls: exits of March, which are Sequencias 3 and 1. exportar takes the path
    // the dialog would return.
    ViewDriver::click(view, "OptSaidas");
    ViewDriver::type(view, "TxtDataInicial", QStringLiteral("01/03/2026"));
    ViewDriver::type(view, "TxtDataFinal", QStringLiteral("31/03/2026"));
    const QString path = file(QStringLiteral("saidas.db"));
    view.exportar(path);
    EXPECT_EQ(prompter.shown(),
              OneMessage(Exporta::sucesso(DataExport::Table::Movimentos), Prompter::Icon::Information));
    EXPECT_EQ(screen.rowsWritten, 2);
    EXPECT_EQ(readBack(path).rows.size(), 2);

    // Choosing products disables the period again, and BtnSair hides the view.
    ViewDriver::click(view, "OptProdutos");
    for (const char* name : periodControls)
        EXPECT_FALSE(ViewDriver::child<QWidget>(view, name)->isEnabled()) << name;
    ViewDriver::click(view, "BtnSair");
    EXPECT_FALSE(view.isVisible());

    // The main window's command opens it by name, customers chosen and the period disabled.
    shell::QtNavigator real(ctx, nullptr);
    ViewDriver::whenShown<maintenance::ExportaView>([](maintenance::ExportaView* shown) {
        EXPECT_TRUE(ViewDriver::child<QRadioButton>(shown, "OptClientes")->isChecked());
        EXPECT_FALSE(ViewDriver::child<QWidget>(shown, "TxtDataInicial")->isEnabled());
        ViewDriver::click(shown, "BtnSair");
    });
    EXPECT_EQ(real.openScreen(QStringLiteral("Exporta")), QStringLiteral("OK"));
}

// `tolv exportar` run as a process against a database it created. The checks cover the exit codes,
// the row count on stdout, the message on stderr when the period is missing, and that failed runs
// leave the last written file as it was.
TEST_F(ExportaTest, TheCommandLineExportsAndCountsTheRows) {
    const QString banco = file(QStringLiteral("loja.db"));
    const QString home = file(QStringLiteral("home"));
    QDir().mkpath(home);
    // Every run gets "--banco" and the test's database ahead of its own arguments, and runs with
    // its own home folder.
    const auto tolv = [&](QStringList args) {
        args.prepend(banco);
        args.prepend(QStringLiteral("--banco"));
        return testing_support::runTolv(home, args);
    };
    // criar-bd must create the database before anything can be inserted into it.
    ASSERT_EQ(tolv({QStringLiteral("criar-bd")}).code, 0);
    {
        // Adds four exits on the days around March and one entry on 15 March, setting only these
        // columns. The block ends db's lifetime before the command runs against the same file.
        auto db = store::Database::open(store::ConnectionInfo::sqlite(banco));
        for (const char* date : {"20260228", "20260301", "20260331", "20260401"})
            db->insert(QStringLiteral("Movimentos"), {{QStringLiteral("NatMov"), QStringLiteral("S")},
                                                      {QStringLiteral("DataMov"), QString::fromLatin1(date)},
                                                      {QStringLiteral("Ref1"), QString()},
                                                      {QStringLiteral("Ref2"), QString()}});
        db->insert(QStringLiteral("Movimentos"), {{QStringLiteral("NatMov"), QStringLiteral("E")},
                                                  {QStringLiteral("DataMov"), QStringLiteral("20260315")},
                                                  {QStringLiteral("Ref1"), QString()},
                                                  {QStringLiteral("Ref2"), QString()}});
    }
    const QString out = file(QStringLiteral("mov.db"));
    const QStringList period{QStringLiteral("--de"), QStringLiteral("01/03/2026"), QStringLiteral("--ate"),
                             QStringLiteral("31/03/2026")};
    // Lowercase "s" selects the two March exits. An uppercase table name is accepted, and with no
    // --natureza all 3 March lines are exported. clientes writes 0 rows because no customer was
    // added. A start date with no end, 32/03/2026, kind "X", an unknown table and a missing file
    // all exit with 2. An empty err means stderr is not compared.
    const struct {
        QStringList args;
        int code;
        QString out, err;
    } cases[] = {
        {QStringList{QStringLiteral("movimentos"), out} + period +
             QStringList{QStringLiteral("--natureza"), QStringLiteral("s")},
         0,
         QStringLiteral("Movimentos: 2 registros gravados em ") + out + QLatin1Char('\n'),
         {}},
        {QStringList{QStringLiteral("MOVIMENTOS"), out} + period,
         0,
         QStringLiteral("Movimentos: 3 registros gravados em ") + out + QLatin1Char('\n'),
         {}},
        {{QStringLiteral("clientes"), out},
         0,
         QStringLiteral("Clientes: 0 registros gravados em ") + out + QLatin1Char('\n'),
         {}},
        {{QStringLiteral("movimentos"), out, QStringLiteral("--de"), QStringLiteral("01/03/2026")},
         2,
         {},
         Exporta::semPeriodo + QLatin1Char('\n')},
        {{QStringLiteral("movimentos"), out, QStringLiteral("--de"), QStringLiteral("01/03/2026"),
          QStringLiteral("--ate"), QStringLiteral("32/03/2026")},
         2,
         {},
         {}},
        {QStringList{QStringLiteral("movimentos"), out} + period +
             QStringList{QStringLiteral("--natureza"), QStringLiteral("X")},
         2,
         {},
         {}},
        {{QStringLiteral("vendas"), out}, 2, {}, {}},
        {{QStringLiteral("produtos")}, 2, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        // Every case writes to the same out, in the order listed.
        const auto run = tolv(QStringList{QStringLiteral("exportar")} + c.args);
        EXPECT_EQ(run.code, c.code) << run.err.toStdString();
        // stdout is compared only for the runs expected to succeed.
        if (c.code == 0) {
            EXPECT_EQ(run.out, c.out);
        }
        if (!c.err.isEmpty()) {
            EXPECT_EQ(run.err, c.err);
        }
    }
    // The last run that succeeded exported clientes. Since the file still holds only Clientes, the
    // failing runs after it did not touch the file.
    EXPECT_EQ(readBack(out).tables, QStringList{QStringLiteral("Clientes")});
    // The help text lists the command with its three tables and the file argument.
    EXPECT_TRUE(tolv({QStringLiteral("--help")})
                    .out.contains(QStringLiteral("exportar clientes|produtos|movimentos ARQ")));
}

} // namespace
