// Entering accounts by hand: the refusals, one account or its instalments, the list of the
// kind with its total, and changing or deleting one after the administrator's authorisation.
#include "finance/CadContas.h"
#include "context/AppContext.h"
#include "finance/Parcelas.h"
#include "support/ContextFixture.h"

#include <gtest/gtest.h>

using finance::CadContas;
using finance::Parcelas;

namespace {

// Fixture for a payables screen ("P") over one seeded document type, cost centre and supplier. Its
// instalment callback calls `split` at the moment it runs, so a test can reassign `split` without
// rebuilding the screen.
class CadContasTest : public testing_support::ContextFixture {
protected:
    // The rows go in before load(), because fill() takes item 0 of the lists that load() fills; on
    // an empty list value(0) would give an empty string.
    void SetUp() override {
        ContextFixture::SetUp();
        ctx.session.setWorkingDate(QStringLiteral("28/01/2025"));
        ctx.db().exec(QStringLiteral("INSERT INTO TipoDoc (Descricao) VALUES ('BOLETO')"));
        ctx.db().exec(QStringLiteral("INSERT INTO CentroCustos (Descricao) VALUES ('COMPRAS')"));
        ctx.db().exec(
            QStringLiteral("INSERT INTO Fornecedores (Codigo, Nome) VALUES ('000012', 'ATACADO SUL')"));
        screen.load();
        fill();
    }
    // Puts a complete account in the form, so that each test starts from an account the screen
    // would accept.
    void fill() {
        screen.txtTipoDoc = screen.tipoDocItems.value(0);
        screen.txtNumDoc = QStringLiteral("4471");
        screen.txtCentroCustos = screen.centroItems.value(0);
        screen.txtRazaoSocial = screen.razaoItems.value(0);
        screen.txtCliFor = QStringLiteral("12");
        // Leaving the code field looks up the typed "12"; the first test expects lblNome to read
        // "ATACADO SUL" afterwards, and row clicks later give the code back as "000012".
        screen.leaveTxtCliFor();
        screen.txtDescricao = QStringLiteral("MERCADORIA");
        screen.txtValor = QStringLiteral("100,00");
        screen.txtImposto = QStringLiteral("10,00");
        // This runs after both the value and the tax are set, so the net value comes out as 100,00
        // minus 10,00, which is 90,00.
        screen.changeTxtValor();
        screen.txtEmissao = QStringLiteral("28/01/2025");
        screen.txtVencimento = QStringLiteral("27/02/2025");
    }

    // By default the instalment screen is cancelled, so an inclusion that asks for instalments
    // returns false.
    std::function<void(Parcelas&)> split = [](Parcelas& p) { p.btnCancelar(); };
    // The callback reports acceptance only when the instalment screen's result is "OK".
    CadContas screen{ctx, QStringLiteral("P"), [this](Parcelas& p) {
                         split(p);
                         return p.result == QLatin1String("OK");
                     }};
};

} // namespace

TEST_F(CadContasTest, AnIncompleteAccountIsRefusedAndACompleteOneListed) {
    EXPECT_EQ(screen.caption, QStringLiteral("Cadastro de Contas a Pagar"));
    // An empty table gives the first sequence, "00001".
    EXPECT_EQ(screen.txtSequencia, QStringLiteral("00001"));
    // Items read as code, then " - ", then the description: 01 for the first document type and 001
    // for the first cost centre.
    EXPECT_EQ(screen.tipoDocItems, QStringList{QStringLiteral("01 - BOLETO")});
    EXPECT_EQ(screen.centroItems.first(), QStringLiteral("001 - COMPRAS"));
    EXPECT_EQ(screen.lblNome, QStringLiteral("ATACADO SUL"));
    EXPECT_EQ(screen.txtValorLiquido, QStringLiteral("90,00"));

    // Each required field is blanked in turn and then restored, so every case fails on that field
    // alone with the incomplete-data message.
    for (QString CadContas::*field : {&CadContas::txtNumDoc, &CadContas::txtDescricao,
                                      &CadContas::txtVencimento, &CadContas::txtCliFor}) {
        const QString kept = screen.*field;
        screen.*field = QString();
        // The prompter is cleared on each pass, so the check sees only this attempt's message.
        prompter.clear();
        EXPECT_FALSE(screen.btnIncluir());
        EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Os dados do lançamento estão incompletos!")});
        screen.*field = kept;
    }
    // A zero value is refused as well; its message is not checked here.
    screen.txtValor = QStringLiteral("0");
    EXPECT_FALSE(screen.btnIncluir());
    screen.txtValor = QStringLiteral("100,00");

    ASSERT_TRUE(screen.btnIncluir());
    // The grid holds one account row plus the TOTAL row.
    ASSERT_EQ(screen.grdLst.size(), 2);
    // The document column joins the type's description with the number, and the last column holds
    // the gross value of 100,00, not the net 90,00.
    EXPECT_EQ(screen.grdLst[0], (QStringList{"00001", "000-", "BOLETO 4471", "ATACADO SUL", "MERCADORIA",
                                             "28/01/2025", "27/02/2025", "", "100,00"}));
    EXPECT_EQ(screen.grdLst[1].first(), QStringLiteral("TOTAL"));
    // After an inclusion the sequence advances and the form is cleared for the next account.
    EXPECT_EQ(screen.txtSequencia, QStringLiteral("00002"));
    EXPECT_TRUE(screen.txtNumDoc.isEmpty());
}

