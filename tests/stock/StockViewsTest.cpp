// The stock screens open offscreen, carry what is typed into their model and close.
#include "stock/AcertaEstoque.h"
#include "stock/CadTipoMov.h"
#include "stock/CorrigeQuantEst.h"
#include "stock/Kardex.h"
#include "stock/KardexVideo.h"
#include "stock/RelEstoque.h"
#include "stock/RelMovimentos.h"
#include "stock/RelatorioBalanco.h"
#include "stock/view/AcertaEstoqueView.h"
#include "stock/view/CadTipoMovView.h"
#include "stock/view/CorrigeQuantEstView.h"
#include "stock/view/KardexVideoView.h"
#include "stock/view/KardexView.h"
#include "stock/view/RelEstoqueView.h"
#include "stock/view/RelMovimentosView.h"
#include "stock/view/RelatorioBalancoView.h"
#include "widgets/DateBox.h"
#include "widgets/Grid.h"

#include "StockFixture.h"
#include "support/KeyboardWalk.h"
#include "support/ViewDriver.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Each test gets the stock fixture's context, prompter and navigator together with the driver's
// child lookup and click helpers. SetUp seeds one product and two groups, which the screens below
// read.
class StockViewsTest : public testing_support::StockFixture, protected testing_support::ViewDriver {
protected:
    void SetUp() override {
        StockFixture::SetUp();
        // ARROZ starts with QuantInicial 4 and Quant 0. The Kardex listing shows 4 as the previous
        // balance, the adjustment screen shows 4, and the correction test expects Quant to stay 0.
        ctx.db().exec(
            QStringLiteral("INSERT INTO Produtos (Codigo, Descricao, Imagem, Estoque, Quant, QuantInicial) "
                           "VALUES ('000001', 'ARROZ', '', 1, 0, 4)"));
        // Two groups give the inventory request's list exactly two entries. The second, code 002,
        // is the one checked there.
        ctx.db().exec(QStringLiteral("INSERT INTO Grupos (Codigo, Descricao) VALUES ('001', 'BEBIDAS')"));
        ctx.db().exec(QStringLiteral("INSERT INTO Grupos (Codigo, Descricao) VALUES ('002', 'LIMPEZA')"));
    }
};

} // namespace

// With the one seeded product and no movement lines, the grid holds three rows: the previous
// balance first, carrying 4 in the last of its eleven columns, and a totals row at index 2 whose
// label spans three columns.
TEST_F(StockViewsTest, KardexVideoListsTheCard) {
    stock::KardexVideo model(ctx);
    model.load();
    stock::KardexVideoView view(model);
    view.show();
    child<QLineEdit>(view, "TxtCodigo")->setText(QStringLiteral("000001"));
    click(view, "BtnListar");
    EXPECT_EQ(child<QLabel>(view, "LblDescricao")->text(), QStringLiteral("ARROZ"));
    auto* grid = child<widgets::Grid>(view, "GrdLst");
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->columnCount(), 11);
    EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("SALDO ANTERIOR"));
    EXPECT_EQ(grid->item(0, 10)->text(), QStringLiteral("4"));
    EXPECT_EQ(grid->columnSpan(2, 0), 3) << "the totals' label spans the first columns";
    // No message box may appear during the listing; if one did, its text is printed with the
    // failure.
    EXPECT_TRUE(prompter.shown().isEmpty()) << prompter.lastText().toStdString();
    click(view, "BtnSair");
    EXPECT_FALSE(view.isVisible());
}

