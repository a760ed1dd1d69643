/*
 * Checks store::Schema: the store's initial tables, the tables each upgrade step creates, and the
 * final tables the steps must reach. The steps array copies each step's schema statements.
 * replaySteps applies them in order to JetColumn lists parsed from Schema::initialTables and
 * Schema::createdTable, and records duplicate ADDs and every CREATE TABLE. The tests compare the
 * replayed tables with Schema::finalTables through describe text, which makes column order and
 * form matter. Further tests check rules for indexed and password columns, Schema::createInitial
 * on a TestDatabase, and that every final and step-created table form can be created on the
 * backend through execJet.
 */
#include "store/Schema.h"
#include "store/Database.h"
#include "store/DbError.h"
#include "store/Dialect.h"
#include "support/TestDatabase.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>
#include <sodium.h>
#include <stdexcept>

using store::Dialect;
using store::JetColumn;
using store::Schema;
using store::SchemaTable;
using testing_support::TestDatabase;

namespace {

// The schema statements of the upgrade steps, in order, as the step list writes them.
// "CREATE TABLE X" stands for the table as that step creates it (Schema::createdTable).
struct StepStatements {
    // Step numbers ascend but have gaps; numbers such as 12 and 28 have no entry.
    int step;
    // Statements are separated by ';' and are simplified in replaySteps, so line breaks and
    // spacing inside the literal do not matter. An empty piece from a doubled or trailing ';'
    // would match no pattern and be reported as unreadable.
    const char* statements;
};

// replaySteps walks this array in order, and later entries rely on tables from earlier ones. For
// example, step 30 alters Ref1 and Ref2, which step 11 creates, and step 86 drops and recreates
// Confia from step 67.
const StepStatements steps[] = {
    {1, "ALTER TABLE Orcamento ADD Ativo varchar(1)"},
    {2, "ALTER TABLE Empresa ADD Casas2 Short"},
    {3, "ALTER TABLE Empresa ADD CodBarra Short; ALTER TABLE Empresa ADD TamCodBarra Short"},
    {4, "ALTER TABLE Empresa ALTER Telefone varchar(50); ALTER TABLE Clientes ALTER Fone varchar(50);"
        "ALTER TABLE Clientes ADD Contato varchar(50); ALTER TABLE Fornecedores ALTER Fone varchar(50);"
        "ALTER TABLE Fornecedores ALTER CEP varchar(11); ALTER TABLE Fornecedores ADD Contato varchar(50)"},
    {5, "ALTER TABLE Empresa ADD ECF Short; ALTER TABLE Empresa ADD Modelo varchar(15)"},
    {6, "ALTER TABLE Clientes ADD Desconto Double"},
    {7, "ALTER TABLE Fornecedores ADD Email varchar(50); ALTER TABLE Fornecedores ADD URL varchar(50);"
        "ALTER TABLE Clientes ADD Email varchar(50); ALTER TABLE Clientes ADD URL varchar(50)"},
    {8, "ALTER TABLE Produtos ALTER Codigo varchar(10); ALTER TABLE Composicao ALTER Codigo varchar(10);"
        "ALTER TABLE Composicao ALTER CodComp varchar(10); ALTER TABLE Movimentos ALTER CodProd varchar(10);"
        "ALTER TABLE MovOrc ALTER CodProd varchar(10)"},
    {9, "ALTER TABLE Empresa ADD Imagens longchar"},
    {10, "ALTER TABLE Fornecedores ADD Observacao longchar; ALTER TABLE Fornecedores ADD Avaliacao longchar"},
    {11, "ALTER TABLE Movimentos ADD Ref1 varchar(15) NOT NULL; ALTER TABLE Movimentos ADD Ref2 varchar(15) "
         "NOT NULL;"
         "ALTER TABLE Empresa ADD Ref Short NOT NULL; ALTER TABLE Empresa ADD NomeRef1 varchar(15) NOT NULL;"
         "ALTER TABLE Empresa ADD NomeRef2 varchar(15) NOT NULL; ALTER TABLE Empresa ADD Esgotando Short NOT "
         "NULL;"
         "ALTER TABLE Empresa ADD Validade Short NOT NULL; CREATE TABLE Ref1; CREATE TABLE Ref2"},
    {13, "ALTER TABLE ContasPagRec ADD IdMov integer"},
    {14, "ALTER TABLE Produtos ADD Imagem longchar NOT NULL"},
    {15, "ALTER TABLE MovOrc ALTER Descricao varchar(100)"},
    {16, "ALTER TABLE Empresa ADD UltOrc integer; ALTER TABLE Produtos ADD Acrescimo double;"
         "ALTER TABLE Orcamento ALTER Numero Integer"},
    {17, "ALTER TABLE Cotacao ALTER Condicoes varchar(35)"},
    {18,
     "ALTER TABLE Clientes ALTER Codigo varchar(10); ALTER TABLE Fornecedores ALTER Codigo varchar(10);"
     "ALTER TABLE Produtos ALTER Fornecedor varchar(10); ALTER TABLE ContasPagRec ALTER Emissor varchar(10);"
     "ALTER TABLE IdMovimento ALTER Cliente varchar(10); ALTER TABLE Movimentos ALTER Cliente varchar(10);"
     "ALTER TABLE Orcamento ALTER Cliente varchar(10); ALTER TABLE Empresa ADD CodCliNum integer;"
     "ALTER TABLE Empresa ADD CodForNum integer"},
    {19, "ALTER TABLE ContasPagRec ADD RazaoSocial varchar(3); ALTER TABLE ContasPagRec ADD Imposto double;"
         "ALTER TABLE ContasPagRec ADD ValorLiquido double; CREATE TABLE RazaoSocial"},
    {20, "ALTER TABLE Produtos ADD Atualizado varchar(1)"},
    {21, "ALTER TABLE Produtos ALTER CodBarra varchar(20); ALTER TABLE Produtos ADD Local varchar(15)"},
    {22, "ALTER TABLE Vendedores ADD PrecoCusto integer"},
    {23, "ALTER TABLE Empresa ADD InfoUsuario integer; CREATE TABLE Pedidos; CREATE TABLE MovPedidos"},
    {24, "ALTER TABLE Orcamento ADD Observacao longchar"},
    {25, "ALTER TABLE Movimentos ADD Documento varchar(20)"},
    {26, "ALTER TABLE Vendedores ADD Cheques integer; CREATE TABLE Cheques"},
    {27, "ALTER TABLE IdMovimento ADD Troco double; CREATE TABLE Configuracoes"},
    {29, "ALTER TABLE Produtos ADD QuantInicial Double"},
    {30, "ALTER TABLE Movimentos ALTER Descricao varchar(100); ALTER TABLE Ref1 ALTER Descricao varchar(30);"
         "ALTER TABLE Ref2 ALTER Descricao varchar(30)"},
    {31, "ALTER TABLE MovOrc ADD Referencia varchar(25); ALTER TABLE MovOrc ADD PreCusto double"},
    {32, "ALTER TABLE Empresa ADD LancarCaixa integer; ALTER TABLE Clientes ADD Limite double;"
         "ALTER TABLE Vendedores ADD Pagar integer; ALTER TABLE Vendedores ADD Receber integer"},
    {34, "ALTER TABLE Pedidos ADD Lancado varchar(1)"},
    {35, "ALTER TABLE Empresa ALTER Nome varchar(70); ALTER TABLE Empresa ALTER NomeFantasia varchar(70)"},
    {36, "ALTER TABLE Vendedores ADD Balcao integer; ALTER TABLE Vendedores ADD Troca integer;"
         "ALTER TABLE Vendedores ADD Pedidos integer; ALTER TABLE Vendedores ADD Clientes integer;"
         "ALTER TABLE Vendedores ADD Fornecedores integer; ALTER TABLE Vendedores ADD Gerenciais integer"},
    {37, "ALTER TABLE Clientes ALTER Nome varchar(70)"},
    {38, "ALTER TABLE ContasPagRec ADD Juros double"},
    {39, "CREATE TABLE FormaPgto; CREATE TABLE Unidades"},
    {41, "ALTER TABLE Produtos ALTER Local varchar(35); CREATE TABLE Locais"},
    {42, "ALTER TABLE Empresa ADD ObsCli integer"},
    {43, "CREATE TABLE Segmentos; CREATE TABLE Divisoes; CREATE TABLE SegDiv; ALTER TABLE MovOrc ADD SegDiv "
         "Integer"},
    {46, "ALTER TABLE SegDiv ADD Segmento varchar(3); ALTER TABLE SegDiv ADD Divisao varchar(3);"
         "ALTER TABLE MovOrc ADD Segmento varchar(3); ALTER TABLE MovOrc ADD Divisao varchar(3)"},
    {47, "ALTER TABLE Empresa ADD ExcBalcao short; ALTER TABLE Empresa ADD AltDesc short;"
         "ALTER TABLE Empresa ADD QuantIni double"},
    {48, "ALTER TABLE Empresa ADD ImpConta short"},
    {49, "ALTER TABLE IdMovimento ADD TipoVenda varchar(10)"},
    {50, "DROP TABLE TipoEntSai"},
    {51, "CREATE TABLE OrdemEntrada; CREATE TABLE OrdemSaida; ALTER TABLE IdMovimento ADD Ordem Integer"},
    {52, "CREATE TABLE InfoNF; CREATE TABLE Transportador; CREATE TABLE NotaFiscal;"
         "ALTER TABLE Clientes ADD InscMuni varchar(20); ALTER TABLE Empresa ADD InscMuni varchar(20);"
         "ALTER TABLE IdMovimento ADD NotaFiscal Integer"},
    {53, "ALTER TABLE Produtos ADD Imposto varchar(1)"},
    {54,
     "DROP TABLE Impostos; ALTER TABLE InfoNF ADD NatOp VARCHAR(30); ALTER TABLE InfoNF ADD CFOP VARCHAR(7);"
     "ALTER TABLE InfoNF ADD InscSubst VARCHAR(20); ALTER TABLE Produtos ADD AliqICMS DOUBLE;"
     "ALTER TABLE Produtos ADD AliqIPI DOUBLE; ALTER TABLE Produtos ADD AliqICMSSubst DOUBLE;"
     "ALTER TABLE Produtos ADD AliqISS DOUBLE; ALTER TABLE Movimentos ADD AliqICMS DOUBLE;"
     "ALTER TABLE MovOrc ADD AliqICMS DOUBLE"},
    {55, "ALTER TABLE Empresa ADD ChkImprimir short; ALTER TABLE Configuracoes ADD Fornecedor short"},
    {56, "ALTER TABLE MovOrc ADD Fornecedor varchar(10)"},
    {57, "ALTER TABLE Produtos ADD NomeFornecedor varchar(35)"},
    // Wide enough for the Argon2id hash that replaces the scrambled 10-byte password.
    {58, "ALTER TABLE Empresa ADD SenhaADM varchar(128)"},
    {59, "ALTER TABLE Vendedores ADD MudancaMes Short; ALTER TABLE Vendedores ADD Comissao Double;"
         "ALTER TABLE Clientes ADD Vendedor Varchar(5); ALTER TABLE Lotes ALTER CodProd Varchar(10);"
         "ALTER TABLE Validade ALTER CodProd Varchar(10)"},
    {60, "ALTER TABLE Empresa ADD Moeda varchar(5); ALTER TABLE Empresa ADD NomeMoeda varchar(20)"},
    {61, "ALTER TABLE Empresa ADD OrdemServico Short; ALTER TABLE Orcamento ADD Veiculo varchar(6);"
         "ALTER TABLE Orcamento ADD KM varchar(10); ALTER TABLE Orcamento ADD Termo varchar(3);"
         "CREATE TABLE Veiculos; CREATE TABLE TermoGarantia"},
    {62, "ALTER TABLE Produtos ADD Pv2 double; ALTER TABLE Produtos ADD Pv3 double; ALTER TABLE Produtos ADD "
         "Pv4 double;"
         "ALTER TABLE Vendedores ADD ConfigGeral short; ALTER TABLE Empresa ADD NomePv1 varchar(10);"
         "ALTER TABLE Empresa ADD NomePv2 varchar(10); ALTER TABLE Empresa ADD NomePv3 varchar(10);"
         "ALTER TABLE Empresa ADD NomePv4 varchar(10)"},
    {63, "ALTER TABLE Empresa ADD FornecedorOrc short; ALTER TABLE Empresa ADD ReferenciaOrc short"},
    {64, "ALTER TABLE Fornecedores ALTER Nome varchar(70); ALTER TABLE Produtos ALTER NomeFornecedor "
         "varchar(70)"},
    {65, "ALTER TABLE Empresa ADD IdMovImp Integer; CREATE TABLE TipoMovimentos; CREATE TABLE Lojas"},
    {66, "ALTER TABLE TipoMovimentos ADD Valor varchar(1)"},
    {67, "CREATE TABLE Confia"},
    {68,
     "ALTER TABLE Vendedores ADD Confia short; ALTER TABLE Produtos ADD Atualizado varchar(1);"
     "ALTER TABLE Fornecedores ADD Atualizado varchar(1); ALTER TABLE Clientes ADD Atualizado varchar(1)"},
    {69, "CREATE TABLE PrecosCompra"},
    {70, "ALTER TABLE Vendedores ADD FrenteCaixa Short"},
    {71, "ALTER TABLE Produtos DROP COLUMN CodTrib; ALTER TABLE Produtos DROP COLUMN Imposto;"
         "ALTER TABLE Produtos DROP COLUMN Aliquota; ALTER TABLE Produtos ADD NCM varchar(8);"
         "ALTER TABLE Produtos ADD CF varchar(3); ALTER TABLE Produtos ADD SitTrib varchar(3)"},
    {72, "ALTER TABLE Produtos DROP COLUMN Atualizado"},
    {73, "CREATE TABLE Atualizacao"},
    {76, "ALTER TABLE Vendedores ADD AlteraPreco short"},
    {77, "ALTER TABLE Configuracoes ADD Preco1 short; ALTER TABLE Configuracoes ADD Preco2 short;"
         "ALTER TABLE Configuracoes ADD Preco3 short"},
    {80, "ALTER TABLE Orcamento ADD Codigo AUTOINCREMENT PRIMARY KEY"},
    {81, "ALTER TABLE IdMovimento ADD Frete Double"},
    {82, "ALTER TABLE Produtos ADD PS Varchar(1); ALTER TABLE Movimentos ADD PS Varchar(1);"
         "ALTER TABLE MovOrc ADD PS Varchar(1); ALTER TABLE Vendedores ADD NFe Short; ALTER TABLE Empresa "
         "ADD NFe short"},
    {83, "ALTER TABLE Clientes ADD Numero Varchar(7); ALTER TABLE Clientes ADD Complemento Varchar(30);"
         "ALTER TABLE Clientes ADD CodPais Varchar(4); ALTER TABLE Clientes ADD NomePais Varchar(20);"
         "ALTER TABLE Clientes ADD CodMun Varchar(7)"},
    {84, "ALTER TABLE Vendedores ADD ExcLanc Short"},
    {85, "ALTER TABLE Produtos ADD CFOP varchar(4)"},
    {86, "DROP TABLE Confia; CREATE TABLE Confia"},
    {87, "ALTER TABLE MovVenda ADD CFOP varchar(7); ALTER TABLE MovVenda ADD NCM varchar(8);"
         "ALTER TABLE MovVenda ADD AliqISSQN double; ALTER TABLE Movimentos ADD CFOP varchar(7);"
         "ALTER TABLE Movimentos ADD NCM varchar(8); ALTER TABLE Movimentos ADD AliqISSQN double"},
    {88, "ALTER TABLE IdVenda ADD IdNFe integer"},
    {89,
     "ALTER TABLE Fornecedores ADD Numero Varchar(7); ALTER TABLE Fornecedores ADD Complemento Varchar(30);"
     "ALTER TABLE Fornecedores ADD CodPais Varchar(4); ALTER TABLE Fornecedores ADD NomePais Varchar(20);"
     "ALTER TABLE Fornecedores ADD CodMun Varchar(7); ALTER TABLE Fornecedores ADD InscMuni Varchar(15)"},
    {90,
     "ALTER TABLE OrdemEntrada ADD Utilizado Varchar(1); ALTER TABLE OrdemSaida ADD Utilizado Varchar(1)"},
    {91, "ALTER TABLE MovOrc ADD CFOP varchar(7); ALTER TABLE MovOrc ADD NCM varchar(8);"
         "ALTER TABLE MovOrc ADD AliqISSQN double"},
    {92, "ALTER TABLE IdMovimento ALTER TipoPgto varchar(50); ALTER TABLE Caixa ALTER TipoPgto varchar(50)"},
    {93, "CREATE TABLE TipoDoc; CREATE TABLE CentroCustos; ALTER TABLE Lojas ADD Observacoes LongChar;"
         "ALTER TABLE Lojas ALTER Codigo Varchar(3); ALTER TABLE Lojas ALTER Fone LongChar;"
         "ALTER TABLE ContasPagRec ALTER TipoDoc Varchar(20); ALTER TABLE ContasPagRec ADD CodTipoDoc Short;"
         "ALTER TABLE ContasPagRec ADD CodCenCus Short"},
    {94, "ALTER TABLE ContasPagRec ADD Desconto Double; ALTER TABLE ContasPagRec ADD ValorPago Double"},
    {95, "ALTER TABLE ContasPagRec ADD Ordem Integer"},
    {96, "CREATE TABLE IdConsig; CREATE TABLE Consig; ALTER TABLE Empresa ADD NumeroConsig Integer"},
    {97, "ALTER TABLE Vendedores ADD Consignacoes integer"},
    {98, "ALTER TABLE Cheques ADD Conta varchar(10); ALTER TABLE Cheques ADD NomeCliFor varchar(70);"
         "ALTER TABLE Cheques ALTER Destino varchar(30)"},
    {99, "ALTER TABLE Empresa ADD Versao varchar(6)"},
    {100, "ALTER TABLE IdMovimento ALTER HoraEmissao varchar(8); ALTER TABLE IdMovimento ALTER HoraSaida "
          "varchar(8);"
          "ALTER TABLE Caixa ALTER Hora varchar(8)"},
    {101, "ALTER TABLE Vendedores ADD LiberarCompras integer"},
    {102, "CREATE TABLE AgendaCompromissos"},
    {103, "CREATE TABLE Frases"},
    {104, "ALTER TABLE Empresa ADD Bloqueio Short"},
    {105, "ALTER TABLE Vendedores ADD AcertosEstoque integer"},
    {106, "CREATE TABLE Tecnicos; CREATE TABLE IdOrdemServico; CREATE TABLE MovOrdemServico"},
    {107, "ALTER TABLE Empresa ADD LogoTitulo Short; ALTER TABLE Empresa ADD UltDocEnt varchar(20);"
          "ALTER TABLE Empresa ADD UltDocSai varchar(20)"},
    {108, "ALTER TABLE MovPedidos ADD Ref1 varchar(15); ALTER TABLE MovPedidos ADD Ref2 varchar(15)"},
};

// Renders a column as one comparable line: its name, a kind word, the width for Text only, and "
// NN" when it is not null. For example, "Codigo VARCHAR(3) NOT NULL" becomes "Codigo Text(3) NN".
// The kinds array is indexed by the enum's integer value, so its order must match JetColumn::Kind.
// AutoNumber never gets " NN", so it describes the same whether or not its definition says NOT
// NULL.
QString describe(const JetColumn& c) {
    static const char* const kinds[] = {"Text",  "Memo",     "Double",     "Integer", "Short",
                                        "YesNo", "DateTime", "AutoNumber", "Binary"};
    QString text = c.name + QLatin1Char(' ') + QLatin1String(kinds[static_cast<int>(c.kind)]);
    if (c.kind == JetColumn::Kind::Text) text += QStringLiteral("(%1)").arg(c.width);
    if (c.notNull && c.kind != JetColumn::Kind::AutoNumber) text += QStringLiteral(" NN");
    return text;
}

// Parses each definition with Dialect::parseColumn and describes it, giving the same text form as
// a replayed column list.
QStringList describe(const QStringList& definitions) {
    QStringList out;
    for (const QString& definition : definitions)
        out << describe(Dialect::parseColumn(definition));
    return out;
}

// Matching ignores case, so a step that spells a column in other letter case still finds it. It
// returns -1 when the column is absent, which the callers check with ASSERT_GE or use to decide
// whether an ADD is a duplicate.
int columnIndex(const QList<JetColumn>& columns, const QString& name) {
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].name.compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// tables is a QMap, so its keys come out sorted by name; the first test relies on this when
// comparing them with the sorted final names.
struct Replay {
    QMap<QString, QList<JetColumn>> tables;
    QStringList failedAdds; // "step Table.Column" of ADDs that the upgrade would see fail
    QStringList createdAt;  // "step Table" of every CREATE TABLE
};

// Runs the step statements over the initial tables the way the upgrade does, where a
// failing ADD is skipped; every other surprise is a transcription fault in the tables.
void replaySteps(Replay& replay) {
    // Seeds the replay with every initial table, its columns in their declared order.
    for (const SchemaTable& table : Schema::initialTables())
        for (const QString& definition : table.columns)
            replay.tables[table.name] << Dialect::parseColumn(definition);

    // Each table name must be a single \w+ word. The ALTER pattern captures the table, the verb
    // and the rest, which is a column definition for ADD and ALTER or a bare name for DROP COLUMN.
    // Any other statement falls to ADD_FAILURE.
    static const QRegularExpression alter(
        QStringLiteral("^ALTER TABLE (\\w+) (ADD|ALTER|DROP COLUMN) (.+)$"));
    static const QRegularExpression create(QStringLiteral("^CREATE TABLE (\\w+)$"));
    static const QRegularExpression drop(QStringLiteral("^DROP TABLE (\\w+)$"));
    for (const StepStatements& step : steps) {
        for (QString statement : QString::fromLatin1(step.statements).split(QLatin1Char(';'))) {
            statement = statement.simplified();
            // where names the step and statement in every failure message raised for this
            // statement.
            const QString where = QStringLiteral("step %1: %2").arg(step.step).arg(statement);
            // A CREATE must not meet an existing table. Its columns are the form that step writes,
            // not the final form, and "step Table" is recorded for the backend test.
            if (const auto m = create.match(statement); m.hasMatch()) {
                const QString name = m.captured(1);
                EXPECT_FALSE(replay.tables.contains(name)) << where.toStdString();
                // EXPECT_FALSE does not stop the loop, so clearing first makes a duplicate CREATE
                // replace the columns instead of appending to them.
                replay.tables[name].clear();
                for (const QString& definition : Schema::createdTable(name, step.step).columns)
                    replay.tables[name] << Dialect::parseColumn(definition);
                replay.createdAt << QStringLiteral("%1 %2").arg(step.step).arg(name);
            } else if (const auto d = drop.match(statement); d.hasMatch()) {
                // QMap::remove returns the count removed, so 1 means exactly one table of that
                // name existed.
                EXPECT_TRUE(replay.tables.remove(d.captured(1)) == 1) << where.toStdString();
            } else if (const auto a = alter.match(statement); a.hasMatch()) {
                const QString table = a.captured(1);
                // An ASSERT here returns only from replaySteps; the calling test checks
                // HasFatalFailure afterwards.
                ASSERT_TRUE(replay.tables.contains(table)) << where.toStdString();
                QList<JetColumn>& columns = replay.tables[table];
                // DROP COLUMN carries only a name, so it is handled before the definition is
                // parsed and then skips to the next statement.
                if (a.captured(2) == QLatin1String("DROP COLUMN")) {
                    const int at = columnIndex(columns, a.captured(3));
                    ASSERT_GE(at, 0) << where.toStdString();
                    columns.removeAt(at);
                    continue;
                }
                // For ADD and ALTER, the third capture is a whole column definition such as "Ref1
                // varchar(15) NOT NULL".
                const JetColumn column = Dialect::parseColumn(a.captured(3));
                const int at = columnIndex(columns, column.name);
                if (a.captured(2) == QLatin1String("ADD")) {
                    // A column that is already there leaves the list unchanged and is logged with
                    // its step, table and column.
                    if (at >= 0)
                        replay.failedAdds
                            << QStringLiteral("%1 %2.%3").arg(step.step).arg(table, column.name);
                    else
                        columns << column;
                } else {
                    // Like Jet and MariaDB's MODIFY, an ALTER states the whole new definition.
                    ASSERT_GE(at, 0) << where.toStdString();
                    // An ALTER identical to the current column is reported, since each ALTER in
                    // the steps must change the column's type, width or nullability.
                    EXPECT_NE(describe(columns[at]), describe(column))
                        << where.toStdString() << ": the column before the step must differ";
                    // The column is replaced in place, so it keeps its position in the table.
                    columns[at] = column;
                }
            } else {
                ADD_FAILURE() << "unreadable " << where.toStdString();
            }
        }
    }
}

} // namespace

