/*
 * Exercises the database schema upgrade from start to finish against a TestDatabase. Each test
 * creates the initial schema, may fill it with shop data in the old layout, runs SchemaUpgrade and
 * then checks the level, tables, columns and converted rows. The fixture builds the upgrade inputs
 * and a temporary workstation folder for the .con files the upgrade reads, and it records each
 * progress message. upgradeTo runs single steps so a test can change data between steps.
 * expectFinalSchema holds the shared comparison of the finished schema, and both tests that
 * complete an upgrade call it last.
 */
#include "store/SchemaUpgrade.h"
#include "store/Cp1252.h"
#include "store/Database.h"
#include "store/Log.h"
#include "store/Schema.h"
#include "store/UpgradeSteps.h"
#include "support/DatabaseSnapshot.h"
#include "support/FinalSchemaNames.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using store::Database;
using store::SchemaUpgrade;
using store::UpgradeSteps;
using testing_support::TestDatabase;

namespace {

class SchemaUpgradeTest : public ::testing::Test {
protected:
    Database& db() { return t.db(); }

    // Every run gets these inputs. The working date shows up later as 20250315 in the price
    // history, the hash is stored as Empresa.SenhaADM, and the progress callback appends each
    // message to the fixture's list.
    store::UpgradeInputs inputs() {
        store::UpgradeInputs in;
        in.workstationFolder = folder.path();
        in.workingDate = QStringLiteral("15/03/2025");
        in.adminPasswordHash = QStringLiteral("$argon2id$teste");
        in.progress = [this](const QString& text) { progress << text; };
        return in;
    }
    // Runs the steps from the current level up to (not including) the given one.
    void upgradeTo(int level) {
        SchemaUpgrade upgrade(db(), inputs());
        // Starts at the level the database reports, raised to 1 if lower, and stops before the
        // given level. On a fresh level-1 database, upgradeTo(14) runs steps 1 through 13.
        for (int n = std::max(SchemaUpgrade::level(db()), 1); n < level; ++n)
            upgrade.runStep(UpgradeSteps::step(n));
    }
    QString text(const QString& sql, const QVariantList& params = {}) {
        return db().scalar(sql, params).toString();
    }
    QStringList column(const QString& sql) {
        QStringList out;
        for (const QSqlRecord& row : db().select(sql))
            out << row.value(0).toString();
        return out;
    }
    // Files go into the folder passed as workstationFolder, which is where the upgrade looks for
    // them. ASSERT_TRUE returns only from this helper, so a failed open skips the write but the
    // test goes on.
    void writeFile(const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Table names are compared as sorted lower-case lists, so case and order don't matter. A table
    // named in open only needs to contain the wanted columns and may have more; every other table
    // must have exactly the wanted columns.
    void expectFinalSchema() {
        QStringList open;
        const auto expected = testing_support::finalSchemaNames(&open);
        QStringList tables = db().tables();
        // The product text index (SQLite) is an index, not one of the shop's tables.
        tables.removeIf(&SchemaUpgrade::isIndexTable);
        for (QString& table : tables)
            table = table.toLower();
        QStringList expectedTables;
        for (const QString& table : expected.keys())
            expectedTables << table.toLower();
        std::sort(tables.begin(), tables.end());
        std::sort(expectedTables.begin(), expectedTables.end());
        EXPECT_EQ(tables, expectedTables);
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            QStringList actual = db().columns(it.key());
            QStringList wanted = it.value();
            if (open.contains(it.key())) {
                for (const QString& c : wanted)
                    EXPECT_TRUE(actual.contains(c)) << it.key().toStdString() << "." << c.toStdString();
                continue;
            }
            std::sort(actual.begin(), actual.end());
            std::sort(wanted.begin(), wanted.end());
            EXPECT_EQ(actual, wanted) << it.key().toStdString();
        }
    }

    // Owns the database that db() hands to the tests and to every SchemaUpgrade they build.
    TestDatabase t;
    // Serves as the workstation folder and is deleted together with the fixture.
    QTemporaryDir folder;
    // Every text the upgrade reports through inputs().progress, in the order it arrived.
    QStringList progress;
};

} // namespace

