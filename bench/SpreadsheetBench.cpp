// The "PRODUTOS" spreadsheet export of 65,000 products to .xls and of 100,000 to .xlsx,
// against reading the same columns of the same rows with a bare cursor. On a copy of the
// sample shop when TOLV_BENCH_DB names it (its first 65,000 or 100,000 products), else on
// products built here (SQLite).
//
//   cmake -S . -B build-bench -G Ninja -DTOLV_BUILD_BENCH=ON -DTOLV_BUILD_TESTS=OFF
//   cmake --build build-bench -j2 --target bench_SpreadsheetBench
//   build-bench/bench/bench_SpreadsheetBench
#include "BenchSupport.h"

#include "context/DatabaseUpgrade.h"
#include "maintenance/SpreadsheetExport.h"
#include "store/Transaction.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int xlsRows = 65000;
constexpr int xlsxRows = 100000;

void fill(store::Database& db, int rows) {
    store::Transaction tx(db);
    for (int i = 1; i <= rows; ++i)
        db.exec(
            QStringLiteral(
                "INSERT INTO Produtos (Codigo, CodBarra, Descricao, Referencia, Unidade, Grupo, SubGrupo, "
                "QIU, Fornecedor, EstMin, EstMax, Local, QuantInicial, Quant, Pc, Acrescimo, Pv, Pu, Pv2, "
                "Pv3, Pv4, Imagem) VALUES (?, ?, ?, ?, 'UN', '001', '001', 1, '000001', 2, 40, "
                "'PRATELEIRA 3', 0, ?, ?, 30, ?, ?, ?, ?, ?, '')"),
            {QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')),
             QStringLiteral("789%1").arg(i, 10, 10, QLatin1Char('0')),
             QStringLiteral("PRODUTO DE LIMPEZA NUMERO %1").arg(i), QStringLiteral("REF-%1").arg(i),
             static_cast<double>(i % 20), 10.0 + i % 50, 13.0 + i % 50, 13.0, 12.5, 12.0, 11.5});
    tx.commit();
}

// Arg 0: .xls; 1: .xlsx.
void ProductsToSheet(benchmark::State& state) {
    const bool xlsx = state.range(0) != 0;
    const int rows = xlsx ? xlsxRows : xlsRows;
    QTemporaryDir dir;
    const bool shared = !bench::sharedShop().isEmpty();
    const QString path =
        shared ? bench::copyOfSharedShop(dir.path()) : dir.filePath(QStringLiteral("Estoque.db"));
    auto db = bench::openSqlite(path, store::Database::OpenMode::CreateIfMissing);
    if (!shared) {
        context::DatabaseUpgrade::initialise(*db, {});
        fill(*db, rows);
    } else {
        // Keep the first 65,000 products (the most a .xls file holds with its heading), or
        // 100,000 for .xlsx.
        db->exec(QStringLiteral("DELETE FROM Produtos WHERE Codigo NOT IN "
                                "(SELECT Codigo FROM Produtos ORDER BY Codigo LIMIT ?)"),
                 {rows});
    }
    const QString file = dir.filePath(xlsx ? QStringLiteral("produtos.xlsx") : QStringLiteral("produtos.xls"));
    maintenance::SpreadsheetExport exporter(*db);
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        int read = 0;
        for (auto cursor = db->cursor(QStringLiteral(
                 "SELECT Codigo, CodBarra, Descricao, Referencia, Unidade, Grupo, SubGrupo, QIU, Fornecedor, "
                 "EstMin, EstMax, Local, QuantInicial, Quant, Pc, Acrescimo, Pv, Pu, Pv2, Pv3, Pv4 FROM "
                 "Produtos "
                 "ORDER BY Codigo"));
             cursor.next();)
            for (int c = 0; c < 21; ++c) {
                benchmark::DoNotOptimize(cursor.value(c));
                read += c == 0;
            }
        const double floor = bench::seconds(timer);
        timer.restart();
        const auto result = exporter.write(maintenance::SpreadsheetExport::Kind::Produtos, file);
        const double operation = bench::seconds(timer);
        if (result.status != maintenance::SpreadsheetExport::Status::Written || result.rows != read)
            state.SkipWithError("export failed");
        bench::report(state, operation, floor);
        state.counters["rows"] = result.rows;
        state.counters["file_mb"] = QFileInfo(file).size() / 1e6;
    }
}

} // namespace

BENCHMARK(ProductsToSheet)
    ->Name("op/sheet_xls_65000")
    ->Arg(0)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ProductsToSheet)
    ->Name("op/sheet_xlsx_100000")
    ->Arg(1)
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