TEST(Schema, StepsTurnTheInitialTablesIntoTheFinalOnes) {
    Replay replay;
    replaySteps(replay);
    // Stops when an ASSERT ended the replay early, because the half-replayed tables would only add
    // misleading failures.
    if (::testing::Test::HasFatalFailure()) return;

    // Step 68 adds Produtos.Atualizado again, which step 20 already added.
    EXPECT_EQ(replay.failedAdds, QStringList{QStringLiteral("68 Produtos.Atualizado")});

    // finalNames keeps the order finalTables gives. A sorted copy is compared with the QMap's
    // already-sorted keys.
    QStringList finalNames;
    for (const SchemaTable& table : Schema::finalTables())
        finalNames << table.name;
    QStringList replayed = replay.tables.keys();
    QStringList sortedFinal = finalNames;
    sortedFinal.sort();
    EXPECT_EQ(replayed, sortedFinal);
    // The final schema has exactly 59 tables.
    EXPECT_EQ(finalNames.size(), 59);

    for (const SchemaTable& table : Schema::finalTables()) {
        QStringList got;
        // value() yields an empty list for a table the replay lacks, so the comparison fails
        // instead of touching a missing entry.
        for (const JetColumn& column : replay.tables.value(table.name))
            got << describe(column);
        // Columns must match one for one, in order, as describe text.
        EXPECT_EQ(got, describe(table.columns)) << table.name.toStdString();
    }
}

