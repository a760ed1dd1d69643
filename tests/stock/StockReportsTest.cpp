// The stock reports: which products and lines each one lists, the balances and values it
// works out, and its totals.
#include "stock/StockReports.h"
#include "context/CompanyRecord.h"
#include "reports/RecordingPageSink.h"
#include "reports/ReportCatalogue.h"
#include "reports/UsrXRel.h"
#include "shell/AllReports.h"
#include "stock/MovementWriter.h"
#include "store/Database.h"
#include "store/Dates.h"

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

// Turns UTF-8 literals into one expected printed line, so accented texts compare as they print.
QStringList row(std::initializer_list<const char*> cells) {
    QStringList list;
    for (const char* cell : cells)
        list << QString::fromUtf8(cell);
    return list;
}

// A report built with its params: the title, the information line (nullptr: not checked)
// and the lines under the headings.
struct Case {
    const char* code;
    QVariantMap params;
    const char* title;
    const char* info;
    // The first cell of the heading row; data() starts collecting right after it.
    const char* firstHeading;
    Lines rows;
};

class StockReportsTest : public ::testing::Test {
protected:
    // The company record is loaded only after Casas and Casas2 are set, so the reports see them;
    // with these values the expected rows show whole quantities and money with two decimals, apart
    // from the cheese's four-decimal cost.
    void SetUp() override {
        db = t.openAnother();
        db->exec(QStringLiteral("UPDATE Empresa SET Casas = 0, Casas2 = 2"));
        company = std::make_unique<context::CompanyRecord>(*db);
        company->load();
        // Group 003, which the cheese uses, is left out of Grupos, so the reports print it as NÃO
        // CADASTRADO.
        db->exec(QStringLiteral("INSERT INTO Grupos (Codigo, Descricao) VALUES ('001', 'BEBIDAS')"));
        db->exec(QStringLiteral("INSERT INTO Grupos (Codigo, Descricao) VALUES ('002', 'LIMPEZA')"));
        const struct {
            const char *codigo, *descricao, *unidade, *grupo;
            int estoque;
            double inicial, pc;
        } products[] = {
            {"000001", "AGUA", "UN", "001", 1, 10, 1.5},
            {"000002", "SABAO", "CX", "002", 1, 0, 4},
            {"000003", "SERVICO", "UN", "001", 0, 0, 9}, // no stock control: never listed
            {"000004", "QUEIJO", "GR", "003", 1, 500, 0.0459},
        };
        for (const auto& p : products)
            db->exec(
                QStringLiteral("INSERT INTO Produtos (Codigo, Descricao, Unidade, Grupo, Imagem, Estoque, "
                               "QuantInicial, Quant, Pc) VALUES (?, ?, ?, ?, '', ?, ?, 0, ?)"),
                {QLatin1String(p.codigo), QLatin1String(p.descricao), QLatin1String(p.unidade),
                 QLatin1String(p.grupo), p.estoque, p.inicial, p.pc});
        // Every line falls in March 2024. Water: opening 10, 5 in on the 1st, 3 out on the 5th and
        // 2 out on the 10th. Soap: 4 in on the 4th and 1 out on the 6th. The 000000 discount line
        // of the 5th has sign '-' and no unit, and every other line keeps the default '+'.
        const struct {
            const char *code, *natMov, *tipo;
            int day;
            const char* documento;
            double quant, price;
            const char* sinal = "+";
        } lines[] = {
            {"000001", "E", "01", 1, "NF 10", 5, 1.5},     {"000001", "S", "20", 5, "BALCAO", 3, 2.5},
            {"000000", "S", "20", 5, "BALCAO", 1, 1, "-"}, {"000002", "E", "02", 4, "TRANSF 1", 4, 4},
            {"000002", "S", "21", 6, "TRANSF 2", 1, 5},    {"000001", "S", "20", 10, "BALCAO", 2, 2.5},
        };
        stock::MovementWriter writer(*db);
        for (const auto& l : lines) {
            stock::MovementLine m;
            m.natMov = QLatin1String(l.natMov);
            m.sinal = QLatin1String(l.sinal);
            m.tipoMov = QLatin1String(l.tipo);
            m.dataMov = QDate(2024, 3, l.day);
            m.codProd = QLatin1String(l.code);
            m.descricao = m.codProd == QLatin1String("000000")   ? QStringLiteral("DESCONTO")
                          : m.codProd == QLatin1String("000001") ? QStringLiteral("AGUA")
                                                                 : QStringLiteral("SABAO");
            m.documento = QLatin1String(l.documento);
            m.quant = l.quant;
            m.unidade = m.codProd == QLatin1String("000000") ? QString() : QStringLiteral("UN");
            (m.isEntry() ? m.preCompra : m.preUnit) = l.price;
            m.preTot = l.quant * l.price;
            // Sequence numbers are kept as text in writing order: sequences[0] is the water entry,
            // [1] its 3-unit sale and [5] its 2-unit sale, to match the stock card's printed
            // cells.
            sequences << QString::number(writer.addLine(m));
        }
    }

