// The customer and supplier reports: who each one lists, in which order, and the sellers'
// customers with their cash or credit sales of the period.
#include "catalogue/CustomerReports.h"
#include "context/CompanyRecord.h"
#include "reports/RecordingPageSink.h"
#include "reports/ReportCatalogue.h"
#include "reports/ReportRefused.h"
#include "reports/UsrXRel.h"
#include "shell/AllReports.h"
#include "store/Database.h"

#include "support/PrintedLines.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using reports::RecordingPageSink;
using reports::ReportInputs;
using reports::UsrXRel;
using Lines = QList<QStringList>;

namespace {

// Fixture with its own database at the current level, four customers and one registered seller;
// build() runs a report by its code into a recording sink, and lines()/header() split what was
// printed.
class CustomerReportsTest : public ::testing::Test {
protected:
    void SetUp() override {
        db = t.openAnother();
        db->exec(QStringLiteral("UPDATE Empresa SET Nome = ?, Casas2 = ?"),
                 {QStringLiteral("MERCADINHO"), 2});
        // The company record is loaded only after the UPDATE, so the reports see the new name.
        company = std::make_unique<context::CompanyRecord>(*db);
        company->load();
        // Columns are Codigo, Nome, Cidade, UF, Fone, Nasc (yyyymmdd), Vendedor; 000003 has no
        // birth date, 000004 no seller, and 000003's seller 0002 is not registered.
        const char* const customers[][7] = {
            {"000001", "JOÃO DA SILVA", "SÃO PAULO", "SP", "(11) 5555-0001", "19800315", "0001"},
            {"000002", "ANA BEATRIZ", "CAMPINAS", "SP", "(19) 5555-0002", "19920301", "0001"},
            {"000003", "ÁGUAS CLARAS LTDA", "BRASÍLIA", "DF", "(61) 5555-0003", "", "0002"},
            {"000004", "BRUNO", "RECIFE", "PE", "(81) 5555-0004", "20010722", ""},
        };
        for (const auto& c : customers)
            db->exec(QStringLiteral("INSERT INTO Clientes (Codigo, Nome, Cidade, UF, Fone, Nasc, Vendedor) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                     {QString::fromUtf8(c[0]), QString::fromUtf8(c[1]), QString::fromUtf8(c[2]),
                      QString::fromUtf8(c[3]), QString::fromUtf8(c[4]), QString::fromUtf8(c[5]),
                      QString::fromUtf8(c[6])});
        db->exec(QStringLiteral("INSERT INTO Vendedores (Codigo, Nome) VALUES ('0001', 'CARLOS')"));
    }
    // A sale movement with TipoMov '20', a yyyymmdd emission date and its amount in ValorConta.
    void sale(const char* cliente, const char* tipoVenda, const char* data, double valor) {
        db->exec(
            QStringLiteral("INSERT INTO IdMovimento (TipoMov, Cliente, TipoVenda, DataEmissao, ValorConta) "
                           "VALUES ('20', ?, ?, ?, ?)"),
            {QLatin1String(cliente), QLatin1String(tipoVenda), QLatin1String(data), valor});
    }

