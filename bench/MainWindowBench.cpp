// Opening the main window after the login (some products running out, with the panel of
// products running out switched on): the start steps after the login plus building the
// window with its menus, toolbar and desk, against a plain main window with as many menus,
// commands and toolbar buttons shown in the same run. On a copy of the sample shop when
// TOLV_BENCH_DB names it, else on 100,000 products built here.
//
//   cmake -S . -B build-bench -G Ninja -DTOLV_BUILD_BENCH=ON -DTOLV_BUILD_TESTS=OFF
//   cmake --build build-bench -j2 --target bench_MainWindowBench
//   QT_QPA_PLATFORM=offscreen build-bench/bench/bench_MainWindowBench
#include "BenchSupport.h"

#include "context/AppContext.h"
#include "context/DatabaseUpgrade.h"
#include "office/Calendario.h"
#include "office/Lembretes.h"
#include "office/view/CalendarioView.h"
#include "office/view/LembretesView.h"
#include "shell/Estoque.h"
#include "shell/IconDesktop.h"
#include "shell/view/EstoqueView.h"
#include "shell/view/IconDesktopView.h"
#include "store/Database.h"
#include "store/Transaction.h"
#include "support/ScriptedNavigator.h"
#include "support/ScriptedPrompter.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <benchmark/benchmark.h>

namespace {

constexpr int products = 100000;

void fill(store::Database& db) {
    store::Transaction tx(db);
    for (int i = 1; i <= products; ++i)
        db.exec(QStringLiteral(
                    "INSERT INTO Produtos (Codigo, Descricao, Imagem, Quant, QuantInicial, EstMin, Pc, Pv) "
                    "VALUES (?, ?, '', ?, 0, ?, ?, ?)"),
                {QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')), QStringLiteral("PRODUTO %1").arg(i),
                 static_cast<double>(i % 20), 5.0, 10.0, 15.0});
    tx.commit();
}

using bench::seconds;

// The floor: a plain main window with as many menus, menu commands and toolbar buttons,
// shown.
double bareWindow(int menus, int commands, int toolButtons) {
    QElapsedTimer timer;
    timer.start();
    QMainWindow window;
    QList<QMenu*> list;
    for (int i = 0; i < menus; ++i)
        list << window.menuBar()->addMenu(QStringLiteral("Menu %1").arg(i));
    for (int i = 0; i < commands && !list.isEmpty(); ++i)
        list[i % list.size()]->addAction(QStringLiteral("Comando %1").arg(i));
    auto* bar = window.addToolBar(QStringLiteral("Barra"));
    for (int i = 0; i < toolButtons; ++i)
        bar->addAction(QStringLiteral("B%1").arg(i));
    window.setCentralWidget(new QWidget(&window));
    window.show();
    QApplication::processEvents();
    return seconds(timer);
}

void OpenMainWindow(benchmark::State& state) {
    for (auto _ : state) {
        QTemporaryDir dir;
        testing_support::ScriptedPrompter prompter;
        testing_support::ScriptedNavigator navigator;
        context::AppContext ctx(context::Workstation(dir.path()), prompter, navigator);
        const bool shared = !bench::sharedShop().isEmpty();
        ctx.database = bench::openSqlite(shared ? bench::copyOfSharedShop(dir.path())
                                                : dir.filePath(QStringLiteral("Estoque.db")),
                                         store::Database::OpenMode::CreateIfMissing);
        if (!shared) {
            context::DatabaseUpgrade::initialise(ctx.db(), {});
            fill(ctx.db());
        }
        ctx.company = std::make_unique<context::CompanyRecord>(ctx.db());
        ctx.company->load();
        ctx.company->update(
            {{QStringLiteral("Esgotando"), 1},
             {QStringLiteral("UltMes"), QDate::currentDate().toString(QStringLiteral("yyyyMM"))}});
        if (ctx.company->text(QStringLiteral("Nome")).isEmpty())
            ctx.company->update({{QStringLiteral("Nome"), QStringLiteral("LOJA")}});
        ctx.session.setUser(QStringLiteral("0000"), QStringLiteral("ADMINISTRADOR"), QStringLiteral("001"));
        ctx.session.setSuperUser(true);

        QElapsedTimer timer;
        timer.start();
        ctx.db().select(QStringLiteral("SELECT * FROM Produtos"));
        const double readAll = seconds(timer);
        bareWindow(1, 1, 1); // the first window of the process loads styles and fonts

        // A few openings, each beside its floor, so that one slow spell counts little.
        std::vector<double> openings, floors, startSteps;
        int commands = 0;
        for (int round = 0; round < 5; ++round) {
            timer.restart();
            shell::Estoque estoque(ctx);
            shell::IconDesktop icons(ctx);
            icons.load();
            office::Calendario calendario(ctx);
            calendario.load();
            try {
                estoque.afterLogin();
            } catch (const std::exception& e) {
                // A question the shop's data raised at start that nobody answers here.
                state.SkipWithError(e.what());
                return;
            }
            office::Lembretes lembretes(ctx);
            lembretes.load();
            startSteps.push_back(seconds(timer));
            shell::EstoqueView window(estoque);
            new shell::IconDesktopView(icons, window.desktop());
            new office::CalendarioView(calendario, window.desktop());
            new office::LembretesView(lembretes, window.desktop());
            window.show();
            QApplication::processEvents();
            openings.push_back(seconds(timer));

            int toolButtons = 0;
            for (const QToolBar* bar : window.findChildren<QToolBar*>())
                toolButtons += int(bar->actions().size());
            const int menus = int(window.menuBar()->actions().size());
            commands = int(window.findChildren<QAction*>().size());
            floors.push_back(bareWindow(menus, commands, toolButtons));
        }
        bench::report(state, bench::median(openings), bench::median(floors));
        state.counters["menu_commands"] = commands;
        state.counters["start_steps_ms"] = bench::median(startSteps) * 1e3;
        state.counters["read_all_products_ms"] = readAll * 1e3;
    }
}

} // namespace

BENCHMARK(OpenMainWindow)
    ->Name("op/main_window_open")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
