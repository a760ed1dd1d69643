/*
 * Checks stock adjustment two ways. `StockAdjustment::adjust` is called directly with a fixed
 * clock, and the single `Movimentos` row it writes is compared field by field. The `AcertaEstoque`
 * screen model is then driven by setting its text fields and calling its leave and button
 * handlers, as a user would. After each step the messages queued on the prompter and the field
 * named in `focus` are checked. Each test seeds `Produtos` through `add`, then reads back `Quant`
 * and the written lines with the helpers.
 */
#include "stock/AcertaEstoque.h"
#include "stock/StockAdjustment.h"

#include "StockFixture.h"

#include <QSqlRecord>

using testing_support::OneMessage;
using Icon = context::Prompter::Icon;

namespace {

// The adjustment is handed this moment as its clock, so `DataMov` and `Hora` on the written line
// can be compared exactly as "20240305" and "14:07:09".
const QDateTime moment(QDate(2024, 3, 5), QTime(14, 7, 9));

class AcertaEstoqueTest : public testing_support::StockFixture {
protected:
    void SetUp() override {
        StockFixture::SetUp();
        // These are the settings the screen tests run under. With them, a typed "12" comes back as
        // "000012" and a stock of 8 is shown as "8".
        ctx.company->update(
            {{QStringLiteral("TipoCod"), QStringLiteral("Numérico")}, {QStringLiteral("Casas"), 0}});
        ctx.session.setUser(QStringLiteral("0007"), QStringLiteral("ANA"), QStringLiteral("001"));
    }

    // The stock the adjustment starts from is `QuantInicial` plus `Quant`, so 5 and 3 give the
    // `before` of 8. The product's unit 'CX' does not reach the line, which is expected to carry
    // "UN".
    void add(const QString& code, int estoque, double quantInicial, double quant) {
        ctx.db().exec(QStringLiteral("INSERT INTO Produtos (Codigo, Descricao, Unidade, Imagem, Estoque, "
                                     "QuantInicial, Quant) VALUES (?, ?, 'CX', '', ?, ?, ?)"),
                      {code, QStringLiteral("PRODUTO ") + code, estoque, quantInicial, quant});
    }
    // Reads only `Quant`. After an adjustment it holds the count minus `QuantInicial`, for example
    // 10 - 5 = 5.
    double quant(const QString& code) {
        return ctx.db()
            .scalar(QStringLiteral("SELECT Quant FROM Produtos WHERE Codigo = ?"), {code})
            .toDouble();
    }
    // Ordered by `Sequencia`, so the record's `Sequencia` can be matched against the one `adjust`
    // returns.
    QList<QSqlRecord> lines() {
        return ctx.db().select(QStringLiteral("SELECT * FROM Movimentos ORDER BY Sequencia"));
    }
};

} // namespace

// QuantInicial 5 and Quant 3 (stock 8) counted as 10, 6 and 8, with and without stock
// control: the difference is the line, and the stock becomes the count either way.
TEST_F(AcertaEstoqueTest, TheCountSetsTheStockAndTheDifferenceIsTheLine) {
    struct Case {
        double counted;
        int estoque;
        QString natMov; // empty: no line
        QString tipoMov;
        double lineQuant;
        double quant;
    };
    // Traced from stock 8. A count of 10 gives an entry "E"/"01" of 2 and `Quant` 10 - 5 = 5. A
    // count of 6 gives an exit "S"/"20" whose line quantity is still a positive 2, with `Quant` 1.
    // A count of 8 writes nothing and leaves `Quant` at 3. Turning stock control off (`estoque` 0)
    // changes nothing in the first case.
    const Case cases[] = {
        {10, 1, "E", "01", 2, 5},
        {6, 1, "S", "20", 2, 1},
        {8, 1, "", "", 0, 3},
        {10, 0, "E", "01", 2, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counted);
        SCOPED_TRACE(c.estoque);
        // Both tables are emptied on each pass, so every case starts from the same single product
        // and no lines.
        ctx.db().exec(QStringLiteral("DELETE FROM Produtos"));
        ctx.db().exec(QStringLiteral("DELETE FROM Movimentos"));
        add(QStringLiteral("000001"), c.estoque, 5, 3);

        stock::StockAdjustment adjustment(ctx.db(), [] { return moment; });
        const auto result = adjustment.adjust(QStringLiteral("000001"), c.counted, 0, QStringLiteral("0007"));
        ASSERT_TRUE(result);
        EXPECT_EQ(result->before, 8);
        // For a count of 6 the difference is -2 while the line's quantity is 2, so the direction
        // lives in `NatMov` and not in the sign.
        EXPECT_EQ(result->difference, c.natMov.isEmpty() ? 0 : c.counted - 8);
        EXPECT_EQ(quant(QStringLiteral("000001")), c.quant);

        const QList<QSqlRecord> written = lines();
        if (c.natMov.isEmpty()) {
            EXPECT_TRUE(written.isEmpty());
            // When nothing is written, the returned `sequencia` is 0.
            EXPECT_EQ(result->sequencia, 0);
            continue;
        }
        ASSERT_EQ(written.size(), 1);
        const QSqlRecord& l = written.front();
        EXPECT_EQ(l.value("Sequencia").toLongLong(), result->sequencia);
        EXPECT_EQ(l.value("NatMov").toString(), c.natMov);
        EXPECT_EQ(l.value("TipoMov").toString(), c.tipoMov);
        EXPECT_EQ(l.value("Quant").toDouble(), c.lineQuant);
        EXPECT_EQ(l.value("Sinal").toString(), QStringLiteral("+"));
        EXPECT_EQ(l.value("Numero").toLongLong(), 0);
        // Compared after trimming, so any padding in the stored `Conta` does not matter.
        EXPECT_EQ(l.value("Conta").toString().trimmed(), QStringLiteral("0"));
        EXPECT_EQ(l.value("SitConta").toString(), QStringLiteral("F"));
        EXPECT_EQ(l.value("Descricao").toString(), QStringLiteral("PRODUTO 000001"));
        EXPECT_EQ(l.value("DataMov").toString(), QStringLiteral("20240305"));
        EXPECT_EQ(l.value("Hora").toString(), QStringLiteral("14:07:09"));
        EXPECT_EQ(l.value("CodProd").toString(), QStringLiteral("000001"));
        EXPECT_EQ(l.value("Vendedor").toString(), QStringLiteral("0007"));
        EXPECT_EQ(l.value("Cliente").toString(), QString());
        EXPECT_EQ(l.value("Unidade").toString(), QStringLiteral("UN"));
        EXPECT_EQ(l.value("PreCompra").toDouble(), 0);
        EXPECT_EQ(l.value("PreUnit").toDouble(), 0);
        EXPECT_EQ(l.value("PreTot").toDouble(), 0);
        EXPECT_EQ(l.value("Documento").toString(), QStringLiteral("ACERTO ESTOQUE"));
    }
}

