// Settling from the settlement screen: the dialog's defaults and refusals, the interest of
// the days late, the confirmation, the cash question, and the clean-up of settled accounts.
#include "finance/BaixarContas.h"
#include "context/AppContext.h"
#include "finance/InfoBaixa.h"
#include "support/ContextFixture.h"

#include <gtest/gtest.h>

using finance::Accounts;
using finance::BaixarContas;
using finance::CashBook;
using finance::InfoBaixa;

namespace {

// Each test starts with LancarCaixa at 0, working date 20/03/2025, client JOANA and two untaxed
// receivables of client 000042: 200 due 10/03, ten days late, and 80 due 30/03, not yet due.
class BaixarContasTest : public testing_support::ContextFixture {
protected:
    void SetUp() override {
        ContextFixture::SetUp();
        ctx.company->update({{QStringLiteral("LancarCaixa"), 0}}); // posts without asking
        ctx.session.setUser(QStringLiteral("0002"), QStringLiteral("BIA"), QStringLiteral("2"));
        ctx.session.setWorkingDate(QStringLiteral("20/03/2025"));
        ctx.db().exec(QStringLiteral("INSERT INTO Clientes (Codigo, Nome) VALUES ('000042', 'JOANA')"));
        ctx.db().exec(QStringLiteral("INSERT INTO FormaPgto (Codigo, Descricao) VALUES ('01', 'DINHEIRO')"));
        CashBook cash(ctx.db());
        Accounts accounts(ctx.db(), cash);
        for (const auto& [vencimento, valor] :
             {std::pair{"10/03/2025", 200.0}, std::pair{"30/03/2025", 80.0}}) {
            Accounts::NewAccount a;
            a.tipo = QStringLiteral("R");
            a.tipoDoc = QStringLiteral("01 - NOTA FISCAL");
            a.numeroDoc = QStringLiteral("77");
            a.razaoSocial = QStringLiteral("001");
            a.emissor = QStringLiteral("000042");
            a.descricao = QStringLiteral("VENDA A PRAZO");
            a.valor = a.valorLiquido = valor;
            a.emissao = QStringLiteral("01/03/2025");
            a.vencimento = QLatin1String(vencimento);
            accounts.IncluiConta(a);
        }
    }
    // Rows come in posting order with trimmed cells, including the Numero column.
    QStringList cash() {
        QStringList rows;
        for (const auto& r : ctx.db().select(QStringLiteral(
                 "SELECT Numero, Tipo, Conta, Descricao, TipoPgto, Valor FROM Caixa ORDER BY Sequencia"))) {
            QStringList cells;
            for (int i = 0; i < r.count(); ++i)
                cells << r.value(i).toString().trimmed();
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }

    // What the user does in the settlement dialog; the dialog as it was first shown.
    std::function<void(InfoBaixa&)> typeIn = [](InfoBaixa& d) { d.btnOK(); };
    // Set each time the dialog opens, before typeIn runs, so it keeps the defaults the screen
    // offered.
    std::optional<InfoBaixa> shown;
    std::optional<QString> cleanUpDate;
    // The dialog callback records the dialog, applies typeIn and returns true only when the
    // dialog's result is OK; the clean-up callback hands back cleanUpDate. typeIn, shown and
    // cleanUpDate are declared before screen, so they exist when it is built.
    BaixarContas screen{ctx, QStringLiteral("R"),
                        [this](InfoBaixa& d) {
                            shown.emplace(d);
                            typeIn(d);
                            return d.result == QLatin1String("OK");
                        },
                        [this] { return cleanUpDate; }};
};

} // namespace

TEST_F(BaixarContasTest, ALateAccountSettledWithInterestPostsBothToTheCashBook) {
    // With a stored percentage the dialog offers it, so Calcular juros works without typing.
    ctx.settings.SaveSetting(QStringLiteral("PorcentoAtraso"), QStringLiteral("0,5"));
    screen.load();
    EXPECT_EQ(screen.caption, QStringLiteral("Baixa de contas a receber"));
    ASSERT_EQ(screen.grdLst.size(), 2);
    // A row holds the five-digit sequence, document name and number, client name, description,
    // issue and due dates, and the value with a decimal comma.
    EXPECT_EQ(screen.grdLst[0], (QStringList{"00001", "NOTA FISCAL 77", "JOANA", "VENDA A PRAZO",
                                             "01/03/2025", "10/03/2025", "200,00"}));

    // No row is selected yet, so nothing opens and only the hint is shown.
    screen.btnBaixar();
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Selecione na listagem a conta a baixar!")});

    prompter.clear();
    screen.grdLstRow = 0;
    typeIn = [](InfoBaixa& d) {
        d.btnCalcularJuros();
        d.btnOK();
    };
    prompter.answer(true); // baixar?
    screen.btnBaixar();
    ASSERT_TRUE(shown);
    // The receivable's dialog labels the other party Cliente and offers the working date in both
    // the description and the date.
    EXPECT_EQ(shown->cliForCaption, QStringLiteral("Cliente"));
    EXPECT_EQ(shown->txtDescricao, QStringLiteral("CONTA RECEBIDA EM 20/03/2025"));
    EXPECT_EQ(shown->txtData, QStringLiteral("20/03/2025"));
    // 20/03 - 10/03 = 10 days late, so the interest fields are shown with the stored 0,5.
    EXPECT_EQ(shown->diasAtraso, 10);
    EXPECT_TRUE(shown->jurosVisible);
    EXPECT_EQ(shown->txtPorcento, QStringLiteral("0,5"));
    // Ten days at 0.5 % a day on 200.00.
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Conta baixada com sucesso!")});
    // Both rows go on account 002 as entries, the amount and then the interest, each described by
    // document, payment type and client.
    EXPECT_EQ(cash(), (QStringList{"002|E|002|NOTA FISCAL 77 (DINHEIRO) JOANA|DINHEIRO|200",
                                   "002|E|002|JUROS - NOTA FISCAL 77 (DINHEIRO) JOANA|DINHEIRO|10"}));
    // The settled row leaves the list.
    EXPECT_EQ(screen.grdLst.size(), 1);
    EXPECT_TRUE(prompter.scriptDone());
}

TEST_F(BaixarContasTest, RefusalsAndAnswersThatStopTheSettlement) {
    screen.load();
    screen.grdLstRow = 1; // due in ten days: no interest asked
    // Each case is refused by btnOK and then cancelled, so no confirmation is asked and no answer
    // is scripted.
    const struct {
        const char* valor;
        const char* pago;
        const char* descricao;
        const char* says;
    } refused[] = {
        {"80,01", "SIM", "X", "O valor a baixar não pode ser maior do que o valor da conta!"},
        {"80,00", "", "X", "Favor informar se esta conta foi paga!"},
        {"80,00", "SIM", "", "Informe a descrição e a data da baixa!"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.says);
        prompter.clear();
        typeIn = [&c](InfoBaixa& d) {
            d.txtValor = QLatin1String(c.valor);
            d.cmbPago = QString::fromUtf8(c.pago);
            d.txtDescricao = QLatin1String(c.descricao);
            EXPECT_FALSE(d.btnOK());
            d.btnCancelar();
        };
        screen.btnBaixar();
        EXPECT_FALSE(shown->jurosVisible);
        EXPECT_EQ(prompter.texts(), QStringList{QString::fromUtf8(c.says)});
    }

    // An amount still being typed leaves the total and the focus alone; OK points at it.
    prompter.clear();
    // "8x" cannot be read: recompute keeps the last total 80,00 and leaves focus alone, while
    // btnOK refuses with a message and puts focus on TxtValor.
    typeIn = [](InfoBaixa& d) {
        d.focus.clear();
        d.txtValor = QStringLiteral("8x");
        d.recompute();
        EXPECT_EQ(d.lblTotal, QStringLiteral("80,00"));
        EXPECT_TRUE(d.focus.isEmpty());
        EXPECT_FALSE(d.btnOK());
        EXPECT_EQ(d.focus, QStringLiteral("TxtValor"));
        d.btnCancelar();
    };
    screen.btnBaixar();
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Valor inválido!")});

    // Saying no to the confirmation settles nothing.
    prompter.clear();
    typeIn = [](InfoBaixa& d) { d.btnOK(); };
    // The no answers the confirmation; the list keeps both rows and nothing is posted.
    prompter.answer(false);
    screen.btnBaixar();
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("CANCELADO - A conta não será baixada!")});
    EXPECT_EQ(screen.grdLst.size(), 2);
    EXPECT_TRUE(cash().isEmpty());
}