TEST_F(CadContasTest, SplittingHandsTheAccountToTheInstalmentScreen) {
    screen.txtParcelar = QStringLiteral("Sim");
    EXPECT_FALSE(screen.btnIncluir()); // the instalment screen was cancelled: nothing written
    // Only the TOTAL row is present.
    EXPECT_EQ(screen.grdLst.size(), 1);

    // The replacement checks that the account handed over carries the document number and the net
    // 90. It then asks for 2 instalments, recomputing before OK.
    split = [](Parcelas& p) {
        EXPECT_EQ(p.account.numeroDoc, QStringLiteral("4471"));
        EXPECT_EQ(p.account.valorLiquido, 90);
        p.txtParcelas = QStringLiteral("2");
        p.recompute();
        p.btnOK();
    };
    ASSERT_TRUE(screen.btnIncluir());
    ASSERT_EQ(screen.grdLst.size(), 3);
    // Two instalment rows plus TOTAL. Each document reads as instalment/count-number, and the
    // gross 100,00 split in two gives 50,00.
    EXPECT_EQ(screen.grdLst[0][2], QStringLiteral("BOLETO 1/2-4471"));
    EXPECT_EQ(screen.grdLst[1][8], QStringLiteral("50,00"));
}

TEST_F(CadContasTest, ChangingAndDeletingNeedTheAdministrator) {
    ASSERT_TRUE(screen.btnIncluir());
    // Clicking row 0 loads it back into the form and enables Alterar, with the supplier code
    // padded to six digits.
    screen.clickGrdLst(0);
    EXPECT_TRUE(screen.btnAlterarEnabled);
    EXPECT_EQ(screen.txtTipoDoc, QStringLiteral("01 - BOLETO"));
    EXPECT_EQ(screen.txtCliFor, QStringLiteral("000012"));

    screen.txtDescricao = QStringLiteral("MERCADORIA E FRETE");
    // The first scripted permission answer is a refusal, so btnAlterar returns false; the second
    // answer grants it.
    navigator.answer(QStringLiteral("Permissao"), false);
    EXPECT_FALSE(screen.btnAlterar());
    navigator.answer(QStringLiteral("Permissao"), true);
    ASSERT_TRUE(screen.btnAlterar());
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Registro alterado com sucesso!")});
    EXPECT_EQ(screen.grdLst[0][4], QStringLiteral("MERCADORIA E FRETE"));

    // Row 0 is clicked again before deleting. Deletion needs the administrator's permission and a
    // yes to a confirmation that names the sequence.
    screen.clickGrdLst(0);
    navigator.answer(QStringLiteral("Permissao"), true);
    prompter.answer(true);
    ASSERT_TRUE(screen.btnExcluir());
    EXPECT_EQ(prompter.asked().last().text,
              QStringLiteral("Tem certeza que deseja excluir o registro de sequência 00001?"));
    // Only TOTAL is left.
    EXPECT_EQ(screen.grdLst.size(), 1);
    // Every scripted navigator answer was used.
    EXPECT_TRUE(navigator.scriptDone());
}

TEST_F(CadContasTest, TheListButtonPicksASupplierForPayablesAndACustomerForReceivables) {
    ctx.db().exec(
        QStringLiteral("INSERT INTO Fornecedores (Codigo, Nome) VALUES ('000013', 'ATACADO NORTE')"));
    ctx.db().exec(QStringLiteral("INSERT INTO Clientes (Codigo, Nome) VALUES ('000042', 'ANA')"));
    // The scripted supplier list returns 000013, and the screen fills in both the code and the
    // name.
    navigator.answerScreen(QStringLiteral("ListaFornecedores"), QStringLiteral("000013"));
    screen.btnListaClientes();
    EXPECT_EQ(screen.txtCliFor, QStringLiteral("000013"));
    EXPECT_EQ(screen.lblNome, QStringLiteral("ATACADO NORTE"));
    navigator.answerScreen(QStringLiteral("ListaFornecedores"), QString()); // closed without a choice
    screen.btnListaClientes();
    // A list closed without a choice keeps the previous code.
    EXPECT_EQ(screen.txtCliFor, QStringLiteral("000013"));

    // A receivables screen opens the customer list instead. Its instalment callback always
    // refuses, and this test never reaches it.
    CadContas receivables(ctx, QStringLiteral("R"), [](Parcelas&) { return false; });
    receivables.load();
    navigator.answerScreen(QStringLiteral("ListaClientes"), QStringLiteral("000042"));
    receivables.btnListaClientes();
    EXPECT_EQ(receivables.txtCliFor, QStringLiteral("000042"));
    EXPECT_EQ(receivables.lblNome, QStringLiteral("ANA"));
    // The order of the screens opened shows that payables used the supplier list twice and
    // receivables used the customer list once.
    EXPECT_EQ(navigator.opened(), (QStringList{"ListaFornecedores", "ListaFornecedores", "ListaClientes"}));
    EXPECT_TRUE(navigator.scriptDone());
}