TEST(Schema, CreatedTablesHaveTheFormTheirStepWrites) {
    struct Case {
        const char* table;
        int step;
        const char* definition;
    };
    // Several cases differ from the final form and show that createdTable gives the step's own
    // form. Lojas.Codigo is width 2 at step 65 but altered to 3 at step 93. Cheques.Destino is 15
    // at step 26 but altered to 30 at step 98. Ref1.Descricao is 15 at step 11 but 30 after step
    // 30.
    const Case cases[] = {
        {"Ref1", 11, "Descricao VARCHAR(15) NOT NULL"},  {"Ref2", 11, "Descricao VARCHAR(15) NOT NULL"},
        {"Lojas", 65, "Codigo VARCHAR(2) NOT NULL"},     {"Lojas", 65, "Fone Varchar(50) NOT NULL"},
        {"Cheques", 26, "Destino VARCHAR(15) NOT NULL"}, {"Confia", 86, "Descricao Text"},
    };
    for (const Case& c : cases) {
        const JetColumn expected = Dialect::parseColumn(QString::fromLatin1(c.definition));
        const SchemaTable table = Schema::createdTable(QString::fromLatin1(c.table), c.step);
        // The filter keeps described lines that begin with the column name and a space. One line
        // is expected per name, which also catches a duplicated column.
        const QStringList found =
            describe(table.columns)
                .filter(QRegularExpression(QLatin1Char('^') + expected.name + QLatin1Char(' ')));
        EXPECT_EQ(found, QStringList{describe(expected)}) << c.table;
    }

    // Confia as step 67 creates it, listed column by column in order; step 86 drops it and creates
    // another form.
    EXPECT_EQ(describe(Schema::createdTable(QStringLiteral("Confia"), 67).columns),
              describe(QStringList{"Sequencia AUTOINCREMENT PRIMARY KEY", "Cliente Varchar(10) NOT NULL",
                                   "Data Varchar(8) NOT NULL", "Ordem Varchar(15) NOT NULL",
                                   "Descricao1 Varchar(90) NOT NULL", "Descricao2 Varchar(90) NOT NULL",
                                   "Valor Double NOT NULL", "Pago Varchar(3) NOT NULL",
                                   "DataVencimento Varchar(8) NOT NULL", "DataPgto Varchar(8) NOT NULL",
                                   "Ativo Varchar(1) NOT NULL"}));
    // Without a step, createdTable gives the same columns as the form step 86 writes.
    EXPECT_EQ(Schema::createdTable(QStringLiteral("Confia")).columns,
              Schema::createdTable(QStringLiteral("Confia"), 86).columns);

    // createdTable throws std::out_of_range for a table no step creates, such as Produtos or
    // Inexistente. It also throws for a step that does not create the named table: Pedidos is
    // created at 23, not 24, and Confia at 67 and 86, not 70.
    const std::pair<const char*, int> unknown[] = {
        {"Produtos", 0}, {"Inexistente", 0}, {"Pedidos", 24}, {"Confia", 70}};
    for (const auto& [name, step] : unknown)
        EXPECT_THROW(Schema::createdTable(QString::fromLatin1(name), step), std::out_of_range) << name;
}