TEST_F(BaixarContasTest, APartialUnpaidSettlementPostsNothingAndACashQuestionCanKeepItOut) {
    screen.load();
    screen.grdLstRow = 1;
    typeIn = [](InfoBaixa& d) {
        // 30 of the 80, not paid: a partial settlement with no cash rows, leaving 80 - 30 = 50
        // open in the second row.
        d.txtValor = QStringLiteral("30,00");
        d.cmbPago = QStringLiteral("NÃO");
        d.btnOK();
    };
    prompter.answer(true);
    screen.btnBaixar();
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Baixa parcial efetuada com sucesso!")});
    EXPECT_TRUE(cash().isEmpty());
    ASSERT_EQ(screen.grdLst.size(), 2);
    EXPECT_EQ(screen.grdLst[1].last(), QStringLiteral("50,00"));

    // With LancarCaixa the user is asked, and "no" keeps the cash book as it was.
    ctx.company->update({{QStringLiteral("LancarCaixa"), 1}});
    prompter.clear();
    screen.grdLstRow = 1;
    typeIn = [](InfoBaixa& d) { d.btnOK(); };
    prompter.answer(true);  // baixar?
    prompter.answer(false); // lançar no caixa?
    screen.btnBaixar();
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Conta baixada com sucesso!")});
    EXPECT_TRUE(cash().isEmpty());
    EXPECT_TRUE(prompter.scriptDone());
}

TEST_F(BaixarContasTest, TheCleanUpDeletesTheSettledAccountsDueUpToTheDate) {
    screen.load();
    screen.grdLstRow = 0;
    prompter.answer(true);
    // The 200 due 10/03 is settled first, with the dialog's defaults.
    screen.btnBaixar();
    prompter.clear();

    cleanUpDate = QStringLiteral("09/03/2025");
    prompter.answer(true);
    screen.btnExcluir();
    // The confirmation names the date, with a carriage return breaking the line.
    EXPECT_EQ(
        prompter.asked().first().text,
        QStringLiteral("Tem certeza que deseja excluir todas as contas\rbaixadas até a data 09/03/2025?"));
    // Nothing settled is due by 09/03, so both accounts stay.
    EXPECT_EQ(ctx.db().scalar(QStringLiteral("SELECT COUNT(*) FROM ContasPagRec")).toInt(), 2);

    cleanUpDate = QStringLiteral("10/03/2025");
    prompter.answer(true);
    screen.btnExcluir();
    // 10/03 itself is included, so the settled account due that day is deleted.
    EXPECT_EQ(ctx.db().scalar(QStringLiteral("SELECT COUNT(*) FROM ContasPagRec")).toInt(), 1);
    EXPECT_EQ(prompter.texts().last(), QStringLiteral("Registros excluídos com sucesso!"));
}
