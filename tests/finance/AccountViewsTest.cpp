// The account screens as the user drives them, by keyboard: settling an account through the
// list and the settlement dialog, the clean-up with its date dialog, and the account list
// with its filters and totals, on screen and printed only.
#include "context/AppContext.h"
#include "finance/Accounts.h"
#include "finance/ContasVencVideo.h"
#include "finance/InfoData.h"
#include "finance/view/BaixarContasView.h"
#include "finance/view/ContasVencVideoView.h"
#include "finance/view/InfoBaixaView.h"
#include "finance/view/InfoDataView.h"
#include "support/ContextFixture.h"
#include "support/KeyboardWalk.h"
#include "support/ViewDriver.h"

#include <QCheckBox>
#include <QTableWidget>
#include <gtest/gtest.h>

using finance::Accounts;
using finance::CashBook;
using testing_support::names;
using testing_support::tabWalk;

namespace {

// Each test starts with company setting LancarCaixa at 0, user BIA, working date 20/03/2025,
// client 000042 named JOANA, payment method DINHEIRO and three accounts stored as sequences 1 to
// 3. They are a receivable of 200 due 10/03, ten days late on the working date; a receivable of 80
// with 8 of tax due 30/03; and a payable of 50 due 10/03.
class AccountViewsTest : public testing_support::ContextFixture, protected testing_support::ViewDriver {
protected:
    void SetUp() override {
        ContextFixture::SetUp();
        ctx.company->update({{QStringLiteral("LancarCaixa"), 0}}); // posts without asking
        ctx.session.setUser(QStringLiteral("0002"), QStringLiteral("BIA"), QStringLiteral("2"));
        ctx.session.setWorkingDate(QStringLiteral("20/03/2025"));
        ctx.db().exec(QStringLiteral("INSERT INTO Clientes (Codigo, Nome) VALUES ('000042', 'JOANA')"));
        ctx.db().exec(QStringLiteral("INSERT INTO FormaPgto (Codigo, Descricao) VALUES ('01', 'DINHEIRO')"));
        // These objects only write the rows; they go out of scope when SetUp ends, and the
        // accounts they stored stay in the database.
        CashBook cash(ctx.db());
        Accounts accounts(ctx.db(), cash);
        const struct {
            const char *tipo, *vencimento;
            double valor, imposto;
        } rows[] = {{"R", "10/03/2025", 200, 0}, {"R", "30/03/2025", 80, 8}, {"P", "10/03/2025", 50, 0}};
        for (const auto& r : rows) {
            Accounts::NewAccount a;
            a.tipo = QLatin1String(r.tipo);
            a.tipoDoc = QStringLiteral("01 - NOTA FISCAL");
            a.numeroDoc = QStringLiteral("77");
            a.razaoSocial = QStringLiteral("001");
            a.emissor = QStringLiteral("000042");
            a.descricao = QStringLiteral("VENDA A PRAZO");
            a.valor = r.valor;
            a.imposto = r.imposto;
            // Net of tax, so the taxed receivable is stored with 80 - 8 = 72, the total the
            // account list shows later.
            a.valorLiquido = r.valor - r.imposto;
            a.emissao = QStringLiteral("01/03/2025");
            a.vencimento = QLatin1String(r.vencimento);
            accounts.IncluiConta(a);
        }
    }

    // Keys and typing go where the focus is, as the user's do.
    static QString focused() {
        QWidget* widget = QApplication::focusWidget();
        // An empty name means nothing has focus, so a lost focus fails the comparison instead of
        // crashing.
        return widget ? widget->objectName() : QString();
    }
    static void key(Qt::Key k) {
        // With no focused widget the key is dropped, so the focus and text checks that follow are
        // what catch a stray focus.
        if (QWidget* widget = QApplication::focusWidget()) QTest::keyClick(widget, k);
    }
    static void typeKeys(const QString& text) {
        if (QWidget* widget = QApplication::focusWidget()) QTest::keyClicks(widget, text);
    }
    // Each result row becomes its cells, trimmed and joined with '|', e.g. "E|002|DINHEIRO|200",
    // so a whole table compares as one list.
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
};

} // namespace