TEST_F(SchemaUpgradeTest, BareDatabaseReachesTheFinalSchemaAndASecondRunChangesNothing) {
    QTemporaryDir logFolder;
    // The log goes to a temporary folder so the test can read tolv.log after the run and check it
    // for duplicate-column errors.
    store::Log::setFolder(logFolder.path());
    store::Schema::createInitial(db());
    EXPECT_EQ(SchemaUpgrade::level(db()), 1);
    SchemaUpgrade(db(), inputs()).run();
    store::Log::setFolder(QString());
    EXPECT_EQ(SchemaUpgrade::level(db()), 109);
    expectFinalSchema();
    // Adding a column an earlier step already added is expected, not an error worth a line.
    QFile log(logFolder.filePath(QStringLiteral("tolv.log")));
    const QString logged = log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    EXPECT_FALSE(logged.contains(QStringLiteral("duplicate column"), Qt::CaseInsensitive))
        << logged.toStdString();

    // What the steps seed.
    EXPECT_EQ(column(QStringLiteral(
                  "SELECT Codigo || ' ' || Descricao || ' ' || Valor FROM TipoMovimentos ORDER BY Codigo")),
              (QStringList{QStringLiteral("01 COMPRAS X"), QStringLiteral("02 TRANSFERÊNCIA ENTRE LOJAS "),
                           QStringLiteral("03 DEVOLUÇÃO DE MERCADORIA "), QStringLiteral("04 CONSIGNAÇÃO "),
                           QStringLiteral("20 VENDAS X"), QStringLiteral("21 TRANSFERÊNCIA ENTRE LOJAS "),
                           QStringLiteral("22 EXTRAVIO DE MERCADORIA "), QStringLiteral("23 CONSIGNAÇÃO ")}));
    // The steps seed COMPRAS and VENDAS. The conversion test relies on COMPRAS being present when
    // it merges its cost-centre file.
    EXPECT_EQ(column(QStringLiteral("SELECT Descricao FROM CentroCustos ORDER BY Sequencia")),
              (QStringList{QStringLiteral("COMPRAS"), QStringLiteral("VENDAS")}));
    const auto company = db().selectOne(QStringLiteral("SELECT * FROM Empresa"));
    ASSERT_TRUE(company);
    // Company values expected after upgrading a bare database. SenhaADM comes from
    // inputs().adminPasswordHash.
    const std::pair<const char*, const char*> expected[] = {
        {"Moeda", "R$"},
        {"NomeMoeda", "Reais"},
        {"NomePv1", "NORMAL"},
        {"NomePv2", "PRECO 2"},
        {"NomePv3", "PRECO 3"},
        {"NomePv4", "PRECO 4"},
        {"Versao", "4.2.19"},
        {"UltDocEnt", "00000"},
        {"UltDocSai", "00000"},
        {"Casas2", "2"},
        {"QuantIni", "1"},
        {"LancarCaixa", "1"},
        {"NumeroConsig", "1"},
        {"FornecedorOrc", "1"},
        {"ReferenciaOrc", "1"},
        {"Nome", ""},
        {"SenhaADM", "$argon2id$teste"},
    };
    for (const auto& [name, value] : expected)
        EXPECT_EQ(company->value(QString::fromLatin1(name)).toString(), QString::fromUtf8(value)) << name;
    // contains() checks only that each message appeared at least once, not its position or how
    // often.
    EXPECT_TRUE(progress.contains(QStringLiteral("Atualizando banco de dados: 1")));
    EXPECT_TRUE(progress.contains(QStringLiteral("Atualizando banco de dados, aguarde...")));

    // Every step run once more, as after an interrupted start or a redo: nothing changes.
    const QStringList before = testing_support::databaseSnapshot(db());
    // runStep is called directly for every step in UpgradeSteps::all(), so each step meets a
    // database it has already changed and must leave it exactly as the snapshot recorded.
    SchemaUpgrade again(db(), inputs());
    for (const auto& step : UpgradeSteps::all())
        again.runStep(step);
    EXPECT_EQ(testing_support::databaseSnapshot(db()), before);
}