    int build(const QString& code, const QVariantMap& params = {}) {
        // The sink is reset so that each build is read on its own; the fixed date below is what
        // prints after EMISSÃO.
        sink = RecordingPageSink();
        UsrXRel x(sink);
        ReportInputs in{*db, company.get(), params};
        in.date = QStringLiteral("05/03/2026");
        return shell::allReports().build(code, x, in);
    }

    // The texts of each printed line, page by page.
    Lines allLines() const {
        Lines result;
        for (const testing_support::PrintedLine& line : testing_support::printedLines(sink))
            result << line.texts;
        return result;
    }
    // The lines under the column headings (the heading row is the one that starts with
    // `firstHeading`), on every page.
    Lines data(const QString& firstHeading) const {
        Lines result;
        // Capture starts after the heading row and stops at a title row, so titles on later pages
        // are skipped and the repeated heading resumes the rows.
        bool under = false;
        for (const QStringList& line : allLines()) {
            if (line.value(0) == firstHeading) {
                under = true;
                continue;
            }
            if (line.value(0).startsWith(QStringLiteral("RELATÓRIO")) ||
                line.value(0).startsWith(QStringLiteral("MOVIMENTAÇÃO")))
                under = false;
            if (under) result << line;
        }
        return result;
    }
    QStringList texts() const {
        // The cells of every line go into one list, so a title or information line is found as a
        // single cell.
        QStringList all;
        for (const QStringList& line : allLines())
            all << line;
        return all;
    }
    bool boldText(const QString& text) const {
        // Looks at the first text drawn with exactly this content; a text never drawn counts as
        // not bold.
        for (const auto& c : sink.of(Kind::Text))
            if (c.text == text) return c.font.bold;
        return false;
    }

    void check(const Case& c) {
        SCOPED_TRACE(std::string(c.code) + " " + c.title);
        // Each report build is expected to return 1, and texts and data then read only this
        // build's output.
        ASSERT_EQ(build(QLatin1String(c.code), c.params), 1);
        const QStringList shown = texts();
        EXPECT_TRUE(shown.contains(QString::fromUtf8(c.title))) << shown.join(QLatin1Char('|')).toStdString();
        if (c.info) {
            EXPECT_TRUE(shown.contains(QString::fromUtf8(c.info)))
                << shown.join(QLatin1Char('|')).toStdString();
        }
        EXPECT_EQ(data(QString::fromUtf8(c.firstHeading)), c.rows);
    }

    // Declared before db, so it is destroyed after the connection opened from it.
    testing_support::TestDatabase t{testing_support::TestDatabase::Start::CurrentLevel};
    std::unique_ptr<store::Database> db;
    std::unique_ptr<context::CompanyRecord> company;
    RecordingPageSink sink;
    QStringList sequences;
};

} // namespace