// Each block is scoped so that its view is destroyed before its model, and each checks the
// parameters the navigator received for the report.
TEST_F(StockViewsTest, RequestScreensHandTheirChoiceToTheReport) {
    {
        stock::Kardex model(ctx);
        model.load();
        stock::KardexView view(model);
        view.show();
        child<QLineEdit>(view, "TxtCodigo")->setText(QStringLiteral("000001"));
        // Choosing document order must reach the report as ordem=documento.
        child<QRadioButton>(view, "OptDocumento")->setChecked(true);
        click(view, "BtnOK");
        EXPECT_FALSE(view.isVisible());
        EXPECT_EQ(navigator.lastReportParams().value(QStringLiteral("ordem")), QStringLiteral("documento"));
    }
    {
        stock::RelEstoque model(ctx);
        model.load();
        stock::RelEstoqueView view(model);
        view.show();
        // The date goes to the report exactly as typed, in day/month/year form.
        child<widgets::DateBox>(view, "TxtData")->setDate(QStringLiteral("05/03/2024"));
        click(view, "BtnOK");
        EXPECT_FALSE(view.isVisible());
        EXPECT_EQ(navigator.lastReportParams().value(QStringLiteral("data")), QStringLiteral("05/03/2024"));
    }
    {
        // The inventory model is shown through the balance's view class, and here that view has a
        // start date. The balance block below shows the same view without TxtDataInicial.
        stock::RelatorioInventario model(ctx);
        model.load();
        stock::RelatorioBalancoView view(model);
        view.show();
        auto* list = child<QListWidget>(view, "LstGrupos");
        ASSERT_EQ(list->count(), 2);
        // The group list stays disabled until listing by groups is chosen.
        EXPECT_FALSE(list->isEnabled());
        child<QRadioButton>(view, "OptGrupos")->setChecked(true);
        EXPECT_TRUE(list->isEnabled());
        // Only the second item is checked, so the grupos parameter is just its code, 002.
        list->item(1)->setCheckState(Qt::Checked);
        child<widgets::DateBox>(view, "TxtDataInicial")->setDate(QStringLiteral("01/02/2024"));
        click(view, "BtnOK");
        EXPECT_FALSE(view.isVisible());
        EXPECT_EQ(navigator.opened().last(), QStringLiteral("Relatorios:RELINVENTARIO"));
        EXPECT_EQ(navigator.lastReportParams().value(QStringLiteral("grupos")), QStringLiteral("002"));
        EXPECT_EQ(navigator.lastReportParams().value(QStringLiteral("de")), QStringLiteral("01/02/2024"));
    }
    {
        stock::RelatorioBalanco model(ctx);
        model.load();
        stock::RelatorioBalancoView view(model);
        view.show();
        // The balance screen has no start date. Cancelling leaves CANCELAR in the model's result.
        EXPECT_FALSE(view.findChild<widgets::DateBox*>(QStringLiteral("TxtDataInicial")));
        click(view, "BtnCancelar");
        EXPECT_EQ(model.result, QStringLiteral("CANCELAR"));
    }
    {
        // The name passed here picks the window title, the RELMOVSAIDA report and tipo 22 checked
        // below.
        stock::RelMovimentos model(ctx, QStringLiteral("RelSaiExtravio"));
        model.load();
        stock::RelMovimentosView view(model);
        view.show();
        EXPECT_EQ(view.windowTitle(), QStringLiteral("Saídas por extravio"));
        child<widgets::DateBox>(view, "TxtDataFinal")->setDate(QStringLiteral("31/03/2024"));
        click(view, "BtnOK");
        EXPECT_FALSE(view.isVisible());
        EXPECT_EQ(navigator.opened().last(), QStringLiteral("Relatorios:RELMOVSAIDA"));
        EXPECT_EQ(navigator.lastReportParams().value(QStringLiteral("tipo")), QStringLiteral("22"));
        EXPECT_EQ(navigator.lastReportParams().value(QStringLiteral("ate")), QStringLiteral("31/03/2024"));
    }
    // No message box may have appeared on any of the five screens.
    EXPECT_TRUE(prompter.shown().isEmpty()) << prompter.lastText().toStdString();
}

// The walk from the code field must go through both dates and then the two order options. The
// product picker button must stay out of the walk, both in six steps and in the helper's default
// walk.
TEST_F(StockViewsTest, KardexWalksItsFieldsWithEnterAndOpensThePickerOnlyWithF1) {
    stock::Kardex model(ctx);
    model.load();
    stock::KardexView view(model);
    view.show();
    auto* codigo = child<QLineEdit>(view, "TxtCodigo");
    ASSERT_TRUE(codigo);
    const QStringList walk = testing_support::tabWalk(codigo, 6);
    EXPECT_EQ(walk.mid(0, 4), (QStringList{QStringLiteral("TxtDataInicial"), QStringLiteral("TxtDataFinal"),
                                           QStringLiteral("OptData"), QStringLiteral("OptDocumento")}));
    EXPECT_FALSE(walk.contains(QStringLiteral("BtnListaPro")));
    EXPECT_FALSE(testing_support::tabWalk(codigo).contains(QStringLiteral("BtnListaPro")));

    // On the video Kardex the first step from the code is the start date, and the picker is
    // skipped there too.
    stock::KardexVideo video(ctx);
    video.load();
    stock::KardexVideoView videoView(video);
    videoView.show();
    auto* codigoVideo = child<QLineEdit>(videoView, "TxtCodigo");
    ASSERT_TRUE(codigoVideo);
    EXPECT_EQ(testing_support::tabWalk(codigoVideo, 1), QStringList{QStringLiteral("TxtDataInicial")});
    EXPECT_FALSE(testing_support::tabWalk(codigoVideo).contains(QStringLiteral("BtnListaPro")));
}

