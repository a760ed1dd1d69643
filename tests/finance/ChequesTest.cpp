// The cheques: the optical reader's line, the register with its repeat of the last cheque,
// the settlement, the purge that never reaches an active cheque, the search and its
// remembered key, the due list, the three forms of the report and the menu screen.
#include "finance/Cheques.h"
#include "context/AppContext.h"
#include "finance/BaixaCheque.h"
#include "finance/CadCheques.h"
#include "finance/ChequeBook.h"
#include "finance/ConsChequeVenc.h"
#include "finance/ConsultaCheques.h"
#include "finance/FinanceReports.h"
#include "finance/PeriodoCheques.h"
#include "reports/RecordingPageSink.h"
#include "reports/ReportCatalogue.h"
#include "reports/UsrXRel.h"
#include "support/ContextFixture.h"
#include "support/PrintedLines.h"

#include <gtest/gtest.h>

using finance::ChequeBook;
using testing_support::OneMessage;
using Icon = context::Prompter::Icon;
using Lines = QList<QStringList>;

namespace {

class ChequesTest : public testing_support::ContextFixture {
protected:
    void SetUp() override {
        ContextFixture::SetUp();
        ctx.session.setWorkingDate(QStringLiteral("10/03/2025"));
        ctx.db().exec(
            QStringLiteral("INSERT INTO Clientes (Codigo, Nome) VALUES ('000042', 'JOANA PEREIRA'), "
                           "('000007', 'ÁLVARO SOUZA')"));
        ctx.db().exec(
            QStringLiteral("INSERT INTO Fornecedores (Codigo, Nome) VALUES ('000012', 'ATACADO SUL')"));
    }

    // A cheque written through the book, settled when `baixa` is given.
    qint64 cheque(const char* tipo, const char* numero, const char* cliente, const char* nomeCliFor,
                  double valor, const char* venc, const char* baixa = nullptr, const char* destino = "") {
        // Every cheque built here gets bank 001, branch 1234, account 55555-5 and holder "TITULAR
        // " plus its number, and its due date is also used as its "good for" date. The due list
        // and the reports below expect exactly these values.
        ChequeBook book(ctx.db());
        ChequeBook::Cheque c;
        c.tipo = QLatin1String(tipo);
        c.numero = QLatin1String(numero);
        c.banco = QStringLiteral("001");
        c.agencia = QStringLiteral("1234");
        c.conta = QStringLiteral("55555-5");
        c.cliente = QLatin1String(cliente);
        c.nomeCliFor = QString::fromUtf8(nomeCliFor);
        c.nome = QStringLiteral("TITULAR ") + QLatin1String(numero);
        c.valor = valor;
        c.dataVenc = QLatin1String(venc);
        c.bomPara = QLatin1String(venc);
        // The inclusion date passed here is 01/03/2025, not the working date, which is why the due
        // list shows 01/03/2025 in its inclusion column. Sequences count up from 1 in each test,
        // so the nth call returns n, and later expectations such as "00003" rely on this call
        // order.
        const qint64 seq = book.add(c, QStringLiteral("01/03/2025"));
        if (baixa) {
            // The settlement date is passed twice, so the sending date equals it; the report and
            // search tests rely on this. EXPECT rather than ASSERT is used because gtest's ASSERT
            // macros can only be used in functions returning void, and this one returns the
            // sequence.
            EXPECT_TRUE(book.settle(seq, QLatin1String(baixa), QLatin1String(destino), QLatin1String(baixa)));
        }
        return seq;
    }

    // Every cell is trimmed and the cells are joined with '|', so a whole row compares as one
    // string such as "1|A|R|…"; an empty or null column shows up as nothing between two bars.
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

    // The report's lines under its headings (after the line that starts with "Seq.").
    Lines report(const QVariantMap& params) {
        // A fresh catalogue is filled with the finance reports on each call, so nothing is carried
        // over from an earlier build. The build of "CHEQUES" is required to return 1.
        reports::ReportCatalogue catalogue;
        finance::registerReports(catalogue);
        reports::RecordingPageSink sink;
        reports::UsrXRel x(sink);
        reports::ReportInputs in{ctx.db(), nullptr, params};
        in.date = QStringLiteral("10/03/2025");
        EXPECT_EQ(catalogue.build(QStringLiteral("CHEQUES"), x, in), 1);
        Lines data;
        bool under = false;
        // printed is cleared so the heading checks only see this report's output.
        printed.clear();
        for (const testing_support::PrintedLine& line : testing_support::printedLines(sink)) {
            printed << line.texts.join(QLatin1Char('|'));
            // The line whose first text is "Seq." is checked after it is appended, so the column
            // titles themselves never land in data, only the lines printed after them.
            if (under) data << line.texts;
            if (line.texts.value(0) == QLatin1String("Seq.")) under = true;
        }
        return data;
    }
    // Holds every printed line of the last report() call joined with '|'; tests search it for
    // titles and period lines.
    QStringList printed;
};

} // namespace

