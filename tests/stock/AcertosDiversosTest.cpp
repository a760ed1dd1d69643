// The supplier-code reformatting: suppliers, products and entry documents take the mask,
// exit documents keep their customer codes, and a refused mask changes nothing.
#include "stock/AcertosDiversos.h"
#include "stock/view/AcertosDiversosView.h"

#include "StockFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using stock::AcertosDiversos;

namespace {

class AcertosDiversosTest : public testing_support::StockFixture {
protected:
    void SetUp() override {
        StockFixture::SetUp();
        auto& db = ctx.db();
        // Three supplier codes: "1" is shorter than the mask, "000002" already fits it, and "AB3"
        // is not numeric and is expected to stay as it is.
        for (const char* code : {"1", "000002", "AB3"})
            db.exec(QStringLiteral("INSERT INTO Fornecedores (Codigo, Nome) VALUES (?, 'FORNECEDOR')"),
                    {QString::fromLatin1(code)});
        // Products reference the suppliers as "1", "02" and "AB3". "02" is a form of 000002
        // written with fewer zeros, and the mask is expected to bring it to "000002".
        for (const auto& [code, fornecedor] :
             {std::pair{"000001", "1"}, std::pair{"000002", "02"}, std::pair{"000003", "AB3"}})
            db.exec(QStringLiteral("INSERT INTO Produtos (Codigo, Descricao, Imagem, Fornecedor) "
                                   "VALUES (?, 'PRODUTO', '', ?)"),
                    {QString::fromLatin1(code), QString::fromLatin1(fornecedor)});
        // An entry (01) from supplier 1 and a sale (20) to customer 7.
        for (const auto& [numero, tipo, cliente] : {std::tuple{1, "01", "1"}, std::tuple{2, "20", "7"}}) {
            db.exec(QStringLiteral("INSERT INTO IdMovimento (Numero, TipoMov, Cliente) VALUES (?, ?, ?)"),
                    {numero, QString::fromLatin1(tipo), QString::fromLatin1(cliente)});
            db.exec(QStringLiteral("INSERT INTO Movimentos (Numero, TipoMov, Cliente, CodProd, Ref1, Ref2) "
                                   "VALUES (?, ?, ?, '000001', '', '')"),
                    {numero, QString::fromLatin1(tipo), QString::fromLatin1(cliente)});
        }
    }

    QStringList column(const QString& sql) {
        QStringList values;
        for (const auto& row : ctx.db().select(sql))
            values << row.value(0).toString();
        return values;
    }
    // Concatenates four columns in a fixed order, so one list comparison covers every table the
    // routine may touch. All suppliers share the same `Nome`, so they end up in code order.
    QStringList state() {
        return column(QStringLiteral("SELECT Codigo FROM Fornecedores ORDER BY Nome, Codigo")) +
               column(QStringLiteral("SELECT Fornecedor FROM Produtos ORDER BY Codigo")) +
               column(QStringLiteral("SELECT Cliente FROM IdMovimento ORDER BY Numero")) +
               column(QStringLiteral("SELECT Cliente FROM Movimentos ORDER BY Numero"));
    }
};

} // namespace

TEST_F(AcertosDiversosTest, MaskReformatsSupplierCodesButNotCustomers) {
    AcertosDiversos model(ctx);
    model.txtFormato = QStringLiteral("000000");
    // Queues "yes" for the confirmation question that `btnIniciar` asks before changing anything.
    prompter.answer(true);
    QStringList shown;
    // The optional callback receives every progress text. These texts are collected so the test
    // can check which rows were reported and that "Concluído!" comes last.
    EXPECT_TRUE(model.btnIniciar([&](const QString& text) { shown << text; }));
    EXPECT_EQ(prompter.asked().back().text,
              QStringLiteral("Tem certeza que deseja executar a rotina de acerto de códigos?"));
    // Traced: "1" becomes "000001", "02" becomes "000002" and "AB3" is untouched. The entry's
    // customer "1" is rewritten in both header and line, while the sale's "7" is kept in both.
    EXPECT_EQ(state(), (QStringList{"000001", "000002", "AB3",       // suppliers
                                    "000001", "000002", "AB3",       // products
                                    "000001", "7", "000001", "7"})); // entry / sale, header and line
    EXPECT_TRUE(shown.contains(QStringLiteral("Atualizando fornecedor 1")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Atualizando cad. produtos 02")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Atualizando Id. Mov. 1")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Atualizando Movimentos 1")));
    EXPECT_FALSE(shown.contains(QStringLiteral("Atualizando Id. Mov. 7")));
    EXPECT_EQ(shown.back(), QStringLiteral("Concluído!"));
    EXPECT_EQ(prompter.lastText(), QStringLiteral("Rotina concluída com sucesso!"));

    // Shorter: leading zeros go down to the mask's width.
    model.txtFormato = QStringLiteral("000");
    prompter.answer(true);
    // Called without a progress callback, which the routine accepts.
    EXPECT_TRUE(model.btnIniciar());
    // Leading zeros are dropped as well as added: "000001" becomes "001" at width three.
    EXPECT_EQ(state(), (QStringList{"001", "002", "AB3", "001", "002", "AB3", "001", "7", "001", "7"}));
}

TEST_F(AcertosDiversosTest, RefusedMaskOrNoChangesNothing) {
    const QStringList before = state();
    AcertosDiversos model(ctx);
    // Each mask is refused before any question is asked, and focus returns to the mask field. The
    // last mask has eleven zeros.
    for (const char* mask : {"", "###", "00.000", "00000000000"}) {
        model.txtFormato = QString::fromLatin1(mask);
        EXPECT_FALSE(model.btnIniciar()) << mask;
        EXPECT_EQ(model.focus, QStringLiteral("TxtFormato"));
    }
    // None of the refused masks reached the confirmation prompt.
    EXPECT_TRUE(prompter.asked().isEmpty());
    model.txtFormato = QStringLiteral("000000");
    // A valid mask with the confirmation answered "no" also returns false. The tables then match
    // the snapshot taken before any attempt.
    prompter.answer(false);
    EXPECT_FALSE(model.btnIniciar());
    EXPECT_EQ(state(), before);
}

TEST_F(AcertosDiversosTest, ViewStartsWithTheTypedMask) {
    AcertosDiversos model(ctx);
    stock::AcertosDiversosView view(model);
    // Typing into the view's line edit and clicking its button must reach the model's mask and
    // `btnIniciar`. The label `LblCont` shows the last progress text.
    view.findChild<QLineEdit*>(QStringLiteral("TxtFormato"))->setText(QStringLiteral("000000"));
    prompter.answer(true);
    view.findChild<QPushButton*>(QStringLiteral("BtnIniciar"))->click();
    EXPECT_EQ(view.findChild<QLabel*>(QStringLiteral("LblCont"))->text(), QStringLiteral("Concluído!"));
    EXPECT_EQ(column(QStringLiteral("SELECT Codigo FROM Fornecedores WHERE Codigo = '000001'")).size(), 1);
}
