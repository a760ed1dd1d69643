// Opening the main window after the login in a shop with 100,000 products (some running
// out, with the panel of products running out switched on): the start steps after the
// login plus building the window with its menus, toolbar and desk. Reported beside the
// time of one plain read of every product row in the same run.
//
//   cmake -S . -B build-bench -G Ninja -DTOLV_BUILD_BENCH=ON -DTOLV_BUILD_TESTS=OFF
//   cmake --build build-bench -j2 --target bench_MainWindowBench
//   QT_QPA_PLATFORM=offscreen build-bench/bench/bench_MainWindowBench
#include "shell/AppContext.h"
#include "shell/Calendario.h"
#include "shell/DatabaseUpgrade.h"
#include "shell/Estoque.h"
#include "shell/IconDesktop.h"
#include "shell/Lembretes.h"
#include "shell/ScriptedNavigator.h"
#include "shell/ScriptedPrompter.h"
#include "shell/view/CalendarioView.h"
#include "shell/view/EstoqueView.h"
#include "shell/view/IconDesktopView.h"
#include "shell/view/LembretesView.h"
#include "store/Database.h"
#include "store/Transaction.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>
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

double seconds(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

void OpenMainWindow100kProducts(benchmark::State& state) {
    for (auto _ : state) {
        QTemporaryDir dir;
        shell::ScriptedPrompter prompter;
        shell::ScriptedNavigator navigator;
        shell::AppContext ctx(shell::Workstation(dir.path()), prompter, navigator);
        ctx.database =
            store::Database::open(store::ConnectionInfo::sqlite(dir.filePath(QStringLiteral("Estoque.db"))),
                                  store::Database::OpenMode::CreateIfMissing);
        shell::DatabaseUpgrade::initialise(ctx.db(), {});
        ctx.company = std::make_unique<shell::CompanyRecord>(ctx.db());
        ctx.company->load();
        ctx.company->update(
            {{QStringLiteral("Nome"), QStringLiteral("LOJA")},
             {QStringLiteral("Esgotando"), 1},
             {QStringLiteral("UltMes"), QDate::currentDate().toString(QStringLiteral("yyyyMM"))}});
        fill(ctx.db());
        ctx.session.setUser(QStringLiteral("0000"), QStringLiteral("ADMINISTRADOR"), QStringLiteral("001"));
        ctx.session.setSuperUser(true);

        QElapsedTimer timer;
        timer.start();
        ctx.db().select(QStringLiteral("SELECT * FROM Produtos"));
        const double baseline = seconds(timer);

        timer.restart();
        shell::Estoque estoque(ctx);
        shell::IconDesktop icons(ctx);
        icons.load();
        shell::Calendario calendario(ctx);
        calendario.load();
        estoque.afterLogin();
        shell::Lembretes lembretes(ctx);
        lembretes.load();
        shell::EstoqueView window(estoque);
        new shell::IconDesktopView(icons, window.desktop());
        new shell::CalendarioView(calendario, window.desktop());
        new shell::LembretesView(lembretes, window.desktop());
        window.show();
        QApplication::processEvents();
        const double open = seconds(timer);

        state.SetIterationTime(open);
        state.counters["open_s"] = open;
        state.counters["read_all_products_s"] = baseline;
        state.counters["open_over_read"] = open / baseline;
    }
}

} // namespace

BENCHMARK(OpenMainWindow100kProducts)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
