// The customer credit ledger: the balance of debits and payments, settling single debits,
// the payment's cash entry, the screens that write and show the ledger, its menu and its
// reports.
#include "finance/CreditLedger.h"
#include "context/AppContext.h"
#include "finance/BaixaContasCliente.h"
#include "finance/CashBook.h"
#include "finance/Confia.h"
#include "finance/ContasCliente.h"
#include "finance/Lancamentos.h"
#include "reports/RecordingPageSink.h"
#include "reports/ReportCatalogue.h"
#include "reports/ReportRefused.h"
#include "reports/UsrXRel.h"
#include "shell/AllReports.h"
#include "store/Dates.h"
#include "support/ContextFixture.h"
#include "support/PrintedLines.h"

#include <gtest/gtest.h>

using finance::CreditLedger;
using testing_support::OneMessage;
using Icon = context::Prompter::Icon;
using Lines = QList<QStringList>;

namespace {

// Every test starts with customers 000042 JOANA and 000007 PEDRO and working date 20/03/2025;
// entries are written through the helpers below and read back through fresh CreditLedger objects
// or raw SQL.
class CreditLedgerTest : public testing_support::ContextFixture {
protected:
    void SetUp() override {
        ContextFixture::SetUp();
        // The user works at register 002: the ledger's payments still go to 001.
        ctx.session.setUser(QStringLiteral("0002"), QStringLiteral("BIA"), QStringLiteral("002"));
        ctx.session.setWorkingDate(QStringLiteral("20/03/2025"));
        for (const auto& [codigo, nome] : {std::pair{"000042", "JOANA"}, std::pair{"000007", "PEDRO"}})
            ctx.db().exec(QStringLiteral("INSERT INTO Clientes (Codigo, Nome) VALUES (?, ?)"),
                          {QLatin1String(codigo), QLatin1String(nome)});
    }