TEST_F(SchemaUpgradeTest, ConversionsOnAnOldShopDatabase) {
    auto& d = db();
    store::Schema::createInitial(d);
    // A shop at level 1, with codes typed before they were numeric and the old type codes.
    const auto insert = [&](const QString& sql, const QVariantList& values) { d.exec(sql, values); };
    // The codes "12", "000034" and " 7" are expected to end as 000012, 000034 and 000007, while
    // "ABC" stays as typed. Only "12" gets PORTO ALEGRE, which later matches the CEP row.
    for (const char* code : {"12", "ABC", "000034", " 7"})
        insert(QStringLiteral("INSERT INTO Clientes (Codigo, Nome, Cidade) VALUES (?, ?, ?)"),
               {QString::fromLatin1(code), QStringLiteral("CLIENTE ") + QString::fromLatin1(code),
                QString::fromLatin1(code) == QLatin1String("12") ? QStringLiteral("PORTO ALEGRE")
                                                                 : QStringLiteral("LUGAR NENHUM")});
    insert(QStringLiteral("INSERT INTO Fornecedores (Codigo, Nome) VALUES (?, ?)"),
           {QStringLiteral("5"), QStringLiteral("DISTRIBUIDORA SUL")});
    insert(QStringLiteral(
               "INSERT INTO Produtos (Codigo, Descricao, Fornecedor, Pc, Referencia) VALUES (?, ?, ?, ?, ?)"),
           {QStringLiteral("P1"), QStringLiteral("PARAFUSO"), QStringLiteral("5"), 10.5,
            QStringLiteral("REF-1")});
    // P1's supplier "5" exists but P2's "9" does not. That is why P2 ends with the name NÃO
    // CADASTRADO and with 000009 as its history supplier.
    insert(
        QStringLiteral(
            "INSERT INTO Produtos (Codigo, Descricao, Fornecedor, Pc, Referencia) VALUES (?, ?, ?, ?, ?)"),
        {QStringLiteral("P2"), QStringLiteral("PORCA"), QStringLiteral("9"), 2.0, QStringLiteral("REF-2")});
    insert(QStringLiteral("INSERT INTO CEP (CEP, Cidade, CodIBGE) VALUES (?, ?, ?)"),
           {QStringLiteral("90000-000"), QStringLiteral("PORTO ALEGRE"), QStringLiteral("4314902")});
    // Documents: old type codes and a counter sale.
    const struct {
        const char* tipo;
        const char* documento;
    } documents[] = {{"05", "NF1"}, {"03", "BALCAO"}, {"01", "NF2"},
                     {"04", "T1"},  {"06", "X1"},     {"20", "BALCAO"}};
    for (const auto& doc : documents) {
        insert(QStringLiteral("INSERT INTO IdMovimento (TipoMov, Documento, Cliente) VALUES (?, ?, ?)"),
               {QString::fromLatin1(doc.tipo), QString::fromLatin1(doc.documento), QStringLiteral("12")});
        // The header's generated Numero ties the line to it. Every line gets the header's type,
        // product P1 and an empty customer.
        const qint64 numero = d.lastInsertId();
        insert(
            QStringLiteral(
                "INSERT INTO Movimentos (Numero, TipoMov, CodProd, Quant, Cliente) VALUES (?, ?, ?, ?, ?)"),
            {numero, QString::fromLatin1(doc.tipo), QStringLiteral("P1"), 1.0, QString()});
    }
    // Quotes numbered 20 and 10 (stored in that order) and a line of a quote that is gone.
    for (int numero : {20, 10})
        insert(QStringLiteral("INSERT INTO Orcamento (Numero, Cliente) VALUES (?, ?)"),
               {numero, QStringLiteral("12")});
    for (int numero : {10, 20, 99})
        insert(QStringLiteral("INSERT INTO MovOrc (Numero, CodProd, Quant) VALUES (?, ?, ?)"),
               {numero, QStringLiteral("P1"), 1.0});
    insert(QStringLiteral(
               "INSERT INTO ContasPagRec (Tipo, Situacao, Emissor, Valor) VALUES ('R', 'A', '12', 100)"),
           {});
    insert(QStringLiteral(
               "INSERT INTO ContasPagRec (Tipo, Situacao, Emissor, Valor) VALUES ('R', 'B', '12', 50)"),
           {});

    // After step 13 the accounts have IdMov, and both are set to 555 before any later step runs.
    upgradeTo(14); // the accounts now know their documents
    d.exec(QStringLiteral("UPDATE ContasPagRec SET IdMov = 555"));
    upgradeTo(39);
    // Only the open 'A' account gets Juros 5, which is why its ValorPago ends as 100 + 5 = 105
    // while the 'B' account ends at its own 50.
    d.exec(QStringLiteral("UPDATE ContasPagRec SET Juros = 5 WHERE Situacao = 'A'"));

    // Document types: 16-byte records, one not text, the last one short; cost centres: 30 bytes.
    writeFile(QStringLiteral("TipoDoc.con"), QByteArray("BOLETO          ") + QByteArray("DUPLICATA       ") +
                                                 QByteArray("\x01\x02\x03lixo\x04\x05        ", 16) +
                                                 store::toCp1252(QStringLiteral("PROMISSÓRIA")));
    writeFile(QStringLiteral("CentroCustos.con"),
              QByteArray("COMPRAS").leftJustified(30, ' ') + QByteArray("MANUTENCAO").leftJustified(30, ' '));
    // run() takes the database the rest of the way and reads the two files written above.
    SchemaUpgrade(d, inputs()).run();
    EXPECT_EQ(SchemaUpgrade::level(d), 109);

    // Six-digit customer and supplier codes wherever they are kept; other codes stay.
    EXPECT_EQ(column(QStringLiteral("SELECT Codigo FROM Clientes ORDER BY Codigo")),
              (QStringList{QStringLiteral("000007"), QStringLiteral("000012"), QStringLiteral("000034"),
                           QStringLiteral("ABC")}));
    EXPECT_EQ(text(QStringLiteral("SELECT Fornecedor FROM Produtos WHERE Codigo = 'P1'")),
              QStringLiteral("000005"));
    EXPECT_EQ(column(QStringLiteral("SELECT DISTINCT Cliente FROM IdMovimento")),
              QStringList{QStringLiteral("000012")});
    EXPECT_EQ(column(QStringLiteral("SELECT DISTINCT Emissor FROM ContasPagRec")),
              QStringList{QStringLiteral("000012")});
    EXPECT_EQ(column(QStringLiteral("SELECT DISTINCT Cliente FROM Orcamento")),
              QStringList{QStringLiteral("000012")});

    // Types renumbered once each: "05" ends "03", "03" ends "20"; lines follow their headers.
    EXPECT_EQ(column(QStringLiteral("SELECT TipoMov FROM IdMovimento ORDER BY Numero")),
              (QStringList{"03", "20", "01", "21", "22", "20"}));
    // In insertion order, 05, 03, 01, 04, 06 and 20 become 03, 20, 01, 21, 22 and 20. The row that
    // started as 05 stays 03 even though 03 is itself renumbered to 20.
    EXPECT_EQ(column(QStringLiteral("SELECT TipoMov FROM Movimentos ORDER BY Sequencia")),
              (QStringList{"03", "20", "01", "21", "22", "20"}));
    EXPECT_FALSE(d.tableExists(QStringLiteral("TipoEntSai")));
    // Lines take the header's document; counter-sale lines the header's customer.
    EXPECT_EQ(column(QStringLiteral("SELECT Documento FROM Movimentos ORDER BY Sequencia")),
              (QStringList{"NF1", "BALCAO", "NF2", "T1", "X1", "BALCAO"}));
    // Only the two BALCAO lines take the header's 000012; the other lines keep their empty
    // customer.
    EXPECT_EQ(column(QStringLiteral("SELECT Cliente FROM Movimentos ORDER BY Sequencia")),
              (QStringList{"", "000012", "", "", "", "000012"}));

    // Entry and exit documents numbered apart, in document order (types as they were then).
    EXPECT_EQ(column(QStringLiteral(
                  "SELECT IdMovimento.TipoMov || ':' || OrdemEntrada.Ordem FROM OrdemEntrada JOIN "
                  "IdMovimento ON IdMovimento.Numero = OrdemEntrada.IdMov ORDER BY OrdemEntrada.Ordem")),
              (QStringList{"03:1", "01:2"}));
    // Entry documents, which were 05 and 01 at that point, get orders 1 and 2. Exit documents 03,
    // 04, 06 and 20 get 1 to 4, each series counted in Numero order.
    EXPECT_EQ(column(QStringLiteral(
                  "SELECT IdMovimento.TipoMov || ':' || OrdemSaida.Ordem FROM OrdemSaida JOIN "
                  "IdMovimento ON IdMovimento.Numero = OrdemSaida.IdMov ORDER BY OrdemSaida.Ordem")),
              (QStringList{"20:1", "21:2", "22:3", "20:4"}));
    // Every header, entry or exit, must end with a nonzero Ordem.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT count(*) FROM IdMovimento WHERE Ordem IS NULL OR Ordem = 0"))
                  .toInt(),
              0);

    // Supplier names on products; the price history of each product.
    EXPECT_EQ(column(QStringLiteral("SELECT NomeFornecedor FROM Produtos ORDER BY Codigo")),
              (QStringList{QStringLiteral("DISTRIBUIDORA SUL"), QStringLiteral("NÃO CADASTRADO")}));
    // One history row per product. DataCompra 20250315 is the working date 15/03/2025 reordered,
    // Quant is 1 and PrecoCompra is P1's Pc of 10.5.
    const auto history = d.select(QStringLiteral(
        "SELECT CodPro, DataCompra, Quant, PrecoCompra, Fornecedor FROM PrecosCompra ORDER BY CodPro"));
    ASSERT_EQ(history.size(), 2);
    EXPECT_EQ(history[0].value(0).toString(), QStringLiteral("P1"));
    EXPECT_EQ(history[0].value(1).toString(), QStringLiteral("20250315"));
    EXPECT_DOUBLE_EQ(history[0].value(2).toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(history[0].value(3).toDouble(), 10.5);
    EXPECT_EQ(history[0].value(4).toString(), QStringLiteral("000005"));
    EXPECT_EQ(history[1].value(4).toString(), QStringLiteral("000009"));

    // Quotes keyed in their stored order; lines point at the key, an orphan line stays.
    EXPECT_EQ(column(QStringLiteral("SELECT Codigo || ':' || Numero FROM Orcamento ORDER BY Codigo")),
              (QStringList{"1:20", "2:10"}));
    // Quote keys follow stored order, so quote 20 gets Codigo 1 and quote 10 gets 2. Their lines
    // are rewritten from 10 and 20 to 2 and 1, and the orphan line keeps 99.
    EXPECT_EQ(column(QStringLiteral("SELECT Numero FROM MovOrc ORDER BY Sequencia")),
              (QStringList{"2", "1", "99"}));
    // All three lines carry REF-1, P1's Referencia, the orphan included.
    EXPECT_EQ(column(QStringLiteral("SELECT Referencia FROM MovOrc ORDER BY Sequencia")),
              (QStringList{"REF-1", "REF-1", "REF-1"}));

    // Address columns: the municipality from the postal-code table by city.
    EXPECT_EQ(
        column(QStringLiteral("SELECT Codigo || '|' || CodMun || '|' || CodPais || '|' || NomePais || '|' || "
                              "Numero FROM Clientes ORDER BY Codigo")),
        (QStringList{"000007||1058|BRASIL|", "000012|4314902|1058|BRASIL|", "000034||1058|BRASIL|",
                     "ABC||1058|BRASIL|"}));

    // Document types and cost centres from the workstation's files.
    EXPECT_EQ(
        column(QStringLiteral("SELECT Descricao FROM TipoDoc ORDER BY Sequencia")),
        (QStringList{QStringLiteral("BOLETO"), QStringLiteral("DUPLICATA"), QStringLiteral("PROMISSÓRIA")}));
    // TipoDoc keeps the three text records, trimmed, including the short last one, and drops the
    // record that is not text. Cost centres keep the seeded pair and append only MANUTENCAO, since
    // COMPRAS is already there.
    EXPECT_EQ(column(QStringLiteral("SELECT Descricao FROM CentroCustos ORDER BY Sequencia")),
              (QStringList{"COMPRAS", "VENDAS", "MANUTENCAO"}));

    // Accounts: amount paid and instalment order.
    const auto accounts =
        d.select(QStringLiteral("SELECT Situacao, ValorPago, Ordem FROM ContasPagRec ORDER BY Situacao"));
    ASSERT_EQ(accounts.size(), 2);
    // ORDER BY Situacao puts 'A' first. It expects 105 paid and Ordem 555 taken from the IdMov set
    // earlier, while 'B' expects 50 and Ordem 0 despite having the same IdMov.
    EXPECT_DOUBLE_EQ(accounts[0].value(1).toDouble(), 105.0);
    EXPECT_EQ(accounts[0].value(2).toInt(), 555);
    EXPECT_DOUBLE_EQ(accounts[1].value(1).toDouble(), 50.0);
    EXPECT_EQ(accounts[1].value(2).toInt(), 0);
    expectFinalSchema();
}

