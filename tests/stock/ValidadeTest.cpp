// The expiry lots: what is due within the days asked, and the closing of marked lots.
#include "stock/Validade.h"
#include "stock/view/ValidadeView.h"

#include "StockFixture.h"
#include "store/Dates.h"

#include <QPushButton>
#include <QTableWidget>

using stock::Validade;

namespace {

// A fixed today keeps the expiry windows deterministic. For example, seven days before it gives
// the 03/06/2024 shown in the first grid row.
const QDate today(2024, 6, 10);

class ValidadeTest : public testing_support::StockFixture {
protected:
    void SetUp() override {
        StockFixture::SetUp();
        // Casas is set to 2, and the grid then shows the 2.5 quantity as 2,50.
        ctx.company->update({{QStringLiteral("Casas"), 2}});
        ctx.db().exec(QStringLiteral(
            "INSERT INTO Produtos (Codigo, Descricao, Imagem) VALUES ('000001', 'LEITE', '')"));
        // Expired last week, expires in 30 days, in 31, in 30 but already closed, and a
        // lot of a product no longer in the register.
        lot(1, "000001", today.addDays(-7), "S");
        lot(2, "000001", today.addDays(30), "S");
        lot(3, "000001", today.addDays(31), "S");
        lot(4, "000001", today.addDays(30), "N");
        lot(5, "000009", today, "S");
    }
    // Every lot has quantity 2.5, inclusion date 20240101 and place GELADEIRA. Only the number,
    // product, expiry and active flag vary.
    void lot(int number, const char* code, const QDate& validade, const char* ativo) {
        ctx.db().exec(
            QStringLiteral("INSERT INTO Validade (Lote, CodProd, Quant, DataInclusao, DataValidade, Local, "
                           "Ativo) VALUES (?, ?, 2.5, '20240101', ?, 'GELADEIRA', ?)"),
            {number, QString::fromLatin1(code), store::DateToDb(validade), QString::fromLatin1(ativo)});
    }
    // Returns the lot numbers in the order the model lists them.
    QList<int> listed(const Validade& model) {
        QList<int> numbers;
        for (const auto& l : model.lots)
            numbers << l.lote;
        return numbers;
    }
};

} // namespace

// Thirty days lists the expired lot 1, lot 2 due in 30 days and lot 5 due today. It leaves out lot
// 3 at 31 days and the closed lot 4.
TEST_F(ValidadeTest, ThirtyDaysListsExpiredAndDueLotsNotTheNextDay) {
    Validade model(ctx);
    model.txtDias = QStringLiteral("30");
    ASSERT_TRUE(model.btnListar(today));
    EXPECT_EQ(listed(model), (QList<int>{1, 2, 5}));
    EXPECT_EQ(model.gridRows().value(0),
              (QStringList{"00001", "000001 - LEITE", "2,50", "01/01/2024", "03/06/2024", "GELADEIRA"}));
    // Lot 5's product is not registered, so its description part after the code is empty.
    EXPECT_EQ(model.gridRows().value(2).value(1), QStringLiteral("000009 - "));

    // Zero days keeps only the lots already expired or due today.
    model.txtDias = QStringLiteral("0");
    ASSERT_TRUE(model.btnListar(today));
    EXPECT_EQ(listed(model), (QList<int>{1, 5}));

    // A non-numeric day count fails with a message and leaves the previous list in place.
    model.txtDias = QStringLiteral("trinta");
    EXPECT_FALSE(model.btnListar(today));
    EXPECT_EQ(prompter.lastText(), QStringLiteral("Informe o número de dias!"));
    EXPECT_EQ(listed(model), (QList<int>{1, 5}));
}

TEST_F(ValidadeTest, ClosingMarkedLotsTakesThemOffTheList) {
    Validade model(ctx);
    stock::ValidadeView view(model);
    view.findChild<QPushButton*>(QStringLiteral("BtnListar"))->click();
    auto* grid = view.findChild<QTableWidget*>(QStringLiteral("GrdLst"));
    // Listed against the real today: the expired lot is there whatever the day.
    ASSERT_GE(grid->rowCount(), 1);
    ASSERT_EQ(model.lots.first().lote, 1);
    grid->item(0, 0)->setCheckState(Qt::Checked);
    // Answering no to the confirmation leaves lot 1 active.
    prompter.answer(false);
    view.findChild<QPushButton*>(QStringLiteral("BtnBaixar"))->click();
    EXPECT_EQ(ctx.db().scalar(QStringLiteral("SELECT Ativo FROM Validade WHERE Lote = 1")).toString(), "S");

    // Answering yes closes lot 1, so two lots are inactive: lot 4, which was already closed, and
    // lot 1.
    prompter.answer(true);
    view.findChild<QPushButton*>(QStringLiteral("BtnBaixar"))->click();
    EXPECT_EQ(prompter.asked().back().text,
              QStringLiteral("Tem certeza que deseja baixar os lotes marcados?"));
    EXPECT_EQ(ctx.db().scalar(QStringLiteral("SELECT COUNT(*) FROM Validade WHERE Ativo = 'N'")).toInt(), 2);
    // After closing, the list no longer starts with lot 1.
    EXPECT_NE(model.lots.first().lote, 1);
    // Every scripted answer must have been used.
    EXPECT_TRUE(prompter.scriptDone());
}
