// The bulk price screen in its two modes.
#include "catalogue/AtualizaPreco.h"
#include "support/ContextFixture.h"

using catalogue::AtualizaPreco;
using Mode = AtualizaPreco::Mode;

namespace {

class AtualizaPrecoTest : public testing_support::ContextFixture {
protected:
    void SetUp() override {
        ContextFixture::SetUp();
        ctx.db().exec(QStringLiteral("INSERT INTO Grupos (Codigo, Descricao) VALUES ('001', 'BEBIDAS')"));
        ctx.db().exec(QStringLiteral("INSERT INTO Grupos (Codigo, Descricao) VALUES ('002', 'LIMPEZA')"));
        addProduct(QStringLiteral("000001"), 50, 100, 20, QStringLiteral("001"));
        addProduct(QStringLiteral("000002"), 10, 20, 0, QStringLiteral("001"));
        addProduct(QStringLiteral("000003"), 5, 8, 0, QStringLiteral("002"));
    }
    void addProduct(const QString& code, double pc, double pv, double acrescimo, const QString& grupo) {
        ctx.db().insert(
            QStringLiteral("Produtos"),
            store::Database::ColumnValues{{QStringLiteral("Codigo"), code},
                                          {QStringLiteral("Descricao"), QStringLiteral("P") + code},
                                          {QStringLiteral("Unidade"), QStringLiteral("UN")},
                                          {QStringLiteral("Imagem"), QString()},
                                          {QStringLiteral("Pc"), pc},
                                          {QStringLiteral("Pv"), pv},
                                          {QStringLiteral("Acrescimo"), acrescimo},
                                          {QStringLiteral("Grupo"), grupo}});
    }
    QList<double> prices(const char* column) {
        QList<double> out;
        for (const QSqlRecord& r : ctx.db().select(
                 QStringLiteral("SELECT %1 FROM Produtos ORDER BY Codigo").arg(QLatin1String(column))))
            out << r.value(0).toDouble();
        return out;
    }
};

} // namespace

// Both modes are built on the same fixture. Only undo mode is checked for its label and button
// texts, and only undo mode hides the value fields.
TEST_F(AtualizaPrecoTest, ModesShowTheirTexts) {
    AtualizaPreco up(ctx, Mode::Atualizar);
    up.load();
    EXPECT_EQ(up.caption, QStringLiteral("Atualização de Preços"));
    EXPECT_TRUE(up.valuesVisible);
    AtualizaPreco back(ctx, Mode::Retornar);
    back.load();
    EXPECT_EQ(back.caption, QStringLiteral("Retornar Preços"));
    EXPECT_EQ(back.label1, QStringLiteral("Retornar ao preço antes da última atualização"));
    EXPECT_EQ(back.btnAtualizarCaption, QStringLiteral("Retornar"));
    EXPECT_FALSE(back.valuesVisible);
    // Even in undo mode the purchase and sale checks exclude each other: setting one clears the
    // other.
    back.setChkCompra(true);
    EXPECT_FALSE(back.chkVenda);
    back.setChkVenda(true);
    EXPECT_FALSE(back.chkCompra);
}

TEST_F(AtualizaPrecoTest, GroupUpdateOnCostWithProgressThenGeneralUndo) {
    AtualizaPreco s(ctx, Mode::Atualizar);
    s.load();
    // Update by group. The group itself comes from the navigator scripted below, not from a field
    // on the model.
    s.cmbTipoAtu = AtualizaPreco::tipoGrupo;
    s.txtMargem = QStringLiteral("+");
    s.txtPorcento = QStringLiteral("10");
    s.setChkCompra(true);
    navigator.chooseListRow(0); // BEBIDAS, the first by description
    int ticks = 0;
    // Counts progress callbacks. There is one per updated product, so group 001 with two products
    // gives 2, matching barraValue and barraMax.
    s.progressed = [&] { ++ticks; };
    EXPECT_FALSE(s.btnAtualizar());
    EXPECT_EQ(prompter.lastText(), QStringLiteral("Atualização efetuada com sucesso!"));
    EXPECT_EQ(s.txtDescricao, QStringLiteral("001 - BEBIDAS"));
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(s.barraValue, 2);
    EXPECT_EQ(s.barraMax, 2);
    // Cost rises 10%: 50 × 1.10 = 55 and 10 × 1.10 = 11. 000003 is in group 002, so it keeps 5.
    EXPECT_EQ(prices("Pc"), (QList<double>{55, 11, 5}));
    // The sale price of 000001 is recomputed from the new cost: 55 × 1.20 = 66. 000002 keeps its
    // earlier 20.
    EXPECT_EQ(prices("Pv"), (QList<double>{66, 20, 8})); // markup 20 on the first, none on the second

    AtualizaPreco back(ctx, Mode::Retornar);
    back.load();
    // General undo over all products. No margin or percent is set because undo mode hides those
    // fields.
    back.cmbTipoAtu = AtualizaPreco::tipoGeral;
    EXPECT_FALSE(back.btnAtualizar());
    EXPECT_EQ(back.txtDescricao, QStringLiteral("Atualização Geral (todos produtos)"));
    EXPECT_EQ(prompter.lastText(), QStringLiteral("Retorno de preços efetuado com sucesso!"));
    // 000001 goes back to the sale price it had before the group update, 100. The other two were
    // never changed.
    EXPECT_EQ(prices("Pv"), (QList<double>{100, 20, 8}));
    // Confirms the scripted list choice for the group was consumed.
    EXPECT_TRUE(prompter.scriptDone());
}

