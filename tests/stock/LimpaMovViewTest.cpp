// The clean-up screen runs the command of the button clicked on the date typed, and shows
// its progress.
#include "stock/view/LimpaMovView.h"
#include "stock/LimpaMov.h"

#include "StockFixture.h"
#include "widgets/DateBox.h"

#include <QLabel>
#include <QPushButton>

namespace {

class LimpaMovViewTest : public testing_support::StockFixture {};

} // namespace

TEST_F(LimpaMovViewTest, ButtonRunsItsCommandWithTheTypedDate) {
    ctx.db().exec(QStringLiteral("INSERT INTO Produtos (Codigo, Descricao, Imagem, QuantInicial, Quant) "
                                 "VALUES ('000001', 'PRODUTO', '', 1, 0)"));
    stock::LimpaMov model(ctx);
    stock::LimpaMovView view(model);
    for (const char* name : {"BtnLimpaMov", "BtnLimpaCaixa", "BtnOrcamento", "BtnPagRec", "BtnPedidos",
                             "BtnProdutos", "BtnZeraQuantIni", "BrnProdZerados", "BtnSair"})
        EXPECT_TRUE(view.findChild<QPushButton*>(QString::fromLatin1(name))) << name;
    view.findChild<widgets::DateBox*>(QStringLiteral("TxtDataFinal"))->setText(QStringLiteral("10/03/2024"));
    prompter.answer(true);
    view.findChild<QPushButton*>(QStringLiteral("BtnLimpaMov"))->click();
    EXPECT_EQ(model.txtDataFinal, QStringLiteral("10/03/2024"));
    EXPECT_EQ(view.findChild<QLabel*>(QStringLiteral("LblCont"))->text(), QStringLiteral("000001 de 000001"));
    EXPECT_EQ(prompter.lastText(), QStringLiteral("Movimentos excluídos com sucesso!"));
    EXPECT_TRUE(view.findChild<QPushButton*>(QStringLiteral("BtnLimpaMov"))->isEnabled());

    view.reject();
    EXPECT_TRUE(
        prompter.lastText().startsWith(QStringLiteral("ATENÇÃO: É recomendável executar a rotina de\n")));
}
