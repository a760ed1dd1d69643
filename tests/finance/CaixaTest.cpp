/*
 * Drives the cash register screen model Caixa and its Qt view through a day of opening, entries,
 * withdrawal and closing. It also covers the refusals that write nothing, deletion by a super user
 * only, the closing report's permission and its open-register warning, and the view's buttons and
 * Enter order. SetUp runs Identifica's load to create the chart of cash accounts and sets the user
 * and working date. Only then does it build and load the model. Each test sets the model's fields,
 * calls its button methods and reads back grid rows, labels and the prompter's messages.
 */
#include "finance/Caixa.h"
#include "context/AppContext.h"
#include "finance/view/CaixaView.h"
#include "shell/Identifica.h"
#include "support/ContextFixture.h"
#include "support/KeyboardWalk.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using context::Prompter;
using finance::Caixa;
using testing_support::ScriptedPrompter;

namespace {

// Shares one Caixa model among the helpers; the model exists only after SetUp has prepared the
// session.
class CaixaTest : public testing_support::ContextFixture {
protected:
    void SetUp() override {
        ContextFixture::SetUp();
        shell::Identifica(ctx).load(); // the chart of cash accounts of a first login
        // The session is set before Caixa is built and loaded, so load sees a logged-in user and a
        // working date.
        ctx.session.setUser(QStringLiteral("0001"), QStringLiteral("ANA"), QString());
        ctx.session.setWorkingDate(QStringLiteral("15/03/2025"));
        // The model is held by pointer so it is created after the session setup rather than at
        // fixture construction.
        model = std::make_unique<Caixa>(ctx);
        model->load();
    }
    // Collects column c of every grid row, in grid order.
    QStringList column(int c) {
        QStringList values;
        for (const QStringList& row : model->grdLst)
            values << row[c];
        return values;
    }

    std::unique_ptr<Caixa> model;
};

} // namespace

TEST_F(CaixaTest, ADayAtTheTill) {
    Caixa& screen = *model;
    EXPECT_EQ(screen.lblNumeroCaixa, QStringLiteral("CAIXA Nº 001"));
    // A register with no opening reads as closed.
    EXPECT_EQ(screen.lblSitCaixa, Caixa::fechado);
    EXPECT_TRUE(screen.contas.contains(QStringLiteral("ENTRADA NO CAIXA")));

    // Opening adds an ABERTURA DE CAIXA row worth 0,00, the first of the three rows checked below.
    ASSERT_TRUE(screen.btnAbrirCaixa());
    EXPECT_EQ(screen.lblSitCaixa, Caixa::aberto);
    screen.txtConta = QStringLiteral("ENTRADA NO CAIXA");
    // Leaving the field on an entry account leaves the description editable.
    screen.leaveTxtConta();
    EXPECT_FALSE(screen.descricaoLocked);
    // The lower-case text is listed in upper case as TROCO INICIAL.
    screen.txtDescricao = QStringLiteral("troco inicial");
    screen.txtValor = QStringLiteral("50,00");
    ASSERT_TRUE(screen.btnIncluir());
    // No description is typed for this entry, and its row shows the account name.
    screen.txtConta = QStringLiteral("SAÍDA DE CAIXA");
    screen.txtValor = QStringLiteral("12,35");
    ASSERT_TRUE(screen.btnIncluir());
    EXPECT_EQ(column(1), (QStringList{"(+)", "(+)", "(-)"}));
    EXPECT_EQ(column(3), (QStringList{"ABERTURA DE CAIXA", "TROCO INICIAL", "SAÍDA DE CAIXA"}));
    // Column 6 is the running balance: 0,00, plus 50,00 gives 50,00, minus 12,35 gives 37,65.
    EXPECT_EQ(column(6), (QStringList{"0,00", "50,00", "37,65"}));
    EXPECT_EQ(screen.lblSaldo, QStringLiteral("Saldo do caixa R$: 37,65"));

    // A withdrawal leaves the register open with nothing in it; a closing closes it.
    prompter.answer(true);
    // With the confirmation answered yes, the withdrawal takes the whole balance to 0 while the
    // register stays open.
    ASSERT_TRUE(screen.btnSangria());
    EXPECT_EQ(screen.lblSitCaixa, Caixa::aberto);
    EXPECT_EQ(screen.saldo(), 0);
    ASSERT_TRUE(screen.btnFecharCaixa());
    EXPECT_EQ(screen.lblSitCaixa, Caixa::fechado);
    // Neither the withdrawal nor the closing showed a message.
    EXPECT_TRUE(prompter.shown().isEmpty());
    EXPECT_TRUE(prompter.scriptDone());
}