TEST(Schema, ColumnsFollowTheStoreRules) {
    // Searches the final tables by exact table and column name. On a miss it records a failure and
    // returns a default JetColumn, so the remaining checks still run.
    const auto column = [](const QString& table, const QString& name) {
        for (const SchemaTable& t : Schema::finalTables())
            if (t.name == table)
                for (const QString& definition : t.columns)
                    if (Dialect::parseColumn(definition).name == name)
                        return Dialect::parseColumn(definition);
        ADD_FAILURE() << "no column " << table.toStdString() << '.' << name.toStdString();
        return JetColumn{};
    };

    // Indexed columns must be plain values: MariaDB cannot index a LONGTEXT whole.
    const char* const indexed[][2] = {
        {"Produtos", "Codigo"},     {"Produtos", "CodBarra"}, {"Movimentos", "CodProd"},
        {"Movimentos", "DataMov"},  {"Movimentos", "Numero"}, {"ContasPagRec", "IdMov"},
        {"Caixa", "Numero"},        {"Caixa", "Sequencia"},   {"Clientes", "Codigo"},
        {"Fornecedores", "Codigo"}, {"Vendedores", "Codigo"}, {"MovOrc", "Numero"},
        {"OrdemEntrada", "IdMov"},  {"OrdemSaida", "IdMov"},
    };
    using Kind = JetColumn::Kind;
    for (const auto& [table, name] : indexed) {
        const Kind kind = column(QString::fromLatin1(table), QString::fromLatin1(name)).kind;
        // Only Text, Integer or AutoNumber pass; a Memo, Double or any other kind fails for an
        // indexed column.
        EXPECT_TRUE(kind == Kind::Text || kind == Kind::Integer || kind == Kind::AutoNumber)
            << table << '.' << name;
    }

    // Password hashes are stored whole.
    EXPECT_GE(column(QStringLiteral("Empresa"), QStringLiteral("SenhaADM")).width,
              int(crypto_pwhash_STRBYTES));
    EXPECT_GE(column(QStringLiteral("Vendedores"), QStringLiteral("Senha")).width,
              int(crypto_pwhash_STRBYTES));
    const JetColumn vendas = column(QStringLiteral("Produtos"), QStringLiteral("Vendas"));
    // Produtos.Vendas must end as Text of width 240 and allow nulls.
    EXPECT_EQ(describe(vendas), QStringLiteral("Vendas Text(240)"));

    // Runs over both the final and the initial table lists. Names are compared lower-cased, so
    // tables or columns differing only in letter case count as duplicates.
    for (const QList<SchemaTable>* list : {&Schema::finalTables(), &Schema::initialTables()}) {
        QSet<QString> tables;
        for (const SchemaTable& table : *list) {
            EXPECT_FALSE(tables.contains(table.name.toLower())) << table.name.toStdString();
            tables.insert(table.name.toLower());
            QSet<QString> names;
            for (const QString& name : table.columnNames()) {
                EXPECT_FALSE(names.contains(name.toLower()))
                    << table.name.toStdString() << '.' << name.toStdString();
                names.insert(name.toLower());
            }
        }
    }
}