// Covers two refusals: a database without an Empresa row, and one whose AtuBD is 110, one past the
// 109 a full run reaches.
TEST_F(SchemaUpgradeTest, DatabasesThatCannotBeUpgradedAreLeftAlone) {
    store::Schema::createInitial(db());
    db().exec(QStringLiteral("DELETE FROM Empresa"));
    // With the only Empresa row deleted, run() must throw DbError, and the insert that follows
    // becomes the table's single row.
    EXPECT_THROW(SchemaUpgrade(db(), inputs()).run(), store::DbError);

    db().exec(QStringLiteral("INSERT INTO Empresa (Nome, AtuBD) VALUES ('LOJA', 110)"));
    // The snapshot taken before the refused run must match the one taken after, so no table may
    // change when the stored level is newer.
    const QStringList before = testing_support::databaseSnapshot(db());
    try {
        SchemaUpgrade(db(), inputs()).run();
        FAIL() << "a newer database must not be touched";
    } catch (const store::DbError& e) {
        // The refusal is recognised by its message text, so the test also fails if the run throws
        // DbError for some other reason.
        EXPECT_TRUE(e.message().contains(QStringLiteral("versão mais nova"))) << e.message().toStdString();
    }
    EXPECT_EQ(testing_support::databaseSnapshot(db()), before);
}