TEST_F(AccountViewsTest, SettlingALateAccountAndCleaningUpByKeyboard) {
    // Starting from a zero percentage makes the dialog ask for one; the 0,5 typed below is then
    // expected back in this setting.
    ctx.settings.SaveSetting(QStringLiteral("PorcentoAtraso"), QStringLiteral("0"));
    // Scripted answers are taken in order: the first confirms the settlement, the second the
    // clean-up.
    prompter.answer(true); // baixar?
    prompter.answer(true); // excluir as baixadas?
    // The list is driven from inside this callback, set up before the screen opens, because open
    // below returns only when Escape closes the list.
    whenShown<finance::BaixarContasView>([this](finance::BaixarContasView* list) {
        EXPECT_EQ(list->windowTitle(), QStringLiteral("Baixa de contas a receber"));
        auto* grid = child<QTableWidget>(list, "GrdLst");
        // Only the two receivables are listed, as the screen is opened with R; the payable stays
        // out.
        ASSERT_EQ(grid->rowCount(), 2);
        EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), QStringLiteral("Cliente"));
        EXPECT_EQ(focused(), QStringLiteral("GrdLst"));
        EXPECT_EQ(tabWalk(grid, 3), names("BtnBaixar BtnExcluir BtnSair"));

        whenShown<finance::InfoBaixaView>([this](finance::InfoBaixaView* dialog) {
            // The first row is sequence 1, shown with five digits, and it is 20/03 - 10/03 = 10
            // days late.
            EXPECT_EQ(labelText(dialog, "LblSequencia"), QStringLiteral("00001"));
            EXPECT_EQ(labelText(dialog, "LblDias"), QStringLiteral("10"));
            EXPECT_EQ(focused(), QStringLiteral("TxtValor"));
            EXPECT_EQ(tabWalk(child(dialog, "TxtDescricao"), 10),
                      names("TxtData CmbPago TxtTipoPgto TxtValor TxtPorcento BtnCalcularJuros TxtJuros "
                            "TxtDesconto BtnOK BtnCancelar"));
            // No percentage yet: the button says where it goes.
            key(Qt::Key_Return);
            // Return on the amount moved focus one field on, to the percentage.
            EXPECT_EQ(focused(), QStringLiteral("TxtPorcento"));
            // One Return reaches Calcular juros; the second presses it with the percentage still
            // empty, which gives the hint and sends focus back.
            key(Qt::Key_Return);
            key(Qt::Key_Return);
            EXPECT_EQ(prompter.texts(),
                      QStringList{QStringLiteral(
                          "Informe a porcentagem de juros por dia de atraso no próximo campo!")});
            EXPECT_EQ(focused(), QStringLiteral("TxtPorcento"));
            typeKeys(QStringLiteral("0,5"));
            key(Qt::Key_Return);
            key(Qt::Key_Return); // Calcular juros: ten days at 0.5 % on 200.00
            // The button's result: 10,00 of interest and 200 + 10 = 210,00 in all.
            EXPECT_EQ(child(dialog, "TxtJuros")->text(), QStringLiteral("10,00"));
            EXPECT_EQ(labelText(dialog, "LblTotal"), QStringLiteral("210,00"));
            // Down moves forward like Tab, past TxtJuros to TxtDesconto.
            key(Qt::Key_Down);
            key(Qt::Key_Down);
            EXPECT_EQ(focused(), QStringLiteral("TxtDesconto"));
            typeKeys(QStringLiteral("5")); // the total follows the typing
            // 210 - 5 = 205,00, recomputed while typing, before any key leaves the field.
            EXPECT_EQ(labelText(dialog, "LblTotal"), QStringLiteral("205,00"));
            key(Qt::Key_Return);
            key(Qt::Key_Return); // OK
            EXPECT_FALSE(dialog->isVisible());
        });
        // Return on the grid settles its current row; the dialog callback above runs, and the
        // confirmation takes the first scripted yes.
        key(Qt::Key_Return); // the first row
        // The settled account leaves the list at once.
        EXPECT_EQ(grid->rowCount(), 1);
        QApplication::setActiveWindow(list); // as the window manager does when the dialog goes
        EXPECT_EQ(focused(), QStringLiteral("GrdLst"));

        // The clean-up asks for its date, the working date offered.
        whenShown<finance::InfoDataView>([this](finance::InfoDataView* dialog) {
            EXPECT_EQ(child(dialog, "TxtData")->text(), QStringLiteral("20/03/2025"));
            EXPECT_EQ(focused(), QStringLiteral("TxtData"));
            typeKeys(QStringLiteral("10/3/25"));
            // The dialog closes on these keys and the clean-up takes the typed date, so the
            // settled account due 10/03 is deleted.
            key(Qt::Key_Return);
            key(Qt::Key_Return);
        });
        // From the grid, two Tabs reach Excluir, as the tab walk above shows; the second scripted
        // yes confirms the deletion.
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        key(Qt::Key_Return); // Excluir
        // Escape closes the list, and open reports CANCELAR.
        key(Qt::Key_Escape);
    });
    EXPECT_EQ(finance::BaixarContasView::open(ctx, QStringLiteral("R"), nullptr), QStringLiteral("CANCELAR"));

    // The first message was the percentage hint, so only the rest is compared.
    EXPECT_EQ(prompter.texts().mid(1), (QStringList{QStringLiteral("Conta baixada com sucesso!"),
                                                    QStringLiteral("Registros excluídos com sucesso!")}));
    EXPECT_TRUE(prompter.scriptDone());
    EXPECT_EQ(ctx.settings.GetSetting(QStringLiteral("PorcentoAtraso")), QStringLiteral("0,5"));
    // The receivable's 200 and its 10 of interest go in as entries on account 002, and its 5 of
    // discount goes out of account 003 as DESCONTO CONCEDIDO.
    EXPECT_EQ(rows("SELECT Tipo, Conta, TipoPgto, Valor FROM Caixa ORDER BY Sequencia"),
              (QStringList{"E|002|DINHEIRO|200", "E|002|DINHEIRO|10", "S|003|DESCONTO CONCEDIDO|5"}));
    // The settled account is gone; the open one and the payable stay.
    EXPECT_EQ(rows("SELECT Sequencia, Situacao FROM ContasPagRec ORDER BY Sequencia"),
              (QStringList{"2|A", "3|A"}));
}

