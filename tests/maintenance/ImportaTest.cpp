// The import screen: reading the product and sale-lines files (encodings, line endings, cut
// fields, short records), adding products (codes already there, bad numbers, a database
// failure half-way), the hand-off of sale lines with the open-register guard, the view and
// `tolv importar-produtos`.
#include "maintenance/Importa.h"
#include "context/AppContext.h"
#include "context/CompanyRecord.h"
#include "finance/CashBook.h"
#include "maintenance/ProductImport.h"
#include "maintenance/SaleLineFile.h"
#include "maintenance/TabRecords.h"
#include "maintenance/view/ImportaView.h"
#include "store/Cp1252.h"
#include "store/Database.h"
#include "support/ContextFixture.h"
#include "support/RunTolv.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSqlRecord>
#include <QTableView>
#include <gtest/gtest.h>

using context::Prompter;
using maintenance::Importa;
using maintenance::ProductImport;
using maintenance::SaleLineFile;
using maintenance::TabRecords;
using testing_support::OneMessage;

namespace {

const QByteArray heading =
    "Codigo\tBarra\tGrupo\tSub\tDescricao\tRef\tUN\tQIU\tFornec\tLocal\tMin\tMax\tPC\tPV\tPU\tQtd\tAcr\t";

// A product line of the file: the 17 fields, each ended by a TAB. `fields` gives the first
// ones; the rest are empty.
QString productLine(const QStringList& fields) {
    QStringList all = fields;
    // Pads to ProductImport::fieldCount and ends with a TAB, so {"1"} becomes "1" followed by 17
    // TABs and every field, the last one included, is terminated.
    while (all.size() < ProductImport::fieldCount)
        all << QString();
    return all.join(QLatin1Char('\t')) + QLatin1Char('\t');
}

// The heading is written first, then each line converted to Windows-1252. Every line, including
// the last, ends with eol, which defaults to CR LF.
QByteArray productFile(const QStringList& lines, const char* eol = "\r\n") {
    QByteArray bytes = heading + eol;
    for (const QString& line : lines)
        bytes += store::toCp1252(line) + eol;
    return bytes;
}

class ImportaTest : public testing_support::ContextFixture {
protected:
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    int count(const char* table) {
        return ctx.db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
    }
    static QStringList problems(const ProductImport::Result& result) {
        QStringList list;
        for (const auto& p : result.problems)
            list << QStringLiteral("%1: %2").arg(p.line).arg(p.reason);
        return list;
    }
    // The records read are passed to a fresh ProductImport. The reader's stop line is ignored
    // here, so only add's own problems appear in the result.
    ProductImport::Result add(const QByteArray& bytes) {
        return ProductImport(ctx).add(ProductImport::read(bytes).records);
    }
};

TEST(ImportaReaderTest, ReadsRecordsInBothEncodingsAndLineEndingsAndStopsAtAShortOne) {
    const QString longText = QString(120, QLatin1Char('D'));
    const QString accented = QStringLiteral("AÇÚCAR MASCAVO ÀÉ");
    const QByteArray line1 = "12\t789\t001\t002\t";
    const struct {
        const char* name;
        QByteArray bytes;
        int records;
        QString firstDescription;
        int stoppedAt;
    } cases[] = {
        {"heading only", heading + "\r\n", 0, {}, 0},
        {"heading without a line break", heading, 0, {}, 0},
        {"Windows-1252, CR LF", productFile({productLine({"1", "", "", "", accented})}), 1, accented, 0},
        {"UTF-8, LF", heading + "\n" + productLine({"1", "", "", "", accented}).toUtf8() + "\n", 1, accented,
         0},
        {"UTF-8 with a BOM, no line break at the end",
         "\xEF\xBB\xBF" + heading + "\n" + productLine({"1", "", "", "", accented}).toUtf8(), 1, accented, 0},
        {"description of 120 cut to 100", productFile({productLine({"1", "", "", "", longText})}), 1,
         longText.left(100), 0},
        {"blank lines at the end", productFile({productLine({"1", "", "", "", "A"}), "", ""}), 1,
         QStringLiteral("A"), 0},
        {"short record on line 3 ends the reading",
         productFile({productLine({"1", "", "", "", "A"}), QStringLiteral("2\tsó três\tcampos\t"),
                      productLine({"3", "", "", "", "C"})}),
         1, QStringLiteral("A"), 3},
        {"a blank line in the middle ends the reading",
         productFile({productLine({"1", "", "", "", "A"}), "", productLine({"3", "", "", "", "C"})}), 1,
         QStringLiteral("A"), 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TabRecords::Result read = ProductImport::read(c.bytes);
        ASSERT_EQ(read.records.size(), c.records);
        EXPECT_EQ(read.stoppedAt, c.stoppedAt);
        // With no records there is no first record to inspect.
        if (c.records == 0) continue;
        EXPECT_EQ(read.records[0].line, 2);
        EXPECT_EQ(read.records[0].fields.size(), ProductImport::fieldCount);
        EXPECT_EQ(read.records[0].fields[4], c.firstDescription);
    }
    // The reference is cut to 25; text after the 17th TAB is not a field.
    const auto read = ProductImport::read(productFile(
        {productLine({"1", "", "", "", "A", QString(30, QLatin1Char('R'))}) + QStringLiteral("resto")}));
    ASSERT_EQ(read.records.size(), 1);
    EXPECT_EQ(read.records[0].fields[5], QString(25, QLatin1Char('R')));
    EXPECT_EQ(read.records[0].fields[16], QString());
    EXPECT_EQ(Importa::status(0), QStringLiteral("Status: 0 registros importados."));
    // Plain ASCII is the same in both encodings; bytes that are not UTF-8 are Windows-1252.
    EXPECT_EQ(TabRecords::decode("\x80 \xE7"), QStringLiteral("€ ç"));
    EXPECT_EQ(TabRecords::decode("\xE2\x82\xAC \xC3\xA7"), QStringLiteral("€ ç"));
}

TEST(ImportaReaderTest, SaleLinesAreReadWithTheirMaskAndBadLinesAreReportedByLine) {
    const QByteArray bytes = "Data\tCodigo\tDescricao\tQuant\tPreco\t\n"
                             "01/03/2026\t12\tCAFÉ 500G\t2\t12,50\t\n"
                             "31/04/2026\t13\tX\t1\t1\t\n"
                             "02/03/2026\tABC\tY\tdois\t1,5\t\n"
                             "02/03/2026\t7\tZ\t0\tR$ 3\t\n"
                             "03/03/2026\tKIT1\tKIT\t1.5\t\t\n"
                             "03/03/2026\t8\tW\t1\tcaro\t\n";
    const SaleLineFile::Result read = SaleLineFile::read(bytes);
    ASSERT_EQ(read.lines.size(), 2);
    EXPECT_EQ(read.lines[0], (sales::ImportedLine{1, QStringLiteral("01/03/2026"), QStringLiteral("000012"),
                                                  QStringLiteral("CAFÉ 500G"), 2, 12.5}));
    EXPECT_EQ(read.lines[1], (sales::ImportedLine{2, QStringLiteral("03/03/2026"), QStringLiteral("KIT1"),
                                                  QStringLiteral("KIT"), 1.5, 0}));
    // cells gives back the grid text, with the quantity as "2" and the price with a decimal comma
    // as "12,50".
    EXPECT_EQ(SaleLineFile::cells(read.lines[0]),
              (QStringList{"1", "01/03/2026", "000012", "CAFÉ 500G", "2", "12,50"}));
    QStringList reasons;
    for (const auto& p : read.problems)
        reasons << QStringLiteral("%1: %2").arg(p.line).arg(p.reason);
    EXPECT_EQ(reasons, (QStringList{"3: data inválida: \"31/04/2026\"", "4: Quant. não é um número: \"dois\"",
                                    "5: quantidade igual a zero", "7: Preço não é um número: \"caro\""}));
}

TEST_F(ImportaTest, AddsNewProductsLikeTheProductScreenAndNothingTheSecondTime) {
    ctx.db().insert(QStringLiteral("Fornecedores"),
                    {{QStringLiteral("Codigo"), QStringLiteral("000007")},
                     {QStringLiteral("Nome"), QStringLiteral("DISTRIBUIDORA SUL")}});
    // With CodForNum set to 1, the supplier field "7" on the first product is stored as "000007",
    // and its name comes from Fornecedores.
    ctx.company->update({{QStringLiteral("CodForNum"), 1}});
    // The four products trace as follows. "12" becomes 000012: group "1" becomes "001", "bb" and
    // "pc" are upper-cased, the empty QIU is 1 and Pu falls back to Pc. "ABC-9" keeps its code and
    // the supplier text as a name, reads "1.234,56" as 1234.56, and gets the unit "UN" when none
    // is given. "000013" keeps supplier "99" as a name. "13" pads to the same 000013 and is
    // rejected as repeated.
    const QByteArray file = productFile({
        productLine({"12", "7891234567895", "1", "bb", "CAFÉ TORRADO 500G", "CT500", "pc", "", "7", "PRAT 3",
                     "2", "10", "10,00", "15,50", "", "4", "55"}),
        productLine({"ABC-9", "", "", "", "FILTRO", "", "", "12", "Fornecedor Avulso", "", "", "", "1.234,56",
                     "2000", "103", "", ""}),
        productLine({"000013", "", "", "", "AÇÚCAR", "", "KG", "", "99", "", "", "", "4.5", "6", "", "", ""}),
        productLine({"13", "", "", "", "REPETIDO", "", "", "", "", "", "", "", "", "", "", "", ""}),
    });
    const auto first = add(file);
    ASSERT_TRUE(first.ok) << first.error.toStdString();
    EXPECT_EQ(first.added, 3);
    EXPECT_EQ(problems(first), QStringList{"5: Código já cadastrado: 000013 (repetido no arquivo, linha 4)"});

    const auto row = ctx.db().selectOne(QStringLiteral("SELECT * FROM Produtos WHERE Codigo = '000012'"));
    ASSERT_TRUE(row);
    const struct {
        const char* column;
        QVariant value;
    } expected[] = {
        {"CodBarra", "7891234567895"},
        {"Grupo", "001"},
        {"SubGrupo", "BB"},
        {"Descricao", "CAFÉ TORRADO 500G"},
        {"Referencia", "CT500"},
        {"Unidade", "PC"},
        {"QIU", 1.0},
        {"Fornecedor", "000007"},
        {"NomeFornecedor", "DISTRIBUIDORA SUL"},
        {"Local", "PRAT 3"},
        {"EstMin", 2.0},
        {"EstMax", 10.0},
        {"Pc", 10.0},
        {"Pv", 15.5},
        {"Pu", 10.0},
        {"QuantInicial", 4.0},
        {"Acrescimo", 55.0},
        {"Quant", 0.0},
        {"PS", "P"},
        {"Estoque", 1},
        {"Listar", 1},
        {"Vendas", QString(240, QLatin1Char(' '))},
        {"VendasAno", 0.0},
        {"AliqICMS", 0.0},
        {"SitTrib", ""},
        {"UltimoPreco", 0.0},
    };
    // Values are compared as text, so a stored 1 and the expected 1.0 both read "1".
    for (const auto& e : expected)
        EXPECT_EQ(row->value(QLatin1String(e.column)).toString(), e.value.toString()) << e.column;
    const auto other = ctx.db().selectOne(QStringLiteral(
        "SELECT Fornecedor, NomeFornecedor, Pc, Pu, Unidade FROM Produtos WHERE Codigo = 'ABC-9'"));
    ASSERT_TRUE(other);
    EXPECT_EQ(other->value(0).toString(), QString());
    EXPECT_EQ(other->value(1).toString(), QStringLiteral("Fornecedor Avulso"));
    EXPECT_DOUBLE_EQ(other->value(2).toDouble(), 1234.56);
    EXPECT_DOUBLE_EQ(other->value(3).toDouble(), 103);
    EXPECT_EQ(other->value(4).toString(), QStringLiteral("UN"));
    // An unknown supplier code is kept as a name; "4.5" is read as 4,5; an empty unit price is Pc / QIU.
    const auto sugar = ctx.db().selectOne(
        QStringLiteral("SELECT Fornecedor, NomeFornecedor, Pc, Pu FROM Produtos WHERE Codigo = '000013'"));
    ASSERT_TRUE(sugar);
    EXPECT_EQ(sugar->value(1).toString(), QStringLiteral("99"));
    EXPECT_DOUBLE_EQ(sugar->value(2).toDouble(), 4.5);
    EXPECT_DOUBLE_EQ(sugar->value(3).toDouble(), 4.5);
    // One PrecosCompra row is written per product added, which makes 3.
    EXPECT_EQ(count("PrecosCompra"), 3);

    // On the second run every line, including the in-file repeat, is reported as already
    // registered. Neither table grows.
    const auto second = add(file);
    ASSERT_TRUE(second.ok);
    EXPECT_EQ(second.added, 0);
    EXPECT_EQ(problems(second),
              (QStringList{"2: Código já cadastrado: 000012", "3: Código já cadastrado: ABC-9",
                           "4: Código já cadastrado: 000013", "5: Código já cadastrado: 000013"}));
    EXPECT_EQ(count("Produtos"), 3);
    EXPECT_EQ(count("PrecosCompra"), 3);
}

TEST_F(ImportaTest, BadNumbersAndTooLongCodesLeaveTheirRowOutAndAFailureLeavesEverythingOut) {
    ctx.db().insert(QStringLiteral("Produtos"), {{QStringLiteral("Codigo"), QStringLiteral("ANTIGO")},
                                                 {QStringLiteral("CodBarra"), QStringLiteral("555")},
                                                 {QStringLiteral("Imagem"), QString()}});
    const QByteArray file = productFile({
        productLine({"1", "", "", "", "BOM", "", "", "", "", "", "", "", "1,5", "2"}),
        productLine({"2", "", "", "", "PV RUIM", "", "", "", "", "", "", "", "1", "dois", "", "x"}),
        productLine({"3", "", "", "", "QIU ZERO", "", "", "0"}),
        productLine({"12345678901", "", "", "", "CÓDIGO LONGO"}),
        productLine({"4", "", "GRUPO", "", "GRUPO LONGO"}),
        productLine({"", "", "", "", "SEM CÓDIGO"}),
        productLine({"0", "", "", "", "CÓDIGO ZERO"}),
        productLine({"5", "789", "", "", "TAMBÉM BOM", "", "", "", "", "", "", "", "12.50"}),
        productLine({"6", "789", "", "", "BARRA REPETIDA"}),
        productLine({"7", "555", "", "", "BARRA DE OUTRO"}),
    });
    const auto result = add(file);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(result.added, 2);
    EXPECT_EQ(problems(result),
              (QStringList{"3: P.Venda não é um número: \"dois\"", "3: Qtd.Inicial não é um número: \"x\"",
                           "4: QIU igual a zero", "5: Código com mais de 10 caracteres",
                           "6: Grupo com mais de 3 caracteres", "7: código em branco",
                           "8: o código 000000 não pode ser usado por um produto",
                           "10: Código de barra já cadastrado: 789 (repetido no arquivo, linha 9)",
                           "11: Código de barra já cadastrado: 555 (produto ANTIGO)"}));
    EXPECT_DOUBLE_EQ(
        ctx.db().scalar(QStringLiteral("SELECT Pc FROM Produtos WHERE Codigo = '000005'")).toDouble(), 12.5);

    // The database fails after the first statements went through: nothing stays.
    QStringList many;
    for (int i = 100; i < 220; ++i)
        many << productLine(
            {QString::number(i), "", "", "", QStringLiteral("P%1").arg(i), "", "", "", "", "", "", "", "1"});
    // Dropping PrecosCompra makes each product's purchase-price write fail after product
    // statements have started. The failure must undo all 120 products, so the count stays 3.
    ctx.db().exec(QStringLiteral("DROP TABLE PrecosCompra"));
    const auto failed = add(productFile(many));
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.added, 0);
    EXPECT_TRUE(failed.error.startsWith(QStringLiteral("A importação foi cancelada, nada foi gravado.")));
    EXPECT_EQ(count("Produtos"), 3);
}

TEST_F(ImportaTest, TheScreenReadsAddsAndReportsWithThePermission) {
    Importa screen(ctx);
    // An empty path does nothing: no grid title and no message.
    screen.btnImportaPro(QString());
    EXPECT_TRUE(screen.grdTitle.isEmpty());
    EXPECT_TRUE(prompter.shown().isEmpty());
    screen.btnImportaPro(write(QStringLiteral("titulo.txt"), heading + "\r\n"));
    EXPECT_EQ(screen.lblStatus, QStringLiteral("Status: 0 registros importados."));
    EXPECT_EQ(screen.rowCount(), 0);

    const QString path =
        write(QStringLiteral("produtos.txt"),
              productFile({productLine({"1", "", "", "", "UM"}), productLine({"2", "", "", "", "DOIS"}),
                           QStringLiteral("curta\t")}));
    screen.btnImportaPro(path);
    EXPECT_EQ(screen.grdTitle, Importa::produtos);
    EXPECT_EQ(screen.grdHeadings, (QStringList{"Código", "Cód.Barra", "Grupo", "SubGru", "Descrição", "Ref.",
                                               "UN", "QIU", "Fornec.", "Local", "Est.Min.", "Est.Max",
                                               "P.Compra", "P.Venda", "P.Unit", "Qtd.Inicial", "Acr"}));
    EXPECT_EQ(screen.rowCount(), 2);
    EXPECT_EQ(screen.cell(1, 4), QStringLiteral("DOIS"));
    EXPECT_EQ(screen.lblStatus, QStringLiteral("Status: 2 registros importados."));
    EXPECT_EQ(
        prompter.shown(),
        OneMessage(QStringLiteral("Linha 4: registro com menos de 17 campos terminados por TAB: a leitura "
                                  "parou nesta linha."),
                   Prompter::Icon::Warning));
    prompter.clear();

    // Without the CadastroProdutos permission, btnEfetivar shows Importa::negada and adds nothing.
    screen.btnEfetivar();
    EXPECT_EQ(prompter.shown(), OneMessage(Importa::negada));
    EXPECT_EQ(count("Produtos"), 0);
    prompter.clear();

    ctx.session.setPermission(QStringLiteral("CadastroProdutos"), 1);
    screen.btnEfetivar();
    EXPECT_EQ(prompter.shown(), OneMessage(Importa::sucesso, Prompter::Icon::Information));
    EXPECT_EQ(navigator.opened(), QStringList{"LstRel:" + Importa::ocorrencias}) << "the short record";
    EXPECT_EQ(screen.result, QStringLiteral("OK"));
    EXPECT_EQ(count("Produtos"), 2);
    prompter.clear();

    // A second btnEfetivar adds no product and warns. The occurrence list then holds 3 rows: the
    // two existing codes and the short record.
    screen.btnEfetivar();
    EXPECT_EQ(prompter.shown(), OneMessage(Importa::nenhumProduto, Prompter::Icon::Warning));
    EXPECT_EQ(navigator.lastListRows().size(), 3);
    EXPECT_EQ(navigator.lastListRows()[0], (QStringList{"2", "Código já cadastrado: 000001"}));
}

TEST_F(ImportaTest, SaleLinesGoToTheExitScreenOnlyWithAnOpenRegisterAndAYes) {
    const QString path = write(QStringLiteral("mov.txt"), "Data\tCodigo\tDescricao\tQuant\tPreco\t\r\n"
                                                          "01/03/2026\t12\tCAFÉ\t2\t12,50\t\r\n"
                                                          "01/03/2026\t13\tCHÁ\t1\t3\t\r\n");
    Importa screen(ctx);
    screen.btnImportaMov(path);
    EXPECT_EQ(screen.grdTitle, Importa::movimentos);
    EXPECT_EQ(screen.grdHeadings, SaleLineFile::headings());
    EXPECT_EQ(screen.cell(0, 2), QStringLiteral("000012"));
    EXPECT_EQ(screen.lblStatus, Importa::status(2));
    EXPECT_TRUE(prompter.shown().isEmpty());

    // The third argument to setUser is the register used below. With FluxoCaixa set to 1 and no
    // opening entry for register "002", btnEfetivar only reports the register as closed and asks
    // nothing.
    ctx.session.setUser(QStringLiteral("0001"), QStringLiteral("ANA"), QStringLiteral("002"));
    ctx.session.setPermission(QStringLiteral("SaidasEstoque"), 1);
    ctx.company->update({{QStringLiteral("FluxoCaixa"), 1}});
    screen.btnEfetivar();
    EXPECT_EQ(prompter.shown(), OneMessage(QStringLiteral("O caixa está fechado, não pode efetuar venda!")));
    EXPECT_TRUE(prompter.asked().isEmpty());
    EXPECT_TRUE(navigator.opened().isEmpty());
    prompter.clear();

    // An opening entry on register 002 lets the next btnEfetivar reach its question. The answer
    // "no" opens no screen and shows no message.
    finance::CashBook(ctx.db()).LancaCaixa(QStringLiteral("002"), 0, QStringLiteral("01/03/2026"),
                                           finance::CashBook::abertura, 100, QString(), QString());
    prompter.answer(false);
    screen.btnEfetivar();
    EXPECT_TRUE(navigator.opened().isEmpty());
    EXPECT_TRUE(prompter.shown().isEmpty());

    // This program has no exit document screen yet: it says so and changes nothing.
    prompter.answer(true);
    screen.btnEfetivar();
    // Both confirmed runs asked the confirmation question, so two questions have been recorded.
    // The lines handed to the exit screen keep their descriptions.
    ASSERT_EQ(prompter.asked().size(), 2);
    EXPECT_EQ(prompter.asked()[1].text, Importa::confirmaBaixa);
    EXPECT_EQ(navigator.opened(), QStringList{"Saidas:IMPORTACAO"});
    EXPECT_EQ(navigator.importedLines().size(), 2);
    EXPECT_EQ(navigator.importedLines()[1].descricao, QStringLiteral("CHÁ"));
    EXPECT_EQ(prompter.shown(), OneMessage(Importa::semTelaSaidas, Prompter::Icon::Warning));
    EXPECT_EQ(screen.result, QStringLiteral("CANCELAR"));
    EXPECT_EQ(count("Movimentos"), 0);

    // When the navigator reports "OK" from the exit screen, no warning is shown and result becomes
    // "OK".
    navigator.exitScreenResult = QStringLiteral("OK");
    prompter.clear();
    prompter.answer(true);
    screen.btnEfetivar();
    EXPECT_TRUE(prompter.shown().isEmpty());
    EXPECT_EQ(screen.result, QStringLiteral("OK"));
}

TEST_F(ImportaTest, TheViewShowsTheGridAndTheStatus) {
    // The file uses LF line endings. The grid gets one column per product field.
    const QString path =
        write(QStringLiteral("p.txt"), productFile({productLine({"1", "", "", "", "UM"})}, "\n"));
    Importa screen(ctx);
    maintenance::ImportaView view(screen);
    view.show();
    view.importaPro(path);
    auto* grid = view.findChild<QTableView*>(QStringLiteral("GrdLst"));
    auto* status = view.findChild<QLabel*>(QStringLiteral("LblStatus"));
    auto* title = view.findChild<QLabel*>(QStringLiteral("LblTitulo"));
    ASSERT_TRUE(grid && status && title);
    EXPECT_EQ(title->text(), Importa::produtos);
    EXPECT_EQ(grid->model()->rowCount(), 1);
    EXPECT_EQ(grid->model()->columnCount(), ProductImport::fieldCount);
    EXPECT_EQ(grid->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Descrição"));
    EXPECT_EQ(grid->model()->index(0, 4).data().toString(), QStringLiteral("UM"));
    EXPECT_EQ(status->text(), Importa::status(1));
}

TEST_F(ImportaTest, TheCommandLinePrintsTheReportAndAddsOnlyWhenConfirmed) {
    // The command line is given a database file through --banco, so the test is skipped on
    // MariaDB.
    if (database.isMariaDb()) GTEST_SKIP() << "the command line is run on a file";
    const QString banco = dir.filePath(QStringLiteral("loja.db"));
    const QString home = dir.filePath(QStringLiteral("home"));
    QDir().mkpath(home);
    const auto tolv = [&](QStringList args) {
        args.prepend(banco);
        args.prepend(QStringLiteral("--banco"));
        return testing_support::runTolv(home, args);
    };
    ASSERT_EQ(tolv({QStringLiteral("criar-bd")}).code, 0);
    const QString path =
        write(QStringLiteral("p.txt"),
              productFile({productLine({"1", "", "", "", "UM"}),
                           productLine({"2", "", "", "", "DOIS", "", "", "", "", "", "", "", "x"})}));
    // Nobody at the keyboard to confirm: nothing is added.
    const auto unconfirmed = tolv({QStringLiteral("importar-produtos"), path});
    EXPECT_EQ(unconfirmed.code, 1);
    const auto run = tolv({QStringLiteral("importar-produtos"), path, QStringLiteral("--sim")});
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    // With --sim the output lists the records read, then each problem by line, then the products
    // added.
    EXPECT_EQ(run.out, QStringLiteral("Registros lidos: 2\n"
                                      "Linha 3: P.Compra não é um número: \"x\"\n"
                                      "Produtos incluídos: 1\n"));
    const auto again = tolv({QStringLiteral("importar-produtos"), path, QStringLiteral("--sim")});
    // Unlike the CEP command, a run that adds no product exits 1. A missing file argument exits 2.
    EXPECT_EQ(again.code, 1);
    EXPECT_TRUE(again.out.contains(QStringLiteral("Linha 2: Código já cadastrado: 000001\n")));
    EXPECT_TRUE(again.out.endsWith(QStringLiteral("Produtos incluídos: 0\n")));
    EXPECT_EQ(tolv({QStringLiteral("importar-produtos")}).code, 2);
    EXPECT_TRUE(
        tolv({QStringLiteral("--help")}).out.contains(QStringLiteral("importar-produtos ARQ [--sim]")));
}

} // namespace
