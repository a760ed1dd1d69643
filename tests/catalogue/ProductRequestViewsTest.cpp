/*
 * Drives the Qt views of three product report requests and of the low-stock panel on top of their
 * models. Each test loads a model from the fixture's ctx, wraps it in its view, shows it and
 * processes events, then finds child widgets by object name to check what the loaded model put
 * there. Clicking a view's buttons must hide the view and leave the expected report and parameters
 * in the fixture's navigator. The last test builds a separate context around a real shell
 * navigator to check the main window's product commands and the screens that navigator knows.
 */
#include "catalogue/Esgotando.h"
#include "catalogue/InfoListagem.h"
#include "catalogue/RelEstoqueMinimo.h"
#include "catalogue/view/EsgotandoView.h"
#include "catalogue/view/InfoListagemView.h"
#include "catalogue/view/RelEstoqueMinimoView.h"
#include "shell/Estoque.h"
#include "shell/view/QtNavigator.h"
#include "support/LoginFixture.h"
#include "widgets/ComboList.h"
#include "widgets/Grid.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>

namespace {

using ProductRequestViewsTest = testing_support::LoginFixture;

TEST_F(ProductRequestViewsTest, PriceListOptionsReachTheReport) {
    // Naming price tier 2 lets the OptPreco2 radio button's text be checked against that name.
    ctx.company->update({{QStringLiteral("NomePv2"), QStringLiteral("ATACADO")}});
    catalogue::InfoListagem model(ctx);
    model.load();
    catalogue::InfoListagemView view(model);
    view.show();
    // Lets the events queued by show run before any widget state is read.
    QApplication::processEvents();
    EXPECT_EQ(view.windowTitle(), QStringLiteral("Tabela de preços de produtos"));
    // Code order is the choice a freshly loaded model starts with.
    EXPECT_TRUE(view.findChild<QRadioButton*>(QStringLiteral("OptCodigo"))->isChecked());
    auto* atacado = view.findChild<QRadioButton*>(QStringLiteral("OptPreco2"));
    ASSERT_TRUE(atacado);
    EXPECT_EQ(atacado->text(), QStringLiteral("ATACADO"));
    atacado->setChecked(true);
    view.findChild<QRadioButton*>(QStringLiteral("OptAlfabetica"))->setChecked(true);
    // The expected parameters are the two choices made just above: alphabetical order and tier 2.
    view.findChild<QPushButton*>(QStringLiteral("BtnOK"))->click();
    EXPECT_FALSE(view.isVisible());
    EXPECT_EQ(navigator.opened(), QStringList{QStringLiteral("Relatorios:RELTABPRE")});
    EXPECT_EQ(
        navigator.lastReportParams(),
        (QVariantMap{{QStringLiteral("ordem"), QStringLiteral("alfabetica")}, {QStringLiteral("preco"), 2}}));
}

TEST_F(ProductRequestViewsTest, StockRangeIsTypedOrChosen) {
    ctx.db().exec(
        QStringLiteral("INSERT INTO Grupos (Codigo, Descricao) VALUES ('001', 'BEBIDAS'), ('002', 'FRIOS')"));
    // The maximum-stock model is shown through the minimum-stock view; here only the caption and
    // the tipo parameter tell them apart.
    catalogue::RelEstoqueMaximo model(ctx);
    model.load();
    catalogue::RelEstoqueMinimoView view(model);
    view.show();
    QApplication::processEvents();
    EXPECT_EQ(view.windowTitle(), QStringLiteral("Estoque máximo"));
    auto* de = view.findChild<widgets::ComboList*>(QStringLiteral("TxtGrupoDe"));
    auto* ate = view.findChild<widgets::ComboList*>(QStringLiteral("TxtGrupoAte"));
    ASSERT_TRUE(de && ate);
    // Both group combos list the two inserted groups.
    EXPECT_EQ(de->count(), 2);
    // The 'to' combo starts on the last group, written as code, dash and description.
    EXPECT_EQ(ate->text(), QStringLiteral("002-FRIOS"));
    // A bare 2 typed into the 'from' combo is sent as the padded group code 002.
    de->setText(QStringLiteral("2"));
    view.findChild<QPushButton*>(QStringLiteral("BtnOK"))->click();
    EXPECT_EQ(navigator.lastReportParams().value(QStringLiteral("grupoDe")), QStringLiteral("002"));
    EXPECT_EQ(navigator.lastReportParams().value(QStringLiteral("tipo")), QStringLiteral("maximo"));
    EXPECT_FALSE(view.isVisible());
}

TEST_F(ProductRequestViewsTest, PanelShowsItsRowsAndCloses) {
    // QuantInicial 1 plus Quant 0 is below the minimum of 5, so this product is the panel's single
    // row.
    ctx.db().exec(
        QStringLiteral("INSERT INTO Produtos (Codigo, Descricao, Imagem, QuantInicial, Quant, EstMin) "
                       "VALUES ('000001', 'AGUA', '', 1, 0, 5)"));
    catalogue::Esgotando model(ctx);
    model.load();
    catalogue::EsgotandoView view(model);
    view.show();
    QApplication::processEvents();
    // Column 1 of the grid holds the description.
    auto* grid = view.findChild<widgets::Grid*>(QStringLiteral("GrdLst"));
    ASSERT_TRUE(grid);
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("AGUA"));
    view.findChild<QPushButton*>(QStringLiteral("BtnFechaPicEstMin"))->click();
    EXPECT_FALSE(view.isVisible());
    // Closing through the button sets the model's result to OK as well as hiding the view.
    EXPECT_EQ(model.result, QStringLiteral("OK"));
}

TEST_F(ProductRequestViewsTest, TheMainWindowReachesEachRequest) {
    // The windowed program's navigator knows the screens the product commands open.
    shell::QtNavigator real;
    // This context takes the real QtNavigator rather than the fixture's recording one, so
    // hasScreen answers for the windowed program.
    context::AppContext other{context::Workstation(dir.path()), prompter, real};
    real.setContext(other);
    other.session.setUser(QStringLiteral("0001"), QStringLiteral("ANA"), QStringLiteral("001"));
    // The Relatorios permission is set before the window is built, so the commands are checked
    // under it.
    other.session.setPermission(QStringLiteral("Relatorios"), 1);
    shell::Estoque window(other);
    for (const char* command :
         {"MenuTabPrePro", "MenuEstMin", "MenuRelEstMax", "MenuEsgotando", "MenuProdComp"})
        EXPECT_TRUE(window.enabled(QLatin1String(command))) << command;
    for (const char* screen : {"Esgotando", "InfoListagem", "RelEstoqueMinimo", "RelEstoqueMaximo"})
        EXPECT_TRUE(real.hasScreen(QLatin1String(screen))) << screen;
}

} // namespace
