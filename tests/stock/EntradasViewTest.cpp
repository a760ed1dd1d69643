// The entry screens open offscreen and do what their user types and presses.
#include "stock/Entradas.h"
#include "stock/InfoEntrada.h"
#include "stock/view/EntradasView.h"
#include "stock/view/InfoEntradaView.h"
#include "widgets/ColumnList.h"

#include "StockFixture.h"
#include "support/ViewDriver.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// Combines the stock fixture's context, prompter and navigator with the driver's helpers (`type`,
// `click`, `child`, `labelText`), which find the screens' widgets by object name.
class EntradasViewTest : public testing_support::StockFixture, protected testing_support::ViewDriver {
protected:
    void SetUp() override {
        StockFixture::SetUp();
        // Numeric codes with no decimal places: the test relies on the typed "12" finding supplier
        // '000012'.
        ctx.company->update({{QStringLiteral("TipoCod"), QStringLiteral("Numérico")}, {QStringLiteral("Casas"), 0}});
        ctx.session.setUser(QStringLiteral("0007"), QStringLiteral("ANA"), QStringLiteral("001"));
        ctx.db().exec(QStringLiteral("INSERT INTO Fornecedores (Codigo, Nome) VALUES ('000012', 'ATACADO SUL')"));
        // The only product. Its line is later expected to show "3,00" in column 7.
        ctx.db().exec(QStringLiteral("INSERT INTO Produtos (Codigo, Descricao, Unidade, Imagem, Estoque, Quant, Pc, "
                                     "Pv, Acrescimo) VALUES ('000001', 'CAFÉ', 'PC', '', 1, 0, 1.5, 3, 50)"));
    }
};

} // namespace

TEST_F(EntradasViewTest, FromTheHeaderThroughALineToTheClosing) {
    stock::InfoEntrada info(ctx);
    // The header screen needs a loaded model before it is built.
    ASSERT_TRUE(info.load());
    {
        stock::InfoEntradaView view(info);
        view.show();
        type(view, "TxtDocumento", QStringLiteral("NF-1"));
        type(view, "TxtFornecedor", QStringLiteral("12"));
        // With a document and a known supplier filled in, OK hides the dialog and sets `result` to
        // "OK".
        click(view, "BtnOK");
        EXPECT_FALSE(view.isVisible());
    }
    ASSERT_EQ(info.result, QStringLiteral("OK"));
    EXPECT_EQ(info.header().nomeFornecedor, QStringLiteral("ATACADO SUL"));

    stock::Entradas model(ctx, info.header());
    ASSERT_TRUE(model.load());
    // Replaces the closing dialog with one that accepts at once with an empty payment, so F9
    // closes the document without a real dialog.
    model.closingDialog = [](double, bool) { return std::optional<stock::PurchasePayment>(stock::PurchasePayment{}); };
    stock::EntradasView view(model);
    view.show();
    EXPECT_EQ(labelText(view, "LblFornecedor"), QStringLiteral("ATACADO SUL"));
    child<QLineEdit>(view, "TxtCodigo")->setText(QStringLiteral("1"));
    child<QLineEdit>(view, "TxtQuant")->setText(QStringLiteral("10"));
    // The cost is typed with a comma decimal separator. The expected total is 10 × 2,00 = 20,00.
    child<QLineEdit>(view, "TxtPc")->setText(QStringLiteral("2,00"));
    click(view, "BtnIncluir");
    auto* list = child<widgets::ColumnList>(view, "LstEntradas");
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(2), QStringLiteral("CAFÉ"));
    EXPECT_EQ(list->topLevelItem(0)->text(7), QStringLiteral("3,00"));
    EXPECT_EQ(labelText(view, "LblTotal"), QStringLiteral("20,00"));

    // Leaving is refused while the open document has lines. The prompter records the message
    // shown.
    click(view, "BtnSair");
    EXPECT_TRUE(view.isVisible()) << "an open document with lines must be closed first";
    EXPECT_EQ(prompter.lastText(), stock::Entradas::closeFirst);
    // F9 on the code field closes the document through the stubbed `closingDialog`. That closing
    // also ends the screen.
    QTest::keyClick(child<QLineEdit>(view, "TxtCodigo"), Qt::Key_F9);
    EXPECT_FALSE(view.isVisible());
    EXPECT_EQ(model.result, QStringLiteral("OK"));
    EXPECT_EQ(prompter.lastText(), stock::Entradas::closed);
}
