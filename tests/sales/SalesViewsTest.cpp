/*
 * Drives the sales screens through their Qt views on the fixture's shop: the instalment screen,
 * the delivery data, the closed sales list, and opening those screens by name. Each test builds a
 * model from ctx, loads it, wraps it in its view and shows the view. ViewDriver then types, clicks
 * and presses keys on children found by object name. The outcome is read back from the model's
 * result word, the ContasPagRec table or the settings. In every test the model is loaded before
 * its view is built.
 */
#include "sales/ContasFechadas.h"
#include "sales/InfoDelivery.h"
#include "sales/Prazo.h"
#include "sales/SalesFixture.h"
#include "sales/view/ContasFechadasView.h"
#include "sales/view/InfoDeliveryView.h"
#include "sales/view/PrazoView.h"
#include "shell/view/QtNavigator.h"
#include "support/ViewDriver.h"
#include "widgets/ComboList.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using testing_support::ViewDriver;

namespace {

class SalesViewsTest : public testing_support::SalesFixture {
protected:
    // The sale's number, its cupom 125 and customer code "000042" match the open sale and customer
    // that the fixture inserts. All fields are set before load(), so the screen loads against that
    // sale.
    std::unique_ptr<sales::Prazo> prazo(double total) {
        auto screen = std::make_unique<sales::Prazo>(ctx);
        screen->total = total;
        screen->numero = numero;
        screen->cupom = 125;
        screen->cliente = QStringLiteral("000042");
        screen->load();
        return screen;
    }
    // A widget that is missing counts as disabled. The EXPECT_TRUE loops are what show that the
    // named buttons exist.
    static bool enabled(QWidget& view, const char* name) {
        auto* widget = ViewDriver::child<QWidget>(view, name);
        return widget && widget->isEnabled();
    }
};

} // namespace

TEST_F(SalesViewsTest, TheInstalmentScreenRecordsThenOnlyPrints) {
    auto model = prazo(100);
    sales::PrazoView view(*model);
    view.show();
    EXPECT_EQ(view.windowTitle(), sales::Prazo::caption);
    // "R$" here is the currency the fixture writes into the company record.
    EXPECT_EQ(ViewDriver::labelText(view, "LblEntradaCaption"), QStringLiteral("Entrada R$:"));
    EXPECT_EQ(ViewDriver::labelText(view, "LblTotal"), QStringLiteral("100,00"));
    auto* entrada = ViewDriver::child(view, "TxtEntrada");
    entrada->selectAll();
    // The total is 100 and 10 is typed as the down payment, which leaves 100 − 10 = 90,00 to
    // split.
    QTest::keyClicks(entrada, QStringLiteral("10"));
    EXPECT_EQ(ViewDriver::labelText(view, "LblValorParcelar"), QStringLiteral("90,00"));
    auto* prazos = ViewDriver::child<widgets::ComboList>(view, "TxtPrazo");
    // The index is set directly, and the view is then driven by the activated signal, emitted here
    // by hand. With "30/60" the 90,00 splits in two, giving 45,00 per instalment.
    prazos->setCurrentIndex(prazos->findText(QStringLiteral("30/60")));
    Q_EMIT prazos->activated(prazos->currentIndex());
    EXPECT_EQ(ViewDriver::child(view, "TxtValorParcela")->text(), QStringLiteral("45,00"));
    EXPECT_FALSE(ViewDriver::child<QCheckBox>(view, "ChkMensal")->isChecked());
    for (const char* name : {"BtnNP", "BtnCarne", "BtnSair"})
        EXPECT_FALSE(enabled(view, name)) << name;

    // The prompter answers yes to the confirmation that BtnOK raises. Recording then writes two
    // ContasPagRec rows, one for each term of 30/60.
    prompter.answer(true);
    ViewDriver::click(view, "BtnOK");
    EXPECT_EQ(count(QStringLiteral("ContasPagRec")), 2);
    // Once the terms are recorded, every input and OK/Cancel are locked and only printing and
    // leaving stay open, so the same terms cannot be recorded twice.
    for (const char* name : {"TxtEntrada", "TxtPrazo", "TxtParcelas", "ChkMensal", "BtnOK", "BtnCancelar"})
        EXPECT_FALSE(enabled(view, name)) << name;
    for (const char* name : {"BtnNP", "BtnCarne", "BtnSair"})
        EXPECT_TRUE(enabled(view, name)) << name;
    ViewDriver::click(view, "BtnNP");
    // BtnNP asks the navigator to open report RELNP rather than printing on its own.
    EXPECT_EQ(navigator.opened(), QStringList{QStringLiteral("Relatorios:RELNP")});
    ViewDriver::click(view, "BtnSair");
    EXPECT_FALSE(view.isVisible());
    EXPECT_EQ(model->result, QStringLiteral("OK"));
}

TEST_F(SalesViewsTest, ClosingTheInstalmentScreenUnrecordedCancels) {
    auto model = prazo(100);
    sales::PrazoView view(*model);
    view.show();
    // Escape before recording closes the screen with "CANCELAR" and writes no terms at all.
    ViewDriver::press(view, "TxtParcelas", Qt::Key_Escape);
    EXPECT_FALSE(view.isVisible());
    EXPECT_EQ(model->result, QStringLiteral("CANCELAR"));
    EXPECT_EQ(count(QStringLiteral("ContasPagRec")), 0);
}

