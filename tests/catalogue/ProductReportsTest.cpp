// The product reports: which products each one lists, in which order, under which group,
// with the prices and quantities formatted as the shop reads them.
#include "catalogue/ProductReports.h"
#include "context/CompanyRecord.h"
#include "reports/RecordingPageSink.h"
#include "reports/ReportCatalogue.h"
#include "reports/UsrXRel.h"
#include "shell/AllReports.h"
#include "store/Database.h"

#include "support/PrintedLines.h"
#include "support/RunTolv.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

using reports::RecordingPageSink;
using reports::ReportCatalogue;
using reports::ReportInputs;
using reports::UsrXRel;
using Kind = RecordingPageSink::Kind;
using Lines = QList<QStringList>;

namespace {

// Each test runs on its own database. The company gets a name, Casas2 = 2 and names for tiers 1 to
// 3; tier 4 gets an empty name.
class ProductReportsTest : public ::testing::Test {
protected:
    void SetUp() override {
        db = t.openAnother();
        db->exec(
            QStringLiteral("UPDATE Empresa SET Nome = ?, Casas2 = ?, NomePv1 = ?, NomePv2 = ?, NomePv3 = ?, "
                           "NomePv4 = ?"),
            {QStringLiteral("MERCADINHO"), 2, QStringLiteral("VAREJO"), QStringLiteral("ATACADO"),
             QStringLiteral("PRAZO"), QString()});
        // The company record is read after the UPDATE so the reports see these values.
        company = std::make_unique<context::CompanyRecord>(*db);
        company->load();
    }

    // A product with the columns a test cares about; the others take the register's values
    // for a new product.
    void addProduct(const QString& codigo, const QString& descricao, const QVariantMap& more = {}) {
        // Defaults for a listed, stock-controlled product in group 001 and subgroup 001 with no
        // stock.
        QVariantMap row{{QStringLiteral("Codigo"), codigo},
                        {QStringLiteral("Descricao"), descricao},
                        {QStringLiteral("Unidade"), QStringLiteral("UN")},
                        {QStringLiteral("Grupo"), QStringLiteral("001")},
                        {QStringLiteral("SubGrupo"), QStringLiteral("001")},
                        {QStringLiteral("Imagem"), QString()},
                        {QStringLiteral("Estoque"), 1},
                        {QStringLiteral("Listar"), 1},
                        {QStringLiteral("Quant"), 0},
                        {QStringLiteral("QuantInicial"), 0}};
        // Keys in more replace the defaults above; new keys are added.
        row.insert(more);
        db->insert(QStringLiteral("Produtos"), row);
    }
    // Any table name other than Grupos writes to SubGrupos, whose values are group, code and
    // description.
    void addGroup(const char* table, const QVariantList& values) {
        const QString sql =
            QLatin1String(table) == QLatin1String("Grupos")
                ? QStringLiteral("INSERT INTO Grupos (Codigo, Descricao) VALUES (?, ?)")
                : QStringLiteral("INSERT INTO SubGrupos (Grupo, Codigo, Descricao) VALUES (?, ?, ?)");
        db->exec(sql, values);
    }

    // The sink is reset so each call records only its own report. The date is fixed to match the
    // expected texts, and the tests read the returned value as the page count.
    int build(const QString& code, const QVariantMap& params = {}) {
        sink = RecordingPageSink();
        UsrXRel x(sink);
        ReportInputs in{*db, company.get(), params};
        in.date = QStringLiteral("05/03/2026");
        return shell::allReports().build(code, x, in);
    }

    // The texts of each printed line, page by page; `data` leaves out each page's header
    // (title, information line, headings).
    Lines lines(bool data = true) const {
        Lines result;
        // A page's header ends with the headings, the line after the page number's.
        int current = 0, afterPageNumber = -1;
        for (const auto& [page, texts] : testing_support::printedLines(sink)) {
            if (page != current) current = page, afterPageNumber = -1;
            const bool header = afterPageNumber < 1;
            if (afterPageNumber >= 0) ++afterPageNumber;
            if (texts.filter(QStringLiteral("Pag.: ")).size() > 0) afterPageNumber = 0;
            if (!data || !header) result << texts;
        }
        return result;
    }
    // Returns the line after the first page-number line, or an empty list when no page number was
    // printed.
    QStringList headings() const {
        const Lines all = lines(false);
        for (qsizetype i = 0; i + 1 < all.size(); ++i)
            if (all[i].filter(QStringLiteral("Pag.: ")).size() > 0) return all[i + 1];
        return {};
    }
    // All cells of all lines, headers included, flattened so titles and information lines can be
    // searched.
    QStringList texts() const {
        QStringList all;
        for (const QStringList& line : lines(false))
            all << line;
        return all;
    }
    // Looks only at the first text command with exactly this text, and answers false when the text
    // was never printed.
    bool boldText(const QString& text) const {
        for (const auto& c : sink.of(Kind::Text))
            if (c.text == text) return c.font.bold;
        return false;
    }

