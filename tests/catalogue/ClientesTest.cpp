// The customer register: code proposal, tax number, address lists, birth dates, the seller,
// the three commands, the new-customer mode and the customer's account with its settlement.
#include "catalogue/Clientes.h"
#include "context/AppContext.h"
#include "finance/Accounts.h"
#include "finance/CashBook.h"
#include "finance/CustomerReceivables.h"
#include "finance/InfoBaixa.h"
#include "support/ContextFixture.h"

#include <QSqlRecord>
#include <gtest/gtest.h>

using catalogue::Clientes;
using testing_support::ScriptedPrompter;

namespace {

// Customer codes are numeric (CodCliNum 1). The currency R$ appears in labels, and LancarCaixa is
// 0.
class ClientesTest : public testing_support::ContextFixture {
protected:
    void SetUp() override {
        ContextFixture::SetUp();
        ctx.company->update({{QStringLiteral("CodCliNum"), 1},
                             {QStringLiteral("Moeda"), QStringLiteral("R$")},
                             {QStringLiteral("LancarCaixa"), 0}});
    }
    // Inserts a customer with only code and name, without going through the screen.
    void addCustomer(const QString& code, const QString& nome) {
        ctx.db().exec(QStringLiteral("INSERT INTO Clientes (Codigo, Nome) VALUES (?, ?)"), {code, nome});
    }
    // Reads one text column of a customer by code. The column name is pasted into the SQL.
    QString column(const QString& code, const char* name) {
        return ctx.db()
            .scalar(QStringLiteral("SELECT %1 FROM Clientes WHERE Codigo = ?").arg(QLatin1String(name)),
                    {code})
            .toString();
    }
    // Types a new customer's name on the proposed code and includes him.
    void include(Clientes& screen, const QString& nome) {
        // Leaving the code field first lets the screen pad or propose the code before the name
        // field is entered and the record included.
        screen.leaveTxtCodigo();
        screen.enterTxtNome();
        screen.txtNome = nome;
        screen.btnIncluir();
    }
};

TEST_F(ClientesTest, NumericCodesContinueAfterTheHighestEvenOneTypedByHand) {
    // Codes 000001 to 000041, zero-padded to six digits as the screen writes them.
    for (int i = 1; i <= 41; ++i)
        addCustomer(QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')), QStringLiteral("C%1").arg(i));
    Clientes screen(ctx);
    screen.load();
    // The proposal is the highest numeric code plus one, 41 + 1 = 42, padded to six digits.
    EXPECT_EQ(screen.txtCodigo, QStringLiteral("000042"));
    EXPECT_EQ(screen.grdLst.size(), 41);
    // The limit label carries the currency from the company record.
    EXPECT_EQ(screen.lblLimite, QStringLiteral("Limite de compras R$"));

    screen.txtCodigo = QStringLiteral("100"); // typed by hand, past the proposal
    include(screen, QStringLiteral("maria"));
    // The typed 100 was padded to 000100 on leaving the field, and the name was stored in upper
    // case.
    EXPECT_EQ(column(QStringLiteral("000100"), "Nome"), QStringLiteral("MARIA"));
    // The next proposal follows the hand-typed code, 100 + 1 = 101, not the earlier 42.
    EXPECT_EQ(screen.txtCodigo, QStringLiteral("000101"));
    // After an include, all three commands are disabled.
    EXPECT_FALSE(screen.incluirEnabled || screen.alterarEnabled || screen.excluirEnabled);
    EXPECT_TRUE(prompter.shown().isEmpty());
}

TEST_F(ClientesTest, AlphanumericCodesAreTypedAndUpperCased) {
    // CodCliNum 0 switches to alphanumeric codes, so load proposes nothing.
    ctx.company->update({{QStringLiteral("CodCliNum"), 0}});
    Clientes screen(ctx);
    screen.load();
    EXPECT_TRUE(screen.txtCodigo.isEmpty());
    // Leaving the empty code field explains the alphanumeric setting and keeps focus on TxtCodigo.
    screen.leaveTxtCodigo();
    EXPECT_EQ(prompter.texts(),
              QStringList{QStringLiteral("Você configurou o tipo do código de clientes como Alfanumérico (no "
                                         "cadastro da empresa),\npor isso informe o código alfanumérico do "
                                         "cliente e pressione ENTER!")});
    EXPECT_EQ(screen.focus, QStringLiteral("TxtCodigo"));
    prompter.clear();
    // Blanks are trimmed and letters upper-cased, so " joao1 " is stored as JOAO1.
    screen.txtCodigo = QStringLiteral(" joao1 ");
    include(screen, QStringLiteral("JOÃO"));
    EXPECT_EQ(column(QStringLiteral("JOAO1"), "Nome"), QStringLiteral("JOÃO"));
    EXPECT_TRUE(prompter.shown().isEmpty());
}

TEST_F(ClientesTest, TaxNumbersAreFormattedByThePersonChoiceAndChecked) {
    Clientes screen(ctx);
    screen.load();
    screen.leaveTxtCodigo();
    screen.enterTxtNome();
    // optFisica false means a company, so the 14 digits are formatted as a CNPJ.
    screen.optFisica = false;
    screen.txtCGC = QStringLiteral("11222333000181");
    screen.leaveTxtCGC();
    EXPECT_EQ(screen.txtCGC, QStringLiteral("11.222.333/0001-81"));
    // Moving on with a valid number shows no message.
    screen.enterTxtInsc();
    EXPECT_TRUE(prompter.shown().isEmpty());

    // Each case is the person choice, the typed number and the warning. 52998224724 differs from
    // the CPF used below only in its last digit, and 1234 is too short to be a CPF.
    const struct {
        bool fisica;
        const char* typed;
        const char* says;
    } refused[] = {
        {false, "11222333000182", "CNPJ inválido!"}, // the last check digit changed
        {true, "52998224724", "CPF inválido!"},
        {true, "1234", "CPF inválido!"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.typed);
        prompter.clear();
        // Focus is cleared so that each case proves the warning puts it back on TxtCGC.
        screen.focus.clear();
        screen.optFisica = c.fisica;
        screen.txtCGC = QLatin1String(c.typed);
        screen.leaveTxtCGC();
        screen.enterTxtInsc();
        // Exactly one warning per case, after leaving the field and entering the next.
        EXPECT_EQ(prompter.shown(),
                  testing_support::OneMessage(QString::fromUtf8(c.says), context::Prompter::Icon::Warning));
        EXPECT_EQ(screen.focus, QStringLiteral("TxtCGC"));
    }

    // The person's CPF is kept formatted, with the choice as the Pessoa text.
    prompter.clear();
    screen.optFisica = true;
    screen.txtCGC = QStringLiteral("529.982.247-25x");
    // Switching the person choice reformats the text as a CPF and drops the stray x.
    screen.clickOptPessoa();
    EXPECT_EQ(screen.txtCGC, QStringLiteral("529.982.247-25"));
    screen.txtNome = QStringLiteral("ANA");
    // The code proposed at the start of this test, 000001, is still in place, so the record goes
    // there.
    screen.btnIncluir();
    EXPECT_EQ(column(QStringLiteral("000001"), "CGC"), QStringLiteral("529.982.247-25"));
    // Pessoa stores the text that pessoaText gives for the choice.
    EXPECT_EQ(column(QStringLiteral("000001"), "Pessoa"), Clientes::pessoaText(true));
    EXPECT_TRUE(prompter.shown().isEmpty());
}

TEST_F(ClientesTest, BirthDatesWithTwoDigitYearsTurnAtFifteen) {
    Clientes screen(ctx);
    screen.load();
    // Two-digit years up to 14 become 20xx, and 15 or above become 19xx. Six digits without
    // slashes are read as day, month and year. A four-digit year is kept, and empty stays empty.
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"01/02/14", "01/02/2014"}, {"1/2/15", "01/02/1915"},     {"010214", "01/02/2014"},
        {"31/12/99", "31/12/1999"}, {"05/06/2001", "05/06/2001"}, {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        screen.txtNasc = QLatin1String(c.typed);
        screen.leaveTxtNasc();
        EXPECT_EQ(screen.txtNasc, QLatin1String(c.shown));
    }
    // 31 February does not exist, so the date is refused and focus returns to TxtNasc.
    screen.txtNasc = QStringLiteral("31/02/14");
    screen.leaveTxtNasc();
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Data inválida!")});
    EXPECT_EQ(screen.focus, QStringLiteral("TxtNasc"));

    // Retyped as a valid date so that the included record carries it.
    screen.txtNasc = QStringLiteral("01/02/14");
    screen.leaveTxtNasc();
    include(screen, QStringLiteral("BIA"));
    // Stored as year, month and day digits: 01/02/2014 → 20140201.
    EXPECT_EQ(column(QStringLiteral("000001"), "Nasc"), QStringLiteral("20140201"));
}

TEST_F(ClientesTest, StateCityAndSeller) {
    // CEP rows mix masked and plain numbers. The plain 14800000 is shown masked later.
    ctx.db().exec(QStringLiteral("INSERT INTO CEP (CEP, Cidade, CodIBGE, UF) VALUES "
                                 "('13.560-000', 'SAO CARLOS', '3548906', 'SP'), "
                                 "('14800000', 'ARARAQUARA', '3503208', 'SP'), "
                                 "('30.100-000', 'BELO HORIZONTE', '3106200', 'MG')"));
    ctx.db().exec(QStringLiteral("INSERT INTO Vendedores (Codigo, Nome) VALUES ('0003', 'CARLOS')"));
    Clientes screen(ctx);
    screen.load();
    // The states the database is created with, in their code order.
    EXPECT_EQ(screen.estados.mid(0, 3), (QStringList{"RO", "AC", "AM"}));
    EXPECT_TRUE(screen.estados.contains(QStringLiteral("SP")));

    // Entering the city before a state warns and sends focus to TxtUF.
    screen.enterTxtCidade();
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Favor informar a UF da cidade!")});
    EXPECT_EQ(screen.focus, QStringLiteral("TxtUF"));

    screen.txtUF = QStringLiteral("sp");
    // Lower-case sp is upper-cased, and the city list gets SP's cities sorted, leaving out the MG
    // city.
    screen.chooseTxtUF();
    EXPECT_EQ(screen.txtUF, QStringLiteral("SP"));
    EXPECT_EQ(screen.cidades, (QStringList{"ARARAQUARA", "SAO CARLOS"}));
    screen.txtCidade = QStringLiteral("araraquara");
    // Choosing a city upper-cases it and fills its masked CEP and IBGE code from the CEP table.
    screen.chooseTxtCidade();
    EXPECT_EQ(screen.txtCidade, QStringLiteral("ARARAQUARA"));
    EXPECT_EQ(screen.txtCEP, QStringLiteral("14.800-000"));
    EXPECT_EQ(screen.txtCodMun, QStringLiteral("3503208"));
    screen.txtCEP = QStringLiteral("14801123");
    // A hand-typed eight-digit CEP is masked the same way.
    screen.leaveTxtCEP();
    EXPECT_EQ(screen.txtCEP, QStringLiteral("14.801-123"));

    prompter.clear();
    screen.focus.clear();
    screen.txtVendedor = QStringLiteral("3");
    // The seller code 3 is padded to four digits and its name looked up.
    screen.leaveTxtVendedor();
    EXPECT_EQ(screen.txtVendedor, QStringLiteral("0003"));
    EXPECT_EQ(screen.lblVendedor, QStringLiteral("CARLOS"));
    screen.txtVendedor = QStringLiteral("9");
    // An unknown seller warns, clears the code and keeps focus on the field.
    screen.leaveTxtVendedor();
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Vendedor não cadastrado!")});
    EXPECT_TRUE(screen.txtVendedor.isEmpty() || screen.lblVendedor.isEmpty());
    EXPECT_TRUE(screen.txtVendedor.isEmpty());
    EXPECT_EQ(screen.focus, QStringLiteral("TxtVendedor"));
}

TEST_F(ClientesTest, IncludeAlterAndDeleteWithTheirConfirmations) {
    ctx.db().exec(QStringLiteral("INSERT INTO Vendedores (Codigo, Nome) VALUES ('0003', 'CARLOS')"));
    Clientes screen(ctx);
    screen.load();
    screen.leaveTxtCodigo();
    screen.enterTxtNome();
    EXPECT_TRUE(screen.incluirEnabled);
    // Incluir with a code but no name is refused.
    screen.btnIncluir();
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Informe o código e o nome do cliente!")});

    prompter.clear();
    screen.txtNome = QStringLiteral(" loja da esquina ");
    screen.optFisica = false;
    screen.txtEndereco = QStringLiteral("rua um");
    screen.txtCidade = QStringLiteral("são carlos");
    screen.txtUF = QStringLiteral("SP");
    // An unrecognised sex letter is expected to be stored as M below.
    screen.txtSexo = QStringLiteral("x");
    screen.txtDesconto = QStringLiteral("5");
    // Dot for thousands, comma for decimals: 1.500,5 is 1500.5.
    screen.txtLimite = QStringLiteral("1.500,5");
    screen.txtVendedor = QStringLiteral("0003");
    screen.txtEmail = QStringLiteral("Loja@Exemplo.com");
    screen.txtObs = QStringLiteral("paga em dia");
    screen.btnIncluir();
    ASSERT_TRUE(prompter.shown().isEmpty()) << prompter.texts().join('\n').toStdString();
    const auto row = ctx.db().selectOne(QStringLiteral("SELECT * FROM Clientes WHERE Codigo = '000001'"));
    ASSERT_TRUE(row);
    // Each text value is trimmed before comparing, so padding in stored columns does not affect
    // the checks.
    const auto at = [&](const char* c) { return row->value(QLatin1String(c)).toString().trimmed(); };
    // Name, address and city are upper-cased with accents kept, while email and notes keep their
    // case.
    EXPECT_EQ(at("Nome"), QStringLiteral("LOJA DA ESQUINA"));
    EXPECT_EQ(at("Pessoa"), Clientes::pessoaText(false));
    EXPECT_EQ(at("Endereco"), QStringLiteral("RUA UM"));
    EXPECT_EQ(at("Cidade"), QStringLiteral("SÃO CARLOS"));
    EXPECT_EQ(at("Sexo"), QStringLiteral("M"));
    EXPECT_EQ(row->value(QStringLiteral("Desconto")).toDouble(), 5.0);
    EXPECT_EQ(row->value(QStringLiteral("Limite")).toDouble(), 1500.5);
    EXPECT_EQ(at("Vendedor"), QStringLiteral("0003"));
    EXPECT_EQ(at("Email"), QStringLiteral("Loja@Exemplo.com"));
    EXPECT_EQ(at("Info"), QStringLiteral("paga em dia"));
    // Country code and name are filled with 1058 and BRASIL without being typed.
    EXPECT_EQ(at("CodPais"), QStringLiteral("1058"));
    EXPECT_EQ(at("NomePais"), QStringLiteral("BRASIL"));
    EXPECT_TRUE(at("Dpc").isEmpty() && at("Duc").isEmpty());
    // After the include, the next code, 000002, is proposed.
    EXPECT_EQ(screen.txtCodigo, QStringLiteral("000002"));

    // Chosen in the list, the record comes back; the name is required to alter it.
    screen.chooseGrdLst(0);
    // The record's fields come back: the limit with two decimals and the seller's name looked up.
    EXPECT_FALSE(screen.optFisica);
    EXPECT_EQ(screen.txtLimite, QStringLiteral("1.500,50"));
    EXPECT_EQ(screen.lblVendedor, QStringLiteral("CARLOS"));
    EXPECT_TRUE(screen.alterarEnabled && screen.excluirEnabled && !screen.incluirEnabled);
    screen.txtNome.clear();
    // Alterar with an empty name is refused.
    screen.btnAlterar();
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Informe o nome do cliente!")});
    prompter.clear();
    screen.txtNome = QStringLiteral("loja nova");
    screen.btnAlterar();
    EXPECT_EQ(column(QStringLiteral("000001"), "Nome"), QStringLiteral("LOJA NOVA"));

    // Deleting asks, No by default, then the administrator; open receivables do not stop it.
    finance::CashBook cash(ctx.db());
    finance::Accounts::NewAccount a;
    a.tipo = QStringLiteral("R");
    a.emissor = QStringLiteral("000001");
    a.valor = a.valorLiquido = 10;
    a.emissao = a.vencimento = QStringLiteral("01/03/2025");
    // An open receivable for 000001, used to show below that it does not block the deletion.
    finance::Accounts(ctx.db(), cash).IncluiConta(a);
    screen.chooseGrdLst(0);
    // First round: No to the question, so the customer stays.
    prompter.answer(false);
    screen.btnExcluir();
    // Second round: Yes to the question, but the scripted permission is refused, so the customer
    // still stays.
    navigator.answer(QStringLiteral("Permissao"), false);
    prompter.answer(true);
    screen.btnExcluir();
    EXPECT_FALSE(column(QStringLiteral("000001"), "Nome").isEmpty());
    // Third round: permission granted and Yes, so the row is deleted and the list emptied.
    navigator.answer(QStringLiteral("Permissao"), true);
    prompter.answer(true);
    screen.btnExcluir();
    EXPECT_TRUE(column(QStringLiteral("000001"), "Nome").isEmpty());
    ASSERT_EQ(prompter.asked().size(), 3);
    EXPECT_EQ(prompter.asked()[0].text,
              QStringLiteral("Tem certeza que deseja excluir o cadastro deste cliente?"));
    EXPECT_TRUE(prompter.asked()[0].defaultNo);
    EXPECT_TRUE(screen.grdLst.isEmpty());
    EXPECT_TRUE(prompter.scriptDone() && navigator.scriptDone());
}

TEST_F(ClientesTest, NewCustomerModeAnswersTheNewCodeAndVehiclesNeedACustomer) {
    addCustomer(QStringLiteral("000007"), QStringLiteral("ZECA"));
    // The third argument turns on new-customer mode, and no account service is passed.
    Clientes screen(ctx, nullptr, true);
    screen.load();
    // The vehicle screen needs a customer on screen first.
    screen.btnCadVeiculo();
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Favor editar o cliente primeiramente!")});
    EXPECT_TRUE(screen.veiculosDe.isEmpty());

    // Scripts the customer list to answer 000007.
    navigator.answerScreen(QStringLiteral("ListaClientes"), QStringLiteral("000007"));
    screen.btnListaCod();
    EXPECT_EQ(screen.txtNome, QStringLiteral("ZECA"));
    screen.btnCadVeiculo();
    // With a customer loaded, the vehicle screen is opened for that code.
    EXPECT_EQ(screen.veiculosDe, QStringLiteral("000007"));
    // Picking an existing customer leaves the result empty in this mode.
    EXPECT_TRUE(screen.result.isEmpty());

    // Only a newly included customer becomes the result: 000007 + 1 gives 000008.
    screen.btnNovo();
    include(screen, QStringLiteral("NOVO"));
    EXPECT_EQ(screen.result, QStringLiteral("000008"));
}

// The account view over the real receivables of finance.
class ClientesAccountTest : public ClientesTest {
protected:
    // Sets a user and a working date. Customer 000042 gets three receivables of 200, 80 and 35.50,
    // and the last one is settled in full.
    void SetUp() override {
        ClientesTest::SetUp();
        ctx.session.setUser(QStringLiteral("0002"), QStringLiteral("BIA"), QStringLiteral("2"));
        ctx.session.setWorkingDate(QStringLiteral("20/03/2025"));
        addCustomer(QStringLiteral("000042"), QStringLiteral("JOANA"));
        ctx.db().exec(QStringLiteral("INSERT INTO FormaPgto (Codigo, Descricao) VALUES ('01', 'DINHEIRO')"));
        finance::CashBook cash(ctx.db());
        finance::Accounts accounts(ctx.db(), cash);
        qint64 last = 0;
        for (const auto& [valor, vencimento] :
             {std::pair{200.0, "10/04/2025"}, std::pair{80.0, "10/05/2025"}, std::pair{35.5, "10/02/2025"}}) {
            finance::Accounts::NewAccount a;
            a.tipo = QStringLiteral("R");
            a.tipoDoc = QStringLiteral("01 - NOTA FISCAL");
            a.numeroDoc = QStringLiteral("77");
            a.razaoSocial = QStringLiteral("001");
            a.emissor = QStringLiteral("000042");
            a.descricao = QStringLiteral("VENDA A PRAZO");
            a.valor = a.valorLiquido = valor;
            a.emissao = QStringLiteral("01/03/2025");
            a.vencimento = QLatin1String(vencimento);
            // IncluiConta returns the new account's id; the last one is kept for the settlement
            // below.
            last = accounts.IncluiConta(a);
        }
        // The third one was paid.
        finance::Accounts::Settlement paid;
        paid.descBaixa = QStringLiteral("PAGA");
        paid.dataBaixa = QStringLiteral("15/03/2025");
        paid.pago = QStringLiteral("SIM");
        paid.valor = paid.valorPago = 35.5;
        // Settles the 35.50 account as paid on 15/03/2025.
        accounts.settle(last, paid, QStringLiteral("15/03/2025"), 2, std::nullopt);
    }
    // Cash-book rows as Tipo|Conta|Descricao|TipoPgto|Valor, trimmed, in posting order.
    QStringList cash() {
        QStringList rows;
        for (const auto& r : ctx.db().select(QStringLiteral(
                 "SELECT Tipo, Conta, Descricao, TipoPgto, Valor FROM Caixa ORDER BY Sequencia"))) {
            QStringList cells;
            for (int i = 0; i < r.count(); ++i)
                cells << r.value(i).toString().trimmed();
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }

    // What the settlement dialog does when opened. The default presses OK, and tests replace it
    // before calling btnPagar.
    std::function<void(finance::InfoBaixa&)> typeIn = [](finance::InfoBaixa& d) { d.btnOK(); };
    // The service hands each dialog to typeIn and counts result "OK" as confirmed. typeIn is read
    // at call time, so a later assignment takes effect.
    finance::CustomerReceivables account{ctx, [this](finance::InfoBaixa& d) {
                                             typeIn(d);
                                             return d.result == QLatin1String("OK");
                                         }};
    // Declared after account so that the pointer refers to an object already built. ctx belongs to
    // the base fixture and is built before both members.
    Clientes screen{ctx, &account};
};

TEST_F(ClientesAccountTest, TheTotalIgnoresSettledEntriesEvenWhenShown) {
    screen.load();
    // The short code 42 is padded to 000042, and the customer is loaded on leaving the field.
    screen.txtCodigo = QStringLiteral("42");
    screen.leaveTxtCodigo();
    screen.enterTxtNome();
    EXPECT_EQ(screen.txtNome, QStringLiteral("JOANA"));
    // Only the two open entries are listed; the settled 35.50 is hidden.
    ASSERT_EQ(screen.grdMov.size(), 2);
    // The document text drops the "01 - " prefix of the type, giving NOTA FISCAL 77. The last
    // column is N for an open entry.
    EXPECT_EQ(screen.grdMov[0], (QStringList{"00001", "NOTA FISCAL 77", "VENDA A PRAZO", "01/03/2025",
                                             "10/04/2025", "", "200,00", "0,00", "N"}));
    // 200 + 80 = 280.
    EXPECT_EQ(screen.lblTotal, QStringLiteral("280,00"));

    screen.chkMostrarPagas = true;
    screen.clickChkMostrarPagas();
    // The show-paid choice is saved as the setting MostrarPagas = 1.
    EXPECT_EQ(ctx.settings.GetSetting(QStringLiteral("MostrarPagas")), QStringLiteral("1"));
    ASSERT_EQ(screen.grdMov.size(), 3);
    // The third row is the settled one, flagged S, and the total still counts only the open 280.
    EXPECT_EQ(screen.grdMov[2].value(8), QStringLiteral("S"));
    EXPECT_EQ(screen.lblTotal, QStringLiteral("280,00"));

    // A paid row cannot be settled again; the next screen opens with the option kept.
    screen.grdMovRow = 2;
    // Settling an already settled row is refused.
    screen.btnPagar();
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Esta conta já foi baixada!")});
    Clientes again(ctx, &account);
    // A new screen reads the saved setting and starts with the option on.
    again.load();
    EXPECT_TRUE(again.chkMostrarPagas);
}

TEST_F(ClientesAccountTest, APartialPaymentLeavesTheRestOpenAndPostsContasRecebidas) {
    screen.load();
    // With no customer loaded there are no entries to settle.
    screen.btnPagar();
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Não há lançamentos para este cliente!")});

    screen.txtCodigo = QStringLiteral("000042");
    screen.enterTxtNome();
    screen.grdMovRow = 0;
    prompter.clear();
    // Cancelling the dialog stops the settlement with a message.
    typeIn = [](finance::InfoBaixa& d) { d.btnCancelar(); };
    screen.btnPagar();
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Rotina de baixa cancelada!")});

    prompter.clear();
    typeIn = [](finance::InfoBaixa& d) {
        d.txtValor = QStringLiteral("50,00");
        d.txtDesconto = QStringLiteral("2,00");
        // recompute is called after typing: 50 paid with a discount of 2.
        d.recompute();
        d.btnOK();
    };
    prompter.answer(true); // baixar?
    screen.grdMovRow = 0;
    screen.btnPagar();
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Baixa parcial efetuada com sucesso!")});
    // Two cash rows: an entry of 50 for the payment and an exit of 2 for the discount. Both name
    // the payment method and the customer.
    EXPECT_EQ(cash(), (QStringList{"E|002|NOTA FISCAL 77 (DINHEIRO) JOANA|CONTAS RECEBIDAS|50",
                                   "S|003|DESCONTO - NOTA FISCAL 77 (DINHEIRO) JOANA|CONTAS RECEBIDAS|2"}));
    // The open row keeps the rest; the paid part is a settled "(PARCIAL)" row, shown unpaid
    // only when it was not paid.
    ASSERT_EQ(screen.grdMov.size(), 2);
    // The rest is 200 − 50 = 150, so the discount does not reduce it. The total is 150 + 80 = 230.
    EXPECT_EQ(screen.grdMov[0].value(6), QStringLiteral("150,00"));
    EXPECT_EQ(screen.lblTotal, QStringLiteral("230,00"));
    // The paid part is kept as its own account with (PARCIAL) in the description and Situacao B.
    EXPECT_EQ(ctx.db()
                  .scalar(QStringLiteral(
                      "SELECT Situacao FROM ContasPagRec WHERE Descricao = 'VENDA A PRAZO (PARCIAL)'"))
                  .toString(),
              QStringLiteral("B"));
    EXPECT_TRUE(prompter.scriptDone());
}

} // namespace