TEST_F(SalesViewsTest, DeliveryDataAreKeptForTheReceiptOrCleared) {
    // The fields and typed values are in the same order as InfoDelivery::keys(). The list
    // comparison of the stored settings depends on that order.
    const char* fields[] = {"TxtCliente", "TxtEndereco1", "TxtEndereco2", "TxtObs1", "TxtObs2", "TxtObs3"};
    const QStringList typed{"JOANA",     "RUA DAS FLORES, 12", "CENTRO",
                            "CASA AZUL", "TROCO PARA 50",      "APÓS 18H"};
    {
        sales::InfoDelivery model(ctx);
        model.load();
        sales::InfoDeliveryView view(model);
        view.show();
        for (int i = 0; i < 6; ++i)
            ViewDriver::type(view, fields[i], typed[i]);
        ViewDriver::click(view, "BtnOK");
        EXPECT_EQ(model.result, QStringLiteral("OK"));
    }
    QStringList stored;
    for (const QString& key : sales::InfoDelivery::keys())
        stored << ctx.settings.GetSetting(key);
    EXPECT_EQ(stored, typed);

    sales::InfoDelivery model(ctx);
    model.load();
    sales::InfoDeliveryView view(model);
    view.show();
    // Although the settings still hold the typed name, the customer field opens empty.
    EXPECT_TRUE(ViewDriver::child(view, "TxtCliente")->text().isEmpty());
    ViewDriver::click(view, "BtnCancelar");
    // Cancel answers "CANCELADO" and empties every delivery key.
    EXPECT_EQ(model.result, QStringLiteral("CANCELADO"));
    for (const QString& key : sales::InfoDelivery::keys())
        EXPECT_TRUE(ctx.settings.GetSetting(key).isEmpty()) << key.toStdString();
}

TEST_F(SalesViewsTest, TheClosedSalesListChoosesWithEnter) {
    // A second closed sale, with order 126, gives the list two rows. The list starts on row 1, and
    // row 0 is the fixture's sale, since choosing it returns numero.
    db().insert(QStringLiteral("IdMovimento"), {{QStringLiteral("TipoMov"), QStringLiteral("20")},
                                                {QStringLiteral("SitConta"), QStringLiteral("F")},
                                                {QStringLiteral("Vendedor"), QStringLiteral("0000")},
                                                {QStringLiteral("Ordem"), 126}});
    sales::ContasFechadas model(ctx);
    model.load();
    sales::ContasFechadasView view(model);
    view.show();
    EXPECT_EQ(view.windowTitle(), QStringLiteral("Relação de Contas Fechadas"));
    EXPECT_EQ(ViewDriver::labelText(view, "LblPrompt"), sales::ContasFechadas::prompt);
    auto* grid = ViewDriver::child<QTableWidget>(view, "GrdLst");
    EXPECT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->currentRow(), 1);
    grid->setCurrentCell(0, 0);
    ViewDriver::press(view, "GrdLst", Qt::Key_Return);
    EXPECT_FALSE(view.isVisible());
    EXPECT_EQ(model.result, QString::number(numero));
}

// The counter sale and the reprint open both screens by name and read their answer word.
TEST_F(SalesViewsTest, TheProgramOpensBothScreensByName) {
    // A real QtNavigator with its own AppContext, on another connection to the same database,
    // opens the screens by name as the program does. The fixture's sale is still visible to it.
    shell::QtNavigator real;
    context::AppContext program{context::Workstation(dir.path()), prompter, real};
    program.database = database.openAnother();
    program.company = std::make_unique<context::CompanyRecord>(*program.database);
    program.company->load();
    real.setContext(program);

    // The handler is installed before openScreen, which returns the screen's answer word only
    // after the handler has closed the view.
    ViewDriver::whenShown<sales::ContasFechadasView>(
        [](sales::ContasFechadasView* view) { ViewDriver::press(view, "GrdLst", Qt::Key_Return); });
    EXPECT_EQ(real.openScreen(QStringLiteral("ContasFechadas")), QString::number(numero));
    ViewDriver::whenShown<sales::ContasFechadasView>(
        [](sales::ContasFechadasView* view) { ViewDriver::click(view, "BtnCancelar"); });
    // Cancelling the list answers "CANCELAR", while the delivery screen's cancel answers
    // "CANCELADO".
    EXPECT_EQ(real.openScreen(QStringLiteral("ContasFechadas")), QStringLiteral("CANCELAR"));

    // A name is left over from an earlier sale, so the test can show that Escape clears it.
    program.settings.SaveSetting(QStringLiteral("NomeCliente"), QStringLiteral("VENDA ANTERIOR"));
    ViewDriver::whenShown<sales::InfoDeliveryView>(
        [](sales::InfoDeliveryView* view) { ViewDriver::press(view, "TxtCliente", Qt::Key_Escape); });
    EXPECT_EQ(real.openScreen(QStringLiteral("InfoDelivery")), QStringLiteral("CANCELADO"));
    EXPECT_TRUE(program.settings.GetSetting(QStringLiteral("NomeCliente")).isEmpty());
}