TEST_F(StockReportsTest, ProductListings) {
    // RELESTOQUE on 05/03 counts that day's lines: water 10 + 5 − 3 = 12 at 1.50 is 18.00, soap 4
    // × 4.00 is 16.00 and cheese 500 × 0.0459 is 22.95, for 56.95. The short date 29/2/24 reads as
    // 29/02/2024, before any line, so water is 15.00, soap 0 and the total 37.95. RELBALANCO uses
    // the stock now (water 10, soap 3); the groups "3,2" print in the order given but are listed
    // in group order.
    const Case cases[] = {
        // The balance at the end of the day, valued at cost (the cheese's cost has four decimals).
        {"RELESTOQUE",
         {{QStringLiteral("data"), QStringLiteral("05/03/2024")}},
         "RELATÓRIO DE ESTOQUE NA DATA DE 05/03/2024",
         "      EMISSÃO: 05/03/2026",
         "Código",
         {row({"000001", "AGUA", "UN", "12", " 1,50", " 18,00"}),
          row({"000002", "SABAO", "CX", "4", " 4,00", " 16,00"}),
          row({"000004", "QUEIJO", "GR", "500", " 0,0459", " 22,95"}), row({"TOTAL", " 56,95"})}},
        {"RELESTOQUE",
         {{QStringLiteral("data"), QStringLiteral("29/2/24")}},
         "RELATÓRIO DE ESTOQUE NA DATA DE 29/02/2024",
         "      EMISSÃO: 05/03/2026",
         "Código",
         {row({"000001", "AGUA", "UN", "10", " 1,50", " 15,00"}),
          row({"000002", "SABAO", "CX", "0", " 4,00", " 0,00"}),
          row({"000004", "QUEIJO", "GR", "500", " 0,0459", " 22,95"}), row({"TOTAL", " 37,95"})}},
        // The stock now, by group, with room for the count.
        {"RELBALANCO",
         {},
         "RELATÓRIO PARA BALANÇO (LISTAGEM GERAL)",
         "      TODOS OS GRUPOS      EMISSÃO: 05/03/2026",
         "Código",
         {row({"GRUPO: 001 - BEBIDAS"}), row({"000001", "AGUA", "UN", "10"}), row({"GRUPO: 002 - LIMPEZA"}),
          row({"000002", "SABAO", "CX", "3"}), row({"GRUPO: 003 - NÃO CADASTRADO"}),
          row({"000004", "QUEIJO", "GR", "500"})}},
        {"RELBALANCO",
         {{QStringLiteral("grupos"), QStringLiteral("3,2")}},
         "RELATÓRIO PARA BALANÇO (POR GRUPOS)",
         "      GRUPOS: 003, 002      EMISSÃO: 05/03/2026",
         "Código",
         {row({"GRUPO: 002 - LIMPEZA"}), row({"000002", "SABAO", "CX", "3"}),
          row({"GRUPO: 003 - NÃO CADASTRADO"}), row({"000004", "QUEIJO", "GR", "500"})}},
        // Balance before the period, its entries and exits, the balance at its end.
        {"RELINVENTARIO",
         {{QStringLiteral("de"), QStringLiteral("02/03/2024")},
          {QStringLiteral("ate"), QStringLiteral("31/03/2024")}},
         "RELATÓRIO DE INVENTÁRIO (LISTAGEM GERAL)",
         "      TODOS OS GRUPOS      PERÍODO: 02/03/2024 A 31/03/2024",
         "Código",
         {row({"GRUPO: 001 - BEBIDAS"}),
          row({"000001", "AGUA", "UN", "15", "0", "5", "10", " 1,50", " 15,00"}),
          row({"GRUPO: 002 - LIMPEZA"}),
          row({"000002", "SABAO", "CX", "0", "4", "1", "3", " 4,00", " 12,00"}),
          row({"GRUPO: 003 - NÃO CADASTRADO"}),
          row({"000004", "QUEIJO", "GR", "500", "0", "0", "500", " 0,0459", " 22,95"}),
          row({"TOTAL", " 49,95"})}},
        {"RELINVENTARIO",
         {{QStringLiteral("grupos"), QStringLiteral("1")},
          {QStringLiteral("de"), QStringLiteral("01/03/2024")},
          {QStringLiteral("ate"), QStringLiteral("05/03/2024")}},
         "RELATÓRIO DE INVENTÁRIO (POR GRUPOS)",
         "      GRUPOS: 001      PERÍODO: 01/03/2024 A 05/03/2024",
         "Código",
         {row({"GRUPO: 001 - BEBIDAS"}),
          row({"000001", "AGUA", "UN", "10", "5", "3", "12", " 1,50", " 18,00"}), row({"TOTAL", " 18,00"})}},
    };
    // The inventory from 02/03 opens water at 15, takes 5 out and ends at 10, and soap ends at 0 +
    // 4 − 1 = 3, worth 12.00, for a total of 15.00 + 12.00 + 22.95 = 49.95. The bold checks below
    // read the last build, the group-1 inventory, which prints both texts.
    for (const Case& c : cases)
        check(c);
    EXPECT_TRUE(boldText(QStringLiteral("GRUPO: 001 - BEBIDAS")));
    EXPECT_TRUE(boldText(QStringLiteral("TOTAL")));
}

