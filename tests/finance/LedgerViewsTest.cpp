// The credit ledger's screens as the user drives them, by keyboard: a payment typed in from
// the customer's code to Incluir, with the balance and the cash book's question; a debit
// settled with Enter on its row; the menu's grid of commands walked with the arrows.
#include "context/AppContext.h"
#include "finance/BaixaContasCliente.h"
#include "finance/Confia.h"
#include "finance/CreditLedger.h"
#include "finance/Lancamentos.h"
#include "finance/view/BaixaContasClienteView.h"
#include "finance/view/ConfiaView.h"
#include "finance/view/LancamentosView.h"
#include "support/ContextFixture.h"
#include "support/KeyboardWalk.h"
#include "support/ViewDriver.h"

#include <QTableWidget>
#include <gtest/gtest.h>

using finance::CreditLedger;
using testing_support::names;
using testing_support::tabWalk;

namespace {

// Each test starts with a session user, a working date, two customers and two debits of customer
// 000042 worth 100 and 30, so that customer's balance starts at 130. The keyboard helpers send
// keys to whatever widget has focus at that moment, so the tests move through the screens as a
// user would.
class LedgerViewsTest : public testing_support::ContextFixture, protected testing_support::ViewDriver {
protected:
    void SetUp() override {
        ContextFixture::SetUp();
        ctx.session.setUser(QStringLiteral("0002"), QStringLiteral("BIA"), QStringLiteral("002"));
        ctx.session.setWorkingDate(QStringLiteral("20/03/2025"));
        ctx.db().exec(QStringLiteral("INSERT INTO Clientes (Codigo, Nome) VALUES ('000042', 'JOANA')"));
        ctx.db().exec(QStringLiteral("INSERT INTO Clientes (Codigo, Nome) VALUES ('000007', 'PEDRO')"));
        // The debits go straight into the ledger, without any screen, so the screens under test
        // only read them back.
        CreditLedger ledger(ctx.db());
        const QString joana = QStringLiteral("000042"), nome = QStringLiteral("JOANA");
        ledger.add(
            {CreditLedger::debito, joana, nome, QStringLiteral("10/03/2025"), QStringLiteral("ARROZ"), 100});
        ledger.add(
            {CreditLedger::debito, joana, nome, QStringLiteral("25/03/2025"), QStringLiteral("CAFE"), 30});
    }

    // Returns the object name of the focused widget, or an empty string when nothing has focus, so
    // expectations can compare plain names.
    static QString focused() {
        QWidget* widget = QApplication::focusWidget();
        return widget ? widget->objectName() : QString();
    }
    // Does nothing when no widget has focus. An expectation on `focused()` then fails, rather than
    // the key landing somewhere else.
    static void key(Qt::Key k) {
        if (QWidget* widget = QApplication::focusWidget()) QTest::keyClick(widget, k);
    }
    static void typeKeys(const QString& text) {
        if (QWidget* widget = QApplication::focusWidget()) QTest::keyClicks(widget, text);
    }
};

} // namespace

TEST_F(LedgerViewsTest, APaymentTypedFromTheCustomersCodeToIncluir) {
    finance::Pagamentos model(ctx);
    model.load();
    finance::LancamentosView view(model);
    view.show();
    QApplication::setActiveWindow(&view);
    EXPECT_EQ(view.windowTitle(), QStringLiteral("CONFIA - Pagamentos"));
    EXPECT_EQ(focused(), QStringLiteral("TxtCodigo"));
    // The Tab order from the code field, up to 10 steps, as `tabWalk` reports it.
    EXPECT_EQ(tabWalk(child<QWidget>(&view, "TxtCodigo"), 10),
              names("TxtDataRec TxtDescricao TxtValor BtnIncluir BtnNovo BtnSair GrdLst"));

    // Typing 42 and Enter pads the code to six digits (000042), loads the name and the balance 100
    // + 30 = 130,00, and moves focus to the date, which holds the working date.
    typeKeys(QStringLiteral("42"));
    key(Qt::Key_Return);
    EXPECT_EQ(child(&view, "TxtCodigo")->text(), QStringLiteral("000042"));
    EXPECT_EQ(labelText(&view, "LblNome"), QStringLiteral("JOANA"));
    EXPECT_EQ(labelText(&view, "LblSaldo"), QStringLiteral("130,00"));
    EXPECT_EQ(focused(), QStringLiteral("TxtDataRec"));
    EXPECT_EQ(child(&view, "TxtDataRec")->text(), QStringLiteral("20/03/2025"));
    // Enter on the date accepts it and fills in the default description.
    key(Qt::Key_Return);
    EXPECT_EQ(child(&view, "TxtDescricao")->text(), QStringLiteral("PAGAMENTO NESTA DATA"));
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), QStringLiteral("TxtValor"));
    typeKeys(QStringLiteral("50"));
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), QStringLiteral("BtnIncluir"));
    // The answer is queued before Enter reaches Incluir, so the cash book question asked during
    // the insert gets "yes" and a Caixa row is written.
    prompter.answer(true); // into the cash book
    key(Qt::Key_Return);

    // The queued answer was used, and no message went unanswered.
    EXPECT_TRUE(prompter.scriptDone());
    EXPECT_TRUE(prompter.shown().isEmpty()) << prompter.lastText().toStdString();
    // The balance drops by the payment: 130 − 50 = 80,00.
    EXPECT_EQ(labelText(&view, "LblSaldo"), QStringLiteral("80,00"));
    auto* grid = child<QTableWidget>(&view, "GrdLst");
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->item(0, 2)->text(), QStringLiteral("JOANA"));
    EXPECT_EQ(grid->item(0, 6)->text(), QStringLiteral("50,00"));
    // Ready for the next payment of the same customer.
    EXPECT_EQ(focused(), QStringLiteral("TxtDataRec"));
    EXPECT_TRUE(child(&view, "TxtValor")->text().isEmpty());
    // The cash book row takes number 001, a description built from the customer's name, the paid
    // value and the payment type.
    const auto cash =
        ctx.db().selectOne(QStringLiteral("SELECT Numero, Descricao, Valor, TipoPgto FROM Caixa"));
    ASSERT_TRUE(cash);
    EXPECT_EQ(cash->value(0).toString(), QStringLiteral("001"));
    EXPECT_EQ(cash->value(1).toString(), QStringLiteral("PAGAMENTO DE JOANA"));
    EXPECT_EQ(cash->value(2).toDouble(), 50.0);
    EXPECT_EQ(cash->value(3).toString(), QStringLiteral("CONFIA"));

    // F1 in the code opens the customer list; an empty description is refused.
    child(&view, "TxtCodigo")->setFocus();
    // The navigator is told to answer the customer list with 000007 when F1 opens it. That
    // customer has no debits, so the balance shows 0,00.
    navigator.answerScreen(QStringLiteral("ListaClientes"), QStringLiteral("000007"));
    key(Qt::Key_F1);
    EXPECT_EQ(labelText(&view, "LblNome"), QStringLiteral("PEDRO"));
    EXPECT_EQ(labelText(&view, "LblSaldo"), QStringLiteral("0,00"));
    // With the description emptied and a value set, Incluir refuses with one message and puts
    // focus back on the description.
    child(&view, "TxtDescricao")->clear();
    child(&view, "TxtValor")->setText(QStringLiteral("5"));
    click(&view, "BtnIncluir");
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Informe a descrição do lançamento!")});
    EXPECT_EQ(focused(), QStringLiteral("TxtDescricao"));
}