    testing_support::TestDatabase t{testing_support::TestDatabase::Start::CurrentLevel};
    std::unique_ptr<store::Database> db;
    std::unique_ptr<context::CompanyRecord> company;
    RecordingPageSink sink;
};

// Cells are read as UTF-8 so accented expected texts compare equal.
QStringList row(std::initializer_list<const char*> cells) {
    QStringList list;
    for (const char* cell : cells)
        list << QString::fromUtf8(cell);
    return list;
}

} // namespace

// 000003 has Listar 0 and must never appear. 000004 is sold by the gram and shows four decimals,
// for example 0,0459.
TEST_F(ProductReportsTest, PriceListInEitherOrderAtEachTier) {
    const auto prices = [](double pv, double pv2, double pv3, double pv4) {
        return QVariantMap{{QStringLiteral("Pv"), pv},
                           {QStringLiteral("Pv2"), pv2},
                           {QStringLiteral("Pv3"), pv3},
                           {QStringLiteral("Pv4"), pv4}};
    };
    addProduct(QStringLiteral("000002"), QStringLiteral("ARROZ"), prices(5.9, 5.5, 6, 1234.5));
    addProduct(QStringLiteral("000001"), QStringLiteral("FEIJAO"), prices(8, 7.5, 8.25, 9));
    QVariantMap hidden = prices(1, 1, 1, 1);
    hidden.insert(QStringLiteral("Listar"), 0);
    addProduct(QStringLiteral("000003"), QStringLiteral("ACUCAR"), hidden);
    // Sold by the gram: four decimals whatever the shop's.
    QVariantMap gram = prices(0.0459, 0.04, 0.05, 0.06);
    gram.insert(QStringLiteral("Unidade"), QStringLiteral("GR"));
    addProduct(QStringLiteral("000004"), QStringLiteral("QUEIJO"), gram);

    const struct {
        const char* ordem;
        QVariant preco;
        const char* title;
        const char* heading;
        Lines rows;
    } cases[] = {
        {"codigo",
         1,
         "TABELA DE PREÇOS",
         "VAREJO",
         {row({"000001", "FEIJAO", "UN", " 8,00"}), row({"000002", "ARROZ", "UN", " 5,90"}),
          row({"000004", "QUEIJO", "GR", " 0,0459"})}},
        {"alfabetica",
         2,
         "TABELA DE PREÇOS - ORDEM ALFABÉTICA",
         "ATACADO",
         {row({"000002", "ARROZ", "UN", " 5,50"}), row({"000001", "FEIJAO", "UN", " 7,50"}),
          row({"000004", "QUEIJO", "GR", " 0,0400"})}},
        // The fourth tier has no title of its own; an unknown order is the code order.
        {"",
         QStringLiteral("4"),
         "TABELA DE PREÇOS",
         "PREÇO 4",
         {row({"000001", "FEIJAO", "UN", " 9,00"}), row({"000002", "ARROZ", "UN", " 1.234,50"}),
          row({"000004", "QUEIJO", "GR", " 0,0600"})}},
        // A tier out of range is the first.
        {"ALFABETICA",
         7,
         "TABELA DE PREÇOS - ORDEM ALFABÉTICA",
         "VAREJO",
         {row({"000002", "ARROZ", "UN", " 5,90"}), row({"000001", "FEIJAO", "UN", " 8,00"}),
          row({"000004", "QUEIJO", "GR", " 0,0459"})}},
    };
    // The order text is matched without regard to case (ALFABETICA still sorts by name). An empty
    // order falls back to code order. The tier may come as a number or as text ("4"), and 7 falls
    // back to tier 1. Prices carry a leading space and thousands dots, as in 1.234,50.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title + std::string(" ") + c.heading);
        ASSERT_EQ(build(QStringLiteral("RELTABPRE"), {{QStringLiteral("ordem"), QLatin1String(c.ordem)},
                                                      {QStringLiteral("preco"), c.preco}}),
                  1);
        EXPECT_TRUE(texts().contains(QString::fromUtf8(c.title)));
        EXPECT_EQ(headings(), (QStringList{QStringLiteral("Código"), QStringLiteral("Descrição"),
                                           QStringLiteral("UN"), QString::fromUtf8(c.heading)}));
        EXPECT_EQ(lines(), c.rows);
    }
}

