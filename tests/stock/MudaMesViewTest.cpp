// The month-change screen opens, runs by itself as soon as it is shown, and closes itself.
#include "stock/view/MudaMesView.h"
#include "stock/MudaMes.h"

#include "StockFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>

namespace {

// Uses the stock fixture's database, context and scripted prompter as they are.
class MudaMesViewTest : public testing_support::StockFixture {};

} // namespace

TEST_F(MudaMesViewTest, RunsWhenShownAndClosesItself) {
    setUltMes(QStringLiteral("202401"));
    addProduct(QStringLiteral("000001"), {slots({4}), 4, 0, 0});
    // From 01/2024 to 05/03/2024: two months, February and March.
    ctx.session.setWorkingDate(QStringLiteral("05/03/2024"));

    stock::MudaMes model(ctx);
    stock::MudaMesView view(model);
    auto* notice = view.findChild<QLabel*>(QStringLiteral("LblAviso"));
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->text().startsWith(QStringLiteral("O TOLV está efetuando a mudança de mês agora")));
    // No close button in the title bar, and reject() below leaves the view open.
    EXPECT_FALSE(view.windowFlags() & Qt::WindowCloseButtonHint);
    view.show();
    view.reject(); // Esc does not stop it
    EXPECT_TRUE(view.isVisible());

    QElapsedTimer clock;
    clock.start();
    // The view starts the change once shown and hides itself when done; events are pumped for up
    // to 10 seconds until it does.
    while (view.isVisible() && clock.elapsed() < 10000)
        QApplication::processEvents();
    EXPECT_FALSE(view.isVisible());
    EXPECT_EQ(view.result(), QDialog::Accepted);
    EXPECT_EQ(model.result, QStringLiteral("OK"));
    EXPECT_EQ(storedUltMes(), QStringLiteral("202403"));
    // The 4 from slot 24 moved two places, to slot 22.
    EXPECT_EQ(product(QStringLiteral("000001")).vendas, slots({0, 0, 4}));
    // Two months done leave the bar at 2.
    EXPECT_EQ(view.findChild<QProgressBar*>(QStringLiteral("BarProgresso"))->value(), 2);
    EXPECT_EQ(prompter.texts(),
              QStringList{QStringLiteral("Rotina de mudança de mês efetudada com sucesso !")});
}
