// The price tiers and purchase-price history screens on screen (offscreen).
#include "catalogue/CadPrecos.h"
#include "catalogue/PrecosCusto.h"
#include "catalogue/view/CadPrecosView.h"
#include "catalogue/view/PrecosCustoView.h"
#include "support/ContextFixture.h"
#include "support/ViewDriver.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

using catalogue::CadPrecos;
using catalogue::PrecosCusto;

namespace {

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
    auto* grid = child<QTableWidget>(&view, "GrdLst");
    ASSERT_EQ(grid->rowCount(), 2);
    Q_EMIT grid->cellClicked(0, 0);
    EXPECT_EQ(child<QLineEdit>(&view, "TxtPreco1")->text(), QStringLiteral("20,00"));
    type(&view, "TxtPreco2", QStringLiteral("18,50"));
    click(&view, "BtnGravar");
    EXPECT_EQ(child<QLineEdit>(&view, "TxtPreco1")->text(), QStringLiteral("10,00"));
    EXPECT_DOUBLE_EQ(
        ctx.db().scalar(QStringLiteral("SELECT Pv2 FROM Produtos WHERE Codigo = '000001'")).toDouble(), 18.5);
}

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
    type(&view, "TxtCodigo", QStringLiteral("000001"));
    EXPECT_EQ(child<QTableWidget>(&view, "GrdLst")->rowCount(), 1);
    EXPECT_EQ(child<QLabel>(&view, "LblDescricao")->text(), QStringLiteral("CAFÉ"));
    EXPECT_EQ(child<QLineEdit>(&view, "TxtCustoMedio")->text(), QStringLiteral("2,00"));
}
