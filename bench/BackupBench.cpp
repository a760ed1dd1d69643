// A checked backup of the whole shop (the online copy, the integrity check of the copy and
// the row count of every table) against a plain copy of the same database file, measured
// in the same run. On the sample shop when TOLV_BENCH_DB names it, else on a database of
// 400,000 rows built here (SQLite).
//
//   cmake -S . -B build-bench -G Ninja -DTOLV_BUILD_BENCH=ON -DTOLV_BUILD_TESTS=OFF
//   cmake --build build-bench -j2 --target bench_BackupBench
//   build-bench/bench/bench_BackupBench
#include "BenchSupport.h"

#include "maintenance/DatabaseBackup.h"
#include "store/DatabaseCopy.h"
#include "store/Transaction.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void fill(store::Database& db, int rows) {
    store::Transaction tx(db);
    for (int done = 0; done < rows; done += 500) {
        QStringList values;
        QVariantList params;
        for (int i = done; i < done + 500; ++i) {
            values << QStringLiteral("(?, ?)");
            params << QString::number(i % 1000) << QStringLiteral("LINHA %1").arg(i);
        }
        for (const char* table : {"Ref1", "Ref2"})
            db.exec(QStringLiteral("INSERT INTO %1 (Codigo, Descricao) VALUES ").arg(QLatin1String(table)) +
                        values.join(QStringLiteral(", ")),
                    params);
    }
    tx.commit();
}

void CheckedBackup(benchmark::State& state) {
    QTemporaryDir dir;
    QString path = bench::sharedShop();
    if (path.isEmpty()) {
        path = dir.filePath(QStringLiteral("Estoque.db"));
        auto db = bench::openSqlite(path, store::Database::OpenMode::CreateIfMissing);
        context::DatabaseUpgrade::initialise(*db, {});
        fill(*db, 200000);
    }
    auto db = bench::openSqlite(path);
    // The file as it stands: its journal written into it, so a plain copy of the file alone
    // holds the whole database, as the backup does.
    db->select(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    const QString plain = dir.filePath(QStringLiteral("copia-simples.db"));
    const QString target = dir.filePath(QStringLiteral("backup.db"));
    for (auto _ : state) {
        std::vector<double> copies, backups, checks, quickChecks;
        qint64 rows = 0;
        for (int run = 0; run < 3; ++run) {
            QFile::remove(plain);
            QElapsedTimer timer;
            timer.start();
            if (!QFile::copy(path, plain)) state.SkipWithError("plain copy failed");
            copies.push_back(bench::seconds(timer));
            QFile::remove(plain);

            timer.restart();
            const auto result = maintenance::DatabaseBackup::backup(*db, target);
            backups.push_back(bench::seconds(timer));
            if (!result.ok()) state.SkipWithError(result.problem.toUtf8().constData());
            rows = result.rows();
            // The check alone, once more on the written copy.
            timer.restart();
            if (!store::DatabaseCopy::verify(target, result.level, result.tables).isEmpty())
                state.SkipWithError("verification failed");
            checks.push_back(bench::seconds(timer));
            // For comparison: the engine's lighter check, which leaves out the indexes' entries.
            timer.restart();
            bench::openSqlite(target, store::Database::OpenMode::ReadOnly)
                ->select(QStringLiteral("PRAGMA quick_check"));
            quickChecks.push_back(bench::seconds(timer));
        }
        bench::report(state, bench::median(backups), bench::median(copies));
        state.counters["check_ms"] = bench::median(checks) * 1e3;
        state.counters["quick_check_ms"] = bench::median(quickChecks) * 1e3;
        state.counters["rows"] = double(rows);
        state.counters["file_mb"] = QFileInfo(path).size() / 1e6;
    }
}

} // namespace

BENCHMARK(CheckedBackup)
    ->Name("op/backup_checked")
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
