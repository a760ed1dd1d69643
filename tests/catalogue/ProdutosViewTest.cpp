/*
 * Drives the product catalogue dialog through widgets looked up by object name, over a database
 * seeded with one group, one subgroup and one product. Each test loads a Produtos model from the
 * fixture context and only then builds the view on it. The tests cover binding and an edit
 * reaching both the database and the grid, the keyboard walk through the form, and the dialog
 * rejecting itself when the model cannot open.
 */
#include "catalogue/view/ProdutosView.h"
#include "catalogue/Produtos.h"
#include "support/KeyboardWalk.h"
#include "support/LoginFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

class ProdutosViewTest : public testing_support::LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        // Later checks rely on these settings: a numeric code type, under which typing 1 yields
        // 000001, and two decimals, under which a price of 3 reads 3,00.
        ctx.company->update({{QStringLiteral("Nome"), QStringLiteral("LOJA")},
                             {QStringLiteral("TipoCod"), QStringLiteral("Numérico")},
                             {QStringLiteral("Casas2"), 2}});
        ctx.db().exec(QStringLiteral("INSERT INTO Grupos (Codigo, Descricao) VALUES ('001', 'BEBIDAS')"));
        ctx.db().exec(QStringLiteral(
            "INSERT INTO SubGrupos (Codigo, Grupo, Descricao) VALUES ('001', '001', 'SUCOS')"));
        // The product points at group 001 and subgroup 001, which is why the group combo is
        // expected to read "001 - BEBIDAS".
        ctx.db().exec(
            QStringLiteral("INSERT INTO Produtos (Codigo, Descricao, Unidade, Grupo, SubGrupo, QIU, Pc, "
                           "Pv, Imagem) VALUES ('000001', 'UVA', 'UN', '001', '001', 1, 2, 3, '')"));
    }
};

TEST_F(ProdutosViewTest, OpensBindsAndWritesThroughTheModel) {
    catalogue::Produtos model(ctx);
    model.load();
    catalogue::ProdutosView view(model);
    view.show();
    QApplication::processEvents();

    auto* grid = view.findChild<QTableView*>(QStringLiteral("GrdLst"));
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->model()->rowCount(), 1);
    // Column 5 holds the Pv of 3, written with two decimals and a comma.
    EXPECT_EQ(grid->model()->index(0, 5).data().toString(), QStringLiteral("3,00"));
    // The taxes frame stays hidden until BtnImpostos is clicked further down.
    EXPECT_FALSE(view.findChild<QGroupBox*>(QStringLiteral("FraImpostos"))->isVisible());
    // Each name must resolve to a widget; streaming the name makes a failure say which one is
    // missing.
    for (const char* name : {"TxtCodigo",    "TxtPS",          "TxtCodigoBarra",  "TxtGrupo",  "TxtSubGrupo",
                             "TxtDescricao", "TxtUnidade",     "TxtFornecedor",   "TxtPc",     "TxtAcrescimo",
                             "TxtPv",        "TxtCalcular",    "TxtQuantInicial", "TxtImagem", "TxtAliqICMS",
                             "TxtCodigo2",   "TxtQuantidade2", "TxtCasas",        "GrdLst2",   "ImgImagem",
                             "LblCusto",     "ChkComposicao",  "BtnLock"})
        EXPECT_TRUE(view.findChild<QWidget*>(QString::fromLatin1(name))) << name;

    // Choosing the product from the list shows it for alteration.
    grid->setCurrentIndex(grid->model()->index(0, 0));
    // Setting the current index alone does not emit clicked, so the signal is raised by hand to
    // run the view's selection handling.
    Q_EMIT grid->clicked(grid->model()->index(0, 0));
    EXPECT_EQ(view.findChild<QLineEdit*>(QStringLiteral("TxtDescricao"))->text(), QStringLiteral("UVA"));
    EXPECT_EQ(view.findChild<QComboBox*>(QStringLiteral("TxtGrupo"))->currentText(),
              QStringLiteral("001 - BEBIDAS"));
    EXPECT_TRUE(view.findChild<QPushButton*>(QStringLiteral("BtnAlterar"))->isEnabled());
    // While an existing product is being altered, its initial quantity cannot be edited.
    EXPECT_TRUE(view.findChild<QLineEdit*>(QStringLiteral("TxtQuantInicial"))->isReadOnly());

    view.findChild<QLineEdit*>(QStringLiteral("TxtDescricao"))->setText(QStringLiteral("uva rosada"));
    view.findChild<QPushButton*>(QStringLiteral("BtnAlterar"))->click();
    // The lowercase text typed above is stored in uppercase, and the grid row is refreshed to
    // match.
    EXPECT_EQ(ctx.db().scalar(QStringLiteral("SELECT Descricao FROM Produtos")).toString(),
              QStringLiteral("UVA ROSADA"));
    EXPECT_EQ(grid->model()->index(0, 1).data().toString(), QStringLiteral("UVA ROSADA"));

    view.findChild<QPushButton*>(QStringLiteral("BtnImpostos"))->click();
    EXPECT_TRUE(view.findChild<QGroupBox*>(QStringLiteral("FraImpostos"))->isVisible());
    view.close();
}

