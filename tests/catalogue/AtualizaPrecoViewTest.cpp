// The bulk price screen on screen (offscreen): its two modes and the progress bar.
#include "catalogue/view/AtualizaPrecoView.h"
#include "catalogue/AtualizaPreco.h"
#include "support/ContextFixture.h"
#include "support/ViewDriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

using catalogue::AtualizaPreco;
using catalogue::AtualizaPrecoView;

namespace {

// Combines the database fixture with the widget helpers: child<T> finds a widget by object name,
// and type and click drive one by name.
class AtualizaPrecoViewTest : public testing_support::ContextFixture, protected testing_support::ViewDriver {
protected:
    // Only code, description, cost 1 and sale price are set. With two products a general update
    // takes the progress bar to 2.
    void addProduct(const QString& code, double pv) {
        ctx.db().insert(QStringLiteral("Produtos"),
                        store::Database::ColumnValues{{QStringLiteral("Codigo"), code},
                                                      {QStringLiteral("Descricao"), QStringLiteral("P")},
                                                      {QStringLiteral("Imagem"), QString()},
                                                      {QStringLiteral("Pc"), 1.0},
                                                      {QStringLiteral("Pv"), pv}});
    }
};

} // namespace

TEST_F(AtualizaPrecoViewTest, GeneralUpdateFillsTheBarAndUndoHidesTheValues) {
    addProduct(QStringLiteral("000001"), 100);
    addProduct(QStringLiteral("000002"), 50);
    {
        // The first model and view live in this block and are destroyed before the undo screen is
        // built on the same database.
        AtualizaPreco model(ctx, AtualizaPreco::Mode::Atualizar);
        model.load();
        AtualizaPrecoView view(model);
        view.show();
        QApplication::processEvents();
        EXPECT_EQ(view.windowTitle(), QStringLiteral("Atualização de Preços"));
        auto* venda = child<QCheckBox>(&view, "ChkVenda");
        auto* compra = child<QCheckBox>(&view, "ChkCompra");
        // Clicking one check box unchecks the other, as the model's setters do.
        compra->click();
        EXPECT_FALSE(venda->isChecked());
        venda->click();
        EXPECT_FALSE(compra->isChecked());
        child<QComboBox>(&view, "CmbTipoAtu")->setCurrentText(AtualizaPreco::tipoGeral);
        // Only the percent is typed. With it, 000002's sale price goes from 50 to 55 below.
        type(&view, "TxtPorcento", QStringLiteral("10"));
        click(&view, "BtnAtualizar");
        EXPECT_EQ(prompter.lastText(), QStringLiteral("Atualização efetuada com sucesso!"));
        auto* barra = child<QProgressBar>(&view, "Barra");
        // Two products, so the bar's maximum and its final value are both 2.
        EXPECT_EQ(barra->maximum(), 2);
        EXPECT_EQ(barra->value(), 2);
        EXPECT_EQ(child<QLineEdit>(&view, "TxtDescricao")->text(),
                  QStringLiteral("Atualização Geral (todos produtos)"));
    }
    // 50 raised by 10% is 55.
    EXPECT_DOUBLE_EQ(
        ctx.db().scalar(QStringLiteral("SELECT Pv FROM Produtos WHERE Codigo = '000002'")).toDouble(), 55);
    AtualizaPreco model(ctx, AtualizaPreco::Mode::Retornar);
    model.load();
    AtualizaPrecoView view(model);
    view.show();
    QApplication::processEvents();
    EXPECT_EQ(view.windowTitle(), QStringLiteral("Retornar Preços"));
    EXPECT_EQ(child<QPushButton>(&view, "BtnAtualizar")->text(), QStringLiteral("Retornar"));
    EXPECT_EQ(child<QLabel>(&view, "Label1")->text(),
              QStringLiteral("Retornar ao preço antes da última atualização"));
    // In undo mode the percent and sign fields are hidden, since undo only restores the earlier
    // price.
    EXPECT_FALSE(child<QLineEdit>(&view, "TxtPorcento")->isVisible());
    EXPECT_FALSE(child<QLineEdit>(&view, "TxtMargem")->isVisible());
    child<QComboBox>(&view, "CmbTipoAtu")->setCurrentText(AtualizaPreco::tipoGeral);
    click(&view, "BtnAtualizar");
    EXPECT_EQ(prompter.lastText(), QStringLiteral("Retorno de preços efetuado com sucesso!"));
    // Undo returns 000002 to 50, its price before the update.
    EXPECT_DOUBLE_EQ(
        ctx.db().scalar(QStringLiteral("SELECT Pv FROM Produtos WHERE Codigo = '000002'")).toDouble(), 50);
}