// Kits print in code order (000010 before 000011, though added later), and each kit's components
// print in the order they were inserted.
TEST_F(ProductReportsTest, KitsListTheirComponentsAndCost) {
    addProduct(QStringLiteral("000001"), QStringLiteral("FEIJAO"), {{QStringLiteral("Pc"), 1.0}});
    addProduct(QStringLiteral("000002"), QStringLiteral("SAL"),
               {{QStringLiteral("Pc"), 0.333}, {QStringLiteral("Unidade"), QStringLiteral("KG")}});
    addProduct(QStringLiteral("000011"), QStringLiteral("TEMPERO"));
    addProduct(QStringLiteral("000010"), QStringLiteral("CESTA"),
               {{QStringLiteral("Unidade"), QStringLiteral("CX")}});
    // Lines in the order they were added; one component has since been deleted.
    for (const auto& [kit, component, quant] : {std::tuple{"000011", "000002", 3.0},
                                                {"000010", "000099", 1.0},
                                                {"000010", "000001", 2.0},
                                                {"000010", "000002", 0.5}})
        db->exec(QStringLiteral("INSERT INTO Composicao (Codigo, CodComp, Quant) VALUES (?, ?, ?)"),
                 {QLatin1String(kit), QLatin1String(component), quant});

    ASSERT_EQ(build(QStringLiteral("PRODCOMP")), 1);
    EXPECT_TRUE(texts().contains(QStringLiteral("RELATÓRIO DE PRODUTOS + COMPOSIÇÕES")));
    // Empty cells print nothing: the deleted component has no unit and no cost.
    EXPECT_EQ(
        lines(),
        (Lines{row({"000010", "CESTA", "CX", " 2,17"}), row({"   000099", "NÃO CADASTRADO", "1"}),
               row({"   000001", "FEIJAO", "UN", "2", " 2,00"}),
               row({"   000002", "SAL", "KG", "0,5", " 0,17"}), row({"000011", "TEMPERO", "UN", " 1,00"}),
               row({"   000002", "SAL", "KG", "3", " 1,00"})}));
    // Kit lines are bold and component lines are not.
    EXPECT_TRUE(boldText(QStringLiteral("CESTA")));
    EXPECT_FALSE(boldText(QStringLiteral("FEIJAO")));
}