    int build(const QString& code, const QVariantMap& params = {}) {
        // The sink is reset on every call, so lines() and header() describe only the last report
        // built; the tests expect each successful build to return 1.
        sink = RecordingPageSink();
        UsrXRel x(sink);
        ReportInputs in{*db, company.get(), params};
        in.date = QStringLiteral("05/03/2026");
        return shell::allReports().build(code, x, in);
    }
    // The printed lines after each page's headings, and the whole header apart.
    Lines lines(bool data = true) const {
        Lines result;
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
    QStringList header() const {
        // The heading lines are every printed line that is not also a data line.
        QStringList all;
        for (const QStringList& line : lines(false))
            if (!lines().contains(line)) all << line;
        return all;
    }

    testing_support::TestDatabase t{testing_support::TestDatabase::Start::CurrentLevel};
    std::unique_ptr<store::Database> db;
    std::unique_ptr<context::CompanyRecord> company;
    RecordingPageSink sink;
};

// Turns UTF-8 literals into one printed line for comparison.
QStringList row(std::initializer_list<const char*> cells) {
    QStringList list;
    for (const char* cell : cells)
        list << QString::fromUtf8(cell);
    return list;
}

} // namespace

TEST_F(CustomerReportsTest, CustomersByNameOrByBirthday) {
    ASSERT_EQ(build(QStringLiteral("RELCLIENTES")), 1);
    EXPECT_TRUE(header().contains(QStringLiteral("RELATÓRIO DE CLIENTES")));
    EXPECT_TRUE(header().contains(QStringLiteral("POR ORDEM ALFABÉTICA")));
    // Alphabetical order puts ÁGUAS before ANA, and 000003 prints five cells because an empty
    // birth date adds no date column.
    EXPECT_EQ(lines(),
              (Lines{row({"000003", "ÁGUAS CLARAS LTDA", "BRASÍLIA", "DF", "(61) 5555-0003"}),
                     row({"000002", "ANA BEATRIZ", "CAMPINAS", "SP", "(19) 5555-0002", "01/03/1992"}),
                     row({"000004", "BRUNO", "RECIFE", "PE", "(81) 5555-0004", "22/07/2001"}),
                     row({"000001", "JOÃO DA SILVA", "SÃO PAULO", "SP", "(11) 5555-0001", "15/03/1980"})}));

    // By day and month of birth, whatever the year; those without a date are left out.
    ASSERT_EQ(
        build(QStringLiteral("RELCLIENTES"), {{QStringLiteral("ordem"), QStringLiteral("aniversario")}}), 1);
    EXPECT_TRUE(header().contains(QStringLiteral("POR DATA DE ANIVERSÁRIO")));
    Lines codes;
    for (const QStringList& line : lines())
        codes << line.mid(0, 1);
    // Birthdays sort by day and month only: 01/03 (1992), 15/03 (1980), then 22/07; 000003 is left
    // out for having no date.
    EXPECT_EQ(codes, (Lines{{"000002"}, {"000001"}, {"000004"}}));
    // The month parameter keeps only July births and names the month in the title.
    ASSERT_EQ(build(QStringLiteral("RELCLIENTES"), {{QStringLiteral("ordem"), QStringLiteral("aniversario")},
                                                    {QStringLiteral("mes"), QStringLiteral("7")}}),
              1);
    EXPECT_TRUE(header().contains(QStringLiteral("POR DATA DE ANIVERSÁRIO - MÊS DE JULHO")));
    EXPECT_EQ(lines(), (Lines{row({"000004", "BRUNO", "RECIFE", "PE", "(81) 5555-0004", "22/07/2001"})}));
    // A month nobody was born in has nothing to print.
    db->exec(QStringLiteral("UPDATE Clientes SET Nasc = '' WHERE Codigo = '000004'"));
    // Once Bruno's date is cleared, July has no one, and building the report throws ReportRefused
    // instead of printing an empty page.
    EXPECT_THROW(
        build(QStringLiteral("RELCLIENTES"), {{QStringLiteral("ordem"), QStringLiteral("aniversario")},
                                              {QStringLiteral("mes"), QStringLiteral("7")}}),
        reports::ReportRefused);
}

TEST_F(CustomerReportsTest, SuppliersByNameUnderTheirOwnTitle) {
    // The suppliers are inserted in reverse code order, so the printed order comes from the names:
    // NOZES before ÓTICA, with the CGC in the last column.
    db->exec(
        QStringLiteral("INSERT INTO Fornecedores (Codigo, Nome, Cidade, UF, Fone, CGC) VALUES "
                       "('000002', 'ÓTICA CENTRAL', 'NATAL', 'RN', '(84) 5555-0009', '11.222.333/0001-81'), "
                       "('000001', 'NOZES DO SUL', 'PELOTAS', 'RS', '(53) 5555-0008', '529.982.247-25')"));
    ASSERT_EQ(build(QStringLiteral("RELFORNECEDORES")), 1);
    EXPECT_TRUE(header().contains(QStringLiteral("RELATÓRIO DE F0RNECEDORES")));
    EXPECT_EQ(
        lines(),
        (Lines{row({"000001", "NOZES DO SUL", "PELOTAS", "RS", "(53) 5555-0008", "529.982.247-25"}),
               row({"000002", "ÓTICA CENTRAL", "NATAL", "RN", "(84) 5555-0009", "11.222.333/0001-81"})}));
}

TEST_F(CustomerReportsTest, SellersWithTheirCustomersCreditOrCashSalesOfThePeriod) {
    // In the credit report for 01/03 to 05/03: 000001 has 100.50 + 50 = 150.50 over 2 sales; the
    // cash and CANCELADO sales are not counted.
    sale("000001", "A PRAZO", "20260302", 100.5);
    sale("000001", "A PRAZO", "20260304", 50);
    sale("000001", "A VISTA", "20260303", 30);
    // The sale of 000002 falls before the period, yet the customer is still listed under his
    // seller with 0 sales and 0,00.
    sale("000002", "A PRAZO", "20260210", 999); // before the period
    // A sale on 05/03 counts, so the last day of the period is included.
    sale("000003", "A PRAZO", "20260305", 20);
    // A customer with an empty seller code appears under no seller.
    sale("000004", "A PRAZO", "20260303", 70);   // a customer without a seller
    sale("000001", "CANCELADO", "20260303", 80); // never closed
    const QVariantMap period{{QStringLiteral("de"), QStringLiteral("01/03/2026")},
                             {QStringLiteral("ate"), QStringLiteral("05/03/2026")}};
    ASSERT_EQ(build(QStringLiteral("RELVENCLIPRAZO"), period), 1);
    EXPECT_TRUE(header().contains(QStringLiteral("RELATÓRIO DE VENDEDORES E SEUS CLIENTES")));
    EXPECT_TRUE(header().contains(QStringLiteral("VENDAS A PRAZO - PERÍODO: 01/03/2026 A 05/03/2026")));
    // Customers are listed by name under each seller; seller 0002 has no register entry and prints
    // "NÃO CADASTRADO", and each total sums its customers, e.g. 0 + 2 sales and 0,00 + 150,50.
    EXPECT_EQ(
        lines(),
        (Lines{row({"VENDEDOR: 0001 - CARLOS"}), row({"000002", "ANA BEATRIZ", "CAMPINAS", "0", " 0,00"}),
               row({"000001", "JOÃO DA SILVA", "SÃO PAULO", "2", " 150,50"}),
               row({"TOTAL DO VENDEDOR:", "2", " 150,50"}), row({"VENDEDOR: 0002 - NÃO CADASTRADO"}),
               row({"000003", "ÁGUAS CLARAS LTDA", "BRASÍLIA", "1", " 20,00"}),
               row({"TOTAL DO VENDEDOR:", "1", " 20,00"})}));
    ASSERT_EQ(build(QStringLiteral("RELVENCLIVISTA"), period), 1);
    EXPECT_TRUE(header().contains(QStringLiteral("VENDAS A VISTA - PERÍODO: 01/03/2026 A 05/03/2026")));
    // Entry 2 comes after the seller heading and Ana's row; João's only cash sale is 30,00.
    EXPECT_EQ(lines().at(2), row({"000001", "JOÃO DA SILVA", "SÃO PAULO", "1", " 30,00"}));
}
