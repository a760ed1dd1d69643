// The reversal screen lists the document typed, reverses the lines ticked in its grid and
// asks about an emptied document when it is left.
#include "stock/view/EstornoView.h"

#include "EstornoFixture.h"
#include "support/ViewDriver.h"

#include <QComboBox>
#include <QLabel>
#include <QTableWidget>

using testing_support::ViewDriver;

namespace {

class EstornoViewTest : public testing_support::EstornoFixture {};

// The model is loaded before the view is built on it. Answers are queued in the order the screen
// asks them: first the confirmation to reverse, then whether to post to the cash book, and finally
// the question about taking the document off the list.
TEST_F(EstornoViewTest, TickedLinesAreReversedAndTheListShownAgain) {
    const Document sale = closedSale();
    stock::Estorno model(ctx);
    model.load();
    stock::EstornoView view(model);
    for (const char* name : {"BtnNumId", "BtnListar", "BtnEstornar", "BtnSair"})
        ViewDriver::child<QAbstractButton>(view, name);
    EXPECT_EQ(ViewDriver::child<QComboBox>(view, "TxtTipoMov")->currentText(), QStringLiteral("SAIDAS"));

    // Setting the order number and clicking BtnListar goes through the model's listing, so the
    // grid and labels shown below come from the model's lines.
    ViewDriver::child(view, "TxtCupom")->setText(QString::number(sale.ordem));
    ViewDriver::click(view, "BtnListar");
    auto* grid = ViewDriver::child<QTableWidget>(view, "GrdLst");
    ASSERT_EQ(grid->rowCount(), 5);
    EXPECT_EQ(grid->item(0, 3)->text(), QStringLiteral("000001"));
    EXPECT_EQ(ViewDriver::child<QLabel>(view, "LblCliente")->text(), QStringLiteral("JOANA"));
    EXPECT_EQ(ViewDriver::child<QLabel>(view, "LblTotal")->text(), QStringLiteral("30,50"));

    // Ticking column 0 marks the line. The two queued answers are Yes to the confirmation and No
    // to the cash question.
    grid->item(0, 0)->setCheckState(Qt::Checked);
    prompter.answer(true);
    prompter.answer(false);
    ViewDriver::click(view, "BtnEstornar");
    // The grid is rebuilt from the model after the reversal. The pen's row is gone, so the kit
    // moves up to row 0, and the total drops by the pen's 10,00, from 30,50 to 20,50.
    EXPECT_EQ(grid->rowCount(), 4);
    EXPECT_EQ(grid->item(0, 3)->text(), QStringLiteral("000010"));
    EXPECT_EQ(ViewDriver::child<QLabel>(view, "LblTotal")->text(), QStringLiteral("20,50"));
    EXPECT_EQ(model.result, QStringLiteral("OK"));

    // Every line ticked and reversed: leaving asks whether to take the document off the list.
    for (int r = 0; r < grid->rowCount(); ++r)
        grid->item(r, 0)->setCheckState(Qt::Checked);
    prompter.answer(true);
    prompter.answer(false);
    ViewDriver::click(view, "BtnEstornar");
    EXPECT_EQ(grid->rowCount(), 0);
    // A third Yes answers the question asked when leaving an emptied document, so the header is
    // stamped CUPOM CANCELADO.
    prompter.answer(true);
    ViewDriver::click(view, "BtnSair");
    EXPECT_EQ(prompter.asked().back().text,
              QStringLiteral("Deseja excluir este documento da relação de cupons?"));
    EXPECT_EQ(ctx.db()
                  .scalar(QStringLiteral("SELECT TipoPgto FROM IdMovimento WHERE Numero = ?"), {sale.numero})
                  .toString(),
              QStringLiteral("CUPOM CANCELADO"));
    // Every queued answer must have been used, so no question was skipped along the way.
    EXPECT_TRUE(prompter.scriptDone());
}

} // namespace
