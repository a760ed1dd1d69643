// Moving an Access database over: nwind.mdb (9 tables, 4,032 rows, pictures and memos)
// migrated whole into a new SQLite file, against reading every row of the same file.
// The file comes from the shared test data (TOLV_SHARED_DATA_DIR, else /work/shared/data).
//
//   cmake -S . -B build-bench -G Ninja -DTOLV_BUILD_BENCH=ON -DTOLV_BUILD_TESTS=OFF
//   cmake --build build-bench -j2 --target bench_AccessMigrationBench
//   build-bench/bench/bench_AccessMigrationBench
#include "BenchSupport.h"

#include "maintenance/AccessFile.h"
#include "maintenance/AccessMigration.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QString nwind() {
    for (const QString& folder :
         {qEnvironmentVariable("TOLV_SHARED_DATA_DIR"), QStringLiteral("/work/shared/data")}) {
        const QString path = QDir(folder).filePath(QStringLiteral("mdb/nwind.mdb"));
        if (!folder.isEmpty() && QFileInfo(path).isFile()) return path;
    }
    return {};
}

void MigrateNwind(benchmark::State& state) {
    const QString file = nwind();
    if (file.isEmpty()) {
        state.SkipWithError("nwind.mdb not found");
        return;
    }
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        qint64 read = 0;
        {
            maintenance::AccessFile access(file);
            for (const auto& table : access.tables())
                read +=
                    access.readRows(table, [](const QVariantList& row) { benchmark::DoNotOptimize(row); });
        }
        const double floor = bench::seconds(timer);

        QTemporaryDir dir;
        timer.restart();
        maintenance::AccessMigration migration(file);
        const auto outcome =
            migration.run(store::ConnectionInfo::sqlite(dir.filePath(QStringLiteral("Estoque.db"))), {});
        const double operation = bench::seconds(timer);
        if (outcome.total() != read || !outcome.problems.isEmpty())
            state.SkipWithError("migration incomplete");
        bench::report(state, operation, floor);
        state.counters["rows"] = double(outcome.total());
    }
}

} // namespace

BENCHMARK(MigrateNwind)
    ->Name("op/migrate_nwind_mdb")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
