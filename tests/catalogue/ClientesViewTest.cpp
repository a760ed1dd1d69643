// The customer register driven from the keyboard: the proposed code typed over, the lookup
// on entering the name, the tax number refused on the way on, and the inclusion.
#include "catalogue/view/ClientesView.h"
#include "catalogue/Clientes.h"
#include "support/ContextFixture.h"
#include "support/ViewDriver.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

using testing_support::ViewDriver;

class ClientesViewTest : public testing_support::ContextFixture {
protected:
    void SetUp() override {
        ContextFixture::SetUp();
        ctx.company->update(
            {{QStringLiteral("CodCliNum"), 1}, {QStringLiteral("Moeda"), QStringLiteral("R$")}});
        ctx.db().exec(
            QStringLiteral("INSERT INTO Clientes (Codigo, Nome, Pessoa) VALUES ('000007', 'ZECA', 'True')"));
    }
    static void typeAndGo(QWidget* field, const QString& text, Qt::Key key = Qt::Key_Return) {
        QTest::keyClicks(field, text);
        QTest::keyClick(field, key);
        QTest::qWait(30); // the rules of leaving and entering run once the focus has settled
    }
};

TEST_F(ClientesViewTest, TheKeyboardTypesANewCustomerAndFindsAnOldOne) {
    catalogue::Clientes model(ctx);
    model.load();
    catalogue::ClientesView view(model);
    view.show();
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    auto* code = ViewDriver::child(view, "TxtCodigo");
    ASSERT_EQ(QApplication::focusWidget(), code);
    EXPECT_EQ(code->text(), QStringLiteral("000008"));
    EXPECT_EQ(view.findChild<QTableWidget*>(QStringLiteral("GrdLst"))->rowCount(), 1);

    // An existing code brings its customer up for alteration.
    typeAndGo(code, QStringLiteral("7"));
    EXPECT_EQ(code->text(), QStringLiteral("000007"));
    EXPECT_EQ(ViewDriver::child(view, "TxtNome")->text(), QStringLiteral("ZECA"));
    EXPECT_TRUE(ViewDriver::child<QPushButton>(view, "BtnAlterar")->isEnabled());
    EXPECT_FALSE(ViewDriver::child<QPushButton>(view, "BtnIncluir")->isEnabled());

    // Back in the code, the screen is cleared and the next code proposed, typed over.
    code->setFocus(Qt::TabFocusReason);
    QTest::qWait(30);
    EXPECT_EQ(code->text(), QStringLiteral("000008"));
    EXPECT_TRUE(ViewDriver::child(view, "TxtNome")->text().isEmpty());
    typeAndGo(code, QStringLiteral("12"));
    EXPECT_EQ(code->text(), QStringLiteral("000012"));
    EXPECT_TRUE(ViewDriver::child<QPushButton>(view, "BtnIncluir")->isEnabled());

    auto* nome = ViewDriver::child(view, "TxtNome");
    ASSERT_EQ(QApplication::focusWidget(), nome);
    typeAndGo(nome, QStringLiteral("ana lima"));
    EXPECT_EQ(nome->text(), QStringLiteral("ANA LIMA"));

    // A wrong CPF is refused when the cursor moves on to the state registration.
    auto* cgc = ViewDriver::child(view, "TxtCGC");
    cgc->setFocus(Qt::TabFocusReason);
    QTest::qWait(30);
    typeAndGo(cgc, QStringLiteral("52998224724"), Qt::Key_Tab);
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("CPF inválido!")});
    EXPECT_EQ(QApplication::focusWidget(), cgc);
    EXPECT_EQ(cgc->text(), QStringLiteral("529.982.247-24"));
    cgc->selectAll();
    typeAndGo(cgc, QStringLiteral("52998224725"), Qt::Key_Tab);
    EXPECT_EQ(cgc->text(), QStringLiteral("529.982.247-25"));
    EXPECT_EQ(QApplication::focusWidget(), ViewDriver::child(view, "TxtInsc"));

    ViewDriver::click(view, "BtnIncluir");
    QTest::qWait(30);
    EXPECT_EQ(ctx.db().scalar(QStringLiteral("SELECT CGC FROM Clientes WHERE Codigo = '000012'")).toString(),
              QStringLiteral("529.982.247-25"));
    EXPECT_EQ(view.findChild<QTableWidget*>(QStringLiteral("GrdLst"))->rowCount(), 2);
    EXPECT_EQ(code->text(), QStringLiteral("000013"));
    EXPECT_EQ(QApplication::focusWidget(), code);
    EXPECT_EQ(prompter.texts().size(), 1);
    view.close();
}

} // namespace

namespace {

TEST_F(ClientesViewTest, OpenedForANewCustomerItClosesWithHisCode) {
    catalogue::Clientes model(ctx, nullptr, true);
    model.load();
    catalogue::ClientesView view(model);
    view.show();
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    auto* code = ViewDriver::child(view, "TxtCodigo");
    QTest::keyClick(code, Qt::Key_Return);
    QTest::qWait(30);
    typeAndGo(ViewDriver::child(view, "TxtNome"), QStringLiteral("novo cliente"));
    ViewDriver::click(view, "BtnIncluir");
    QTest::qWait(30);
    EXPECT_FALSE(view.isVisible());
    EXPECT_EQ(view.result(), QDialog::Accepted);
    EXPECT_EQ(model.result, QStringLiteral("000008"));

    // Closed without including, it answers "CANCELAR".
    catalogue::Clientes other(ctx, nullptr, true);
    other.load();
    catalogue::ClientesView second(other);
    second.show();
    ViewDriver::click(second, "BtnSair");
    EXPECT_EQ(other.result, QStringLiteral("CANCELAR"));
}

} // namespace
