// The month change over 12 months (one of them the turn of the year), against a plain
// UPDATE shifting every product's monthly sales, done 12 times, measured on the same
// machine in the same run. On a copy of the sample shop when TOLV_BENCH_DB names it, else
// on 100,000 products that all sold something in each of the last 24 months. For
// comparison, one month done the other way, reading each product and storing it back with
// its own UPDATE.
//
//   cmake -S . -B build-bench -G Ninja -DTOLV_BUILD_BENCH=ON -DTOLV_BUILD_TESTS=OFF
//   cmake --build build-bench -j2 --target bench_MonthChangeBench
//   build-bench/bench/bench_MonthChangeBench
#include "BenchSupport.h"

#include "context/AppContext.h"
#include "context/DatabaseUpgrade.h"
#include "stock/MudaMes.h"
#include "stock/SalesSlots.h"
#include "store/Database.h"
#include "store/Transaction.h"
#include "support/ScriptedNavigator.h"
#include "support/ScriptedPrompter.h"

#include <QCoreApplication>
#include <QSqlRecord>
#include <benchmark/benchmark.h>

namespace {

constexpr int products = 100000;
constexpr int months = 12;

// Every product sold something in each of the last 24 months: no row can be skipped.
void fill(store::Database& db) {
    store::Transaction tx(db);
    for (int i = 1; i <= products; ++i) {
        QString vendas;
        for (int n = 1; n <= stock::SalesSlots::count; ++n)
            vendas = stock::SalesSlots::withSlot(vendas, n, (i + n) % 37 + 0.5);
        db.exec(QStringLiteral(
                    "INSERT INTO Produtos (Codigo, Descricao, Imagem, Quant, Pc, Pv, Vendas, VendasAno, "
                    "VendasUltimoAno, VendasPenultimoAno) VALUES (?, ?, '', ?, ?, ?, ?, ?, ?, ?)"),
                {QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')), QStringLiteral("PRODUTO %1").arg(i),
                 100.0, 10.0 + i % 50, 15.0 + i % 70, vendas, 120.0, 240.0, 360.0});
    }
    tx.commit();
}

using bench::seconds;

void MonthChange12Months(benchmark::State& state) {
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

        // The floor of one month: one plain UPDATE moving every product's monthly sales one
        // slot along, committed (the median of three).
        QElapsedTimer timer;
        std::vector<double> updates;
        for (int i = 0; i < 3; ++i) {
            timer.start();
            store::Transaction tx(ctx.db());
            ctx.db().exec(
                QStringLiteral("UPDATE Produtos SET Vendas = substr(COALESCE(Vendas, ''), 11) || ?"),
                {QString(10, QLatin1Char(' '))});
            tx.commit();
            updates.push_back(seconds(timer));
        }
        const double plainUpdate = bench::median(updates);

        ctx.company->update({{QStringLiteral("UltMes"), QStringLiteral("202402")}});
        ctx.session.setWorkingDate(QStringLiteral("15/02/2025"));
        stock::MudaMes screen(ctx);
        timer.restart();
        const bool ok = screen.shown();
        const double change = seconds(timer);
        if (!ok || ctx.company->text(QStringLiteral("UltMes")) != QLatin1String("202502")) {
            state.SkipWithError("the month change failed");
            return;
        }

        // The other way: each product read and stored back by itself, one month.
        timer.restart();
        {
            store::Transaction tx(ctx.db());
            auto rows = ctx.db().cursor(QStringLiteral("SELECT Codigo, Vendas FROM Produtos"));
            QList<std::pair<QString, QString>> changed;
            while (rows.next())
                changed.append(
                    {rows.value(0).toString(), stock::SalesSlots::shifted(rows.value(1).toString())});
            for (const auto& [codigo, vendas] : changed)
                ctx.db().exec(QStringLiteral("UPDATE Produtos SET Vendas = ? WHERE Codigo = ?"),
                              {vendas, codigo});
            tx.commit();
        }
        const double rowByRowMonth = seconds(timer);

        bench::report(state, change, months * plainUpdate);
        state.counters["products"] =
            ctx.db().scalar(QStringLiteral("SELECT COUNT(*) FROM Produtos")).toDouble();
        state.counters["row_by_row_1_month_s"] = rowByRowMonth;
    }
}

} // namespace

BENCHMARK(MonthChange12Months)
    ->Name("op/month_change_12")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
