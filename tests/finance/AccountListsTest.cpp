// The account lists: which rows each combination of choices selects, the on-screen grid
// with its totals, and the printed list with its title, filter lines and totals.
#include "context/AppContext.h"
#include "finance/Accounts.h"
#include "finance/ContasVencVideo.h"
#include "reports/RecordingPageSink.h"
#include "reports/ReportCatalogue.h"
#include "reports/UsrXRel.h"
#include "shell/AllReports.h"
#include "support/ContextFixture.h"
#include "support/PrintedLines.h"

#include <gtest/gtest.h>

using finance::AccountFilter;
using finance::Accounts;
using finance::CashBook;
using finance::ContasVencVideo;

namespace {

class AccountListsTest : public testing_support::ContextFixture {
protected:
    // Only 000042 has a customer row, so 000007 shows as not registered later. The accounts are
    // inserted in table order and take sequences 1 to 5; the net value is value minus tax, so row
    // 2 nets 200 - 20 = 180.
    void SetUp() override {
        ContextFixture::SetUp();
        ctx.db().exec(QStringLiteral("INSERT INTO Clientes (Codigo, Nome) VALUES ('000042', 'JOANA')"));
        CashBook cash(ctx.db());
        Accounts accounts(ctx.db(), cash);
        // sequence: kind, company, customer, due date, value, tax
        const struct {
            const char *tipo, *razao, *emissor, *vencimento;
            double valor, imposto;
        } rows[] = {
            {"R", "001", "000042", "05/03/2025", 100, 0},  // 1
            {"R", "002", "000042", "10/03/2025", 200, 20}, // 2
            {"R", "001", "000007", "20/03/2025", 300, 0},  // 3
            {"P", "001", "000042", "05/03/2025", 400, 0},  // 4
            {"R", "001", "000042", "25/03/2025", 500, 0},  // 5, settled below
        };
        for (const auto& r : rows) {
            Accounts::NewAccount a;
            a.tipo = QLatin1String(r.tipo);
            a.tipoDoc = QStringLiteral("01 - NOTA");
            a.numeroDoc = QStringLiteral("9");
            a.razaoSocial = QLatin1String(r.razao);
            a.emissor = QLatin1String(r.emissor);
            a.descricao = QStringLiteral("CONTA");
            a.valor = r.valor;
            a.imposto = r.imposto;
            a.valorLiquido = r.valor - r.imposto;
            a.emissao = QStringLiteral("01/03/2025");
            a.vencimento = QLatin1String(r.vencimento);
            accounts.IncluiConta(a);
        }
        // Only account 5 is settled, making it the single row that separates the open and settled
        // choices.
        accounts.settle(5,
                        {QStringLiteral("PAGA"),
                         QStringLiteral("25/03/2025"),
                         QStringLiteral("SIM"),
                         {},
                         {},
                         500,
                         0,
                         0,
                         500},
                        QStringLiteral("25/03/2025"), 2, std::nullopt);
    }
    // Returns the sequences of the rows the filter selects, in the order filtered gives them.
    QList<qint64> selected(const AccountFilter& f) {
        CashBook cash(ctx.db());
        QList<qint64> sequences;
        for (const Accounts::Row& r : Accounts(ctx.db(), cash).filtered(f))
            sequences << r.sequencia;
        return sequences;
    }
};

} // namespace