TEST_F(StockReportsTest, MovementsOfThePeriod) {
    // The type parameter is optional; "2" and "22" print zero-padded, with their names, in the
    // information line.
    const auto period = [](const char* de, const char* ate, const char* tipo = "") {
        return QVariantMap{{QStringLiteral("de"), QLatin1String(de)},
                           {QStringLiteral("ate"), QLatin1String(ate)},
                           {QStringLiteral("tipo"), QLatin1String(tipo)}};
    };
    // Entries total 7.50 + 16.00 = 23.50, or only the transfer's 16.00 for type 2. Exits from
    // 05/03 to 06/03 come to 7.50 − 1.00 + 5.00 = 11.50, the discount row has no unit cell, and
    // the water sale of the 10th lies outside. Type 22 in April finds nothing and prints only a
    // zero total.
    const Case cases[] = {
        {"RELMOVENTRADA",
         period("01/03/2024", "31/03/2024"),
         "RELATÓRIO DE MOVIMENTOS DE ENTRADA",
         "      PERÍODO: 01/03/2024 A 31/03/2024",
         "Data",
         {row({"01/03/2024", "01", "NF 10", "000001", "AGUA", "5", "UN", " 1,50", " 7,50"}),
          row({"04/03/2024", "02", "TRANSF 1", "000002", "SABAO", "4", "UN", " 4,00", " 16,00"}),
          row({"TOTAL DE ENTRADAS", " 23,50"})}},
        {"RELMOVENTRADA",
         period("01/03/2024", "31/03/2024", "2"),
         "RELATÓRIO DE MOVIMENTOS DE ENTRADA",
         "      TIPO: 02 - TRANSFERÊNCIA ENTRE LOJAS      PERÍODO: 01/03/2024 A 31/03/2024",
         "Data",
         {row({"04/03/2024", "02", "TRANSF 1", "000002", "SABAO", "4", "UN", " 4,00", " 16,00"}),
          row({"TOTAL DE ENTRADAS", " 16,00"})}},
        // The sale's discount line takes its value off.
        {"RELMOVSAIDA",
         period("05/03/2024", "06/03/2024"),
         "RELATÓRIO DE MOVIMENTOS DE SAÍDA",
         "      PERÍODO: 05/03/2024 A 06/03/2024",
         "Data",
         {row({"05/03/2024", "20", "BALCAO", "000001", "AGUA", "3", "UN", " 2,50", " 7,50"}),
          row({"05/03/2024", "20", "BALCAO", "000000", "DESCONTO", "1", " 1,00", " -1,00"}),
          row({"06/03/2024", "21", "TRANSF 2", "000002", "SABAO", "1", "UN", " 5,00", " 5,00"}),
          row({"TOTAL DE SAÍDAS", " 11,50"})}},
        {"RELMOVSAIDA",
         period("01/04/2024", "30/04/2024", "22"),
         "RELATÓRIO DE MOVIMENTOS DE SAÍDA",
         "      TIPO: 22 - EXTRAVIO DE MERCADORIA      PERÍODO: 01/04/2024 A 30/04/2024",
         "Data",
         {row({"TOTAL DE SAÍDAS", " 0,00"})}},
    };
    for (const Case& c : cases)
        check(c);
}

