// The spreadsheet exports: the five tables read back by an independent reader (xlrd), the
// empty table, a text too long for a cell, the row limit, the screen's dialog and progress,
// and `tolv planilha`.
#include "maintenance/Planilhas.h"
#include "context/AppContext.h"
#include "maintenance/SpreadsheetExport.h"
#include "maintenance/view/PlanilhasView.h"
#include "output/XlsSheetWriter.h"
#include "store/ConnectionInfo.h"
#include "store/Database.h"
#include "support/ContextFixture.h"
#include "support/PythonWith.h"
#include "support/RunTolv.h"
#include "support/XlsxReader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

using context::Prompter;
using maintenance::Planilhas;
using maintenance::SpreadsheetExport;
using Kind = maintenance::SpreadsheetExport::Kind;
using testing_support::OneMessage;

namespace {

// The python3 that has xlrd (Debian's package installs it for the system's python3).
QString pythonWithXlrd() {
    return testing_support::python3With(QStringLiteral("xlrd"));
}

// Prints the sheet as JSON rows of [value, kind, alignment] per cell ("" and "empty" for an
// empty cell), with the column widths.
constexpr const char* kReader = R"PY(
import json, sys, xlrd
data = open(sys.argv[1], 'rb').read()
book = xlrd.open_workbook(file_contents=data, encoding_override='cp1252',
                          formatting_info=True, logfile=sys.stderr)
sheet = book.sheet_by_index(0)
rows = []
for r in range(sheet.nrows):
    row = []
    for c in range(sheet.ncols):
        cell = sheet.cell(r, c)
        if cell.ctype == xlrd.XL_CELL_EMPTY:
            row.append(["", "empty", 0])
            continue
        xf = book.xf_list[cell.xf_index]
        assert xf.font_index == 3 and book.format_map[xf.format_key].format_str == 'General'
        row.append([cell.value, 'text' if cell.ctype == xlrd.XL_CELL_TEXT else 'number',
                    xf.alignment.hor_align])
    rows.append(row)
widths = [sheet.colinfo_map[c].width // 256 if c in sheet.colinfo_map else 0 for c in range(sheet.ncols)]
print(json.dumps({"rows": rows, "widths": widths}))
)PY";

// Runs kReader under that python on the written file and returns the JSON it prints, so each
// export is checked by a reader that shares no code with the writer. Without the interpreter it
// records a failure and returns an empty object; rowTexts then yields an empty list, and the row
// comparisons fail instead of crashing.
QJsonObject readBack(const QString& path) {
    const QString python = pythonWithXlrd();
    EXPECT_FALSE(python.isEmpty()) << "python3 with xlrd not found: install the package python3-xlrd";
    if (python.isEmpty()) return {};
    QProcess p;
    // The script goes in through -c, so the file path arrives as sys.argv[1].
    p.start(python, {QStringLiteral("-c"), QString::fromUtf8(kReader), path});
    // The wait is 120000 ms, two minutes; a timeout is recorded, but the output is still read.
    EXPECT_TRUE(p.waitForFinished(120000));
    const QByteArray out = p.readAllStandardOutput();
    // On a non-zero exit the failure shows stderr, where xlrd's log and any failed assert in the
    // script (cell font or number format) end up.
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // Empty or invalid output parses to an empty object.
    return QJsonDocument::fromJson(out).object();
}

// A row as "value|value|..." with numbers in their shortest form and texts as they are.
QStringList rowTexts(const QJsonObject& sheet) {
    // Flattens the reader's JSON into one string per row, so whole rows compare with a single
    // equality.
    QStringList rows;
    for (const QJsonValue& row : sheet.value(QStringLiteral("rows")).toArray()) {
        QStringList cells;
        for (const QJsonValue& cell : row.toArray()) {
            const QJsonArray c = cell.toArray();
            // Number cells go through QString::number, which drops trailing zeros: 12.5 stays
            // "12.5", 2.0 becomes "2", 0.3125 stays "0.3125". An empty cell carries "" as its
            // value and "empty" as its kind, so it becomes nothing between two bars.
            cells << (c[1].toString() == QLatin1String("number") ? QString::number(c[0].toDouble())
                                                                 : c[0].toString());
        }
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// The tests use ctx, dir, prompter and database from ContextFixture.
class PlanilhasTest : public testing_support::ContextFixture {
protected:
    // Every file a test writes goes into the fixture's directory dir.
    QString file(const QString& name) const { return dir.filePath(name); }

    // Inserts one Produtos row where only the code, description, quantity and purchase price vary.
    // The barcode is "789" plus the code and the reference is "REF-" plus the code, which the
    // expected rows rely on: code 0001 gives 7890001 and REF-0001. Pv4 is a null QVariant, which
    // shows as the empty last cell of the Produtos export.
    void addProduct(const QString& code, const QString& description, double quant, double pc) {
        ctx.db().insert(QStringLiteral("Produtos"),
                        {{QStringLiteral("Codigo"), code},
                         {QStringLiteral("CodBarra"), QStringLiteral("789") + code},
                         {QStringLiteral("Descricao"), description},
                         {QStringLiteral("Referencia"), QStringLiteral("REF-") + code},
                         {QStringLiteral("Unidade"), QStringLiteral("UN")},
                         {QStringLiteral("Grupo"), QStringLiteral("001")},
                         {QStringLiteral("SubGrupo"), QStringLiteral("002")},
                         {QStringLiteral("QIU"), 12.0},
                         {QStringLiteral("Fornecedor"), QStringLiteral("0007")},
                         {QStringLiteral("EstMin"), 2.0},
                         {QStringLiteral("EstMax"), 40.0},
                         {QStringLiteral("Local"), QStringLiteral("Prateleira 3")},
                         {QStringLiteral("QuantInicial"), 5.0},
                         {QStringLiteral("Quant"), quant},
                         {QStringLiteral("Pc"), pc},
                         {QStringLiteral("Acrescimo"), 50.0},
                         {QStringLiteral("Pv"), 3.75},
                         {QStringLiteral("Pu"), 0.3125},
                         {QStringLiteral("Pv2"), 3.5},
                         {QStringLiteral("Pv3"), 3.25},
                         {QStringLiteral("Pv4"), QVariant()},
                         {QStringLiteral("Imagem"), QString()}});
    }

    // Inserts the products in the order 0002 then 0001, yet the expected Estoque and Produtos rows
    // list 0001 first, so these tests require the exports to sort by code rather than by insertion
    // order.
    void addFixture() {
        // Quantity 3 at price 1.1 gives the Estoque total 3.3.
        addProduct(QStringLiteral("0002"), QStringLiteral("Pão de queijo"), 3, 1.1);
        // Quantity 12.5 at price 2.5 gives the Estoque total 31.25.
        addProduct(QStringLiteral("0001"), QStringLiteral("Café 500g"), 12.5, 2.5);
        // Nasc is stored as yyyyMMdd, so "19800215" must come out as 15/02/1980. The empty
        // InscMuni must give the empty cell between ISENTO and the phone.
        ctx.db().insert(QStringLiteral("Clientes"),
                        {{QStringLiteral("Codigo"), QStringLiteral("0001")},
                         {QStringLiteral("Nome"), QStringLiteral("José da Silva")},
                         {QStringLiteral("Sexo"), QStringLiteral("M")},
                         {QStringLiteral("Endereco"), QStringLiteral("Rua das Flores")},
                         {QStringLiteral("Numero"), QStringLiteral("12")},
                         {QStringLiteral("Complemento"), QStringLiteral("ap. 3")},
                         {QStringLiteral("Bairro"), QStringLiteral("Centro")},
                         {QStringLiteral("Cidade"), QStringLiteral("Campinas")},
                         {QStringLiteral("UF"), QStringLiteral("SP")},
                         {QStringLiteral("CEP"), QStringLiteral("13010-000")},
                         {QStringLiteral("CGC"), QStringLiteral("123.456.789-09")},
                         {QStringLiteral("Insc"), QStringLiteral("ISENTO")},
                         {QStringLiteral("InscMuni"), QStringLiteral("")},
                         {QStringLiteral("Fone"), QStringLiteral("(19) 3333-4444")},
                         {QStringLiteral("Nasc"), QStringLiteral("19800215")},
                         {QStringLiteral("Contato"), QStringLiteral("Maria")},
                         {QStringLiteral("Desconto"), 5.0},
                         {QStringLiteral("Email"), QStringLiteral("jose@example.com")},
                         {QStringLiteral("Limite"), 1500.0},
                         {QStringLiteral("Vendedor"), QStringLiteral("00001")}});
        // Supplier 0007 matches the products' Fornecedor and the payable's Emissor, so its name
        // and phone fill those two cells of the ContasPag row.
        ctx.db().insert(QStringLiteral("Fornecedores"),
                        {{QStringLiteral("Codigo"), QStringLiteral("0007")},
                         {QStringLiteral("Nome"), QStringLiteral("Atacado Bom Preço")},
                         {QStringLiteral("Fone"), QStringLiteral("(11) 2222-0000")}});
        // The open receivable for customer 0001, whose name and phone are looked up from the
        // Clientes row above.
        addAccount("R", "A", "0001", "Parcela 1/2", 100.0);
        addAccount("R", "B", "0001", "Parcela já paga", 50.0); // settled: not exported
        // The only payable (Tipo P), which the empty-table test deletes.
        addAccount("P", "A", "0007", "Compra de café", 250.5);
        addAccount("R", "A", "0099", "Cliente apagado", 10.0); // no such customer: name and phone empty
    }

    // Inserts one ContasPagRec row. Tipo decides receivable (R) or payable (P), and Situacao B
    // marks a settled account. The dates are stored as yyyyMMdd and read back as dd/MM/yyyy.
    // DataBaixa and DescBaixa are empty, so those cells are empty. ValorLiquido equals the value.
    // Only the description is taken as UTF-8, because it is the only argument with accents.
    void addAccount(const char* tipo, const char* situacao, const char* emissor, const char* descricao,
                    double valor) {
        ctx.db().insert(QStringLiteral("ContasPagRec"),
                        {{QStringLiteral("Tipo"), QString::fromLatin1(tipo)},
                         {QStringLiteral("Situacao"), QString::fromLatin1(situacao)},
                         {QStringLiteral("TipoDoc"), QStringLiteral("DUPLICATA")},
                         {QStringLiteral("NumeroDoc"), QStringLiteral("123/1")},
                         {QStringLiteral("CentroCustos"), QStringLiteral("VENDAS")},
                         {QStringLiteral("Emissor"), QString::fromLatin1(emissor)},
                         {QStringLiteral("Descricao"), QString::fromUtf8(descricao)},
                         {QStringLiteral("Valor"), valor},
                         {QStringLiteral("DataEmissao"), QStringLiteral("20261201")},
                         {QStringLiteral("DataVencimento"), QStringLiteral("20270105")},
                         {QStringLiteral("DataBaixa"), QString()},
                         {QStringLiteral("DescBaixa"), QString()},
                         {QStringLiteral("Pago"), QStringLiteral("N")},
                         {QStringLiteral("Imposto"), 0.0},
                         {QStringLiteral("ValorLiquido"), valor},
                         {QStringLiteral("Juros"), 0.0},
                         {QStringLiteral("Desconto"), 0.0},
                         {QStringLiteral("ValorPago"), 0.0}});
    }
};

// For each of the five kinds, writes the kind's default file name and checks the returned flag,
// result, message and rows read back. It then checks each cell's alignment and kind, and, for
// Estoque only, the column widths.
TEST_F(PlanilhasTest, EachExportReadsBackWithItsColumnsAndRows) {
    addFixture();
    const QString receivableHead = QStringLiteral(
        "Sit.|Tipo Doc.|Número Doc.|Centro Custo|Cod. Cliente|Nome do Cliente|Fone|Descrição|Valor|"
        "Data emissão|Data vencimento|Data da baixa|Pago|Descr. baixa|Imposto|Valor líquido|Juros|"
        "Desconto|Valor pago");
    // The payable heading differs from the receivable one only in the two names of the counterpart
    // columns.
    const QString payableHead =
        QString(receivableHead)
            .replace(QStringLiteral("Cod. Cliente"), QStringLiteral("Cod. Fornec."))
            .replace(QStringLiteral("Nome do Cliente"), QStringLiteral("Nome do Fornecedor"));
    // Each case pairs a kind with its expected rows, heading first, in the form rowTexts produces.
    const struct {
        Kind kind;
        QStringList rows;
    } cases[] = {
        {Kind::Estoque,
         {QStringLiteral("Código|Cód. Barras|Descrição|Referência|Unidade|Quantidade|Preço de compra|Total"),
          QStringLiteral("0001|7890001|Café 500g|REF-0001|UN|12.5|2.5|31.25"),
          QStringLiteral("0002|7890002|Pão de queijo|REF-0002|UN|3|1.1|3.3")}},
        {Kind::Produtos,
         {QStringLiteral(
              "Código|Cód. Barras|Descrição|Referência|Unidade|Grupo|Sub-Grupo|Qtd. por UN|Fornecedor|"
              "Est. Min|Est. Max|Local|Quant. inicial|Quantidade|Preço de compra|Acréscimo|"
              "Preço de venda|Preço unitário|Preço de venda 2|Preço de venda 3|Preço de venda 4"),
          QStringLiteral(
              "0001|7890001|Café 500g|REF-0001|UN|001|002|12|0007|2|40|Prateleira 3|5|12.5|2.5|50|3.75|"
              "0.3125|3.5|3.25|"),
          QStringLiteral(
              "0002|7890002|Pão de queijo|REF-0002|UN|001|002|12|0007|2|40|Prateleira 3|5|3|1.1|50|3.75|"
              "0.3125|3.5|3.25|")}},
        {Kind::Clientes,
         {QStringLiteral("Código|Nome|Sexo|Endereco|Numero|Complemento|Bairro|Cidade|UF|CEP|CNPJ|Insc.Est.|"
                         "Insc.Mun.|Fone|Data Nasc.|Contato|Desconto|Email|Limite|Vendedor"),
          QStringLiteral(
              "0001|José da Silva|M|Rua das Flores|12|ap. 3|Centro|Campinas|SP|13010-000|"
              "123.456.789-09|ISENTO||(19) 3333-4444|15/02/1980|Maria|5|jose@example.com|1500|00001")}},
        {Kind::ContasRec,
         {receivableHead,
          QStringLiteral(
              "A|DUPLICATA|123/1|VENDAS|0001|José da Silva|(19) 3333-4444|Parcela 1/2|100|01/12/2026|"
              "05/01/2027||N||0|100|0|0|0"),
          QStringLiteral(
              "A|DUPLICATA|123/1|VENDAS|0099|||Cliente apagado|10|01/12/2026|05/01/2027||N||0|10|0|0|0")}},
        {Kind::ContasPag,
         {payableHead,
          QStringLiteral(
              "A|DUPLICATA|123/1|VENDAS|0007|Atacado Bom Preço|(11) 2222-0000|Compra de café|250.5|"
              "01/12/2026|05/01/2027||N||0|250.5|0|0|0")}},
    };
    for (const auto& c : cases) {
        // Labels every failure in this iteration with the kind's name.
        SCOPED_TRACE(SpreadsheetExport::name(c.kind).toStdString());
        // Cleared each round so that OneMessage sees only this export's message.
        prompter.clear();
        const QString path = file(SpreadsheetExport::defaultFileName(c.kind));
        Planilhas screen(ctx, c.kind);
        // ASSERT stops the test if a file is not written, since nothing after it could be read
        // back.
        ASSERT_TRUE(screen.gravar(path));
        EXPECT_EQ(screen.result, QStringLiteral("OK"));
        // The message is the success text, a newline and the path, shown with the Information
        // icon.
        EXPECT_EQ(prompter.shown(),
                  OneMessage(Planilhas::sucesso + QLatin1Char('\n') + path, Prompter::Icon::Information));
        const QJsonObject sheet = readBack(path);
        EXPECT_EQ(rowTexts(sheet), c.rows);

        // Texts left-aligned, numbers right-aligned, the heading aligned as its column.
        const QList<output::SheetColumn> columns = SpreadsheetExport::columns(c.kind);
        const QJsonArray rows = sheet.value(QStringLiteral("rows")).toArray();
        // xlrd's hor_align codes 1 and 3 stand for left and right. The loop starts at row 0, so
        // heading cells are held to their column's alignment as well.
        for (qsizetype r = 0; r < rows.size(); ++r)
            for (int col = 0; col < columns.size(); ++col) {
                const QJsonArray cell = rows[r].toArray()[col].toArray();
                // Empty cells carry no format to check.
                if (cell[1].toString() == QLatin1String("empty")) continue;
                EXPECT_EQ(cell[2].toInt(), columns[col].number ? 3 : 1) << col;
                // Only data rows are checked for cell kind, because every heading cell is text
                // even over a number column.
                if (r > 0) {
                    EXPECT_EQ(cell[1].toString() == QLatin1String("number"), columns[col].number) << col;
                }
            }
        // The reader divides xlrd's column width by 256, so these are character widths, one for
        // each of the eight Estoque columns.
        if (c.kind == Kind::Estoque) {
            EXPECT_EQ(
                QJsonDocument(sheet.value(QStringLiteral("widths")).toArray()).toJson(QJsonDocument::Compact),
                QByteArray("[10,20,50,20,10,15,15,15]"));
        }
    }
}

// With its only payable deleted, ContasPag has no row to export. gravar returns false, sets
// CANCELAR, shows the vazia message and creates no file.
TEST_F(PlanilhasTest, AnEmptyTableWritesNoFileAndSaysSo) {
    addFixture();
    ctx.db().exec(QStringLiteral("DELETE FROM ContasPagRec WHERE Tipo = ?"), {QStringLiteral("P")});
    Planilhas screen(ctx, Kind::ContasPag);
    const QString path = file(QStringLiteral("pagar.xls"));
    EXPECT_FALSE(screen.gravar(path));
    EXPECT_EQ(screen.result, QStringLiteral("CANCELAR"));
    EXPECT_EQ(prompter.shown(), OneMessage(Planilhas::vazia, Prompter::Icon::Information));
    EXPECT_FALSE(QFile::exists(path));
}

// Three products need four rows with the heading, one more than rowLimit 3, so the .xls export is
// refused. Raising the limit lets it through, and the .xlsx form takes all the rows.
TEST_F(PlanilhasTest, AnExportPastTheRowLimitStopsAndOffersXlsx) {
    addFixture();
    addProduct(QStringLiteral("0003"), QStringLiteral("Açúcar"), 1, 1);
    const QString path = file(QStringLiteral("produtos.xls"));
    {
        // Three products and the heading need four rows.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older file");
    }
    Planilhas screen(ctx, Kind::Produtos);
    // The .xls row limit is lowered so the refusal path can be reached with a few rows.
    screen.rowLimit = 3;
    EXPECT_FALSE(screen.gravar(path));
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_EQ(prompter.shown()[0].icon, Prompter::Icon::Warning);
    // The warning quotes both the rows needed (4) and the limit (3).
    EXPECT_EQ(prompter.lastText(),
              QStringLiteral("A planilha teria 4 linhas, mais do que as 3 que um arquivo .xls "
                             "comporta.\nNada foi gravado. Salve a planilha no formato .xlsx."));
    // The old content must survive, so the refusal has to happen before the file is opened for
    // writing and truncated.
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("an older file")) << "a refused export leaves the file alone";
    old.close();

    prompter.clear();
    // A limit equal to the four rows needed is accepted: the limit is inclusive.
    screen.rowLimit = 4;
    EXPECT_TRUE(screen.gravar(path));
    EXPECT_EQ(rowTexts(readBack(path)).size(), 4);

    // The .xlsx form holds them: the heading bold and frozen, numbers as number cells.
    prompter.clear();
    // The test shows only that, with rowLimit 0, the .xlsx path is written with all four rows.
    screen.rowLimit = 0;
    ASSERT_TRUE(screen.gravar(file(QStringLiteral("produtos.xlsx"))));
    // readXlsx reports an error text, plus each sheet's freeze cell and rows with per-cell bold
    // and num flags.
    const testing_support::XlsxRead read = testing_support::readXlsx(file(QStringLiteral("produtos.xlsx")));
    ASSERT_TRUE(read.error.isEmpty()) << read.error.toStdString();
    const QJsonObject sheet = read.sheets.at(0).toObject();
    // A freeze at A2 keeps row 1, the heading, fixed while scrolling.
    EXPECT_EQ(sheet.value(QStringLiteral("freeze")).toString(), QStringLiteral("A2"));
    const QJsonArray rows = sheet.value(QStringLiteral("rows")).toArray();
    EXPECT_EQ(rows.size(), 4);
    EXPECT_TRUE(rows.at(0).toArray().at(0).toObject().value(QStringLiteral("bold")).toBool());
    // At least one cell of the first data row must be a number cell.
    bool aNumber = false;
    for (const QJsonValue& cell : rows.at(1).toArray())
        aNumber = aNumber || cell.toObject().value(QStringLiteral("num")).toBool();
    EXPECT_TRUE(aNumber);
}

// The writer's 255-character limit is checked first on its own and then through the screen, which
// must report the number of cut texts once, before its success message.
TEST_F(PlanilhasTest, ATextLongerThanACellHoldsIsCutAndTheScreenSaysSoOnce) {
    // The writer on its own: the cell keeps its first 255 characters.
    output::XlsSheetWriter writer;
    const QString path = file(QStringLiteral("longo.xls"));
    const QString longText = QString(300, QChar(0xC3)); // Ã, one byte in Windows-1252
    // Columns are given as heading, width and a number flag. Each writer call returns an empty
    // QString on success.
    ASSERT_EQ(writer.begin(path, {{QStringLiteral("Texto"), 50, false}, {QStringLiteral("Valor"), 10, true}}),
              QString());
    ASSERT_EQ(writer.row({longText, 1.5}), QString());
    // A text of exactly 255 characters is not cut, so textsCut counts only the 300-character one.
    ASSERT_EQ(writer.row({QString(255, QLatin1Char('x')), 2.0}), QString());
    ASSERT_EQ(writer.finish(), QString());
    EXPECT_EQ(writer.textsCut(), 1);
    EXPECT_EQ(rowTexts(readBack(path)),
              QStringList({QStringLiteral("Texto|Valor"), longText.left(255) + QStringLiteral("|1.5"),
                           QString(255, QLatin1Char('x')) + QStringLiteral("|2")}));

    // The screen: MariaDB keeps descriptions to their column's 100 characters, so only the
    // SQLite file (and an old database brought over) can hold a longer one.
    if (database.isMariaDb()) return;
    // Two products with the same long description produce two cuts. The screen shows one message
    // with the count 2.
    addProduct(QStringLiteral("0001"), longText, 1, 1);
    addProduct(QStringLiteral("0002"), longText, 1, 1);
    Planilhas screen(ctx, Kind::Estoque);
    const QString out = file(QStringLiteral("estoque.xls"));
    ASSERT_TRUE(screen.gravar(out));
    EXPECT_EQ(
        prompter.texts(),
        QStringList({QStringLiteral("2 textos tinham mais de 255 caracteres e foram cortados nesse tamanho."),
                     Planilhas::sucesso + QLatin1Char('\n') + out}));
    // value(1) is the first data row, or an empty string if the sheet came back without it.
    EXPECT_EQ(rowTexts(readBack(out)).value(1),
              QStringLiteral("0001|7890001|") + longText.left(255) + QStringLiteral("|REF-0001|UN|1|1|1"));
}

TEST_F(PlanilhasTest, TheScreenOffersTheDocumentsFolderAndShowsItsProgressText) {
    addFixture();
    Planilhas screen(ctx, Kind::Clientes);
    // The documents folder, or the home folder on a system without one.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString folder = QDir(documents).exists() ? documents : QDir::homePath();
    // defaultPath joins that folder with the kind's default file name, clientes.xls for Clientes.
    EXPECT_EQ(screen.defaultPath(), QDir(folder).filePath(QStringLiteral("clientes.xls")));
    // withExtension adds .xls to a name that has no extension.
    EXPECT_EQ(Planilhas::withExtension(QStringLiteral("/tmp/lista")), QStringLiteral("/tmp/lista.xls"));

    // The progress text is shown while the file is written, and only then.
    QStringList seen;
    ASSERT_TRUE(screen.gravar(file(QStringLiteral("c1.xls")), [&](int, int) { seen << screen.lblAguarde; }));
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen.front(), Planilhas::aguarde);
    EXPECT_EQ(screen.lblAguarde, QString());

    // The view wraps this same screen object, so criar below changes screen.result.
    maintenance::PlanilhasView view(screen);
    const auto dialog = view.saveDialog();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Informe o nome da planilha"));
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("xls"));
    // .xls is offered first, matching the default suffix.
    EXPECT_EQ(dialog->nameFilters(), (QStringList{QStringLiteral("Arquivo .xls (*.xls)"), QStringLiteral("Arquivo .xlsx (*.xlsx)")}));
    EXPECT_EQ(dialog->directory().absolutePath(), QDir(folder).absolutePath());
    // The progress label is looked up by its object name.
    auto* label = view.findChild<QLabel*>(QStringLiteral("LblAguarde"));
    ASSERT_NE(label, nullptr);
    // The file name typed without an extension.
    const QString typed = file(QStringLiteral("clientes"));
    // criar adds .xls to a name typed without an extension, writes the file, shows the success
    // message with the full name and leaves the view hidden.
    view.criar(typed);
    EXPECT_EQ(screen.result, QStringLiteral("OK"));
    EXPECT_TRUE(QFile::exists(typed + QStringLiteral(".xls")));
    EXPECT_EQ(prompter.lastText(), Planilhas::sucesso + QLatin1Char('\n') + typed + QStringLiteral(".xls"));
    EXPECT_FALSE(view.isVisible());
}