TEST_F(AtualizaPrecoTest, RefusalsChangeNothing) {
    // Each case is a margin sign, a percent text and the expected warning. Any sign other than +
    // or -, including an empty one, is refused with the sign message.
    const struct {
        const char* margem;
        const char* porcento;
        const char* message;
    } cases[] = {
        {"*", "10", "Informar + para acréscimo ou - para decréscimo!"},
        {"", "10", "Informar + para acréscimo ou - para decréscimo!"},
        {"+", "dez", "Valor inválido!"},
        {"+", "", "Valor inválido!"},
    };
    for (const auto& c : cases) {
        // Labels each iteration so that a failure names its margin|percent pair.
        SCOPED_TRACE(c.margem + std::string("|") + c.porcento);
        AtualizaPreco s(ctx, Mode::Atualizar);
        s.load();
        s.cmbTipoAtu = AtualizaPreco::tipoGeral;
        s.txtMargem = QLatin1String(c.margem);
        s.txtPorcento = QLatin1String(c.porcento);
        EXPECT_FALSE(s.btnAtualizar());
        EXPECT_EQ(prompter.lastText(), QString::fromUtf8(c.message));
    }
    // Choosing no product stops too.
    AtualizaPreco s(ctx, Mode::Atualizar);
    s.load();
    s.txtPorcento = QStringLiteral("10");
    EXPECT_FALSE(s.btnAtualizar());
    // Every refused attempt, and the one with no product chosen, left the sale prices as the
    // fixture wrote them.
    EXPECT_EQ(prices("Pv"), (QList<double>{100, 20, 8}));
    // No product has a Dur value either, so no refused attempt recorded anything on the products.
    EXPECT_TRUE(
        ctx.db().scalar(QStringLiteral("SELECT COUNT(*) FROM Produtos WHERE Dur IS NOT NULL")).toInt() == 0);
}

TEST_F(AtualizaPrecoTest, IndividualUpdateOffersAnotherProduct) {
    AtualizaPreco s(ctx, Mode::Atualizar);
    s.load();
    // With optSomarValor the percent field holds an amount: "-" with 2,5 subtracts 2.5, so 20 →
    // 17.5 and 8 → 5.5. The comma is the decimal separator.
    s.txtMargem = QStringLiteral("-");
    s.txtPorcento = QStringLiteral("2,5");
    s.optSomarValor = true;
    s.optPorcento = false;
    // The default type asks the navigator for one product per round: 000002 first, then 000003
    // after Yes to another product, and the No answer ends the loop.
    navigator.chooseProduct(QStringLiteral("000002"));
    prompter.answer(true);
    navigator.chooseProduct(QStringLiteral("000003"));
    prompter.answer(false);
    // This mode returns true with result "OK", whereas the group and general runs above return
    // false.
    EXPECT_TRUE(s.btnAtualizar());
    EXPECT_EQ(s.result, QStringLiteral("OK"));
    EXPECT_EQ(prices("Pv"), (QList<double>{100, 17.5, 5.5}));
    EXPECT_EQ(prompter.texts(), (QStringList{QStringLiteral("Produto atualizado com sucesso!"),
                                             QStringLiteral("Produto atualizado com sucesso!")}));
    // Two questions were asked, one after each product. The last is the "another product?"
    // question answered No.
    ASSERT_EQ(prompter.asked().size(), 2);
    EXPECT_EQ(prompter.asked().last().text, QStringLiteral("Atualizar outro produto?"));
    EXPECT_TRUE(prompter.scriptDone());
}
