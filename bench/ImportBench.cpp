// The product import of 100,000 new product lines (the file read and decoded, every row
// checked, all added in one transaction with their price history and change notices)
// against the floor of inserting the same rows' file columns into a table of their own,
// one prepared INSERT per row in one transaction. On a copy of the sample shop when
// TOLV_BENCH_DB names it (its 100,000 products already registered), else on a new shop
// with 100,000 products built here. When TOLV_BENCH_MYSQL names a MariaDB server
// (mysql://user@host/?socket=/path), the import runs again on a new database there, as
// "op/product_import_100000_mariadb".
//
//   cmake -S . -B build-bench -G Ninja -DTOLV_BUILD_BENCH=ON -DTOLV_BUILD_TESTS=OFF
//   cmake --build build-bench -j2 --target bench_ImportBench
//   build-bench/bench/bench_ImportBench
#include "BenchSupport.h"

#include "context/AppContext.h"
#include "context/CompanyRecord.h"
#include "maintenance/ProductImport.h"
#include "store/ConnectionInfo.h"
#include "store/Cp1252.h"
#include "store/Transaction.h"
#include "support/ScriptedNavigator.h"
#include "support/ScriptedPrompter.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using bench::seconds;

constexpr int lines = 100000;
constexpr int registered = 100000;

// The file as a Windows workstation writes it: a heading, then 17 TAB-ended fields per line,
// CR LF, Windows-1252; codes after the shop's own.
QByteArray productFile() {
    QString text =
        QStringLiteral("Codigo\tBarra\tGrupo\tSub\tDescricao\tRef\tUN\tQIU\tFornec\tLocal\tMin\tMax\t"
                       "PC\tPV\tPU\tQtd\tAcr\t\r\n");
    text.reserve(lines * 140);
    for (int i = 1; i <= lines; ++i) {
        const int code = 500000 + i;
        text += QStringLiteral("%1\t789%2\t%3\t%4\tPRODUTO IMPORTADO NÚMERO %5 AÇÚCAR\tREF-%5\tUN\t1\t"
                               "DISTRIBUIDORA\tPRATELEIRA %6\t2\t40\t%7,50\t%8,90\t\t0\t30\t\r\n")
                    .arg(code)
                    .arg(code, 10, 10, QLatin1Char('0'))
                    .arg(i % 20 + 1, 3, 10, QLatin1Char('0'))
                    .arg(i % 7 + 1, 3, 10, QLatin1Char('0'))
                    .arg(i)
                    .arg(i % 30)
                    .arg(10 + i % 50)
                    .arg(13 + i % 50);
    }
    return store::toCp1252(text);
}

void fill(store::Database& db) {
    store::Transaction tx(db);
    for (int i = 1; i <= registered; ++i)
        db.exec(QStringLiteral(
                    "INSERT INTO Produtos (Codigo, Descricao, Unidade, QIU, Pc, Pv, Pu, Quant, Imagem) "
                    "VALUES (?, ?, 'UN', 1, 10, 13, 10, 0, '')"),
                {QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')), QStringLiteral("PRODUTO %1").arg(i)});
    tx.commit();
}

// The floor: the file's columns of the same rows, one prepared INSERT each, one transaction.
double floorInsert(store::Database& db, const QList<maintenance::TabRecords::Record>& records) {
    db.exec(QStringLiteral(
        "CREATE TABLE ImportFloor (Codigo VARCHAR(10), CodBarra VARCHAR(20), Grupo VARCHAR(3), "
        "SubGrupo VARCHAR(3), Descricao VARCHAR(100), Referencia VARCHAR(25), Unidade "
        "VARCHAR(3), QIU DOUBLE, NomeFornecedor VARCHAR(70), Local VARCHAR(35), EstMin DOUBLE, "
        "EstMax DOUBLE, Pc DOUBLE, Pv DOUBLE, QuantInicial DOUBLE, Acrescimo DOUBLE)"));
    QElapsedTimer timer;
    timer.start();
    {
        store::Transaction tx(db);
        for (const auto& r : records) {
            const QStringList& f = r.fields;
            db.exec(QStringLiteral(
                        "INSERT INTO ImportFloor VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {f[0], f[1], f[2], f[3], f[4], f[5], f[6], 1.0, f[8], f[9], 2.0, 40.0, 10.5, 13.9, 0.0,
                     30.0});
        }
        tx.commit();
    }
    const double elapsed = seconds(timer);
    db.exec(QStringLiteral("DROP TABLE ImportFloor"));
    return elapsed;
}

void ProductImport(benchmark::State& state, const QString& server) {
    QTemporaryDir dir;
    testing_support::ScriptedPrompter prompter;
    testing_support::ScriptedNavigator navigator;
    context::AppContext ctx{context::Workstation(dir.path()), prompter, navigator};
    std::optional<store::ConnectionInfo> info;
    try {
        if (!server.isEmpty()) {
            info = store::ConnectionInfo::parse(server);
            if (!info || !info->isMariaDb())
                throw std::runtime_error("TOLV_BENCH_MYSQL: mysql://user@host/?socket=");
            info->database = QStringLiteral("tolv_importa_%1").arg(QCoreApplication::applicationPid());
            ctx.database = store::Database::open(*info, store::Database::OpenMode::CreateIfMissing);
            context::DatabaseUpgrade::initialise(ctx.db(), {});
            fill(ctx.db());
        } else if (!bench::sharedShop().isEmpty()) {
            ctx.database = bench::openSqlite(bench::copyOfSharedShop(dir.path()));
        } else {
            ctx.database = bench::openSqlite(dir.filePath(QStringLiteral("Estoque.db")),
                                             store::Database::OpenMode::CreateIfMissing);
            context::DatabaseUpgrade::initialise(ctx.db(), {});
            fill(ctx.db());
        }
        ctx.company = std::make_unique<context::CompanyRecord>(ctx.db());
        ctx.company->load();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    const QByteArray bytes = productFile();
    for (auto _ : state) {
        const double floor = floorInsert(ctx.db(), maintenance::ProductImport::read(bytes).records);
        QElapsedTimer timer;
        timer.start();
        const auto read = maintenance::ProductImport::read(bytes);
        const auto result = maintenance::ProductImport(ctx).add(read.records);
        const double operation = seconds(timer);
        if (!result.ok || result.added != lines || !result.problems.isEmpty())
            state.SkipWithError(("import failed: " + result.error.toStdString()).c_str());
        bench::report(state, operation, floor);
        state.counters["rows"] = result.added;
        state.counters["file_mb"] = bytes.size() / 1e6;
    }
    ctx.database.reset();
    if (info) store::Database::dropServerDatabase(*info);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::RegisterBenchmark("op/product_import_100000", ProductImport, QString())
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    const QString server = qEnvironmentVariable("TOLV_BENCH_MYSQL");
    if (!server.isEmpty())
        benchmark::RegisterBenchmark("op/product_import_100000_mariadb", ProductImport, server)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