TEST_F(LedgerViewsTest, TheMenuWalksItsCommandsWithTheArrows) {
    QStringList openedFor;
    // The model gets a callback that stands for opening another screen. It records
    // "screen:customer" and reports "OK".
    finance::Confia model(ctx, [&openedFor](const QString& screen, const QString& cliente) {
        openedFor << screen + QLatin1Char(':') + cliente;
        return QStringLiteral("OK");
    });
    model.load();
    finance::ConfiaView view(model);
    view.show();
    QApplication::setActiveWindow(&view);
    EXPECT_EQ(focused(), QStringLiteral("TxtCodigo"));
    // The start date of the filter is the first day of the working date's month.
    EXPECT_EQ(child(&view, "TxtDataInicial")->text(), QStringLiteral("01/03/2025"));

    // Three Enters with an empty code move focus from the code field to the first menu command.
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), QStringLiteral("MenuCadCli"));
    // The arrows move through the commands as a grid: Right, Right, Down reaches one command, and
    // Up then Right lands one column past the start of the Down.
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    key(Qt::Key_Down);
    EXPECT_EQ(focused(), QStringLiteral("MenuRelContasVencidas"));
    key(Qt::Key_Up);
    key(Qt::Key_Right);
    EXPECT_EQ(focused(), QStringLiteral("MenuBaixarContas"));
    // Settling accounts with no customer chosen is refused, and focus returns to the code field.
    key(Qt::Key_Return);
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Favor selecionar o cliente!")});
    EXPECT_EQ(focused(), QStringLiteral("TxtCodigo"));

    typeKeys(QStringLiteral("42"));
    key(Qt::Key_Return);
    EXPECT_EQ(labelText(&view, "LblNome"), QStringLiteral("JOANA"));
    // Once a customer is loaded, Enter on a menu command calls the callback with that screen and
    // the customer's code.
    child<QWidget>(&view, "MenuContasVideo")->setFocus();
    key(Qt::Key_Return);
    EXPECT_EQ(openedFor, QStringList{QStringLiteral("ContasCliente:000042")});
}

// The settle screen lists both debits of 000042. Focus starts on the grid, and Tab goes from it to
// the buttons and the code field.
TEST_F(LedgerViewsTest, EnterOnADebitSettlesIt) {
    finance::BaixaContasCliente model(ctx);
    model.load(QStringLiteral("000042"));
    finance::BaixaContasClienteView view(model);
    view.show();
    QApplication::setActiveWindow(&view);
    EXPECT_EQ(focused(), QStringLiteral("GrdLst"));
    EXPECT_EQ(tabWalk(child<QWidget>(&view, "GrdLst"), 4), names("BtnBaixar BtnSair TxtCodigo"));
    auto* grid = child<QTableWidget>(&view, "GrdLst");
    ASSERT_EQ(grid->rowCount(), 2);
    // Down selects the second row. The confirmation is answered yes, and Enter settles that row
    // only.
    key(Qt::Key_Down);
    prompter.answer(true);
    key(Qt::Key_Return);
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Conta baixada com sucesso!")});
    EXPECT_EQ(grid->item(1, 5)->text(), QStringLiteral("SIM"));
    EXPECT_EQ(grid->item(0, 5)->text(), QStringLiteral("NÃO"));
    EXPECT_EQ(grid->currentRow(), 1);
    // The second debit (Sequencia 2) is marked as settled in the Confia table.
    EXPECT_EQ(ctx.db().scalar(QStringLiteral("SELECT Controle FROM Confia WHERE Sequencia = 2")).toString(),
              QStringLiteral("S"));
    // Settling only marks the debit, so the balance summed by `CreditLedger` stays at 130.
    EXPECT_DOUBLE_EQ(CreditLedger(ctx.db()).saldo(QStringLiteral("000042")), 130.0);
}