TEST_F(StockReportsTest, StockCardOfOneProduct) {
    // Before 02/03 water stands at 15, its opening 10 plus the entry of the 1st; each sale lowers
    // the running balance, to 12 and then to 10. The totals give the line count, quantity and
    // value for each direction, and lines with no client print NÃO CADASTRADO. Ordered by
    // document, BALCAO comes before NF 10, so the balance runs 10 to 7 and then 7 to 12. An
    // unknown code with no dates prints no rows.
    const Case cases[] = {
        {"KARDEX",
         {{QStringLiteral("codigo"), QStringLiteral("000001")},
          {QStringLiteral("de"), QStringLiteral("02/03/2024")},
          {QStringLiteral("ate"), QStringLiteral("31/03/2024")}},
         "MOVIMENTAÇÃO POR ÍTEM (KARDEX)",
         "      PRODUTO: 000001 - AGUA      PERÍODO: 02/03/2024 A 31/03/2024",
         "Nat",
         {row({"SALDO ANTERIOR", "15"}),
          QStringList{"S", "20", "05/03/2024", sequences[1], "BALCAO", "NÃO CADASTRADO", "3", "UN", "2,50",
                      "7,50", "12"},
          QStringList{"S", "20", "10/03/2024", sequences[5], "BALCAO", "NÃO CADASTRADO", "2", "UN", "2,50",
                      "5,00", "10"},
          row({"ENTRADAS:", "0", "0", "0,00"}), row({"SAÍDAS:", "2", "5", "12,50"})}},
        // By document: the sale lines share one, then the entry.
        {"KARDEX",
         {{QStringLiteral("codigo"), QStringLiteral("000001")},
          {QStringLiteral("de"), QStringLiteral("01/03/2024")},
          {QStringLiteral("ate"), QStringLiteral("05/03/2024")},
          {QStringLiteral("ordem"), QStringLiteral("documento")}},
         "MOVIMENTAÇÃO POR ÍTEM (KARDEX)",
         "      PRODUTO: 000001 - AGUA      PERÍODO: 01/03/2024 A 05/03/2024",
         "Nat",
         {row({"SALDO ANTERIOR", "10"}),
          QStringList{"S", "20", "05/03/2024", sequences[1], "BALCAO", "NÃO CADASTRADO", "3", "UN", "2,50",
                      "7,50", "7"},
          QStringList{"E", "01", "01/03/2024", sequences[0], "NF 10", "NÃO CADASTRADO", "5", "UN", "1,50",
                      "7,50", "12"},
          row({"ENTRADAS:", "1", "5", "7,50"}), row({"SAÍDAS:", "1", "3", "7,50"})}},
        {"KARDEX",
         {{QStringLiteral("codigo"), QStringLiteral("000099")}},
         "MOVIMENTAÇÃO POR ÍTEM (KARDEX)",
         nullptr,
         "Nat",
         {}},
    };
    for (const Case& c : cases)
        check(c);
    // The last build is the unknown code: it prints as NÃO CADASTRADO, and its period runs from
    // the first of the current month to today.
    EXPECT_TRUE(texts().contains(QStringLiteral("      PRODUTO: 000099 - NÃO CADASTRADO      PERÍODO: 01/") +
                                 QDate::currentDate().toString(QStringLiteral("MM/yyyy")) +
                                 QStringLiteral(" A ") + store::TodayText()));
}

TEST_F(StockReportsTest, CommandLineBuildsTheStockReportPdf) {
    // The fixture's own connection is closed before the command-line program opens the same
    // database.
    db.reset();
    QTemporaryDir home;
    const QString pdf = home.filePath(QStringLiteral("estoque.pdf"));
    // Runs the program in the temporary directory with the database's connection text, the report
    // code, one parameter and the PDF path.
    const auto made = testing_support::runTolv(
        home.path(), {QStringLiteral("--banco"), t.dbInfo().toText(), QStringLiteral("relatorio"),
                      QStringLiteral("RELESTOQUE"), QStringLiteral("--param"),
                      QStringLiteral("data=05/03/2024"), QStringLiteral("--pdf"), pdf});
    ASSERT_EQ(made.code, 0) << made.err.toStdString();
    // The program prints the same 1 that the in-process build returns.
    EXPECT_EQ(made.out, QStringLiteral("1\n"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // Without pdftotext the PDF has still been made; only the text check is skipped.
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext not installed";
    QProcess p;
    p.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Waits up to 30 seconds; -layout keeps the columns, and "-" sends the text to standard
    // output.
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    // These are the same figures as the first RELESTOQUE case, and the service, which has no stock
    // control, must not appear.
    for (const char* expected :
         {"RELATÓRIO DE ESTOQUE NA DATA DE 05/03/2024", "QUEIJO", "0,0459", "22,95", "56,95"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("SERVICO")));
}