TEST_F(ProdutosViewTest, TheKeyboardWalksTheFieldsAndRunsTheirRules) {
    catalogue::Produtos model(ctx);
    model.load();
    catalogue::ProdutosView view(model);
    view.show();
    view.activateWindow();
    // Focus checks only hold once the window is active; the dialog must open with focus in the
    // code field.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    auto* code = view.findChild<QLineEdit*>(QStringLiteral("TxtCodigo"));
    ASSERT_EQ(QApplication::focusWidget(), code);
    // The pickers' "..." buttons are for the mouse: F1 opens them from the keyboard.
    const QStringList walk = testing_support::tabWalk(code, 200);
    for (const char* picker : {"BtnListaPro", "BtnListaFor", "BtnListaPro2"})
        EXPECT_FALSE(walk.contains(QLatin1String(picker))) << picker;
    QTest::keyClicks(code, QStringLiteral("1"));
    QTest::keyClick(code, Qt::Key_Return);
    QTest::qWait(50); // the rules of leaving run once the focus has settled
    // Leaving the code field with Return padded 1 to six digits, found the seeded product and
    // moved focus on to TxtPS.
    EXPECT_EQ(code->text(), QStringLiteral("000001"));
    EXPECT_EQ(view.findChild<QLineEdit*>(QStringLiteral("TxtDescricao"))->text(), QStringLiteral("UVA"));
    EXPECT_EQ(QApplication::focusWidget(), view.findChild<QComboBox*>(QStringLiteral("TxtPS")));

    // Ctrl+Enter in the barcode repeats the code there; Esc away from the code does not close.
    auto* barcode = view.findChild<QLineEdit*>(QStringLiteral("TxtCodigoBarra"));
    barcode->setFocus();
    QTest::keyClick(barcode, Qt::Key_Return, Qt::ControlModifier);
    QTest::qWait(50);
    EXPECT_EQ(barcode->text(), QStringLiteral("000001"));
    // Escape goes to whatever holds focus after the barcode rule ran, which is not the code field,
    // so the dialog must stay open.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(view.isVisible());
    code->setFocus();
    QTest::keyClick(code, Qt::Key_Escape);
    EXPECT_FALSE(view.isVisible());
}

TEST_F(ProdutosViewTest, ClosesAtOnceWhenTheModelRefusedToOpen) {
    // With no subgroups left the model refuses to open, and the view is expected to reject itself
    // as soon as it is shown.
    ctx.db().exec(QStringLiteral("DELETE FROM SubGrupos"));
    catalogue::Produtos model(ctx);
    model.load();
    catalogue::ProdutosView view(model);
    view.show();
    QApplication::processEvents();
    EXPECT_FALSE(view.isVisible());
    EXPECT_EQ(view.result(), QDialog::Rejected);
}

} // namespace