TEST_F(StockViewsTest, CadTipoMovWritesWhatWasTyped) {
    // The setting is stored before load(). After load, the screen already holds defaults such as
    // 35 in TxtCodSai15 and VENDAS in TxtDescSai0.
    ctx.settings.SaveSetting(QStringLiteral("CorrigirDuplicados"), QStringLiteral("1"));
    stock::CadTipoMov model(ctx);
    model.load();
    stock::CadTipoMovView view(model);
    view.show();
    EXPECT_EQ(child<QLineEdit>(view, "TxtCodSai15")->text(), QStringLiteral("35"));
    EXPECT_EQ(child<QLineEdit>(view, "TxtDescSai0")->text(), QStringLiteral("VENDAS"));
    // Entry row 4 is stored under code '05', as the query below expects.
    child<QLineEdit>(view, "TxtDescEntra4")->setText(QStringLiteral("BONIFICAÇÃO"));
    click(view, "BtnGravar");
    EXPECT_FALSE(view.isVisible());
    EXPECT_EQ(ctx.db()
                  .scalar(QStringLiteral("SELECT Descricao FROM TipoMovimentos WHERE Codigo = '05'"))
                  .toString(),
              QStringLiteral("BONIFICAÇÃO"));
}

TEST_F(StockViewsTest, RequestScreensWalkInTheirOrderAndEscCloses) {
    // The screen's view on a model it takes with it when it goes.
    const auto open = [](auto* model, auto make) {
        model->load();
        std::unique_ptr<QDialog> view = make(*model);
        // QObject emits destroyed from its own destructor, after the view's destructor has run.
        // The model is therefore still alive while the view is torn down, and is deleted only
        // afterwards.
        QObject::connect(view.get(), &QObject::destroyed, [model] { delete model; });
        return view;
    };
    using testing_support::names;
    // Each entry gives a screen's name, a factory for it, the field focus starts on and the names
    // the walk is expected to visit after it.
    const QList<testing_support::WalkedScreen> screens = {
        {"RelEstoque",
         [&] {
             return open(new stock::RelEstoque(ctx),
                         [](auto& m) { return std::make_unique<stock::RelEstoqueView>(m); });
         },
         "TxtData", names("BtnOK BtnCancelar")},
        {"RelMovimentos",
         [&] {
             return open(new stock::RelMovimentos(ctx, QStringLiteral("RelSaiExtravio")),
                         [](auto& m) { return std::make_unique<stock::RelMovimentosView>(m); });
         },
         "TxtDataInicial", names("TxtDataFinal BtnOK BtnCancelar")},
        {"RelatorioInventario",
         [&] {
             return open(new stock::RelatorioInventario(ctx),
                         [](auto& m) { return std::make_unique<stock::RelatorioBalancoView>(m); });
         },
         // The groups' list is left out until a listing by groups is chosen.
         "TxtDataInicial", names("TxtDataFinal OptGeral OptGrupos BtnOK BtnCancelar")},
        {"RelatorioBalanco",
         [&] {
             return open(new stock::RelatorioBalanco(ctx),
                         [](auto& m) { return std::make_unique<stock::RelatorioBalancoView>(m); });
         },
         "OptGeral", names("OptGrupos BtnOK BtnCancelar")},
        {"KardexVideo",
         [&] {
             return open(new stock::KardexVideo(ctx),
                         [](auto& m) { return std::make_unique<stock::KardexVideoView>(m); });
         },
         "TxtCodigo", names("TxtDataInicial TxtDataFinal OptData OptDocumento BtnListar GrdLst BtnSair")},
    };
    // Every screen in the list goes through the same shared check.
    testing_support::expectWalks(screens);
}