TEST_F(CaixaTest, RefusalsWriteNothing) {
    Caixa& screen = *model;
    // Each case gives an account, a value, whether the register must be open first, and the one
    // message expected.
    const struct {
        const char* conta;
        const char* valor;
        bool open;
        const char* says;
    } cases[] = {
        {"", "1", false, "Informe a conta!"},
        {"FECHAMENTO DE CAIXA", "", false, "O caixa já está fechado!"},
        {"ABERTURA DE CAIXA", "", true, "O caixa já está aberto!"},
        {"ENTRADA NO CAIXA", "dez", true, "Valor inválido!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        // The register is opened once, by the first case that needs it; the later cases run on the
        // open register.
        if (c.open && screen.lblSitCaixa != Caixa::aberto) {
            ASSERT_TRUE(screen.btnAbrirCaixa());
        }
        // The row count taken here must be unchanged after the refused inclusion.
        const qsizetype rows = screen.grdLst.size();
        prompter.clear();
        screen.txtConta = QString::fromUtf8(c.conta);
        screen.leaveTxtConta();
        // Latin-1 covers the ASCII values; the accounts use UTF-8 because of their accented
        // letters.
        screen.txtValor = QString::fromLatin1(c.valor);
        EXPECT_FALSE(screen.btnIncluir());
        EXPECT_EQ(prompter.texts(), QStringList{QString::fromUtf8(c.says)});
        EXPECT_EQ(screen.grdLst.size(), rows);
    }

    // Only a super user deletes an entry.
    prompter.clear();
    // A user who is not a super user gets the administrator-only message.
    screen.deleteGrdLst(0);
    EXPECT_EQ(prompter.texts(),
              QStringList{QStringLiteral("Exclusão permitida somente para administrador!")});
    // As a super user with a yes, deleting row 0 removes the only row, the opening, so the grid
    // empties and the register reads closed again.
    ctx.session.setSuperUser(true);
    prompter.answer(true);
    screen.deleteGrdLst(0);
    EXPECT_TRUE(screen.grdLst.isEmpty());
    EXPECT_EQ(screen.lblSitCaixa, Caixa::fechado);
}

TEST_F(CaixaTest, TheClosingReportAsksForItsPermissionAndWarnsOfAnOpenRegister) {
    Caixa& screen = *model;
    // Without the FluxoCaixa permission the report is refused and no screen opens.
    screen.btnRelFecha();
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Permissão de acesso negada !")});
    EXPECT_TRUE(navigator.opened().isEmpty());

    ctx.session.setPermission(QStringLiteral("FluxoCaixa"), 1);
    ASSERT_TRUE(screen.btnAbrirCaixa());
    prompter.clear();
    screen.btnRelFecha();
    // While the register is open the report warns but still opens, with register number 001.
    EXPECT_EQ(prompter.texts(),
              QStringList{QStringLiteral("Atenção! O caixa ainda não está fechado, por isso os "
                                         "valores apresentados poderão estar incorretos!")});
    EXPECT_EQ(navigator.opened(), QStringList{QStringLiteral("Relatorios:RELFECHACAIXA")});
    EXPECT_EQ(navigator.lastReportParams().value(QStringLiteral("numero")), QStringLiteral("001"));

    // Once the register is closed, the report shows no warning.
    ASSERT_TRUE(screen.btnFecharCaixa());
    prompter.clear();
    screen.btnRelFecha();
    EXPECT_TRUE(prompter.texts().isEmpty());
}

TEST_F(CaixaTest, TheViewShowsTheRegisterAndRunsItsCommands) {
    finance::CaixaView view(*model);
    view.show();
    // Reads a label's text by object name.
    const auto label = [&](const char* name) { return view.findChild<QLabel*>(QLatin1String(name))->text(); };
    EXPECT_EQ(label("LblSitCaixa"), Caixa::fechado);
    // The click runs the model's opening through the view, and the labels show the model's new
    // state.
    view.findChild<QPushButton*>(QStringLiteral("BtnAbrirCaixa"))->click();
    EXPECT_EQ(label("LblSitCaixa"), Caixa::aberto);
    EXPECT_EQ(label("LblSaldo"), QStringLiteral("Saldo do caixa R$: 0,00"));
    // The opening is the only row.
    EXPECT_EQ(model->grdLst.size(), 1);
    EXPECT_TRUE(prompter.shown().isEmpty());

    // Enter walks the form in order, then the commands, then the entries.
    EXPECT_EQ(
        testing_support::tabWalk(view.findChild<QWidget*>(QStringLiteral("TxtData")), 12),
        (QStringList{"TxtConta", "TxtDescricao", "TxtTipoPgto", "TxtValor", "BtnIncluir", "BtnAbrirCaixa",
                     "BtnFecharCaixa", "BtnSangria", "BtnMudarCaixa", "BtnRelFecha", "BtnSair", "GrdLst"}));
}