// Products print under group then subgroup, and by code within a subgroup (GUARANA 000002 before
// COLA 000005). A missing group, or a subgroup code missing under its own group, prints NÃO
// CADASTRADO.
TEST_F(ProductReportsTest, ProductsUnderTheirGroupsAndSubgroups) {
    addGroup("Grupos", {QStringLiteral("001"), QStringLiteral("BEBIDAS")});
    addGroup("Grupos", {QStringLiteral("002"), QStringLiteral("LIMPEZA")});
    addGroup("SubGrupos", {QStringLiteral("001"), QStringLiteral("001"), QStringLiteral("REFRIGERANTES")});
    addGroup("SubGrupos", {QStringLiteral("001"), QStringLiteral("002"), QStringLiteral("SUCOS")});
    const auto in = [](const char* grupo, const char* subGrupo) {
        return QVariantMap{{QStringLiteral("Grupo"), QLatin1String(grupo)},
                           {QStringLiteral("SubGrupo"), QLatin1String(subGrupo)},
                           {QStringLiteral("Referencia"), QStringLiteral("REF")}};
    };
    addProduct(QStringLiteral("000004"), QStringLiteral("AVULSO"), in("009", "001"));
    addProduct(QStringLiteral("000003"), QStringLiteral("SABAO"), in("002", "001"));
    addProduct(QStringLiteral("000001"), QStringLiteral("SUCO DE UVA"), in("001", "002"));
    addProduct(QStringLiteral("000002"), QStringLiteral("GUARANA"), in("001", "001"));
    addProduct(QStringLiteral("000005"), QStringLiteral("COLA"), in("001", "001"));

    ASSERT_EQ(build(QStringLiteral("RELPROGRUSUB")), 1);
    EXPECT_TRUE(texts().contains(QStringLiteral("RELATÓRIO DE PRODUTOS + GRUPOS + SUBGRUPOS")));
    // A subgroup belongs to its group: subgroup 001 of group 002 is not REFRIGERANTES.
    EXPECT_EQ(lines(),
              (Lines{row({"GRUPO: 001 - BEBIDAS"}), row({"      SUBGRUPO: 001 - REFRIGERANTES"}),
                     row({"000002", "GUARANA", "UN", "REF"}), row({"000005", "COLA", "UN", "REF"}),
                     row({"      SUBGRUPO: 002 - SUCOS"}), row({"000001", "SUCO DE UVA", "UN", "REF"}),
                     row({"GRUPO: 002 - LIMPEZA"}), row({"      SUBGRUPO: 001 - NÃO CADASTRADO"}),
                     row({"000003", "SABAO", "UN", "REF"}), row({"GRUPO: 009 - NÃO CADASTRADO"}),
                     row({"      SUBGRUPO: 001 - NÃO CADASTRADO"}), row({"000004", "AVULSO", "UN", "REF"})}));
    EXPECT_TRUE(boldText(QStringLiteral("GRUPO: 001 - BEBIDAS")));
}

// Stock is QuantInicial + Quant. Only products with Estoque set are checked, and the limits are
// strict: COPO at exactly 5 is in neither list.
TEST_F(ProductReportsTest, StockBelowMinimumOrAboveMaximumWithinTheGroups) {
    addGroup("Grupos", {QStringLiteral("001"), QStringLiteral("BEBIDAS")});
    addGroup("Grupos", {QStringLiteral("002"), QStringLiteral("LIMPEZA")});
    const auto stock = [](const char* grupo, double inicial, double quant, double min, double max,
                          int controlled = 1) {
        return QVariantMap{{QStringLiteral("Grupo"), QLatin1String(grupo)},
                           {QStringLiteral("QuantInicial"), inicial},
                           {QStringLiteral("Quant"), quant},
                           {QStringLiteral("EstMin"), min},
                           {QStringLiteral("EstMax"), max},
                           {QStringLiteral("Estoque"), controlled}};
    };
    addProduct(QStringLiteral("000001"), QStringLiteral("AGUA"), stock("001", 2, 1, 5, 10));  // 3 < 5
    addProduct(QStringLiteral("000002"), QStringLiteral("SUCO"), stock("001", 10, 2, 5, 10)); // 12 > 10
    // A maximum of 0 is never exceeded, so SABAO and DETERGENTE stay out of the maximum list.
    addProduct(QStringLiteral("000003"), QStringLiteral("SABAO"), stock("002", 1, 0, 4, 0));  // 1 < 4
    addProduct(QStringLiteral("000004"), QStringLiteral("QUEIJO"),
               stock("003", 1, 0.5, 2, 1)); // 1,5 < 2 and > 1
    addProduct(QStringLiteral("000005"), QStringLiteral("SERVICO"),
               stock("001", 0, 0, 5, 1, 0)); // not controlled
    addProduct(QStringLiteral("000006"), QStringLiteral("DETERGENTE"),
               stock("002", 20, 0, 0, 0));                                                  // no maximum
    addProduct(QStringLiteral("000007"), QStringLiteral("COPO"), stock("001", 5, 0, 5, 5)); // at both limits

    const struct {
        const char* tipo;
        const char* de;
        const char* ate;
        const char* title;
        const char* info;
        Lines rows;
    } cases[] = {
        {"minimo",
         "001",
         "003",
         "RELATÓRIO DE ESTOQUE MÍNIMO",
         "      GRUPOS DE 001 ATÉ 003      EMISSÃO: 05/03/2026",
         {row({"GRUPO: 001 - BEBIDAS"}), row({"000001", "AGUA", "UN", "3", "5", "2"}),
          row({"GRUPO: 002 - LIMPEZA"}), row({"000003", "SABAO", "UN", "1", "4", "3"}),
          row({"GRUPO: 003 - NÃO CADASTRADO"}), row({"000004", "QUEIJO", "UN", "1,5", "2", "0,5"})}},
        {"",
         "2",
         "2",
         "RELATÓRIO DE ESTOQUE MÍNIMO",
         "      GRUPOS DE 002 ATÉ 002      EMISSÃO: 05/03/2026",
         {row({"GRUPO: 002 - LIMPEZA"}), row({"000003", "SABAO", "UN", "1", "4", "3"})}},
        {"maximo",
         "",
         "",
         "RELATÓRIO DE ESTOQUE MÁXIMO",
         "      TODOS OS GRUPOS      EMISSÃO: 05/03/2026",
         {row({"GRUPO: 001 - BEBIDAS"}), row({"000002", "SUCO", "UN", "12", "10", "2"}),
          row({"GRUPO: 003 - NÃO CADASTRADO"}), row({"000004", "QUEIJO", "UN", "1,5", "1", "0,5"})}},
        {"maximo",
         "002",
         "",
         "RELATÓRIO DE ESTOQUE MÁXIMO",
         "      GRUPOS A PARTIR DE 002      EMISSÃO: 05/03/2026",
         {row({"GRUPO: 003 - NÃO CADASTRADO"}), row({"000004", "QUEIJO", "UN", "1,5", "1", "0,5"})}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.de + ".." + c.ate);
        ASSERT_EQ(
            build(QStringLiteral("ESTOQUEMINIMO"), {{QStringLiteral("tipo"), QLatin1String(c.tipo)},
                                                    {QStringLiteral("grupoDe"), QLatin1String(c.de)},
                                                    {QStringLiteral("grupoAte"), QLatin1String(c.ate)}}),
            1);
        const QStringList shown = texts();
        EXPECT_TRUE(shown.contains(QString::fromUtf8(c.title)));
        EXPECT_TRUE(shown.contains(QString::fromUtf8(c.info))) << shown.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(lines(), c.rows);
    }
}