TEST_F(AccountListsTest, EachChoiceNarrowsTheRowsOfTheKind) {
    using Kind = AccountFilter::DateKind;
    using Tax = AccountFilter::Tax;
    AccountFilter all;
    all.baixadas = true; // every company, no date, every customer, both situations, any tax
    // Row 4 is missing because the default kind selects receivables only.
    EXPECT_EQ(selected(all), (QList<qint64>{1, 2, 3, 5}));

    const struct {
        const char* what;
        std::function<void(AccountFilter&)> set;
        QList<qint64> rows;
    } cases[] = {
        {"open only", [](AccountFilter& f) { f.baixadas = false; }, {1, 2, 3}},
        {"settled only", [](AccountFilter& f) { f.ativas = false; }, {5}},
        {"payables", [](AccountFilter& f) { f.tipo = QStringLiteral("P"); }, {4}},
        {"one company", [](AccountFilter& f) { f.razaoSocial = QStringLiteral("002"); }, {2}},
        {"one customer", [](AccountFilter& f) { f.emissor = QStringLiteral("000007"); }, {3}},
        {"with tax", [](AccountFilter& f) { f.tax = Tax::ComImposto; }, {2}},
        {"without tax", [](AccountFilter& f) { f.tax = Tax::SemImposto; }, {1, 3, 5}},
        {"due up to",
         [](AccountFilter& f) { f.dateKind = Kind::Referencia, f.date = QDate(2025, 3, 10); },
         {1, 2}},
        {"due on", [](AccountFilter& f) { f.dateKind = Kind::Vencimento, f.date = QDate(2025, 3, 20); }, {3}},
        {"period",
         [](AccountFilter& f) {
             // Both ends are included: rows due 10/03, 20/03 and 25/03 are selected, and row 1,
             // due 05/03, falls before the start.
             f.dateKind = Kind::Periodo, f.de = QDate(2025, 3, 6), f.ate = QDate(2025, 3, 25);
         },
         {2, 3, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the broad filter, so only one choice differs from it.
        AccountFilter f = all;
        c.set(f);
        EXPECT_EQ(selected(f), c.rows);
        // The printed list reads the same choices back from its params.
        EXPECT_EQ(selected(AccountFilter::fromParams(f.params())), c.rows);
    }
}

TEST_F(AccountListsTest, TheScreenListsWithTotalsAndPrintsTheSameChoices) {
    ContasVencVideo screen(ctx);
    screen.load(QStringLiteral("R"), QStringLiteral("A"));
    EXPECT_EQ(screen.razaoItems.first(), ContasVencVideo::todas);
    EXPECT_EQ(screen.lblCliFor, QStringLiteral("TODOS"));
    // The code names a customer or a supplier as the kind says.
    screen.txtCliFor = QStringLiteral("42");
    screen.leaveTxtCliFor();
    EXPECT_EQ(screen.lblCliFor, QStringLiteral("JOANA"));
    screen.chkContasPagar = true;
    // Ticking payables clears receivables and looks code 42 up among the suppliers, where it has
    // no row.
    screen.clickChkContasPagar();
    EXPECT_FALSE(screen.chkContasReceber);
    EXPECT_EQ(screen.cliForCaption(), QStringLiteral("Fornecedor"));
    EXPECT_EQ(screen.lblCliFor, QStringLiteral("NÃO CADASTRADO"));
    screen.chkContasReceber = true;
    screen.clickChkContasReceber();
    EXPECT_EQ(screen.lblCliFor, QStringLiteral("JOANA"));
    // The list button picks from the customers for receivables, from the suppliers for payables.
    screen.txtCliFor.clear();
    // Scripts the picker's reply, so the list button fills the code as if the user had picked it.
    navigator.answerScreen(QStringLiteral("ListaClientes"), QStringLiteral("000042"));
    screen.btnListaCliFor();
    EXPECT_EQ(screen.txtCliFor, QStringLiteral("000042"));
    EXPECT_EQ(screen.lblCliFor, QStringLiteral("JOANA"));
    screen.chkContasPagar = true;
    screen.clickChkContasPagar();
    screen.btnListaCliFor();
    EXPECT_EQ(navigator.opened(),
              (QStringList{QStringLiteral("ListaClientes"), QStringLiteral("ListaFornecedores")}));
    screen.chkContasReceber = true;
    screen.clickChkContasReceber();
    screen.txtCliFor.clear();
    // Clearing the code brings back every customer before listing.
    screen.leaveTxtCliFor();

    screen.txtDataIni = QStringLiteral("1/3/25");
    screen.changeTxtDataPeriodo();
    screen.txtDataInicial = QStringLiteral("10/03/2025");
    // Typing a reference date clears the period start, so only one kind of date applies.
    screen.changeTxtDataInicial();
    EXPECT_TRUE(screen.txtDataIni.isEmpty());
    ASSERT_TRUE(screen.btnListar());
    // Open receivables due by 10/03 are rows 1 and 2, plus the totals line: 100 + 200 = 300, tax
    // 20, net 280.
    ASSERT_EQ(screen.grdLst.size(), 3);
    EXPECT_EQ(screen.grdLst[0].mid(0, 5), (QStringList{"00001", "NOTA 9", "R", "A", "JOANA"}));
    EXPECT_EQ(screen.grdLst.last()[0], QStringLiteral("TOTAIS"));
    EXPECT_EQ(screen.grdLst.last().mid(10, 3), (QStringList{"300,00", "20,00", "280,00"}));

    ASSERT_TRUE(screen.btnImprimir());
    // The printed list takes the same choices, such as the reference date kind.
    EXPECT_EQ(navigator.opened().last(), QStringLiteral("Relatorios:RELCONTASVENC"));
    EXPECT_EQ(navigator.lastReportParams().value(QStringLiteral("tipoData")), QStringLiteral("REFERENCIA"));

    screen.txtDataInicial = QStringLiteral("01/01/2025");
    // No account is due by 01/01/2025, so printing is refused with a message.
    EXPECT_FALSE(screen.btnImprimir());
    EXPECT_EQ(prompter.texts(),
              QStringList{QStringLiteral("Não há nenhuma conta vencida até a data informada!")});
    prompter.clear();
    screen.txtDataInicial = QStringLiteral("32/01/2025");
    // Day 32 is rejected, and focus goes back to the date field.
    EXPECT_FALSE(screen.btnListar());
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Data inválida!")});
    EXPECT_EQ(screen.focus, QStringLiteral("TxtDataInicial"));
}

TEST_F(AccountListsTest, ThePrintedListNamesItsChoicesAndTotalsOpenAndSettled) {
    AccountFilter f;
    // Open and settled receivables of customer 000042: open rows 1 and 2 net 100 + 180 = 280,
    // settled row 5 is 500, together 780; payable row 4 is left out.
    f.baixadas = true;
    f.emissor = QStringLiteral("000042");
    reports::RecordingPageSink sink;
    reports::UsrXRel x(sink);
    reports::ReportInputs in{ctx.db(), ctx.company.get(), f.params()};
    ASSERT_EQ(shell::allReports().build(QStringLiteral("RELCONTASVENC"), x, in), 1);
    QStringList lines;
    for (const testing_support::PrintedLine& line : testing_support::printedLines(sink))
        lines << line.texts.join(QLatin1Char('|'));
    for (const char* expected : {"Relatório de contas a receber ativas e baixadas", "RESPONSÁVEL: 999-TODOS",
                                 "CLIENTE: 000042 - JOANA", "[COM E SEM IMPOSTO]", "TOTAL A RECEBER| 280,00",
                                 "TOTAL BAIXADOS| 500,00", "TOTAL ATIVOS E BAIXADOS| 780,00"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(expected)))
            << expected << "\n"
            << lines.join(QLatin1Char('\n')).toStdString();
}

TEST_F(AccountListsTest, TheListByCustomerGroupsTheOpenAccountsDueFromADate) {
    reports::RecordingPageSink sink;
    reports::UsrXRel x(sink);
    // From 06/03, open receivables only: row 1 (due 05/03) and settled row 5 drop out, leaving row
    // 2 at 180 for JOANA and row 3 at 300 for 000007, 480 in all.
    reports::ReportInputs in{ctx.db(),
                             ctx.company.get(),
                             {{QStringLiteral("tipo"), QStringLiteral("CLIENTE")},
                              {QStringLiteral("de"), QStringLiteral("06/03/2025")}}};
    ASSERT_EQ(shell::allReports().build(QStringLiteral("RELPAGRECFORCLI"), x, in), 1);
    QStringList lines;
    for (const testing_support::PrintedLine& line : testing_support::printedLines(sink))
        lines << line.texts.join(QLatin1Char('|'));
    // Lines before the first customer heading are the title and page header, which are not
    // checked.
    const qsizetype first = lines.indexOf(QStringLiteral("CLIENTE: 000042 - JOANA"));
    ASSERT_GE(first, 0) << lines.join(QLatin1Char('\n')).toStdString();
    // Customers by name, each with its total; the settled account and those due before the
    // date left out.
    EXPECT_EQ(lines.mid(first),
              (QStringList{"CLIENTE: 000042 - JOANA", "00002|NOTA 9|CONTA|01/03/2025|10/03/2025| 180,00",
                           "TOTAL| 180,00", "CLIENTE: 000007 - NÃO CADASTRADO",
                           "00003|NOTA 9|CONTA|01/03/2025|20/03/2025| 300,00", "TOTAL| 300,00",
                           "TOTAL GERAL| 480,00"}));
}