TEST_F(ChequesTest, TheReaderLineGivesBankBranchNumberAndAccountAndATextWithoutItsMarkIsNoReading) {
    // Each case gives a reader text, whether it must be read, and the bank, branch, number and
    // account expected. The cases cover leading spaces and a trailing line end, a line with no
    // account, accounts kept as typed or shown with a dash before the last digit, a text of only
    // '>' that reads as four empty fields, and texts that give no reading at all.
    const struct {
        const char* text;
        bool read;
        const char *banco, *agencia, *numero, *conta;
    } cases[] = {
        {"<00112345<0180003215>60000012345678:", true, "001", "1234", "000321", "01234567-8"},
        {"  <00112345<0180003215>60000012345678:\r\n", true, "001", "1234", "000321", "01234567-8"},
        {"<34100412<0180012345>9", true, "341", "0041", "001234", ""},
        {"<34100412<0180012345>91239876543210", true, "341", "0041", "001234", "9876543210"},
        {"<34100412<0180012345>9123000000012", true, "341", "0041", "001234", "00000001-2"},
        {">", true, "", "", "", ""},
        {"<0011234", false, "", "", "", ""},
        {"", false, "", "", "", ""},
        {"00112345601800032156000001234567", false, "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto line = ChequeBook::readMagneticLine(QLatin1String(c.text));
        // ASSERT stops the case here, so a reading that is wrongly absent is never dereferenced
        // below.
        ASSERT_EQ(line.has_value(), c.read);
        if (!line) continue;
        EXPECT_EQ(line->banco, QLatin1String(c.banco));
        EXPECT_EQ(line->agencia, QLatin1String(c.agencia));
        EXPECT_EQ(line->numero, QLatin1String(c.numero));
        EXPECT_EQ(line->conta, QLatin1String(c.conta));
    }
    // The trailing digits go up by one and keep their width ("000123" to "000124", "AB09" to
    // "AB10"). A carry past the width adds a digit ("999" to "1000"). A text with no digits, or an
    // empty one, comes back unchanged.
    for (auto [from, to] : {std::pair{"000123", "000124"}, std::pair{"999", "1000"},
                            std::pair{"AB09", "AB10"}, std::pair{"ABC", "ABC"}, std::pair{"", ""}}) {
        SCOPED_TRACE(from);
        EXPECT_EQ(ChequeBook::nextNumber(QLatin1String(from)), QLatin1String(to));
    }
}

TEST_F(ChequesTest, TheRegisterWritesActiveChequesReadsTheReaderAndRepeatsTheLastOne) {
    // Kind "R" is the received-cheque register: caption "a receber" and a Cliente label. The next
    // test shows that "P" switches both to the supplier side.
    finance::CadCheques screen(ctx, QStringLiteral("R"));
    screen.load();
    EXPECT_EQ(screen.caption, QStringLiteral("Cadastro de cheques a receber"));
    EXPECT_EQ(screen.lblCliente, QStringLiteral("Cliente"));
    // On an empty table the next sequence is shown as 00001, zero-padded to five digits.
    EXPECT_EQ(screen.txtSequencia, QStringLiteral("00001"));

    // A reading without the reader's mark changes nothing; a good one fills four fields.
    prompter.type(QStringLiteral("0011234"));
    screen.btnLeitura();
    EXPECT_TRUE(screen.txtBanco.isEmpty());
    prompter.type(QStringLiteral("<00112345<0180003215>60000012345678:"));
    screen.btnLeitura();
    EXPECT_EQ(QStringList({screen.txtBanco, screen.txtAgencia, screen.txtNumero, screen.txtConta}),
              QStringList({"001", "1234", "000321", "01234567-8"}));
    EXPECT_EQ(prompter.asked().value(0).text, QStringLiteral("Faça a leitura óptica do cheque"));

    // The customer list is scripted to return 000042; btnCliente copies the code and looks up the
    // name.
    navigator.answerScreen(QStringLiteral("ListaClientes"), QStringLiteral("000042"));
    screen.btnCliente();
    EXPECT_EQ(screen.txtCliente, QStringLiteral("000042"));
    EXPECT_EQ(screen.lblNomeCliente, QStringLiteral("JOANA PEREIRA"));
    screen.txtNome = QStringLiteral("JOANA P SILVA");
    screen.txtDataVencimento = QStringLiteral("20/03/2025");
    // The short date "25/3/25" is stored as 20250325 below, so the register normalises two-digit
    // years and unpadded days or months.
    screen.txtBomPara = QStringLiteral("25/3/25");

    // No value, then no number: refused.
    for (const char* valor : {"", "0,00"}) {
        screen.txtValor = QLatin1String(valor);
        prompter.clear();
        EXPECT_FALSE(screen.btnIncluir());
        EXPECT_EQ(prompter.shown(), OneMessage(QStringLiteral("Dados incompletos!"), Icon::Warning));
    }
    screen.txtValor = QStringLiteral("1.250,50");
    const QString numero = screen.txtNumero;
    // A number made of one space counts as no number, so the inclusion is refused even though the
    // value is now set.
    screen.txtNumero = QStringLiteral(" ");
    EXPECT_FALSE(screen.btnIncluir());
    screen.txtNumero = numero;
    EXPECT_EQ(rows("SELECT COUNT(*) FROM Cheques"), QStringList{"0"});

    // The stored row shows the conversions. "1.250,50" becomes 1250.5, dates become yyyymmdd, the
    // inclusion date is the working date 20250310, and an active cheque has situation A and
    // DataBaixa 99999999, with destination and sending date empty.
    ASSERT_TRUE(screen.btnIncluir());
    EXPECT_EQ(
        rows("SELECT Sequencia, Situacao, Tipo, Cliente, NomeCliFor, Numero, Banco, Agencia, Conta, Valor, "
             "Nome, DataInclusao, DataVenc, BomPara, Destino, DataEnvio, DataBaixa FROM Cheques"),
        QStringList{"1|A|R|000042|JOANA PEREIRA|000321|001|1234|01234567-8|1250.5|JOANA P SILVA|"
                    "20250310|20250320|20250325|||99999999"});
    EXPECT_EQ(screen.grdLst,
              (Lines{{"00001", "000321", "JOANA PEREIRA", "20/03/2025", "25/03/2025", "1.250,50"}}));
    // After an inclusion the sequence moves on to 00002 and the number is cleared, so the same
    // cheque can't be included twice by accident.
    EXPECT_EQ(screen.txtSequencia, QStringLiteral("00002"));
    EXPECT_TRUE(screen.txtNumero.isEmpty());

    // The next cheque of the book: everything again, the number and the sequence one up.
    screen.btnRepetir();
    EXPECT_EQ(screen.txtSequencia, QStringLiteral("00002"));
    EXPECT_EQ(screen.txtNumero, QStringLiteral("000322"));
    EXPECT_EQ(QStringList({screen.txtBanco, screen.txtAgencia, screen.txtConta, screen.txtCliente,
                           screen.lblNomeCliente, screen.txtNome, screen.txtValor, screen.txtDataVencimento}),
              QStringList({"001", "1234", "01234567-8", "000042", "JOANA PEREIRA", "JOANA P SILVA",
                           "1.250,50", "20/03/2025"}));
    // The second cheque is saved with a new due date. The repeat after it brings back 20/04/2025,
    // showing that it copies the latest inclusion and not the first.
    screen.txtDataVencimento = QStringLiteral("20/04/2025");
    ASSERT_TRUE(screen.btnIncluir());
    screen.btnRepetir();
    EXPECT_EQ(screen.txtNumero, QStringLiteral("000323"));
    EXPECT_EQ(screen.txtDataVencimento, QStringLiteral("20/04/2025"));
    EXPECT_EQ(screen.txtSequencia, QStringLiteral("00003"));

    // A change rewrites the typed fields; a deletion asks first.
    screen.clickGrdLst(0);
    EXPECT_TRUE(screen.btnAlterarEnabled);
    screen.txtValor = QStringLiteral("1.300,00");
    ASSERT_TRUE(screen.btnAlterar());
    screen.clickGrdLst(1);
    // The first confirmation is answered no, so nothing is deleted. The second is yes and removes
    // cheque 2, leaving only cheque 1 with its new value 1300.
    prompter.answer(false);
    EXPECT_FALSE(screen.btnExcluir());
    prompter.answer(true);
    ASSERT_TRUE(screen.btnExcluir());
    EXPECT_EQ(prompter.asked().back().text, QStringLiteral("Tem certeza que deseja excluir este registro?"));
    EXPECT_EQ(rows("SELECT Sequencia, Numero, Valor, Situacao FROM Cheques"), QStringList{"1|000321|1300|A"});
    // scriptDone checks that every scripted answer was used, so no prompt was skipped or added.
    EXPECT_TRUE(prompter.scriptDone());
}

TEST_F(ChequesTest, TheIssuedRegisterAsksForASupplierAndListsOnlyItsKind) {
    // A received cheque is already stored, yet the issued screen's list is empty, so the list is
    // filtered by kind. The sequence is shared across kinds, which is why the new cheque below
    // gets 00002.
    cheque("R", "100", "000042", "JOANA PEREIRA", 10, "20/03/2025");
    finance::CadCheques screen(ctx, QStringLiteral("P"));
    screen.load();
    EXPECT_EQ(screen.caption, QStringLiteral("Cadastro de cheques a pagar"));
    EXPECT_EQ(screen.lblCliente, QStringLiteral("Fornecedor"));
    EXPECT_TRUE(screen.grdLst.isEmpty());
    // An empty answer stands for the list being closed without a choice, which leaves the code
    // empty.
    navigator.answerScreen(QStringLiteral("ListaFornecedores"), QString()); // closed without a choice
    screen.btnCliente();
    EXPECT_TRUE(screen.txtCliente.isEmpty());
    // Typing "12" and leaving the field resolves supplier 000012 without opening the list, so the
    // list appears only once in navigator.opened().
    screen.txtCliente = QStringLiteral("12");
    screen.leaveTxtCliente();
    EXPECT_EQ(screen.lblNomeCliente, QStringLiteral("ATACADO SUL"));
    screen.txtNumero = QStringLiteral("880");
    screen.txtValor = QStringLiteral("75");
    ASSERT_TRUE(screen.btnIncluir());
    EXPECT_EQ(navigator.opened(), QStringList{"ListaFornecedores"});
    // No dates were typed, so both date columns are blank; the value "75" is shown as 75,00.
    EXPECT_EQ(screen.grdLst, (Lines{{"00002", "880", "ATACADO SUL", "", "", "75,00"}}));
}

TEST_F(ChequesTest, SettlingFindsOnlyActiveChequesAndRecordsWhereTheyWent) {
    const qint64 received = cheque("R", "100", "000042", "JOANA PEREIRA", 150, "20/03/2025");
    const qint64 issued = cheque("P", "900", "000012", "ATACADO SUL", 80, "15/03/2025");
    finance::BaixaCheque screen(ctx);
    screen.load();
    // A missing sequence, a non-numeric text and an empty text all give the same warning and keep
    // the confirm button disabled.
    for (const char* typed : {"99", "x", ""}) {
        SCOPED_TRACE(typed);
        prompter.clear();
        screen.txtSequencia = QLatin1String(typed);
        EXPECT_FALSE(screen.btnLocalizar());
        EXPECT_EQ(prompter.shown(), OneMessage(QStringLiteral("Cheque não encontrado!"), Icon::Warning));
        EXPECT_FALSE(screen.btnSimEnabled);
    }
    screen.txtSequencia = QString::number(issued);
    ASSERT_TRUE(screen.btnLocalizar());
    // An issued cheque labels its party "Fornecedor:" and shows it as code, dash and name; the
    // other labels show the helper's fixed bank data.
    EXPECT_EQ(screen.lblCliFor, QStringLiteral("Fornecedor:"));
    EXPECT_EQ(QStringList({screen.lblNumero, screen.lblBanco, screen.lblAgencia, screen.lblCliente,
                           screen.lblValor, screen.lblNome, screen.lblDataVenc, screen.lblBomPara}),
              QStringList({"900", "001", "1234", "000012 - ATACADO SUL", "80,00", "TITULAR 900", "15/03/2025",
                           "15/03/2025"}));
    // btnNao clears the loaded cheque, so btnSim right after it has nothing to settle and fails.
    screen.btnNao();
    EXPECT_TRUE(screen.lblNumero.isEmpty());
    EXPECT_FALSE(screen.btnSim());

    screen.txtSequencia = QString::number(received);
    ASSERT_TRUE(screen.btnLocalizar());
    EXPECT_EQ(screen.lblCliFor, QStringLiteral("Cliente:"));
    screen.txtDestino = QStringLiteral("BANCO DO BRASIL");
    screen.txtDataEnvio = QStringLiteral("12/03/2025");
    prompter.clear();
    // The settlement date stored is the working date (20250310) and the sending date is the one
    // typed (20250312); the issued cheque stays A with 99999999.
    ASSERT_TRUE(screen.btnSim());
    EXPECT_EQ(prompter.shown(), OneMessage(QStringLiteral("Cheque baixado com sucesso!"), Icon::Information));
    EXPECT_TRUE(screen.lblNumero.isEmpty());
    EXPECT_EQ(
        rows("SELECT Sequencia, Situacao, DataBaixa, DataEnvio, Destino FROM Cheques ORDER BY Sequencia"),
        (QStringList{"1|B|20250310|20250312|BANCO DO BRASIL", "2|A|99999999||"}));

    // Settled once: it is no longer found, and the book refuses it too.
    screen.txtSequencia = QString::number(received);
    // A settled cheque is no longer found by the screen, and settling it again through the book
    // fails with the same message.
    EXPECT_FALSE(screen.btnLocalizar());
    const auto again =
        ChequeBook(ctx.db()).settle(received, QStringLiteral("11/03/2025"), QString(), QString());
    EXPECT_FALSE(again);
    EXPECT_EQ(again.message, QStringLiteral("Cheque não encontrado!"));
}

TEST_F(ChequesTest, ThePurgeDeletesTheChequesSettledInThePeriodAndNeverAnActiveOne) {
    // The cheques are: 1 settled before the period, 2 settled inside it, 3 settled on its last
    // day, 4 active, and 5 active and due far ahead. Only 2 and 3 are expected to go, so the last
    // day counts as inside.
    cheque("R", "1", "000042", "JOANA PEREIRA", 10, "05/03/2025", "28/02/2025");
    cheque("R", "2", "000042", "JOANA PEREIRA", 20, "05/03/2025", "05/03/2025");
    cheque("P", "3", "000012", "ATACADO SUL", 30, "05/03/2025", "31/03/2025");
    cheque("R", "4", "000042", "JOANA PEREIRA", 40, "05/03/2025");
    cheque("P", "5", "000012", "ATACADO SUL", 50, "31/12/2099");

    finance::PeriodoCheques screen(ctx, QStringLiteral("ExcluiBaixados"));
    screen.load();
    EXPECT_TRUE(screen.purge);
    EXPECT_EQ(QStringList({screen.txtDataInicial, screen.txtDataFinal}),
              QStringList({"01/03/2025", "31/03/2025"}));
    // Declining the confirmation deletes nothing; all five rows remain.
    prompter.answer(false);
    EXPECT_FALSE(screen.btnOK());
    EXPECT_EQ(rows("SELECT COUNT(*) FROM Cheques"), QStringList{"5"});

    prompter.answer(true);
    ASSERT_TRUE(screen.btnOK());
    EXPECT_EQ(
        prompter.asked().back().text,
        QStringLiteral("Tem certeza que deseja excluir definitivamente todos os cheques baixados no período "
                       "informado?"));
    EXPECT_EQ(prompter.shown(),
              OneMessage(QStringLiteral("Registros excluídos com sucesso!"), Icon::Information));
    EXPECT_EQ(rows("SELECT Numero FROM Cheques ORDER BY Sequencia"), (QStringList{"1", "4", "5"}));

    // The widest period there is still leaves the active cheques.
    EXPECT_EQ(ChequeBook(ctx.db()).purge(QStringLiteral("01/01/1900"), QStringLiteral("31/12/2099")), 1);
    EXPECT_EQ(rows("SELECT Numero, Situacao FROM Cheques ORDER BY Sequencia"), (QStringList{"4|A", "5|A"}));
}

TEST_F(ChequesTest, TheSearchRemembersItsKeyAndFiltersBySituationAndKind) {
    cheque("R", "1001", "000042", "JOANA PEREIRA", 10, "05/03/2025");
    cheque("R", "1002", "000007", "ÁLVARO SOUZA", 20, "06/03/2025", "07/03/2025", "DEPOSITADO");
    cheque("P", "2001", "000012", "ATACADO SUL", 30, "07/03/2025");
    // Column 1 of each grid row is the cheque number, which is enough to tell the rows apart here.
    const auto numbers = [](const finance::ConsultaCheques& s) {
        QStringList out;
        for (const QStringList& row : s.grdLst)
            out << row.value(1);
        return out;
    };

    finance::ConsultaCheques screen(ctx);
    screen.load();
    // The default screen shows only active cheques of both kinds with option 0, so settled cheque
    // 1002 is absent.
    EXPECT_EQ(screen.caption, QStringLiteral("Consulta de cheques ativos"));
    EXPECT_EQ(screen.tipoListCheque, 0);
    EXPECT_EQ(numbers(screen), (QStringList{"1001", "2001"}));
    // With option 0, the text "100" keeps 1001 and drops 2001.
    screen.txtDescricao = QStringLiteral("100");
    screen.buscar();
    EXPECT_EQ(numbers(screen), QStringList{"1001"});

    // By customer or supplier name, letter case and accents aside, and kept for next time.
    screen.txtDescricao = QStringLiteral("alvaro");
    screen.chkBaixados = true;
    screen.clickOpt(2);
    EXPECT_EQ(ctx.settings.GetSetting(QStringLiteral("TipoListCheque")).trimmed(), QStringLiteral("2"));
    ASSERT_EQ(screen.grdLst.size(), 1);
    // The columns from index 11 on hold the settlement date, the destination and the sending date;
    // the date appears twice because the helper passes it for both.
    EXPECT_EQ(screen.grdLst[0].mid(11), (QStringList{"07/03/2025", "DEPOSITADO", "07/03/2025"}));
    // Only settled cheques with no text leaves 1002. Turning off the receivable kind then leaves
    // nothing, since 1002 is the only settled cheque and it is a received one.
    screen.chkAtivos = false;
    screen.txtDescricao.clear();
    screen.clickChk();
    EXPECT_EQ(numbers(screen), QStringList{"1002"});
    screen.chkReceber = false;
    screen.clickChk();
    EXPECT_TRUE(screen.grdLst.isEmpty());

    // The "B" screen starts on settled cheques, and its option 2 is the value stored by the first
    // screen's clickOpt.
    finance::ConsultaCheques settled(ctx, QStringLiteral("B"));
    settled.load();
    EXPECT_EQ(settled.caption, QStringLiteral("Consulta de cheques baixados"));
    EXPECT_EQ(settled.tipoListCheque, 2);
    EXPECT_EQ(numbers(settled), QStringList{"1002"});
    settled.chkAtivos = true;
    // With both situations on, option 3 lists all three cheques in number order.
    settled.clickOpt(3); // reference name
    EXPECT_EQ(numbers(settled), (QStringList{"1001", "1002", "2001"}));
    // The active cheque shows no settlement date.
    EXPECT_EQ(settled.grdLst[0].value(11), QString());
}

TEST_F(ChequesTest, TheDueListShowsTheActiveChequesOfThePeriodByDueDate) {
    // These are inserted out of order: a payable due 20/03, two receivables due 05/03 (number 2
    // before number 1), one due after the period, and one already settled.
    cheque("P", "3", "000012", "ATACADO SUL", 30, "20/03/2025");
    cheque("R", "2", "000042", "JOANA PEREIRA", 20, "05/03/2025");
    cheque("R", "1", "000042", "JOANA PEREIRA", 10, "05/03/2025");
    cheque("R", "4", "000042", "JOANA PEREIRA", 40, "01/04/2025");
    cheque("R", "5", "000042", "JOANA PEREIRA", 50, "06/03/2025", "06/03/2025");
    finance::ConsChequeVenc screen(ctx);
    screen.load();
    EXPECT_EQ(QStringList({screen.txtDataInicial, screen.txtDataFinal}),
              QStringList({"01/03/2025", "31/03/2025"}));
    // Five rows: the three active cheques due in March, a receivable total of 10+20=30,00 and a
    // payable total of 30,00. Cheque 4 (due 01/04) and settled cheque 5 are left out.
    ASSERT_EQ(screen.grdLst.size(), 5);
    // On the tie at 05/03 the cheque numbered 1 (sequence 3) comes before number 2 (sequence 2).
    // The columns are sequence, number, bank, branch, account, party, holder, inclusion, due,
    // good-for and value.
    EXPECT_EQ(screen.grdLst[0],
              (QStringList{"00003", "1", "001", "1234", "55555-5", "JOANA PEREIRA", "TITULAR 1", "01/03/2025",
                           "05/03/2025", "05/03/2025", "10,00"}));
    EXPECT_EQ(screen.grdLst[1].value(1), QStringLiteral("2"));
    EXPECT_EQ(screen.grdLst[2].value(1), QStringLiteral("3"));
    EXPECT_EQ(screen.grdLst[3].value(6), QStringLiteral("TOTAL A RECEBER"));
    EXPECT_EQ(screen.grdLst[3].last(), QStringLiteral("30,00"));
    EXPECT_EQ(screen.grdLst[4].last(), QStringLiteral("30,00"));
    // 31/04 does not exist, so the listing is refused with a warning and focus goes back to the
    // final-date field.
    screen.chkReceber = false;
    screen.txtDataFinal = QStringLiteral("31/04/2025");
    EXPECT_FALSE(screen.btnListar());
    EXPECT_EQ(prompter.shown(), OneMessage(QStringLiteral("Data inválida!"), Icon::Warning));
    EXPECT_EQ(screen.focus, QStringLiteral("TxtDataFinal"));
    screen.txtDataFinal = QStringLiteral("30/04/2025");
    // With only payables and the period running to 30/04, the grid has cheque 3 plus the payable
    // total; cheque 4 is a receivable and so is not shown.
    ASSERT_TRUE(screen.btnListar());
    EXPECT_EQ(screen.grdLst.size(), 2);
    EXPECT_EQ(screen.grdLst.last(),
              (QStringList{"", "", "", "", "", "", "TOTAL A PAGAR", "", "", "", "30,00"}));
}

TEST_F(ChequesTest, TheReportListsDueSettledAndByCustomerCheques) {
    cheque("P", "900", "000012", "ATACADO SUL", 80, "15/03/2025");
    cheque("R", "101", "000042", "JOANA PEREIRA", 100, "20/03/2025");
    cheque("R", "102", "000007", "ÁLVARO SOUZA", 50.5, "10/03/2025");
    cheque("R", "103", "000042", "JOANA PEREIRA", 25, "12/03/2025");
    // Sequences 1 to 6 follow this call order, and the expected rows below use them.
    cheque("R", "104", "000042", "JOANA PEREIRA", 1000, "20/04/2025"); // after the period
    cheque("R", "105", "000007", "ÁLVARO SOUZA", 70, "01/03/2025", "05/03/2025", "BANCO");
    const QVariantMap period{{QStringLiteral("de"), QStringLiteral("01/03/2025")},
                             {QStringLiteral("ate"), QStringLiteral("31/03/2025")}};
    // Each call copies the shared period and adds the form and the kind, so the dialog checks
    // below can compare whole parameter maps.
    const auto with = [&period](const char* forma, const char* tipo = "") {
        QVariantMap p = period;
        p[QStringLiteral("forma")] = QString::fromUtf8(forma);
        p[QStringLiteral("tipo")] = QLatin1String(tipo);
        return p;
    };

    // The due form lists active cheques of both kinds due in the period, ordered by due date. It
    // leaves out 104 (after the period) and 105 (settled). The totals are 50,50+25+100=175,50
    // received and 80,00 issued; values carry a leading space.
    Lines due = report(with("A VENCER"));
    EXPECT_TRUE(printed.contains(QStringLiteral("RELATÓRIO DE CHEQUES A VENCER")));
    EXPECT_TRUE(printed.contains(QStringLiteral("VENCIMENTO DE 01/03/2025 A 31/03/2025")));
    EXPECT_EQ(due, (Lines{
                       {"00003", "R", "102", "001/1234", "ÁLVARO SOUZA", "TITULAR 102", "10/03/2025",
                        "10/03/2025", " 50,50"},
                       {"00004", "R", "103", "001/1234", "JOANA PEREIRA", "TITULAR 103", "12/03/2025",
                        "12/03/2025", " 25,00"},
                       {"00001", "P", "900", "001/1234", "ATACADO SUL", "TITULAR 900", "15/03/2025",
                        "15/03/2025", " 80,00"},
                       {"00002", "R", "101", "001/1234", "JOANA PEREIRA", "TITULAR 101", "20/03/2025",
                        "20/03/2025", " 100,00"},
                       {"TOTAL DE CHEQUES RECEBIDOS", " 175,50"},
                       {"TOTAL DE CHEQUES EMITIDOS", " 80,00"},
                   }));

    // The settled form shows the destination "BANCO" where the holder would be and the settlement
    // date twice; the issued total is 0,00 because no issued cheque was settled.
    const Lines settled = report(with("BAIXADOS"));
    EXPECT_TRUE(printed.contains(QStringLiteral("RELATÓRIO DE CHEQUES BAIXADOS")));
    EXPECT_EQ(settled, (Lines{
                           {"00006", "R", "105", "001/1234", "ÁLVARO SOUZA", "BANCO", "05/03/2025",
                            "05/03/2025", " 70,00"},
                           {"TOTAL DE CHEQUES RECEBIDOS", " 70,00"},
                           {"TOTAL DE CHEQUES EMITIDOS", " 0,00"},
                       }));

    // Kind "R" leaves out issued cheque 900. Customers come in code order (000007 before 000042),
    // each group is ordered by due date with a subtotal (25+100=125,00), and a grand total of
    // 175,50 ends the report.
    const Lines byCustomer = report(with("POR CLIENTE", "R"));
    EXPECT_TRUE(printed.contains(QStringLiteral("RELATÓRIO DE CHEQUES POR CLIENTE")));
    EXPECT_TRUE(printed.contains(QStringLiteral("CHEQUES RECEBIDOS")));
    EXPECT_EQ(byCustomer, (Lines{
                              {"CLIENTE: 000007 - ÁLVARO SOUZA"},
                              {"00003", "102", "001/1234", "55555-5", "TITULAR 102", "01/03/2025",
                               "10/03/2025", "10/03/2025", " 50,50"},
                              {"TOTAL", " 50,50"},
                              {"CLIENTE: 000042 - JOANA PEREIRA"},
                              {"00004", "103", "001/1234", "55555-5", "TITULAR 103", "01/03/2025",
                               "12/03/2025", "12/03/2025", " 25,00"},
                              {"00002", "101", "001/1234", "55555-5", "TITULAR 101", "01/03/2025",
                               "20/03/2025", "20/03/2025", " 100,00"},
                              {"TOTAL", " 125,00"},
                              {"TOTAL DE CHEQUES RECEBIDOS", " 175,50"},
                          }));

    // The report screen is asked for by the period dialog, one form each.
    const struct {
        // Each use names the dialog screen, the form and kind it must pass, and the two checkbox
        // states. Both kinds give an empty kind, only payable gives "P" and only receivable gives
        // "R".
        const char *screen, *forma, *tipo;
        bool receber, pagar;
    } uses[] = {{"RelChequesAVencer", "A VENCER", "", true, true},
                {"RelChequesBaixados", "BAIXADOS", "P", false, true},
                {"RelChequeCli", "POR CLIENTE", "R", true, false}};
    for (const auto& u : uses) {
        SCOPED_TRACE(u.screen);
        finance::PeriodoCheques dialog(ctx, QLatin1String(u.screen));
        dialog.load();
        dialog.chkReceber = u.receber;
        dialog.chkPagar = u.pagar;
        ASSERT_TRUE(dialog.btnOK());
        EXPECT_EQ(navigator.opened().last(), QStringLiteral("Relatorios:CHEQUES"));
        // The parameters must equal with() exactly, so the dialog also passes its default period
        // 01/03/2025 to 31/03/2025.
        EXPECT_EQ(navigator.lastReportParams(), with(u.forma, u.tipo));
    }
}

TEST_F(ChequesTest, TheMenuOpensEachScreenOnlyWithThePermission) {
    finance::Cheques menu(ctx);
    menu.load();
    QStringList names;
    // The menu's command list is fixed in this order, and each name maps to the screen listed in
    // the same position below.
    for (const finance::Cheques::Command& c : finance::Cheques::commands())
        names << c.name;
    EXPECT_EQ(names, (QStringList{"MenuCadChequeRec", "MenuCadChequePag", "MenuConsultas", "MenuConsChVenc",
                                  "MenuBaixaCheques", "MenuExcluiBaixados", "MenuRelChequesAVencer",
                                  "MenuRelChequesBaixados", "MenuRelChequeCli"}));
    menu.run(QStringLiteral("MenuCadChequeRec"));
    // Without the Cheques permission, a command only shows the denial and opens nothing.
    EXPECT_EQ(prompter.shown(), OneMessage(QStringLiteral("Permissão de acesso negada!")));
    EXPECT_TRUE(navigator.opened().isEmpty());
    // With permission level 1, every command opens its screen, in command order.
    ctx.session.setPermission(QStringLiteral("Cheques"), 1);
    for (const finance::Cheques::Command& c : finance::Cheques::commands())
        menu.run(c.name);
    EXPECT_EQ(navigator.opened(), (QStringList{"CadChequesReceber", "CadChequesPagar", "ConsultaCheques",
                                               "ConsChequeVenc", "BaixaCheque", "ExcluiBaixados",
                                               "RelChequesAVencer", "RelChequesBaixados", "RelChequeCli"}));
}
