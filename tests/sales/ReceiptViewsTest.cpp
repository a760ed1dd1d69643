// Smoke tests of the receipt screens: the layout screen restores and writes, the preview
// draws the receipt.
#include "sales/ConfigCupom.h"
#include "sales/ReceiptLayout.h"
#include "sales/TextReport.h"
#include "sales/view/ConfigCupomView.h"
#include "sales/view/TxtRelView.h"
#include "support/ContextFixture.h"
#include "support/ViewDriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QScrollArea>
#include <gtest/gtest.h>

namespace {

// Joins the context fixture, whose ctx every model here is built on, with the view driver, whose
// child and click helpers find widgets by object name and press buttons.
class ReceiptViewsTest : public testing_support::ContextFixture, protected testing_support::ViewDriver {};

} // namespace

// Loading shows 53 in TxtPos3, and restoring must replace the typed 40 with 49, so the defaults
// can be told apart from what load read.
TEST_F(ReceiptViewsTest, ConfigCupomViewRestoresAndWrites) {
    sales::ConfigCupom model(ctx);
    model.load();
    sales::ConfigCupomView view(model);
    view.show();
    EXPECT_EQ(child(&view, "TxtPos3")->text(), QStringLiteral("53"));
    child(&view, "TxtPos3")->setText(QStringLiteral("40"));
    click(&view, "BtnRestaurar");
    EXPECT_EQ(child(&view, "TxtPos3")->text(), QStringLiteral("49"));
    EXPECT_EQ(child(&view, "TxtPos10")->text(), QStringLiteral("1"));
    EXPECT_TRUE(child<QCheckBox>(&view, "ChkCondensado")->isChecked());
    // Restoring only refills the fields; the workstation's layout file is still absent until OK
    // writes it.
    EXPECT_FALSE(QFile::exists(sales::ReceiptLayout::filePath(ctx.workstation)));
    child(&view, "TxtPos8")->setText(QStringLiteral("ATÉ LOGO"));
    click(&view, "BtnOK");
    EXPECT_FALSE(view.isVisible());
    EXPECT_EQ(model.result, QStringLiteral("OK"));
    const sales::ReceiptLayout written =
        sales::ReceiptLayout::read(sales::ReceiptLayout::filePath(ctx.workstation));
    // Position 3 written as 49 shows that OK saves the restored fields as they stand, and the
    // message keeps its accented letter through the write and the read.
    EXPECT_EQ(written.p[3], 49);
    EXPECT_EQ(written.message, QStringLiteral("ATÉ LOGO"));
    // Exactly two texts are expected, so OK itself must show none.
    EXPECT_EQ(prompter.texts().size(), 2) << "the warning on opening and the restore";
}

// The printer's options on the same screen: shown, typed, the test page printed as typed.
TEST_F(ReceiptViewsTest, ConfigCupomViewPrintsTheTestPageWithThePrintersOptions) {
    // A file in the test directory serves as the printer port, so the test page can be read back
    // byte for byte.
    const QString port = dir.filePath(QStringLiteral("teste.prn"));
    ctx.settings.SaveSetting(QStringLiteral("PortaImpressora"), port);
    ctx.settings.SaveSetting(QStringLiteral("PaginaCodigoCupom"), QStringLiteral("860"));
    sales::ConfigCupom model(ctx);
    model.load();
    sales::ConfigCupomView view(model);
    view.show();
    EXPECT_EQ(child(&view, "TxtGavetaBalcao")->text(), QStringLiteral("27, 118, 140"));
    EXPECT_EQ(child(&view, "TxtGavetaFechamento")->text(), QStringLiteral("27, 112, 0, 25, 250"));
    auto* page = child<QComboBox>(&view, "CmbPaginaCodigo");
    ASSERT_TRUE(page);
    // The saved page 860 must be selected as CP860 in a list of exactly three pages.
    EXPECT_EQ(page->currentText(), QStringLiteral("CP860"));
    EXPECT_EQ(page->count(), 3);
    // The cut box and width 30 are typed but not confirmed, and the test page must still use them;
    // its ruler runs to 30 columns.
    child<QCheckBox>(&view, "ChkCorte")->setChecked(true);
    child(&view, "TxtPos3")->setText(QStringLiteral("30"));
    click(&view, "BtnTeste");
    QFile sent(port);
    ASSERT_TRUE(sent.open(QIODevice::ReadOnly));
    const QByteArray bytes = sent.readAll();
    EXPECT_TRUE(bytes.startsWith("\x1bt\x03"));
    EXPECT_TRUE(bytes.contains("----+----1----+----2----+----3\r\n"));
    EXPECT_TRUE(bytes.endsWith(QByteArray("\x1dV\x42\x00", 4)));
    // Printing the test page, unlike OK, leaves the screen open.
    EXPECT_TRUE(view.isVisible());
}

TEST_F(ReceiptViewsTest, TxtRelViewShowsThePreview) {
    sales::TextReport r;
    r.start(20, true, false, QString());
    r.field(QStringLiteral("LOJA"), 0, QStringLiteral("ESQ"), QStringLiteral("NovaLinha"),
            QStringLiteral("NEGRITO"));
    r.field(QStringLiteral("TOTAL 9,50"), 0, QStringLiteral("ESQ"), QStringLiteral("NovaLinha"));
    // The title is set on the preview itself, and the window must take it from there.
    sales::TextPreview preview = r.preview();
    preview.title = QStringLiteral("Cupom Nº 7");
    sales::TxtRelView view(preview);
    view.show();
    EXPECT_EQ(view.windowTitle(), QStringLiteral("Cupom Nº 7"));
    QWidget* paper = child<QWidget>(&view, "Impressora");
    ASSERT_TRUE(paper);
    EXPECT_GT(paper->width(), 0);
    const QImage drawn = paper->grab().toImage();
    // Any pixel darker than mid grey counts as ink; both loops stop at the first one, and a blank
    // paper leaves ink false.
    bool ink = false;
    for (int y = 0; y < drawn.height() && !ink; ++y)
        for (int x = 0; x < drawn.width() && !ink; ++x)
            ink = qGray(drawn.pixel(x, y)) < 128;
    EXPECT_TRUE(ink) << "the receipt is drawn";
    click(&view, "BtnSair");
    EXPECT_FALSE(view.isVisible());
}
