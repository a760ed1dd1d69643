// The supplier register: codes, the mode line, the tax number and the three commands.
#include "catalogue/Fornecedores.h"
#include "context/AppContext.h"
#include "support/ContextFixture.h"

#include <QSqlRecord>
#include <gtest/gtest.h>

using catalogue::Fornecedores;

namespace {

// Fixture over the shared context whose SetUp switches on numeric supplier codes, so that each
// test starts from a register that proposes the next code.
class FornecedoresTest : public testing_support::ContextFixture {
protected:
    void SetUp() override {
        ContextFixture::SetUp();
        // Must run after ContextFixture::SetUp, which provides ctx.company. With CodForNum at 1,
        // the screen proposes the highest code plus one, padded to six digits: 000009 gives
        // 000010. The picker test sets it back to 0 and expects an empty code.
        ctx.company->update({{QStringLiteral("CodForNum"), 1}});
    }
    // Reads one column of the supplier with the given code, as text. The tests treat an empty
    // result as "no such supplier", to show that nothing was written.
    QString column(const QString& code, const char* name) {
        return ctx.db()
            .scalar(QStringLiteral("SELECT %1 FROM Fornecedores WHERE Codigo = ?").arg(QLatin1String(name)),
                    {code})
            .toString();
    }
};

TEST_F(FornecedoresTest, IncludeAlterAndDeleteASupplier) {
    // This existing row is what makes the proposed code 000010. It is also the one row left in
    // grdLst after the delete at the end.
    ctx.db().exec(QStringLiteral("INSERT INTO Fornecedores (Codigo, Nome) VALUES ('000009', 'ANTIGO')"));
    Fornecedores screen(ctx);
    screen.load();
    EXPECT_EQ(screen.txtCodigo, QStringLiteral("000010"));
    EXPECT_EQ(screen.lblMensagem, QStringLiteral(" Inclusão"));
    // Leaving the code and entering the name is what enables Incluir. With the name still empty,
    // Incluir only warns and writes nothing.
    screen.leaveTxtCodigo();
    screen.enterTxtNome();
    EXPECT_TRUE(screen.incluirEnabled);
    screen.btnIncluir();
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Favor informar o nome do fornecedor!")});

    prompter.clear();
    screen.txtNome = QStringLiteral("distribuidora sul");
    screen.txtCGC = QStringLiteral("11222333000182");
    // Leaving the box formats the 14 digits as a CNPJ. The check digits are judged only on
    // entering the next field, which warns and sends focus back to TxtCGC.
    screen.leaveTxtCGC();
    EXPECT_EQ(screen.txtCGC, QStringLiteral("11.222.333/0001-82"));
    screen.enterTxtInsc();
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("CNPJ inválido!")});
    EXPECT_EQ(screen.focus, QStringLiteral("TxtCGC"));
    // Include with the rejected CNPJ still in the box writes no row.
    screen.btnIncluir();
    EXPECT_TRUE(column(QStringLiteral("000010"), "Nome").isEmpty());

    prompter.clear();
    screen.txtCGC = QStringLiteral("11222333000181");
    screen.txtObs = QStringLiteral("entrega às terças");
    screen.txtAvaliacao = QStringLiteral("ótimo prazo");
    // Only the last digit changed (82 to 81), which makes the CNPJ valid. The name is stored in
    // capitals, while Observacao and Avaliacao keep their case and accents, and the proposed code
    // moves on to 000011.
    screen.btnIncluir();
    EXPECT_TRUE(prompter.shown().isEmpty());
    EXPECT_EQ(column(QStringLiteral("000010"), "Nome"), QStringLiteral("DISTRIBUIDORA SUL"));
    EXPECT_EQ(column(QStringLiteral("000010"), "CGC"), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(column(QStringLiteral("000010"), "Observacao"), QStringLiteral("entrega às terças"));
    EXPECT_EQ(column(QStringLiteral("000010"), "Avaliacao"), QStringLiteral("ótimo prazo"));
    EXPECT_EQ(screen.txtCodigo, QStringLiteral("000011"));

    // Typing "10" and leaving the field finds the saved 000010 and loads its fields. The mode line
    // then switches to alteration/deletion and both buttons are enabled.
    screen.txtCodigo = QStringLiteral("10");
    screen.leaveTxtCodigo();
    screen.enterTxtNome();
    EXPECT_EQ(screen.lblMensagem, QStringLiteral(" Alteração/Exclusão"));
    EXPECT_TRUE(screen.alterarEnabled && screen.excluirEnabled);
    EXPECT_EQ(screen.txtAvaliacao, QStringLiteral("ótimo prazo"));
    screen.txtAvaliacao = QStringLiteral("atrasa");
    screen.btnAlterar();
    EXPECT_EQ(column(QStringLiteral("000010"), "Avaliacao"), QStringLiteral("atrasa"));

    // Row 1 is 000010, listed after 000009. The scripted yes answers the confirmation, after which
    // only 000009 remains in the grid and no screen was opened.
    screen.chooseGrdLst(1);
    prompter.answer(true);
    screen.btnExcluir();
    EXPECT_EQ(prompter.asked().value(0).text,
              QStringLiteral("Tem certeza que deseja excluir este registro?"));
    EXPECT_TRUE(column(QStringLiteral("000010"), "Nome").isEmpty());
    EXPECT_EQ(screen.grdLst.size(), 1);
    EXPECT_TRUE(prompter.scriptDone());
    EXPECT_TRUE(navigator.opened().isEmpty()); // no administrator guard for suppliers
}

TEST_F(FornecedoresTest, ThePickerShowsTheChosenSupplier) {
    ctx.company->update({{QStringLiteral("CodForNum"), 0}});
    ctx.db().exec(QStringLiteral("INSERT INTO Fornecedores (Codigo, Nome) VALUES ('ACME', 'ACME LTDA')"));
    Fornecedores screen(ctx);
    screen.load();
    EXPECT_TRUE(screen.txtCodigo.isEmpty());
    navigator.answerScreen(QStringLiteral("ListaFornecedores"), QStringLiteral("ACME"));
    screen.btnListaCod();
    EXPECT_EQ(screen.txtNome, QStringLiteral("ACME LTDA"));
    EXPECT_EQ(screen.focus, QStringLiteral("TxtNome"));
    navigator.answerScreen(QStringLiteral("ListaFornecedores"), QString());
    screen.btnListaCod();
    EXPECT_EQ(screen.txtNome, QStringLiteral("ACME LTDA"));
}

} // namespace