    // An entry written on `dia` (its DataVenda).
    qint64 write(const char* natureza, const char* cliente, const char* dataRef, double valor,
                 const char* descricao = "COMPRA", const QDate& dia = QDate(2025, 3, 1)) {
        // The ledger takes a clock; pinning it to `dia` at 10:00 makes each entry's DataVenda
        // predictable, e.g. 01/03/2025 for the first debit of joanaAndPedro.
        CreditLedger ledger(ctx.db(), [dia] { return QDateTime(dia, QTime(10, 0)); });
        const QString code = QLatin1String(cliente);
        // Returns the new entry's sequence; the name is picked from the code, so only these two
        // customers can be written here.
        return ledger.add(
            {QLatin1String(natureza), code,
             code == QLatin1String("000042") ? QStringLiteral("JOANA") : QStringLiteral("PEDRO"),
             QLatin1String(dataRef), QLatin1String(descricao), valor});
    }
    // Joana's 100 and 30 taken, 50 paid; Pedro's 20 taken.
    void joanaAndPedro() {
        // Written in this order, the entries get sequences 1 to 4, which the tests show as "00001"
        // to "00004"; debit100 keeps sequence 1 for settling.
        debit100 = write("E", "000042", "10/03/2025", 100, "ARROZ E FEIJAO", QDate(2025, 3, 1));
        write("E", "000042", "25/03/2025", 30, "CAFE", QDate(2025, 3, 5));
        write("S", "000042", "15/03/2025", 50, "PAGAMENTO NESTA DATA", QDate(2025, 3, 15));
        write("E", "000007", "12/03/2025", 20, "PAO", QDate(2025, 3, 2));
    }
    // Each row of `sql` as trimmed cells joined by '|', so one string holds a whole row; COUNT(*)
    // comes back as e.g. "1".
    QStringList rows(const char* sql) {
        QStringList out;
        for (const auto& r : ctx.db().select(QString::fromLatin1(sql))) {
            QStringList cells;
            for (int i = 0; i < r.count(); ++i)
                cells << r.value(i).toString().trimmed();
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    // A fresh ledger per call, so the balance is read from the database, not from a ledger object
    // held by a test.
    double saldo(const char* cliente) { return CreditLedger(ctx.db()).saldo(QLatin1String(cliente)); }

    // A report's lines under its headings (after the line that starts with "Seq."); every
    // printed line, joined by "|", goes to `printed`.
    Lines report(const QString& code, const QVariantMap& params) {
        // The report is drawn into a recording sink and the catalogue must answer 1 for the build;
        // printed is cleared first, so it holds the latest report only.
        reports::RecordingPageSink sink;
        reports::UsrXRel x(sink);
        reports::ReportInputs in{ctx.db(), nullptr, params};
        // The input date is fixed at 20/03/2025, the fixture's working date.
        in.date = QStringLiteral("20/03/2025");
        EXPECT_EQ(shell::allReports().build(code, x, in), 1);
        Lines data;
        bool under = false;
        printed.clear();
        for (const testing_support::PrintedLine& line : testing_support::printedLines(sink)) {
            printed << line.texts.join(QLatin1Char('|'));
            // The line is kept before `under` is set, so the "Seq." heading itself never reaches
            // the data; everything after it, totals included, does.
            if (under) data << line.texts;
            if (line.texts.value(0) == QLatin1String("Seq.")) under = true;
        }
        return data;
    }

    // Zero until joanaAndPedro writes the 100 debit.
    qint64 debit100 = 0;
    QStringList printed;
};

} // namespace

TEST_F(CreditLedgerTest, TheBalanceIsDebitsLessPaymentsAndSettlingDoesNotMoveIt) {
    joanaAndPedro();
    // Joana: 100 + 30 − 50 = 80; a customer with no entries has 0.
    EXPECT_DOUBLE_EQ(saldo("000042"), 80.0);
    EXPECT_DOUBLE_EQ(saldo("000007"), 20.0);
    EXPECT_DOUBLE_EQ(saldo("000099"), 0.0);

    CreditLedger ledger(ctx.db());
    // Settling marks the debit without touching the balance; once the entry is removed, settle
    // reports false.
    EXPECT_TRUE(ledger.settle(debit100));
    EXPECT_DOUBLE_EQ(saldo("000042"), 80.0);
    EXPECT_TRUE(ledger.find(debit100)->settled());
    ledger.remove(debit100);
    EXPECT_FALSE(ledger.settle(debit100));

    // Cents that binary fractions cannot hold add up to the cent.
    for (int i = 0; i < 10; ++i)
        write("E", "000007", "12/03/2025", 0.1);
    // Exact equality, not DOUBLE_EQ: 20 plus ten times 0.1 must come to 21 exactly.
    EXPECT_EQ(saldo("000007"), 21.0);
}

TEST_F(CreditLedgerTest, TheStatementRunsTheBalanceInOrderOfEntry) {
    joanaAndPedro();
    // Entries come in order of writing with a running balance; the 30 due on 25/03 comes before
    // the payment of 15/03 because it was written first.
    const QList<CreditLedger::Entry> entries = CreditLedger(ctx.db()).statement(QStringLiteral("000042"));
    QStringList shown;
    for (const CreditLedger::Entry& e : entries)
        shown << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(e.natureza, e.dataVenda, e.dataRef)
                     .arg(e.valor)
                     .arg(e.saldo);
    EXPECT_EQ(shown, (QStringList{"E 01/03/2025 10/03/2025 100 100", "E 05/03/2025 25/03/2025 30 130",
                                  "S 15/03/2025 15/03/2025 50 80"}));

    finance::ContasCliente screen(ctx);
    // "42" is padded to "000042"; the grid shows the sign before each value and the running
    // balance after it, with comma decimals.
    screen.load(QStringLiteral("42"));
    EXPECT_EQ(screen.txtCodigo, QStringLiteral("000042"));
    EXPECT_EQ(screen.lblNome, QStringLiteral("JOANA"));
    EXPECT_EQ(screen.grdLst, (Lines{{"00001", "10/03/2025", "ARROZ E FEIJAO", "+ 100,00", "100,00"},
                                    {"00002", "25/03/2025", "CAFE", "+ 30,00", "130,00"},
                                    {"00003", "15/03/2025", "PAGAMENTO NESTA DATA", "- 50,00", "80,00"}}));
    EXPECT_EQ(screen.lblSaldo, QStringLiteral("80,00"));

    // Another customer, typed; an unknown one shows nothing.
    screen.txtCodigo = QStringLiteral("7");
    // Leaving the code field reloads for the typed customer; an unknown code warns, clears grid
    // and balance and puts focus back on the code.
    screen.leaveTxtCodigo();
    EXPECT_EQ(screen.grdLst.size(), 1);
    EXPECT_EQ(screen.lblSaldo, QStringLiteral("20,00"));
    screen.txtCodigo = QStringLiteral("99");
    screen.leaveTxtCodigo();
    EXPECT_EQ(prompter.shown(), OneMessage(QStringLiteral("Cliente não cadastrado!"), Icon::Warning));
    EXPECT_TRUE(screen.grdLst.isEmpty());
    EXPECT_TRUE(screen.lblSaldo.isEmpty());
    EXPECT_EQ(screen.focus, QStringLiteral("TxtCodigo"));

    // Printing asks the customer's report up to the working date.
    screen.txtCodigo = QStringLiteral("42");
    screen.leaveTxtCodigo();
    // Printing hands the report code and its params to the navigator rather than drawing here.
    screen.btnImprimir();
    EXPECT_EQ(navigator.opened().back(), QStringLiteral("Relatorios:CONTASCLIENTE"));
    EXPECT_EQ(navigator.lastReportParams(),
              (QVariantMap{{"cliente", QStringLiteral("000042")}, {"ate", QStringLiteral("20/03/2025")}}));
}

TEST_F(CreditLedgerTest, APaymentShowsTheBalanceAndGoesToRegister001WhenAsked) {
    joanaAndPedro();
    // The payment screen opens on the working date with a default description, lists the ledger's
    // payments only (sequence 3) and waits on the customer code.
    finance::Pagamentos screen(ctx);
    screen.load();
    EXPECT_EQ(screen.txtDataName, QStringLiteral("TxtDataRec"));
    EXPECT_EQ(screen.txtData, QStringLiteral("20/03/2025"));
    EXPECT_EQ(screen.txtDescricao, QStringLiteral("PAGAMENTO NESTA DATA"));
    ASSERT_EQ(screen.grdLst.size(), 1); // the payments only
    EXPECT_EQ(screen.grdLst[0], (QStringList{"00003", "000042", "JOANA", "15/03/2025", "15/03/2025",
                                             "PAGAMENTO NESTA DATA", "50,00"}));
    EXPECT_EQ(screen.focus, QStringLiteral("TxtCodigo"));

    // The customer from the list: the balance shows.
    navigator.answerScreen(QStringLiteral("ListaClientes"), QStringLiteral("000042"));
    screen.btnListaClientes();
    EXPECT_EQ(screen.lblNome, QStringLiteral("JOANA"));
    // Choosing the customer shows Joana's balance, 80, and moves focus to the date.
    EXPECT_EQ(screen.lblSaldo, QStringLiteral("80,00"));
    EXPECT_EQ(screen.focus, QStringLiteral("TxtDataRec"));

    // Comma decimals: "30,5" is 30.5; one yes is queued for the cash question.
    screen.txtValor = QStringLiteral("30,5");
    prompter.answer(true);
    ASSERT_TRUE(screen.btnIncluir());
    EXPECT_EQ(prompter.asked().back().text, QStringLiteral("Deseja lançar o valor da conta no caixa?"));
    // 80 − 30,50 = 49,50, and the new payment joins the list.
    EXPECT_EQ(screen.lblSaldo, QStringLiteral("49,50"));
    EXPECT_EQ(screen.grdLst.size(), 2);
    // The form starts again for the same customer.
    EXPECT_EQ(screen.txtCodigo, QStringLiteral("000042"));
    EXPECT_TRUE(screen.txtValor.isEmpty());
    // Sequence 5 follows the four fixture entries; DataVenda matches the real current date while
    // DataRef is the working date, and the payment stays Controle N.
    EXPECT_EQ(rows("SELECT Natureza, Cliente, NomeCliente, DataVenda, DataRef, Descricao, Valor, Controle "
                   "FROM Confia WHERE Sequencia = 5"),
              QStringList{QStringLiteral("S|000042|JOANA|") + store::DateToDb(QDate::currentDate()) +
                          QStringLiteral("|20250320|PAGAMENTO NESTA DATA|30.5|N")});
    // One cash row: Numero 001 while Conta carries the user's register 002, type CONFIA, IdMov 0,
    // on the working date.
    EXPECT_EQ(rows("SELECT Numero, Tipo, Conta, Descricao, Valor, TipoPgto, IdMov, Data FROM Caixa"),
              QStringList{"001|E|002|PAGAMENTO DE JOANA|30.5|CONFIA|0|20250320"});

    // No: the payment is kept, the cash book is not touched.
    screen.txtValor = QStringLiteral("10");
    // Answering no still keeps the payment (49,50 − 10 = 39,50) but writes no cash row.
    prompter.answer(false);
    ASSERT_TRUE(screen.btnIncluir());
    EXPECT_EQ(screen.lblSaldo, QStringLiteral("39,50"));
    EXPECT_EQ(rows("SELECT COUNT(*) FROM Caixa"), QStringList{"1"});
    EXPECT_TRUE(prompter.scriptDone());
}

// Each case leaves one field wrong; the screen refuses with a warning, focuses that field and
// writes nothing.
TEST_F(CreditLedgerTest, AnEntryIsRefusedUntilItIsComplete) {
    finance::Lancamentos screen(ctx);
    screen.load();
    // An empty code and an unknown one give the same message; a description of one space counts as
    // blank; 31/02 is an invalid date; a value that is not a number, or zero, is refused.
    const struct {
        const char *codigo, *data, *descricao, *valor, *says, *focus;
    } cases[] = {
        {"", "20/03/2025", "CAFE", "10", "Cliente não cadastrado!", "TxtCodigo"},
        {"99", "20/03/2025", "CAFE", "10", "Cliente não cadastrado!", "TxtCodigo"},
        {"42", "20/03/2025", " ", "10", "Informe a descrição do lançamento!", "TxtDescricao"},
        {"42", "31/02/2025", "CAFE", "10", "Data inválida!", "TxtDataVenc"},
        {"42", "20/03/2025", "CAFE", "dez", "Valor inválido!", "TxtValor"},
        {"42", "20/03/2025", "CAFE", "0", "Valor inválido!", "TxtValor"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        prompter.clear();
        screen.txtCodigo = QLatin1String(c.codigo);
        screen.txtData = QLatin1String(c.data);
        screen.txtDescricao = QLatin1String(c.descricao);
        screen.txtValor = QLatin1String(c.valor);
        EXPECT_FALSE(screen.btnIncluir());
        EXPECT_EQ(prompter.shown(), OneMessage(QString::fromUtf8(c.says), Icon::Warning));
        EXPECT_EQ(screen.focus, QLatin1String(c.focus));
    }
    // No case got through to the table.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM Confia"), QStringList{"0"});
}

TEST_F(CreditLedgerTest, ADebitIsWrittenOpenAndChangedOrDeletedFromTheList) {
    joanaAndPedro();
    finance::Lancamentos screen(ctx);
    // Opened for Pedro: description empty, focus on the date; the grid holds all three debits of
    // both customers, not just his, and no payment.
    screen.load(QStringLiteral("7"));
    EXPECT_EQ(screen.lblNome, QStringLiteral("PEDRO"));
    EXPECT_TRUE(screen.txtDescricao.isEmpty());
    EXPECT_EQ(screen.focus, QStringLiteral("TxtDataVenc"));
    EXPECT_EQ(screen.grdLst.size(), 3); // the debits only
    // Short dates expand ("5/4/25" becomes 05/04/2025) and "1.234,5" reads with a dot for
    // thousands and a comma for decimals, 1234.5.
    screen.txtData = QStringLiteral("5/4/25");
    screen.txtDescricao = QStringLiteral("LEITE");
    screen.txtValor = QStringLiteral("1.234,5");
    ASSERT_TRUE(screen.btnIncluir());
    EXPECT_TRUE(prompter.asked().isEmpty()); // debits never ask for the cash book
    EXPECT_EQ(rows("SELECT Natureza, Cliente, NomeCliente, DataRef, Descricao, Valor, Controle FROM Confia "
                   "WHERE Sequencia = 5"),
              QStringList{"E|000007|PEDRO|20250405|LEITE|1234.5|N"});
    // Pedro: 20 + 1234,50 = 1254,50.
    EXPECT_DOUBLE_EQ(saldo("000007"), 1254.5);

    // A row chosen in the list is changed, then deleted after the question.
    screen.clickGrdLst(3);
    EXPECT_TRUE(screen.btnAlterarEnabled);
    EXPECT_EQ(screen.txtData, QStringLiteral("05/04/2025"));
    EXPECT_EQ(screen.txtValor, QStringLiteral("1.234,50"));
    screen.txtValor = QStringLiteral("4,5");
    // The change rewrites Valor and leaves the entry open (N); Alterar is disabled until a row is
    // clicked again.
    ASSERT_TRUE(screen.btnAlterar());
    EXPECT_EQ(rows("SELECT Valor, Controle FROM Confia WHERE Sequencia = 5"), QStringList{"4.5|N"});
    EXPECT_FALSE(screen.btnAlterarEnabled);
    screen.clickGrdLst(3);
    prompter.answer(true);
    // After the yes, sequence 5 is gone and the grid is back to the three fixture debits.
    ASSERT_TRUE(screen.btnExcluir());
    EXPECT_EQ(rows("SELECT COUNT(*) FROM Confia WHERE Sequencia = 5"), QStringList{"0"});
    EXPECT_EQ(screen.grdLst.size(), 3);
    EXPECT_TRUE(prompter.scriptDone());
}

TEST_F(CreditLedgerTest, SettlingMarksOneDebitAndLeavesTheBalance) {
    joanaAndPedro();
    finance::BaixaContasCliente screen(ctx);
    // Only Joana's two debits are listed, each with its settled flag; her payment does not appear.
    screen.load(QStringLiteral("000042"));
    EXPECT_EQ(screen.grdLst, (Lines{{"00001", "01/03/2025", "10/03/2025", "ARROZ E FEIJAO", "100,00", "NÃO"},
                                    {"00002", "05/03/2025", "25/03/2025", "CAFE", "30,00", "NÃO"}}));
    screen.grdLstRow = 0;
    // A no leaves the entry open.
    prompter.answer(false);
    screen.btnBaixar();
    EXPECT_EQ(rows("SELECT Controle FROM Confia WHERE Sequencia = 1"), QStringList{"N"});

    prompter.answer(true);
    // A yes settles only the chosen row: sequence 1 turns S, the grid shows SIM, and the balance
    // stays 80.
    screen.btnBaixar();
    EXPECT_EQ(prompter.asked().back().text,
              QStringLiteral("Tem certeza que deseja baixar a conta selecionada na listagem?"));
    EXPECT_EQ(prompter.shown(), OneMessage(QStringLiteral("Conta baixada com sucesso!"), Icon::Information));
    EXPECT_EQ(screen.grdLst[0].back(), QStringLiteral("SIM"));
    EXPECT_EQ(rows("SELECT Sequencia, Controle FROM Confia ORDER BY Sequencia"),
              (QStringList{"1|S", "2|N", "3|N", "4|N"}));
    EXPECT_DOUBLE_EQ(saldo("000042"), 80.0);

    // Gone meanwhile (another workstation deleted it).
    CreditLedger(ctx.db()).remove(2);
    prompter.clear();
    screen.grdLstRow = 1;
    prompter.answer(true);
    screen.btnBaixar();
    EXPECT_EQ(prompter.shown(), OneMessage(QStringLiteral("Sequência não encontrada: 00002"), Icon::Warning));
    EXPECT_EQ(screen.grdLst.size(), 1);
    EXPECT_TRUE(prompter.scriptDone());
}

TEST_F(CreditLedgerTest, TheMenuNeedsTheCustomerForSettlingTheStatementAndItsReport) {
    QStringList openedFor;
    // The opener records "screen:customer" for each screen it is asked to open and reports OK;
    // reports and the customer register go through the navigator instead.
    finance::Confia menu(ctx, [&openedFor](const QString& screen, const QString& cliente) {
        openedFor << screen + QLatin1Char(':') + cliente;
        return QStringLiteral("OK");
    });
    menu.load();
    // The period starts on the first of the working month and ends on the working date.
    EXPECT_EQ(menu.txtDataInicial, QStringLiteral("01/03/2025"));
    EXPECT_EQ(menu.txtDataFinal, QStringLiteral("20/03/2025"));

    // Without a chosen customer these three warn and put focus on the code.
    for (const char* command : {"MenuBaixarContas", "MenuContasVideo", "MenuRelContasCliente"}) {
        SCOPED_TRACE(command);
        prompter.clear();
        menu.run(QLatin1String(command));
        EXPECT_EQ(prompter.shown(), OneMessage(QStringLiteral("Favor selecionar o cliente!"), Icon::Warning));
        EXPECT_EQ(menu.focus, QStringLiteral("TxtCodigo"));
    }
    // The debits and payments need none; the customer register is opened by name.
    menu.run(QStringLiteral("MenuLancamentos"));
    EXPECT_EQ(openedFor, QStringList{"Lancamentos:"});
    prompter.clear();
    menu.run(QStringLiteral("MenuCadCli"));
    // The register needs the "Clientes" permission; once granted it opens through the navigator,
    // not the opener.
    EXPECT_EQ(prompter.shown(), OneMessage(QStringLiteral("Permissão de acesso negada!")));
    ctx.session.setPermission(QStringLiteral("Clientes"), 1);
    menu.run(QStringLiteral("MenuCadCli"));
    EXPECT_EQ(navigator.opened(), QStringList{"Clientes"});

    // Chosen on the list, the customer goes with every command.
    navigator.answerScreen(QStringLiteral("ListaClientes"), QStringLiteral("000042"));
    menu.btnListaClientes();
    EXPECT_EQ(menu.lblNome, QStringLiteral("JOANA"));
    for (const char* command : {"MenuBaixarContas", "MenuContasVideo", "MenuPagamentos"})
        menu.run(QLatin1String(command));
    // Every screen got the chosen code; the first entry is still the earlier Lancamentos call.
    EXPECT_EQ(openedFor, (QStringList{"Lancamentos:", "BaixaContasCliente:000042", "ContasCliente:000042",
                                      "Pagamentos:000042"}));
    menu.run(QStringLiteral("MenuRelContasCliente"));
    EXPECT_EQ(navigator.opened().back(), QStringLiteral("Relatorios:CONTASCLIENTE"));
    EXPECT_EQ(navigator.lastReportParams(),
              (QVariantMap{{"cliente", QStringLiteral("000042")}, {"ate", QStringLiteral("20/03/2025")}}));
    // The typed "1/2/25" is sent as 01/02/2025; the overdue report takes the period and no
    // customer.
    menu.txtDataInicial = QStringLiteral("1/2/25");
    menu.run(QStringLiteral("MenuRelContasVencidas"));
    EXPECT_EQ(navigator.opened().back(), QStringLiteral("Relatorios:CONTASVENCIDAS"));
    EXPECT_EQ(navigator.lastReportParams(),
              (QVariantMap{{"de", QStringLiteral("01/02/2025")}, {"ate", QStringLiteral("20/03/2025")}}));
    prompter.clear();
    // An impossible final date warns and focuses that field.
    menu.txtDataFinal = QStringLiteral("32/03/2025");
    menu.run(QStringLiteral("MenuRelContasVencidas"));
    EXPECT_EQ(prompter.shown(), OneMessage(QStringLiteral("Data inválida!"), Icon::Warning));
    EXPECT_EQ(menu.focus, QStringLiteral("TxtDataFinal"));

    // A code typed over the chosen one is looked up again.
    prompter.clear();
    menu.txtCodigo = QStringLiteral("99");
    // The typed 99 is looked up instead of the chosen 000042; the lookup fails, so the opener is
    // not called again.
    menu.run(QStringLiteral("MenuContasVideo"));
    EXPECT_EQ(prompter.shown(), OneMessage(QStringLiteral("Cliente não cadastrado!"), Icon::Warning));
    EXPECT_EQ(openedFor.size(), 4);
}

TEST_F(CreditLedgerTest, TheCustomersReportRunsTheBalanceUpToItsDate) {
    joanaAndPedro();
    // Settled debits still print on the customer's report; entries due after ate drop out, so the
    // 30 due on 25/03 is missing and the balance runs 100, then 100 − 50 = 50.
    CreditLedger(ctx.db()).settle(debit100);
    // The code "42" comes out padded in the header line.
    const Lines rows = report(QStringLiteral("CONTASCLIENTE"),
                              {{"cliente", QStringLiteral("42")}, {"ate", QStringLiteral("20/03/2025")}});
    EXPECT_TRUE(printed.contains(QStringLiteral("RELATÓRIO DE CONTAS POR CLIENTE")));
    EXPECT_EQ(printed.filter(QStringLiteral("CLIENTE: 000042 - JOANA      ATÉ: 20/03/2025")).size(), 1)
        << printed.join(QLatin1Char('\n')).toStdString();
    // The debit due on the 25th is after the date.
    EXPECT_EQ(rows,
              (Lines{{"00001", "01/03/2025", "10/03/2025", "ARROZ E FEIJAO", "+", " 100,00", " 100,00"},
                     {"00003", "15/03/2025", "15/03/2025", "PAGAMENTO NESTA DATA", "-", " 50,00", " 50,00"},
                     {"SALDO:", " 50,00"}}));

    // With no customer or an unknown one, the build throws ReportRefused carrying the message
    // instead of returning.
    for (const auto& [cliente, says] :
         {std::pair{"", "Favor selecionar o cliente!"}, std::pair{"99", "Cliente não cadastrado!"}}) {
        reports::RecordingPageSink sink;
        reports::UsrXRel x(sink);
        const reports::ReportInputs in{ctx.db(), nullptr, {{"cliente", QLatin1String(cliente)}}};
        try {
            shell::allReports().build(QStringLiteral("CONTASCLIENTE"), x, in);
            ADD_FAILURE() << "not refused: " << cliente;
        } catch (const reports::ReportRefused& refused) {
            EXPECT_EQ(refused.text(), QString::fromUtf8(says));
        }
    }
}

TEST_F(CreditLedgerTest, TheOverdueReportsListOpenDebitsDueInTheirPeriod) {
    joanaAndPedro();
    // Pedro's 7 due 28/02 is before the first period and stays out of it, but the CONFIACONTAS run
    // up to 31/03 lists it; there customers come in code order, debits by due date, and days late
    // are ate minus due date: 31/03 − 28/02 = 31, 31/03 − 12/03 = 19, 31/03 − 25/03 = 6.
    write("E", "000007", "28/02/2025", 7, "VELA");
    CreditLedger(ctx.db()).settle(debit100);
    // Settled debits and payments stay out; the period holds Pedro's debit of the 12th only.
    EXPECT_EQ(report(QStringLiteral("CONTASVENCIDAS"),
                     {{"de", QStringLiteral("01/03/2025")}, {"ate", QStringLiteral("20/03/2025")}}),
              (Lines{{"00004", "000007", "PEDRO", "02/03/2025", "12/03/2025", "PAO", " 20,00"},
                     {"TOTAL:", " 20,00"}}));
    EXPECT_TRUE(printed.contains(QStringLiteral("RELATÓRIO DE CONTAS VENCIDAS")));
    EXPECT_EQ(printed.filter(QStringLiteral("PERÍODO: 01/03/2025 A 20/03/2025")).size(), 1);

    // Up to a date, customer by customer, with the days late.
    EXPECT_EQ(report(QStringLiteral("CONFIACONTAS"), {{"ate", QStringLiteral("31/03/2025")}}),
              (Lines{{"CLIENTE: 000007 - PEDRO"},
                     {"00005", "01/03/2025", "28/02/2025", "VELA", "31", " 7,00"},
                     {"00004", "02/03/2025", "12/03/2025", "PAO", "19", " 20,00"},
                     {"TOTAL:", " 27,00"},
                     {"CLIENTE: 000042 - JOANA"},
                     {"00002", "05/03/2025", "25/03/2025", "CAFE", "6", " 30,00"},
                     {"TOTAL:", " 30,00"},
                     {"TOTAL GERAL:", " 57,00"}}));
    EXPECT_TRUE(printed.contains(QStringLiteral("CONFIA - RELAÇÃO DE CONTAS VENCIDAS")));
}

TEST_F(CreditLedgerTest, TheLedgerReportShowsEveryCustomersEntriesAndBalance) {
    joanaAndPedro();
    // Every entry of every customer, payments included, with a running balance per customer; TOTAL
    // GERAL sums the balances, 20 + 80 = 100.
    EXPECT_EQ(report(QStringLiteral("CONFIA"), {}),
              (Lines{{"CLIENTE: 000007 - PEDRO"},
                     {"00004", "02/03/2025", "12/03/2025", "PAO", "+", " 20,00", " 20,00"},
                     {"SALDO:", " 20,00"},
                     {"CLIENTE: 000042 - JOANA"},
                     {"00001", "01/03/2025", "10/03/2025", "ARROZ E FEIJAO", "+", " 100,00", " 100,00"},
                     {"00002", "05/03/2025", "25/03/2025", "CAFE", "+", " 30,00", " 130,00"},
                     {"00003", "15/03/2025", "15/03/2025", "PAGAMENTO NESTA DATA", "-", " 50,00", " 80,00"},
                     {"SALDO:", " 80,00"},
                     {"TOTAL GERAL:", " 100,00"}}));
    EXPECT_TRUE(printed.contains(QStringLiteral("CONFIA - RELAÇÃO DE CONTAS ")));
    // Restricted to "7": Pedro's heading, his one entry, SALDO and TOTAL GERAL make four lines.
    EXPECT_EQ(report(QStringLiteral("CONFIA"), {{"cliente", QStringLiteral("7")}}).size(), 4);
}