// Seventy products fill at least two pages. lines() drops each page's header, so exactly the 70
// product rows remain, and the tier heading VAREJO shows once per page.
TEST_F(ProductReportsTest, LongReportRepeatsTheHeadingsOnEveryPage) {
    for (int i = 1; i <= 70; ++i)
        addProduct(QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')), QStringLiteral("PRODUTO %1").arg(i),
                   {{QStringLiteral("Pv"), i}});
    const int pages = build(QStringLiteral("RELTABPRE"));
    ASSERT_GE(pages, 2);
    EXPECT_EQ(lines().size(), 70);
    EXPECT_EQ(lines().last(), row({"000070", "PRODUTO 70", "UN", " 70,00"}));
    EXPECT_EQ(texts().count(QStringLiteral("VAREJO")), pages);
}

// The fixture's connection is dropped before the command-line program builds the PDF from the same
// database.
TEST_F(ProductReportsTest, CommandLineBuildsThePriceListPdf) {
    addProduct(QStringLiteral("000001"), QStringLiteral("ARROZ"), {{QStringLiteral("Pv2"), 5.5}});
    db.reset();
    QTemporaryDir home;
    const QString pdf = home.filePath(QStringLiteral("tabela.pdf"));
    const auto made = testing_support::runTolv(
        home.path(),
        {QStringLiteral("--banco"), t.dbInfo().toText(), QStringLiteral("relatorio"),
         QStringLiteral("RELTABPRE"), QStringLiteral("--pdf"), pdf, QStringLiteral("--param"),
         QStringLiteral("ordem=alfabetica"), QStringLiteral("--param"), QStringLiteral("preco=2")});
    ASSERT_EQ(made.code, 0) << made.err.toStdString();
    ASSERT_TRUE(QFile::exists(pdf));

    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // Checking the PDF's text needs pdftotext. Without it the test stops here, after checking only
    // that the file exists.
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext not installed";
    QProcess p;
    p.start(pdftotext, {pdf, QStringLiteral("-")});
    // The wait is capped at 30 seconds.
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* expected : {"TABELA DE PREÇOS - ORDEM ALFABÉTICA", "ATACADO", "ARROZ", "5,50"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
}