TEST(Schema, CreateInitialBuildsTheBareDatabase) {
    TestDatabase t;
    store::Database& db = t.db();
    // Runs on the fresh, empty database the TestDatabase provides.
    Schema::createInitial(db);

    QSet<QString> initial;
    for (const SchemaTable& table : Schema::initialTables()) {
        initial.insert(table.name);
        // Each initial table must exist with exactly its declared columns, in order.
        EXPECT_EQ(db.columns(table.name), table.columnNames()) << table.name.toStdString();
    }
    for (const SchemaTable& table : Schema::finalTables())
        if (!initial.contains(table.name)) {
            EXPECT_FALSE(db.tableExists(table.name)) << table.name.toStdString();
        }

    // createInitial seeds exactly one Empresa row.
    const auto rows = db.select(QStringLiteral("SELECT * FROM Empresa"));
    ASSERT_EQ(rows.size(), 1);
    const QSqlRecord& empresa = rows.front();
    for (int i = 0; i < empresa.count(); ++i) {
        const QString name = empresa.fieldName(i);
        const QVariant value = empresa.value(i);
        // Every Empresa field holds a value, never null. AtuBD is 1, and the rest are empty text
        // or "0".
        EXPECT_FALSE(value.isNull()) << name.toStdString();
        if (name == QLatin1String("AtuBD"))
            EXPECT_EQ(value.toInt(), 1);
        else
            EXPECT_TRUE(value.toString().isEmpty() || value.toString() == QLatin1String("0"))
                << name.toStdString();
    }
    EXPECT_EQ(empresa.value(QStringLiteral("Nome")).toString(), QString());
    EXPECT_EQ(empresa.value(QStringLiteral("UltPed")).toString(), QStringLiteral("0"));
    // No Vendedores rows are seeded.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Vendedores")).toInt(), 0);

    // A database that already has the tables is left alone.
    EXPECT_THROW(Schema::createInitial(db), store::DbError);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Empresa")).toInt(), 1);
}

