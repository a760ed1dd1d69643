// The picker and its column set-up on screen (offscreen), driven by keys as a user would.
#include "catalogue/view/ListaProdView.h"
#include "catalogue/ConfListaProd.h"
#include "catalogue/ListaProd.h"
#include "catalogue/ListaProdFixture.h"
#include "catalogue/view/ConfListaProdView.h"
#include "shell/view/QtNavigator.h"
#include "support/ViewDriver.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

using catalogue::ListaProd;
using catalogue::ListaProdView;

namespace {

// Joins the product fixture's context and database to the driver's lookup of child widgets by
// object name; each test builds a ListaProd on ctx, loads it and wraps it in a view.
class ListaProdViewTest : public testing_support::ListaProdFixture, protected testing_support::ViewDriver {
protected:
    // Forty products are added: codes are the index padded to six digits (7 gives "000007"), and
    // only 10, 20, 30 and 40 get "PARAFUSO nn" while the rest get "ARTIGO nn". So exactly four
    // descriptions begin with "PAR". Every product points its "Imagem" at the one red picture.
    void SetUp() override {
        ListaProdFixture::SetUp();
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        // Asserting here stops the test when the picture can't be written, rather than letting the
        // image check fail for an unrelated reason.
        ASSERT_TRUE(picture.save(dir.filePath(QStringLiteral("parafuso.png"))));
        for (int i = 1; i <= 40; ++i)
            addProduct(QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')),
                       (i % 10 == 0 ? QStringLiteral("PARAFUSO %1") : QStringLiteral("ARTIGO %1"))
                           .arg(i, 2, 10, QLatin1Char('0')),
                       {}, {}, {{QStringLiteral("Imagem"), dir.filePath(QStringLiteral("parafuso.png"))}});
    }
    // Reads column 0 of the current row; with no current row, row() is -1, the index is invalid
    // and the result is an empty string.
    QString currentCode(QTableView* grid) const {
        return grid->model()->index(grid->currentIndex().row(), 0).data().toString();
    }
};

// With MostrarImagem on, all 40 rows load into 12 columns. Typing "par" marks the first row whose
// description begins with it, 000010. Down moves focus to the grid, and the next Down reaches
// 000020. Return accepts and writes that code to model.result.
TEST_F(ListaProdViewTest, TypingJumpsDownGoesToTheGridAndEnterChooses) {
    ctx.settings.SaveSetting(QStringLiteral("MostrarImagem"), QStringLiteral("1"));
    ListaProd model(ctx);
    model.load();
    ListaProdView view(model);
    view.show();
    // Pending events run before the picture label is read.
    QApplication::processEvents();
    auto* grid = child<QTableView>(&view, "GrdLst");
    auto* text = child<QLineEdit>(&view, "TxtDescricao");
    EXPECT_EQ(grid->model()->rowCount(), 40);
    EXPECT_EQ(grid->model()->columnCount(), 12);
    EXPECT_EQ(grid->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Descrição"));
    EXPECT_FALSE(child<QLabel>(&view, "ImgImagem")->pixmap().isNull()) << "the first row's picture";

    QTest::keyClicks(text, QStringLiteral("par"));
    EXPECT_EQ(currentCode(grid), QStringLiteral("000010"));
    QTest::keyClick(text, Qt::Key_Down);
    EXPECT_EQ(view.focusWidget(), grid);
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(currentCode(grid), QStringLiteral("000020"));
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(view.result(), QDialog::Accepted);
    EXPECT_EQ(model.result, QStringLiteral("000020"));
}

// Appending "x" gives "parx", which begins no description, so no row stays current. The Return
// after it leaves the dialog open with no result. The same view is then used to check the column
// widths.
TEST_F(ListaProdViewTest, TypedTextNoRowBeginsWithChoosesNothingOnEnter) {
    ListaProd model(ctx);
    model.load();
    ListaProdView view(model);
    view.show();
    auto* grid = child<QTableView>(&view, "GrdLst");
    auto* text = child<QLineEdit>(&view, "TxtDescricao");
    QTest::keyClicks(text, QStringLiteral("par"));
    EXPECT_EQ(currentCode(grid), QStringLiteral("000010"));
    // "parx" begins no description: the row of "par" is no longer marked, and Enter stays.
    QTest::keyClicks(text, QStringLiteral("x"));
    EXPECT_FALSE(grid->currentIndex().isValid());
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_TRUE(view.isVisible());
    EXPECT_TRUE(model.result.isEmpty());
    // Every column shows its heading whole.
    for (int c = 0; c < grid->model()->columnCount(); ++c) {
        const QString heading = grid->model()->headerData(c, Qt::Horizontal).toString();
        EXPECT_GE(grid->columnWidth(c), grid->horizontalHeader()->fontMetrics().horizontalAdvance(heading))
            << heading.toStdString();
    }
}

// With BuscaDireta on and TempoEspera set to 10, typing does not narrow the list at once.
// QTRY_COMPARE polls until the timer-driven search leaves the four PARAFUSO rows, with the first
// of them current.
TEST_F(ListaProdViewTest, DirectSearchRunsOnceTheTimerHasTickedFiveTimes) {
    ctx.settings.SaveSetting(QStringLiteral("BuscaDireta"), QStringLiteral("1"));
    ctx.settings.SaveSetting(QStringLiteral("TempoEspera"), QStringLiteral("10"));
    ListaProd model(ctx);
    model.load();
    ListaProdView view(model);
    view.show();
    auto* grid = child<QTableView>(&view, "GrdLst");
    QTest::keyClicks(child<QLineEdit>(&view, "TxtDescricao"), QStringLiteral("parafuso"));
    EXPECT_EQ(grid->model()->rowCount(), 40) << "not before the timer";
    QTRY_COMPARE(grid->model()->rowCount(), 4);
    EXPECT_EQ(currentCode(grid), QStringLiteral("000010"));
}

// fullListMax of 10 is below the 40 products, so the view opens with an empty grid. Its search
// option is forced on and can't be changed, and searching only runs when asked for.
TEST_F(ListaProdViewTest, ManyProductsWaitForEnterAndEscChoosesNothing) {
    ListaProd model(ctx);
    model.fullListMax = 10;
    model.load();
    ListaProdView view(model);
    view.show();
    auto* grid = child<QTableView>(&view, "GrdLst");
    auto* text = child<QLineEdit>(&view, "TxtDescricao");
    EXPECT_EQ(grid->model()->rowCount(), 0);
    EXPECT_FALSE(child<QCheckBox>(&view, "ChkBusca")->isEnabled());
    EXPECT_TRUE(child<QCheckBox>(&view, "ChkBusca")->isChecked());
    EXPECT_TRUE(child<QPushButton>(&view, "BtnLocalizar")->isEnabled());
    QTest::keyClicks(text, QStringLiteral("parafuso 3"));
    // Waiting lets any timer fire; the grid staying empty shows that typing alone searches nothing
    // in this mode.
    QTest::qWait(100);
    EXPECT_EQ(grid->model()->rowCount(), 0);
    auto* vazio = child<QLabel>(&view, "LblVazio");
    ASSERT_TRUE(vazio);
    EXPECT_FALSE(vazio->isVisible()) << "nothing was looked for yet";
    // keyClicks appends, so the text becomes "parafuso 3xyz", which matches nothing and shows the
    // empty-result label.
    QTest::keyClicks(text, QStringLiteral("xyz"));
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_TRUE(vazio->isVisible());
    EXPECT_EQ(vazio->text(), QStringLiteral("Nenhum registro encontrado"));
    text->clear();
    QTest::keyClicks(text, QStringLiteral("parafuso 3"));
    QTest::keyClick(text, Qt::Key_Return);
    // Only "PARAFUSO 30" begins with "parafuso 3", so one row is found. The label hides again and
    // focus moves to the grid, where Esc rejects with no result.
    EXPECT_EQ(grid->model()->rowCount(), 1);
    EXPECT_FALSE(vazio->isVisible());
    EXPECT_EQ(view.focusWidget(), grid);
    QTest::keyClick(grid, Qt::Key_Escape);
    EXPECT_EQ(view.result(), QDialog::Rejected);
    EXPECT_TRUE(model.result.isEmpty());
}

// Unticking ChkLocal disables its spin box, and OK writes the ticked state as 0 in Local and the
// new width 4500 in Descricao of Configuracoes.
TEST_F(ListaProdViewTest, ConfListaProdViewWritesWhatWasTicked) {
    catalogue::ConfListaProd model(ctx);
    model.load();
    catalogue::ConfListaProdView view(model);
    view.show();
    child<QCheckBox>(&view, "ChkLocal")->setChecked(false);
    EXPECT_FALSE(child<QSpinBox>(&view, "TxtLocal")->isEnabled());
    child<QSpinBox>(&view, "TxtDescricao")->setValue(4500);
    child<QPushButton>(&view, "BtnOK")->click();
    EXPECT_EQ(view.result(), QDialog::Accepted);
    EXPECT_EQ(ctx.db().scalar(QStringLiteral("SELECT Local FROM Configuracoes")).toInt(), 0);
    EXPECT_EQ(ctx.db().scalar(QStringLiteral("SELECT Descricao FROM Configuracoes")).toInt(), 4500);

    // The main window opens both by name: the desk's "Localizar Produtos" and the menus.
    shell::QtNavigator navigator(ctx, nullptr);
    // Both screen names must be known to the navigator.
    for (const char* screen : {"ListaProd", "ConfListaProd"})
        EXPECT_TRUE(navigator.hasScreen(QLatin1String(screen))) << screen;
}

} // namespace