// Runs the tolv executable on a fresh SQLite file with its own home folder, checking exit codes,
// output and the file it writes.
TEST_F(PlanilhasTest, TheCommandLineWritesTheTableAndCountsItsRows) {
    const QString banco = file(QStringLiteral("loja.db"));
    const QString home = file(QStringLiteral("home"));
    QDir().mkpath(home);
    // Each call prepends --banco and the file, so every command works on the same database.
    const auto tolv = [&](QStringList args) {
        args.prepend(banco);
        args.prepend(QStringLiteral("--banco"));
        return testing_support::runTolv(home, args);
    };
    // criar-bd creates the empty database the export then reads.
    ASSERT_EQ(tolv({QStringLiteral("criar-bd")}).code, 0);
    const QString out = file(QStringLiteral("clientes.xls"));
    // Exporting the empty Clientes table exits with 1 and prints vazia on stderr.
    const auto empty = tolv({QStringLiteral("planilha"), QStringLiteral("clientes"), out});
    EXPECT_EQ(empty.code, 1);
    EXPECT_EQ(empty.err, Planilhas::vazia + QLatin1Char('\n'));
    {
        // Adds two customers with only Codigo and Nome through a direct connection. The block ends
        // db's lifetime before tolv reads the file again.
        const auto db = store::Database::open(store::ConnectionInfo::sqlite(banco));
        for (const char* code : {"0001", "0002"})
            db->insert(QStringLiteral("Clientes"), {{QStringLiteral("Codigo"), QString::fromLatin1(code)},
                                                    {QStringLiteral("Nome"), QStringLiteral("Ana")}});
    }
    // The upper-case kind name is accepted, as the lower-case one was above.
    const auto ok = tolv({QStringLiteral("planilha"), QStringLiteral("CLIENTES"), out});
    EXPECT_EQ(ok.code, 0) << ok.err.toStdString();
    EXPECT_EQ(ok.out, QStringLiteral("CLIENTES: 2 registros gravados em ") + out + QLatin1Char('\n'));
    // Row 2 is the second customer. The 18 columns after Nome are empty, giving 18 bars after
    // "Ana".
    EXPECT_EQ(rowTexts(readBack(out)).value(2), QStringLiteral("0002|Ana||||||||||||||||||"));

    // The .xlsx extension picks the other format; the file only has to read back without error.
    const auto xlsx =
        tolv({QStringLiteral("planilha"), QStringLiteral("CLIENTES"), file(QStringLiteral("c.xlsx"))});
    EXPECT_EQ(xlsx.code, 0) << xlsx.err.toStdString();
    EXPECT_TRUE(testing_support::readXlsx(file(QStringLiteral("c.xlsx"))).error.isEmpty());
    // An unknown kind and a missing file argument both exit with 2, apart from the empty table's
    // 1.
    EXPECT_EQ(tolv({QStringLiteral("planilha"), QStringLiteral("VENDAS"), out}).code, 2);
    EXPECT_EQ(tolv({QStringLiteral("planilha"), QStringLiteral("CLIENTES")}).code, 2);
    EXPECT_TRUE(tolv({QStringLiteral("--help")}).out.contains(QStringLiteral("planilha TIPO ARQ.xls")));
}

} // namespace
