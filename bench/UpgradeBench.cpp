// Upgrading a large old shop database (schema level 1) to the current level, against the
// time a plain bulk insert of the same rows takes on the same machine in the same run. It
// always builds its own old shop: the sample shop is already at the current level.
//
//   cmake -S . -B build-bench -G Ninja -DTOLV_BUILD_BENCH=ON -DTOLV_BUILD_TESTS=OFF
//   cmake --build build-bench -j2 --target bench_UpgradeBench
//   build-bench/bench/bench_UpgradeBench
#include "BenchSupport.h"

#include "store/Database.h"
#include "store/Schema.h"
#include "store/SchemaUpgrade.h"
#include "store/Transaction.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Times the upgrade of a level-1 shop database to the current schema level against the time taken
// to bulk-insert the same rows, in one iteration of one benchmark. Each iteration makes a fresh
// SQLite file in a temporary folder, creates the initial tables, fills them while timed, then runs
// the schema upgrade while timed, and passes both times in seconds to bench::report.
constexpr int products = 50000;
constexpr int customers = 20000;
constexpr int documents = 100000;
// Integer division lines / documents gives 5 movement lines per document, which is what fill uses
// to group the lines.
constexpr int lines = 500000;

// Codes are plain decimal numbers with no padding, so 42 becomes "42".
QString code(int n) {
    return QString::number(n);
}

// The rows of an old shop, written into its level-1 tables.
void fill(store::Database& db) {
    // Every insert runs inside this one transaction, committed at the end, so the bulk time
    // includes a single commit.
    store::Transaction tx(db);
    for (int i = 1; i <= customers; ++i)
        db.exec(QStringLiteral("INSERT INTO Clientes (Codigo, Nome, Cidade, Fone) VALUES (?, ?, ?, ?)"),
                {code(i), QStringLiteral("CLIENTE %1").arg(i), QStringLiteral("CIDADE %1").arg(i % 300),
                 QStringLiteral("9999-0000")});
    for (int i = 1; i <= 200; ++i)
        db.exec(QStringLiteral("INSERT INTO Fornecedores (Codigo, Nome) VALUES (?, ?)"),
                {code(i), QStringLiteral("FORNECEDOR %1").arg(i)});
    // The supplier code i % 200 + 1 always falls in 1..200, the suppliers inserted just above;
    // cost cycles through 10..59 and sale price through 15..84.
    for (int i = 1; i <= products; ++i)
        db.exec(
            QStringLiteral("INSERT INTO Produtos (Codigo, Descricao, Fornecedor, Pc, Pv, Quant, Referencia) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {code(i), QStringLiteral("PRODUTO %1").arg(i), code(i % 200 + 1), 10.0 + i % 50, 15.0 + i % 70,
             100.0, QStringLiteral("R%1").arg(i)});
    // Six movement types; document i takes types[i % 6].
    static const char* const types[] = {"01", "03", "04", "05", "06", "20"};
    // Every third document gets "NF<i>" and the others "BALCAO"; the customer i % customers + 1
    // stays in 1..20000; month i % 12 + 1 and day i % 28 + 1 are padded to two digits, so i = 13
    // gives month 02 and day 14.
    for (int i = 1; i <= documents; ++i)
        db.exec(
            QStringLiteral("INSERT INTO IdMovimento (TipoMov, Documento, Cliente, DataEmissao, ValorConta) "
                           "VALUES (?, ?, ?, ?, ?)"),
            {QString::fromLatin1(types[i % 6]),
             i % 3 ? QStringLiteral("BALCAO") : QStringLiteral("NF%1").arg(i), code(i % customers + 1),
             QStringLiteral("2024%1%2")
                 .arg(i % 12 + 1, 2, 10, QLatin1Char('0'))
                 .arg(i % 28 + 1, 2, 10, QLatin1Char('0')),
             100.0});
    for (int i = 1; i <= lines; ++i) {
        const int document = (i - 1) / (lines / documents) + 1;
        db.exec(QStringLiteral(
                    "INSERT INTO Movimentos (Numero, NatMov, TipoMov, CodProd, Quant, PreUnit, PreTot, "
                    "DataMov, Cliente) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {document, QStringLiteral("S"), QString::fromLatin1(types[document % 6]),
                 code(i % products + 1), 1.0, 15.0, 15.0, QStringLiteral("20240115"), QString()});
    }
    tx.commit();
}

void UpgradeLargeShop(benchmark::State& state) {
    for (auto _ : state) {
        // QTemporaryDir removes its folder when it goes out of scope, so every iteration starts
        // from an empty folder.
        QTemporaryDir dir;
        auto db =
            store::Database::open(store::ConnectionInfo::sqlite(dir.filePath(QStringLiteral("Estoque.db"))),
                                  store::Database::OpenMode::CreateIfMissing);
        // The level-1 tables are created before the timer starts, so only the row inserts count as
        // bulk time.
        store::Schema::createInitial(*db);

        QElapsedTimer timer;
        timer.start();
        fill(*db);
        const double bulk = static_cast<double>(timer.nsecsElapsed()) / 1e9;

        timer.restart();
        store::UpgradeInputs inputs;
        inputs.workingDate = QStringLiteral("15/03/2025");
        // The upgrade is given a fixed working date, so each run upgrades with the same input.
        store::SchemaUpgrade(*db, inputs).run();
        const double upgrade = static_cast<double>(timer.nsecsElapsed()) / 1e9;

        bench::report(state, upgrade, bulk);
        state.counters["lines"] = lines;
    }
}

} // namespace

// With UseManualTime the library reports the time set through the state instead of timing the loop
// itself; one iteration, shown in seconds.
BENCHMARK(UpgradeLargeShop)
    ->Name("op/upgrade_level1")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

int main(int argc, char** argv) {
    // The application object is created first and lives across the whole benchmark run.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
