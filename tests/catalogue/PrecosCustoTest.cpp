// The purchase-price history screen.
#include "catalogue/PrecosCusto.h"
#include "support/ContextFixture.h"

#include <tuple>

using catalogue::PrecosCusto;

namespace {

// Fixture with one product, 000007 CAFÉ, bought twice: 10 units at 2,00 and then 30 units at 3,00.
// The company's code type is set to numeric.
class PrecosCustoTest : public testing_support::ContextFixture {
protected:
    void SetUp() override {
        ContextFixture::SetUp();
        // With numeric codes, the test below expects a typed 7 to be padded to 000007.
        ctx.company->update({{QStringLiteral("TipoCod"), QStringLiteral("Numérico")}});
        ctx.db().insert(QStringLiteral("Produtos"),
                        store::Database::ColumnValues{{QStringLiteral("Codigo"), QStringLiteral("000007")},
                                                      {QStringLiteral("Descricao"), QStringLiteral("CAFÉ")},
                                                      {QStringLiteral("Imagem"), QString()}});
        // The two purchases give the average the test expects: (10 × 2,00 + 30 × 3,00) / 40 = 110
        // / 40 = 2,75.
        for (const auto& [date, quant, price] : {std::tuple{"20260301", 10.0, 2.0}, {"20260310", 30.0, 3.0}})
            ctx.db().insert(
                QStringLiteral("PrecosCompra"),
                store::Database::ColumnValues{{QStringLiteral("CodPro"), QStringLiteral("000007")},
                                              {QStringLiteral("DataCompra"), QLatin1String(date)},
                                              {QStringLiteral("Quant"), quant},
                                              {QStringLiteral("PrecoCompra"), price},
                                              {QStringLiteral("Fornecedor"), QStringLiteral("000001")}});
    }
};

} // namespace

TEST_F(PrecosCustoTest, ListsThePurchasesWithTheAverageAndCorrectsOneUnderTheGuard) {
    PrecosCusto s(ctx);
    s.load();
    s.txtCodigo = QStringLiteral("7");
    s.txtCodigoLostFocus();
    EXPECT_EQ(s.txtCodigo, QStringLiteral("000007"));
    EXPECT_EQ(s.lblDescricao, QStringLiteral("CAFÉ"));
    ASSERT_EQ(s.grdLst.size(), 2);
    // Columns 1 to 4 of the first row are the date, the quantity, the unit price and the total (10
    // × 2,00 = 20,00). Column 0 is not checked.
    EXPECT_EQ(s.grdLst[0].mid(1, 4), (QStringList{QStringLiteral("01/03/2026"), QStringLiteral("10,00"),
                                                  QStringLiteral("2,00"), QStringLiteral("20,00")}));
    EXPECT_EQ(s.txtCustoMedio, QStringLiteral("2,75"));

    // Refused password, then a cancelled price, then 5,00 on the second row.
    navigator.answer(QStringLiteral("Permissao"), false);
    // The answers are queued before the double-click that uses them. Here the permission prompt is
    // refused, so row 1 stays as it was.
    s.grdLstDblClick(1);
    navigator.answer(QStringLiteral("Permissao"), true);
    navigator.answerScreen(QStringLiteral("InformaPreco"), QString());
    // Permission is granted, but the price dialog comes back empty, so the correction is dropped
    // and the average stays at 2,75.
    s.grdLstDblClick(1);
    EXPECT_EQ(s.txtCustoMedio, QStringLiteral("2,75"));
    navigator.answer(QStringLiteral("Permissao"), true);
    navigator.answerScreen(QStringLiteral("InformaPreco"), QStringLiteral("5,00"));
    // Row 1 now costs 5,00, so the average becomes (10 × 2,00 + 30 × 5,00) / 40 = 170 / 40 = 4,25.
    s.grdLstDblClick(1);
    EXPECT_EQ(s.grdLst[1][3], QStringLiteral("5,00"));
    EXPECT_EQ(s.txtCustoMedio, QStringLiteral("4,25"));
    // Each scripted answer must have been used by the clicks above, no more and no fewer.
    EXPECT_TRUE(prompter.scriptDone());
    EXPECT_TRUE(navigator.scriptDone());

    // Codes with no product, one numeric and one not. Each must show NÃO CADASTRADO, leave the
    // grid empty and show the "no purchase price" message.
    const struct {
        const char* typed;
        const char* descricao;
    } missing[] = {{"8", "NÃO CADASTRADO"}, {"ABC", "NÃO CADASTRADO"}};
    for (const auto& m : missing) {
        s.txtCodigo = QLatin1String(m.typed);
        s.txtCodigoLostFocus();
        EXPECT_EQ(s.lblDescricao, QString::fromUtf8(m.descricao));
        EXPECT_TRUE(s.grdLst.isEmpty());
        EXPECT_EQ(prompter.lastText(), QStringLiteral("Nenhum preço de compra encontrado para este código!"));
    }
}
