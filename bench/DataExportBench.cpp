// The export of all movement lines of one year into a new exchange file, against reading the
// same columns of the same rows with a bare cursor. On the sample shop when TOLV_BENCH_DB
// names it (opened read-only: the export only reads the shop; the year up to its last line),
// else on lines built here (SQLite).
//
//   cmake -S . -B build-bench -G Ninja -DTOLV_BUILD_BENCH=ON -DTOLV_BUILD_TESTS=OFF
//   cmake --build build-bench -j2 --target bench_DataExportBench
//   TOLV_BENCH_DB=.../demo-grande/Estoque.db build-bench/bench/bench_DataExportBench
#include "BenchSupport.h"

#include "context/DatabaseUpgrade.h"
#include "maintenance/DataExport.h"
#include "store/Dates.h"
#include "store/Transaction.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Lines built when there is no sample shop: a busy shop's year.
constexpr int builtLines = 300000;

void fill(store::Database& db) {
    store::Transaction tx(db);
    const QDate first(2025, 1, 1);
    for (int i = 0; i < builtLines; ++i)
        db.exec(
            QStringLiteral("INSERT INTO Movimentos (Numero, NatMov, Sinal, TipoMov, DataMov, DataSis, Hora, "
                           "CodProd, Descricao, Unidade, Quant, PreCompra, PreUnit, PreTot, Vendedor, "
                           "Cliente, Lote, Ref1, Ref2, Documento) VALUES (?, ?, ?, '01', ?, ?, '10:30:00', "
                           "?, 'PRODUTO DE LIMPEZA', 'UN', ?, 2.5, 3.75, ?, '0001', '000123', '', '', '', "
                           "'CUPOM')"),
            {i / 5 + 1, i % 7 == 0 ? QStringLiteral("E") : QStringLiteral("S"),
             i % 7 == 0 ? QStringLiteral("+") : QStringLiteral("-"),
             store::DateToDb(first.addDays(i * 365 / builtLines)),
             store::DateToDb(first.addDays(i * 365 / builtLines)),
             QStringLiteral("%1").arg(i % 20000, 6, 10, QLatin1Char('0')), 1.0 + i % 3, 3.75 * (1 + i % 3)});
    tx.commit();
}

void MovementsOfAYear(benchmark::State& state) {
    QTemporaryDir dir;
    std::unique_ptr<store::Database> db;
    if (!bench::sharedShop().isEmpty()) {
        db = bench::openSqlite(bench::sharedShop(), store::Database::OpenMode::ReadOnly);
    } else {
        db = bench::openSqlite(dir.filePath(QStringLiteral("Estoque.db")),
                               store::Database::OpenMode::CreateIfMissing);
        context::DatabaseUpgrade::initialise(*db, {});
        fill(*db);
    }
    const QDate last =
        store::DateFromDb(db->scalar(QStringLiteral("SELECT MAX(DataMov) FROM Movimentos")).toString());
    const maintenance::DataExport::Period year{last.addYears(-1).addDays(1), last,
                                               maintenance::DataExport::Natureza::Todos};
    const QString file = dir.filePath(QStringLiteral("movimentos.db"));
    maintenance::DataExport exporter(*db);
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        int read = 0;
        for (auto cursor = db->cursor(
                 QStringLiteral(
                     "SELECT Sequencia, NatMov, Sinal, TipoMov, Numero, Descricao, DataMov, DataSis, "
                     "Hora, CodProd, Vendedor, Cliente, Quant, Unidade, PreCompra, PreUnit, PreTot, "
                     "Lote, Ref1, Ref2, Documento FROM Movimentos WHERE DataMov >= ? AND DataMov <= ? "
                     "ORDER BY DataMov, Sequencia"),
                 {store::DateToDb(year.de), store::DateToDb(year.ate)});
             cursor.next();) {
            for (int c = 0; c < 21; ++c)
                benchmark::DoNotOptimize(cursor.value(c));
            ++read;
        }
        const double floor = bench::seconds(timer);
        timer.restart();
        const auto result = exporter.write(maintenance::DataExport::Table::Movimentos, file, year);
        const double operation = bench::seconds(timer);
        if (!result.ok || result.rows != read) state.SkipWithError("export failed");
        bench::report(state, operation, floor);
        state.counters["rows"] = result.rows;
        state.counters["file_mb"] = QFileInfo(file).size() / 1e6;
    }
}

} // namespace

BENCHMARK(MovementsOfAYear)
    ->Name("op/export_movements_year")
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
