// The batch picker lists the sent batches of the shop's database (or all of them) and
// answers with the chosen number or "CANCELADO".
#include "stock/ConsultaLote.h"
#include "stock/view/ConsultaLoteView.h"

#include "StockFixture.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTableWidget>

using stock::ConsultaLote;

namespace {

class ConsultaLoteTest : public testing_support::StockFixture {
protected:
    void SetUp() override {
        StockFixture::SetUp();
        // Batches 7 and 12 are marked sent and 8 is not, so the default listing has two rows and
        // the full listing three.
        for (const auto& [numero, enviado] : {std::pair{7, "S"}, std::pair{8, "N"}, std::pair{12, "S"}})
            ctx.db().exec(
                QStringLiteral("INSERT INTO Lotes (Numero, CodProd, Data, QuantNFe, Recibo, Enviado) "
                               "VALUES (?, '', '20240305', 3, 'REC', ?)"),
                {numero, QString::fromLatin1(enviado)});
    }
};

} // namespace

TEST_F(ConsultaLoteTest, ListsSentBatchesOrAllAndAnswersTheChosenNumber) {
    ConsultaLote model(ctx);
    model.load();
    // Only sent batches are shown by default. Each row shows the number padded to six digits, the
    // date as dd/MM/yyyy, the NF-e quantity and the receipt.
    EXPECT_EQ(model.rows, (QList<QStringList>{{"000007", "05/03/2024", "3", "REC"},
                                              {"000012", "05/03/2024", "3", "REC"}}));
    // With the box checked, `load` also fills `numbers` with every batch in number order.
    model.chkTodosLotes = true;
    model.load();
    EXPECT_EQ(model.numbers, (QList<int>{7, 8, 12}));
    // `choose` takes a zero-based row. Row 3 is past the three rows, so the result becomes
    // "CANCELADO". Row 1 is batch 8.
    EXPECT_FALSE(model.choose(3));
    EXPECT_EQ(model.result, QStringLiteral("CANCELADO"));
    EXPECT_TRUE(model.choose(1));
    EXPECT_EQ(model.result, QStringLiteral("8"));
}

TEST_F(ConsultaLoteTest, ViewChoosesOnOkAndCancelsOnCancel) {
    ConsultaLote model(ctx);
    model.load();
    {
        stock::ConsultaLoteView view(model);
        auto* grid = view.findChild<QTableWidget*>(QStringLiteral("GrdLst"));
        ASSERT_EQ(grid->rowCount(), 2);
        // Checking the box reloads the grid from three to three rows of all batches, and row 2 is
        // batch 12.
        view.findChild<QCheckBox*>(QStringLiteral("ChkTodosLotes"))->setChecked(true);
        ASSERT_EQ(grid->rowCount(), 3);
        grid->selectRow(2);
        view.findChild<QPushButton*>(QStringLiteral("BtnOK"))->click();
        EXPECT_EQ(view.result(), QDialog::Accepted);
        EXPECT_EQ(model.result, QStringLiteral("12"));
    }
    stock::ConsultaLoteView view(model);
    view.findChild<QPushButton*>(QStringLiteral("BtnCancelar"))->click();
    EXPECT_EQ(model.result, QStringLiteral("CANCELADO"));
}
