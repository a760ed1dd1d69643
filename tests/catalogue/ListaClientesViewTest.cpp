// The customer and supplier pickers on screen (offscreen), driven by keys as a user would.
#include "catalogue/view/ListaClientesView.h"
#include "catalogue/CustomerFixture.h"
#include "catalogue/ListaClientes.h"
#include "catalogue/RelClientes.h"
#include "catalogue/view/RelClientesView.h"
#include "context/Prompter.h"
#include "support/ViewDriver.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

using catalogue::ListaClientes;
using catalogue::ListaClientesView;

namespace {

// Adds ViewDriver's child lookup to the customer fixture. SetUp seeds three customers, and only
// 000001 has a tax number.
class ListaClientesViewTest : public testing_support::CustomerFixture, protected testing_support::ViewDriver {
protected:
    void SetUp() override {
        CustomerFixture::SetUp();
        addCustomer(QStringLiteral("000001"), QStringLiteral("JOÃO DA SILVA"), QStringLiteral("SÃO PAULO"),
                    QStringLiteral("SP"), QStringLiteral("529.982.247-25"));
        addCustomer(QStringLiteral("000002"), QStringLiteral("MARIA JOANA"), QStringLiteral("CAMPINAS"),
                    QStringLiteral("SP"));
        addCustomer(QStringLiteral("000003"), QStringLiteral("BRUNO"), QStringLiteral("RECIFE"),
                    QStringLiteral("PE"));
    }
};

TEST_F(ListaClientesViewTest, TheNameSearchesAfterThePauseAndEnterInTheGridChooses) {
    ListaClientes model(ctx);
    model.load();
    ListaClientesView view(model);
    view.show();
    // Lets the view settle before the grid's row count is read.
    QApplication::processEvents();
    auto* grid = child<QTableView>(&view, "GrdLst");
    auto* name = child<QLineEdit>(&view, "TxtNome");
    EXPECT_EQ(grid->model()->rowCount(), 3);
    EXPECT_EQ(grid->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Municipio"));
    // Typing "joa" changes nothing at once. QTRY waits up to 3 s for the pause timer to narrow the
    // list to JOÃO DA SILVA and MARIA JOANA.
    QTest::keyClicks(name, QStringLiteral("joa"));
    EXPECT_EQ(grid->model()->rowCount(), 3) << "nothing before the pause";
    QTRY_COMPARE_WITH_TIMEOUT(grid->model()->rowCount(), 2, 3000);
    EXPECT_EQ(grid->model()->index(0, 1).data().toString(), QStringLiteral("JOÃO DA SILVA"));
    // Down in the name box hands focus to the grid. Down there moves to the second row, and Return
    // accepts the dialog with that row's code.
    QTest::keyClick(name, Qt::Key_Down);
    EXPECT_EQ(view.focusWidget(), grid);
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(view.result(), QDialog::Accepted);
    EXPECT_EQ(model.result, QStringLiteral("000002"));
}

TEST_F(ListaClientesViewTest, AnInvalidTaxNumberIsRefusedAndAValidOneFound) {
    ListaClientes model(ctx);
    model.load();
    ListaClientesView view(model);
    view.show();
    auto* grid = child<QTableView>(&view, "GrdLst");
    auto* cpf = child<QLineEdit>(&view, "TxtCPF");
    // A wrong last check digit (26 instead of 25) brings the warning when Return is pressed.
    QTest::keyClicks(cpf, QStringLiteral("52998224726"));
    QTest::keyClick(cpf, Qt::Key_Return);
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("CPF/CNPJ inválido!")});
    // Cleared so that the second typing does not append to the first.
    cpf->clear();
    QTest::keyClicks(cpf, QStringLiteral("52998224725"));
    QTest::keyClick(cpf, Qt::Key_Return);
    EXPECT_EQ(cpf->text(), QStringLiteral("529.982.247-25"));
    // The valid digits come back formatted and list the one holder. Return in the grid chooses
    // that holder.
    ASSERT_EQ(grid->model()->rowCount(), 1);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(model.result, QStringLiteral("000001"));
}

// The same view built on the supplier model takes the supplier caption and has no TxtCPF box.
// reject leaves the result empty.
TEST_F(ListaClientesViewTest, SuppliersHaveNoTaxNumberBoxAndClosingChoosesNothing) {
    catalogue::ListaFornecedores model(ctx);
    model.load();
    ListaClientesView view(model);
    view.show();
    EXPECT_EQ(view.windowTitle(), QStringLiteral("Listagem de fornecedores"));
    EXPECT_EQ(view.findChild<QLineEdit*>(QStringLiteral("TxtCPF")), nullptr);
    view.reject();
    EXPECT_TRUE(model.result.isEmpty());
}

// The month box is enabled only with the birthday order. Julho is sent to the report as "7".
TEST_F(ListaClientesViewTest, TheCustomerReportAsksTheOrderAndTheMonth) {
    catalogue::RelClientes model(ctx);
    catalogue::RelClientesView view(model);
    view.show();
    auto* mes = child<QComboBox>(&view, "CmbMes");
    EXPECT_FALSE(mes->isEnabled()) << "by name, no month";
    child<QRadioButton>(&view, "OptAniversario")->click();
    EXPECT_TRUE(mes->isEnabled());
    mes->setCurrentText(QStringLiteral("Julho"));
    child<QPushButton>(&view, "BtnOK")->click();
    EXPECT_EQ(view.result(), QDialog::Accepted);
    EXPECT_EQ(navigator.opened(), QStringList{QStringLiteral("Relatorios:RELCLIENTES")});
    EXPECT_EQ(navigator.lastReportParams().value(QStringLiteral("mes")).toString(), QStringLiteral("7"));
}

} // namespace