TEST_F(AccountViewsTest, TheDateDialogOffersTheWorkingDateAndTakesOnlyADate) {
    finance::InfoData model(ctx);
    // The date dialog's model is checked without a view; load fills in the working date.
    model.load();
    EXPECT_EQ(model.txtData, QStringLiteral("20/03/2025"));
    const struct {
        const char* typed;
        const char* says;
    } cases[] = {{"", "Informe a data!"}, {"31/02/2025", "Data inválida!"}, {"5/3/25", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        prompter.clear();
        model.txtData = QLatin1String(c.typed);
        // btnOK returns true only for the case that has no message.
        EXPECT_EQ(model.btnOK(), c.says == nullptr);
        EXPECT_EQ(prompter.texts(), c.says ? QStringList{QString::fromUtf8(c.says)} : QStringList{});
    }
    // The accepted 5/3/25 was rewritten with a two-digit day and month and a four-digit year.
    EXPECT_EQ(model.txtData, QStringLiteral("05/03/2025"));
    EXPECT_EQ(model.result, QStringLiteral("OK"));
}

TEST_F(AccountViewsTest, TheAccountListFiltersListsWithTotalsAndPrints) {
    finance::ContasVencVideo model(ctx);
    model.load(QStringLiteral("R"), QStringLiteral("A"));
    finance::ContasVencVideoView view(model);
    view.show();
    QApplication::setActiveWindow(&view);
    EXPECT_EQ(focused(), QStringLiteral("TxtRazaoSocial"));
    // Sixteen Tabs from TxtRazaoSocial visit every field, check box and button, ending on the
    // grid.
    EXPECT_EQ(
        tabWalk(child<QWidget>(&view, "TxtRazaoSocial"), 16),
        names("TxtDataInicial TxtDataVenc TxtDataIni TxtDataFim TxtCliFor ChkContasPagar ChkContasReceber "
              "ChkAtivas ChkBaixadas ChkComImposto ChkSemImposto ChkTodos BtnListar BtnImprimir BtnSair "
              "GrdLst"));
    EXPECT_EQ(labelText(&view, "LblCliFor"), QStringLiteral("TODOS"));

    // A period, then a reference date: the period goes.
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    // Three Returns move focus one field each, from TxtRazaoSocial through TxtDataInicial and
    // TxtDataVenc to TxtDataIni.
    EXPECT_EQ(focused(), QStringLiteral("TxtDataIni"));
    typeKeys(QStringLiteral("01/03/2025"));
    child(&view, "TxtDataInicial")->setFocus();
    typeKeys(QStringLiteral("31/03/2025"));
    // Typing a reference date in TxtDataInicial emptied the period start typed before it.
    EXPECT_TRUE(child(&view, "TxtDataIni")->text().isEmpty());
    child(&view, "TxtCliFor")->setFocus();
    typeKeys(QStringLiteral("42"));
    key(Qt::Key_Return);
    // Return on the client code pads 42 to 000042 and fills the label with the client's name.
    EXPECT_EQ(child(&view, "TxtCliFor")->text(), QStringLiteral("000042"));
    EXPECT_EQ(labelText(&view, "LblCliFor"), QStringLiteral("JOANA"));

    // Only one kind, one tax choice.
    key(Qt::Key_Space); // ChkContasPagar
    // Return from TxtCliFor left focus on ChkContasPagar; checking it unchecks ChkContasReceber,
    // and the next steps show the reverse.
    EXPECT_FALSE(child<QCheckBox>(&view, "ChkContasReceber")->isChecked());
    child<QCheckBox>(&view, "ChkContasReceber")->setFocus();
    key(Qt::Key_Space);
    EXPECT_FALSE(child<QCheckBox>(&view, "ChkContasPagar")->isChecked());
    child<QCheckBox>(&view, "ChkComImposto")->setFocus();
    key(Qt::Key_Space);
    // ChkComImposto unchecks ChkTodos, so only taxed accounts are listed.
    EXPECT_FALSE(child<QCheckBox>(&view, "ChkTodos")->isChecked());

    child<QWidget>(&view, "BtnListar")->setFocus();
    key(Qt::Key_Return);
    auto* grid = child<QTableWidget>(&view, "GrdLst");
    ASSERT_EQ(grid->columnCount(), 16);
    ASSERT_EQ(grid->rowCount(), 2); // the taxed receivable, then the totals
    // Sequence 2 is the only taxed receivable; sequence 1 has no tax, and the payable is of the
    // other kind.
    EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("00002"));
    EXPECT_EQ(grid->item(1, 0)->text(), QStringLiteral("TOTAIS"));
    // Column 12 totals 72,00, the taxed receivable's net value 80 - 8.
    EXPECT_EQ(grid->item(1, 12)->text(), QStringLiteral("72,00"));
    EXPECT_TRUE(grid->item(1, 12)->font().bold());

    // Tab after BtnListar reaches BtnImprimir.
    key(Qt::Key_Tab);
    key(Qt::Key_Return); // Imprimir
    EXPECT_EQ(navigator.opened(), QStringList{QStringLiteral("Relatorios:RELCONTASVENC")});
    // A reference date was given and the period emptied, so the report is asked for by reference
    // date.
    EXPECT_EQ(navigator.lastReportParams().value(QStringLiteral("tipoData")), QStringLiteral("REFERENCIA"));
}

TEST_F(AccountViewsTest, PrintedOnlyTheListHasNoGridNorListing) {
    finance::ContasVencVideo model(ctx);
    model.load();
    // PrintedOnly builds the same form without the grid or the listing.
    finance::ContasVencVideoView view(model, nullptr, finance::ContasVencVideoView::Mode::PrintedOnly);
    view.show();
    EXPECT_EQ(view.windowTitle(), QStringLiteral("Relatório de contas a pagar/receber"));
    EXPECT_FALSE(view.findChild<QWidget*>(QStringLiteral("GrdLst")));
    // From ChkTodos, Tab goes to BtnImprimir and BtnSair, then wraps to TxtRazaoSocial, so
    // BtnListar is not in the chain.
    EXPECT_EQ(tabWalk(child<QWidget>(&view, "ChkTodos"), 3), names("BtnImprimir BtnSair TxtRazaoSocial"));
    click(&view, "BtnImprimir");
    EXPECT_EQ(navigator.opened(), QStringList{QStringLiteral("Relatorios:RELCONTASVENC")});
}