TEST_F(AcertaEstoqueTest, TheScreenShowsTheStockAndAdjustsTheProductTyped) {
    add(QStringLiteral("000012"), 1, 5, 3);
    stock::AcertaEstoque screen(ctx);
    screen.load();

    // "99" matches no product, so a warning is shown and the focus stays on the code field.
    screen.txtCodigo = QStringLiteral("99");
    screen.leaveTxtCodigo();
    EXPECT_EQ(prompter.shown(), OneMessage(QStringLiteral("Código não cadastrado !"), Icon::Warning));
    EXPECT_EQ(screen.focus, QStringLiteral("TxtCodigo"));
    prompter.clear();

    screen.txtCodigo = QStringLiteral("12");
    screen.leaveTxtCodigo();
    // Leaving the field pads the code, fills the description and shows the stock 5 + 3, then moves
    // the focus to the quantity.
    EXPECT_EQ(screen.txtCodigo, QStringLiteral("000012"));
    EXPECT_EQ(screen.lblDescricao, QStringLiteral("PRODUTO 000012"));
    EXPECT_EQ(screen.txtQuant, QStringLiteral("8"));
    EXPECT_EQ(screen.focus, QStringLiteral("TxtQuant"));

    // A quantity that is not a number is refused before anything is written, so `Quant` stays 3.
    screen.txtQuant = QStringLiteral("abc");
    screen.btnAcertar();
    EXPECT_EQ(prompter.shown(), OneMessage(QStringLiteral("Quantidade inválida!"), Icon::Warning));
    EXPECT_EQ(quant(QStringLiteral("000012")), 3);
    prompter.clear();

    // A count of 10 against stock 8 leaves `Quant` at 10 - 5 = 5 and writes one line. The code
    // field is then cleared and focused for the next product.
    screen.txtQuant = QStringLiteral("10");
    screen.btnAcertar();
    EXPECT_EQ(prompter.shown(),
              OneMessage(QStringLiteral("Acerto efetuado com sucesso!"), Icon::Information));
    EXPECT_EQ(quant(QStringLiteral("000012")), 5);
    EXPECT_EQ(lines().size(), 1);
    EXPECT_EQ(screen.result, QStringLiteral("OK"));
    EXPECT_TRUE(screen.txtCodigo.isEmpty());
    EXPECT_EQ(screen.focus, QStringLiteral("TxtCodigo"));
}

// A code typed and "Acertar" pressed without leaving the field adjusts that product, not
// the one shown before; a code left empty is refused.
TEST_F(AcertaEstoqueTest, AcertarReadsTheCodeTypedLast) {
    add(QStringLiteral("000001"), 1, 0, 4);
    add(QStringLiteral("000002"), 1, 0, 4);
    stock::AcertaEstoque screen(ctx);
    screen.load();
    screen.txtCodigo = QStringLiteral("1");
    screen.leaveTxtCodigo();
    // The code is changed without calling `leaveTxtCodigo`. The adjustment below still reaches
    // 000002, setting its `Quant` to 1 because its `QuantInicial` is 0.
    screen.txtCodigo = QStringLiteral("2");
    screen.txtQuant = QStringLiteral("1");
    screen.btnAcertar();
    EXPECT_EQ(quant(QStringLiteral("000001")), 4);
    EXPECT_EQ(quant(QStringLiteral("000002")), 1);

    prompter.clear();
    // The earlier success cleared the code field, so pressing again with an empty code gets the
    // "not registered" warning.
    screen.btnAcertar();
    EXPECT_EQ(prompter.shown(), OneMessage(QStringLiteral("Código não cadastrado !"), Icon::Warning));
}

TEST_F(AcertaEstoqueTest, ThePickerFillsTheCode) {
    add(QStringLiteral("000003"), 1, 2, 0);
    // The navigator's picker answer is queued before `btnListaPro`. No `load` is called, yet the
    // description and the stock 2 + 0 are filled in.
    navigator.chooseProduct(QStringLiteral("000003"));
    stock::AcertaEstoque screen(ctx);
    screen.btnListaPro();
    EXPECT_EQ(screen.lblDescricao, QStringLiteral("PRODUTO 000003"));
    EXPECT_EQ(screen.txtQuant, QStringLiteral("2"));
}
