// The price tiers and purchase-price history screens, and the two small price dialogs, on
// screen (offscreen).
#include "catalogue/CadPrecos.h"
#include "catalogue/InfoPreco.h"
#include "catalogue/InformaPreco.h"
#include "catalogue/PrecosCusto.h"
#include "catalogue/view/CadPrecosView.h"
#include "catalogue/view/InfoPrecoView.h"
#include "catalogue/view/InformaPrecoView.h"
#include "catalogue/view/PrecosCustoView.h"
#include "support/ContextFixture.h"
#include "support/ViewDriver.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

using catalogue::CadPrecos;
using catalogue::PrecosCusto;

namespace {

// Two products with Pv 20 and 10 and every other tier at 1. Views are driven through the
// ViewDriver helpers, offscreen.
class PriceViewsTest : public testing_support::ContextFixture, protected testing_support::ViewDriver {
protected:
    void SetUp() override {
        ContextFixture::SetUp();
        for (const auto& [code, pv] : {std::pair{"000001", 20.0}, {"000002", 10.0}})
            ctx.db().insert(
                QStringLiteral("Produtos"),
                store::Database::ColumnValues{{QStringLiteral("Codigo"), QLatin1String(code)},
                                              {QStringLiteral("Descricao"), QStringLiteral("CAFÉ")},
                                              {QStringLiteral("Imagem"), QString()},
                                              {QStringLiteral("Pv"), pv},
                                              {QStringLiteral("Pv2"), 1.0},
                                              {QStringLiteral("Pv3"), 1.0},
                                              {QStringLiteral("Pv4"), 1.0}});
    }
};

} // namespace

TEST_F(PriceViewsTest, TiersShowTheChosenProductAndStoreTheTypedPrices) {
    CadPrecos model(ctx);
    model.load();
    catalogue::CadPrecosView view(model);
    view.show();
    QApplication::processEvents();
    // Widgets are found by object name, so renaming a widget in a view breaks these lookups.
    auto* grid = child<QTableWidget>(&view, "GrdLst");
    ASSERT_EQ(grid->rowCount(), 2);
    // Emitting the signal directly stands in for a mouse click on the first row. It loads that
    // product, so the first price field shows its Pv of 20,00.
    Q_EMIT grid->cellClicked(0, 0);
    EXPECT_EQ(child<QLineEdit>(&view, "TxtPreco1")->text(), QStringLiteral("20,00"));
    type(&view, "TxtPreco2", QStringLiteral("18,50"));
    // After saving, the form shows 10,00, the Pv of the second product.
    click(&view, "BtnGravar");
    EXPECT_EQ(child<QLineEdit>(&view, "TxtPreco1")->text(), QStringLiteral("10,00"));
    // The typed 18,50 is stored in Pv2 of the first product as 18.5.
    EXPECT_DOUBLE_EQ(
        ctx.db().scalar(QStringLiteral("SELECT Pv2 FROM Produtos WHERE Codigo = '000001'")).toDouble(), 18.5);
}

// A single purchase at 2,00, so the average shown equals that price.
TEST_F(PriceViewsTest, HistoryListsTheTypedProduct) {
    ctx.db().insert(QStringLiteral("PrecosCompra"),
                    store::Database::ColumnValues{{QStringLiteral("CodPro"), QStringLiteral("000001")},
                                                  {QStringLiteral("DataCompra"), QStringLiteral("20260301")},
                                                  {QStringLiteral("Quant"), 10.0},
                                                  {QStringLiteral("PrecoCompra"), 2.0},
                                                  {QStringLiteral("Fornecedor"), QStringLiteral("000001")}});
    PrecosCusto model(ctx);
    model.load();
    catalogue::PrecosCustoView view(model);
    view.show();
    QApplication::processEvents();
    // Typing the code alone fills the grid, the description and the average; no button is pressed.
    type(&view, "TxtCodigo", QStringLiteral("000001"));
    EXPECT_EQ(child<QTableWidget>(&view, "GrdLst")->rowCount(), 1);
    EXPECT_EQ(child<QLabel>(&view, "LblDescricao")->text(), QStringLiteral("CAFÉ"));
    EXPECT_EQ(child<QLineEdit>(&view, "TxtCustoMedio")->text(), QStringLiteral("2,00"));
}

TEST_F(PriceViewsTest, ThePriceDialogKeepsAPriceThatDoesNotReadAndClosesOnOne) {
    catalogue::InformaPreco model(ctx);
    model.load();
    catalogue::InformaPrecoView view(model);
    view.show();
    QApplication::processEvents();
    // A price that does not read leaves the dialog open, and exactly one message is shown.
    type(&view, "TxtPreco", QStringLiteral("abc"));
    click(&view, "BtnOK");
    EXPECT_TRUE(view.isVisible());
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Valor inválido!")});
    // A valid price closes the dialog with result OK and the read value.
    type(&view, "TxtPreco", QStringLiteral("12,5"));
    click(&view, "BtnOK");
    EXPECT_FALSE(view.isVisible());
    EXPECT_EQ(model.result, QStringLiteral("OK"));
    EXPECT_DOUBLE_EQ(model.value, 12.5);

    catalogue::InformaPreco cancelled(ctx);
    cancelled.load();
    catalogue::InformaPrecoView again(cancelled);
    again.show();
    // Cancel closes the dialog with CANCELAR even when the typed price would have been valid.
    type(&again, "TxtPreco", QStringLiteral("3,00"));
    click(&again, "BtnCancelar");
    EXPECT_FALSE(again.isVisible());
    EXPECT_EQ(cancelled.result, QStringLiteral("CANCELAR"));
}

// The sale option starts checked. OK answers with the chosen option, and Cancel leaves the result
// empty.
TEST_F(PriceViewsTest, TheChoiceOfPriceAnswersCostOrSale) {
    const struct {
        const char* option;
        const char* button;
        const char* result;
    } cases[] = {
        {"OptVenda", "BtnOK", "VENDA"}, {"OptCusto", "BtnOK", "CUSTO"}, {"OptCusto", "BtnCancelar", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " " + c.button);
        catalogue::InfoPreco model(ctx);
        catalogue::InfoPrecoView view(model);
        view.show();
        QApplication::processEvents();
        EXPECT_TRUE(child<QRadioButton>(&view, "OptVenda")->isChecked());
        child<QRadioButton>(&view, c.option)->click();
        click(&view, c.button);
        EXPECT_FALSE(view.isVisible());
        EXPECT_EQ(model.result, QLatin1String(c.result));
    }
}