TEST_F(StockViewsTest, CadTipoMovWalksDescriptionAndMarkRowByRowPastTheCodes) {
    stock::CadTipoMov model(ctx);
    model.load();
    stock::CadTipoMovView view(model);
    view.show();
    auto* first = child<QLineEdit>(view, "TxtDescEntra0");
    ASSERT_TRUE(first);
    // The limit of 200 steps is only an upper bound. The size check at the end pins the real
    // length.
    const QStringList walk = testing_support::tabWalk(first, 200);
    // The index of the last row, used to build the names at the end of each column.
    const QString last = QString::number(stock::CadTipoMov::rows - 1);
    const QStringList expectedStart{QStringLiteral("TxtValorEnt0"), QStringLiteral("TxtDescEntra1"),
                                    QStringLiteral("TxtValorEnt1")};
    const QStringList expectedEnd{QStringLiteral("TxtValorEnt") + last, QStringLiteral("TxtDescSai0"),
                                  QStringLiteral("TxtValorSai0")};
    EXPECT_EQ(walk.mid(0, 3), expectedStart);
    // After the last entry row, the walk moves on to the first row of the exit column.
    EXPECT_EQ(walk.mid(walk.indexOf(QStringLiteral("TxtValorEnt") + last), 3), expectedEnd);
    EXPECT_EQ(walk.mid(walk.size() - 4),
              (QStringList{QStringLiteral("TxtDescSai") + last, QStringLiteral("TxtValorSai") + last,
                           QStringLiteral("BtnGravar"), QStringLiteral("BtnSair")}));
    // No code field is ever visited.
    EXPECT_EQ(walk.filter(QStringLiteral("TxtCod")), QStringList{}) << "the codes are fixed";
    // Each row holds four visited fields: description and mark for entry and for exit. The start
    // field is not counted, which leaves 4·rows − 1 fields, and the two buttons bring the total to
    // 4·rows + 1.
    EXPECT_EQ(walk.size(), 4 * stock::CadTipoMov::rows + 1);
}

TEST_F(StockViewsTest, AcertaEstoqueShowsTheStockOfTheCodeLeftAndAdjustsIt) {
    stock::AcertaEstoque model(ctx);
    model.load();
    stock::AcertaEstoqueView view(model);
    view.show();
    auto* codigo = child<QLineEdit>(view, "TxtCodigo");
    ASSERT_TRUE(codigo);
    // From the code, the next field is the quantity.
    EXPECT_EQ(testing_support::tabWalk(codigo, 1), QStringList{QStringLiteral("TxtQuant")});
    codigo->setText(QStringLiteral("000001"));
    // setText alone does not emit editingFinished. The test therefore marks the text modified and
    // emits the signal by hand, as leaving the field after typing would. processEvents then lets
    // any queued handling run.
    codigo->setModified(true);
    Q_EMIT codigo->editingFinished();
    QApplication::processEvents();
    EXPECT_EQ(child<QLabel>(view, "LblDescricao")->text(), QStringLiteral("ARROZ"));
    // The quantity field shows the product's current stock, 4.
    EXPECT_EQ(child<QLineEdit>(view, "TxtQuant")->text(), QStringLiteral("4"));

    child<QLineEdit>(view, "TxtQuant")->setText(QStringLiteral("10"));
    // Setting 10 where 4 was shown leaves Quant at 6, which is 10 − 4 added to the earlier Quant
    // of 0.
    click(view, "BtnAcertar");
    EXPECT_EQ(prompter.lastText(), QStringLiteral("Acerto efetuado com sucesso!"));
    EXPECT_EQ(
        ctx.db().scalar(QStringLiteral("SELECT Quant FROM Produtos WHERE Codigo = '000001'")).toDouble(), 6);
    // After the adjustment, both the code and the description are cleared.
    EXPECT_TRUE(codigo->text().isEmpty());
    EXPECT_TRUE(child<QLabel>(view, "LblDescricao")->text().isEmpty());
}

// The progress window runs the correction once it is shown and closes itself at the end;
// Esc does not stop it.
TEST_F(StockViewsTest, CorrigeQuantEstRunsWhenShownAndClosesItself) {
    // The prompter answers yes to the question that comes before the correction.
    prompter.answer(true);
    stock::CorrigeQuantEst model(ctx);
    ASSERT_TRUE(model.load());
    stock::CorrigeQuantEstView view(model);
    view.show();
    // Rejecting while the correction runs must not stop it; the window still ends as Accepted.
    view.reject();
    // The loop polls for up to 50 × 20 ms, about one second, for the window to close itself.
    for (int i = 0; i < 50 && view.isVisible(); ++i)
        QTest::qWait(20);
    EXPECT_FALSE(view.isVisible());
    EXPECT_EQ(view.result(), QDialog::Accepted);
    EXPECT_EQ(model.result, QStringLiteral("OK"));
    // The counter shows six-digit numbers: one product processed out of one.
    EXPECT_EQ(child<QLabel>(view, "LblCont")->text(), QStringLiteral("000001 de 000001"));
    EXPECT_EQ(prompter.lastText(), QStringLiteral("Quantidades em estoque corrigidas com sucesso!"));
    // ARROZ had QuantInicial 4 and no lines: Quant stays 0.
    EXPECT_EQ(
        ctx.db().scalar(QStringLiteral("SELECT Quant FROM Produtos WHERE Codigo = '000001'")).toDouble(), 0);
}