// Creates every final table form through createStatement and execJet, then rebuilds each
// step-created table in the form its step writes. After each creation it checks that the backend
// reports the declared column names in order.
TEST(Schema, EveryTableFormCanBeCreatedOnTheBackend) {
    TestDatabase t;
    store::Database& db = t.db();
    for (const SchemaTable& table : Schema::finalTables()) {
        db.execJet(Schema::createStatement(table));
        EXPECT_EQ(db.columns(table.name), table.columnNames()) << table.name.toStdString();
    }
    // The forms the creating steps write, replacing the final ones.
    Replay replay;
    replaySteps(replay);
    // Each entry is "step Table": section 1 gives the table name and section 0 gives the step
    // number.
    for (const QString& created : replay.createdAt) {
        const SchemaTable table = Schema::createdTable(created.section(QLatin1Char(' '), 1),
                                                       created.section(QLatin1Char(' '), 0, 0).toInt());
        // A table of that name already exists from the first loop, or from an earlier step's form,
        // so it is dropped first. Confia is therefore built in its step 67 form and then in its
        // step 86 form.
        db.execJet(QStringLiteral("DROP TABLE ") + table.name);
        db.execJet(Schema::createStatement(table));
        EXPECT_EQ(db.columns(table.name), table.columnNames()) << created.toStdString();
    }
}
