// Writing movement lines with their stock change, each against a bare transaction of one
// INSERT and one UPDATE on the same database in the same run; and SaldoAntProd, the
// balance of one product at a date, against a bare SELECT of the same lines. They run on
// the sample shop when TOLV_BENCH_DB names it (lines are written into a copy), else on a
// shop of 100,000 products and 1,000,000 lines built here.
//
//   cmake -S . -B build-bench -G Ninja -DTOLV_BUILD_BENCH=ON -DTOLV_BUILD_TESTS=OFF
//   cmake --build build-bench -j2 --target bench_MovementBench
//   build-bench/bench/bench_MovementBench
#include "BenchSupport.h"

#include "context/AppContext.h"
#include "stock/MovementWriter.h"
#include "stock/StockBalance.h"
#include "stock/StockEntry.h"
#include "store/Transaction.h"
#include "support/ScriptedNavigator.h"
#include "support/ScriptedPrompter.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSqlRecord>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

constexpr int lines = 2000;
constexpr int products = 100000;
constexpr int movements = 1000000;
constexpr int balanceCalls = 5000;

// A product with stock control and no components, in a database of its own.
struct LineShop {
    // Declared before `db`, so the database is destroyed before the temporary directory holding
    // its file goes away.
    QTemporaryDir dir;
    std::unique_ptr<store::Database> db;
    // Code of the product every line moves; it stays empty when the sample shop has no product
    // that matches, and both line benchmarks then report an error.
    QString product;

    LineShop() {
        // On the sample shop, the lowest code with stock control, a quantity and no rows in
        // Composicao is chosen, so no kit expands the line.
        if (!bench::sharedShop().isEmpty()) {
            db = bench::openSqlite(bench::copyOfSharedShop(dir.path()));
            product = db->scalar(QStringLiteral("SELECT Codigo FROM Produtos p WHERE Estoque = 1 AND Quant "
                                                "IS NOT NULL AND NOT EXISTS "
                                                "(SELECT 1 FROM Composicao c WHERE c.Codigo = p.Codigo) "
                                                "ORDER BY Codigo"))
                          .toString();
            // The copy already has its schema and products, so nothing below is built for it.
            return;
        }
        product = QStringLiteral("000001");
        db = bench::openSqlite(dir.filePath(QStringLiteral("Estoque.db")),
                               store::Database::OpenMode::CreateIfMissing);
        // The new file gets its schema before any row is inserted.
        context::DatabaseUpgrade::initialise(*db, {});
        db->exec(QStringLiteral(
                     "INSERT INTO Produtos (Codigo, Descricao, Imagem, Estoque, Quant, Vendas, VendasAno) "
                     "VALUES (?, 'PRODUTO', '', 1, 0, '', 0)"),
                 {product});
        // One lot dated 20240101, before the lines' date of 2024-03-05, with far more units than
        // the 2,000 lines take, so sale lines have a lot to draw on.
        db->exec(
            QStringLiteral("INSERT INTO Lotes (CodProd, DataCompra, Quant) VALUES (?, '20240101', 1000000)"),
            {product});
    }

    // Read fresh from the row on each call; it is taken before and after the timed lines to check
    // the net stock change.
    double quantity() {
        return db->scalar(QStringLiteral("SELECT Quant FROM Produtos WHERE Codigo = ?"), {product})
            .toDouble();
    }
};

// The same line on every call: one unit at 2.50 that cost 1.50, dated 2024-03-05, under the number
// returned by the writer's open.
stock::MovementLine saleLine(qint64 numero, const QString& product) {
    stock::MovementLine l;
    l.numero = numero;
    l.natMov = QStringLiteral("S");
    l.tipoMov = QStringLiteral("20");
    l.dataMov = QDate(2024, 3, 5);
    l.conta = 999;
    l.sitConta = QStringLiteral("A");
    l.descricao = QStringLiteral("PRODUTO DE LIMPEZA EMBALAGEM ECONÔMICA");
    l.codProd = product;
    l.vendedor = QStringLiteral("0001");
    l.quant = 1;
    l.unidade = QStringLiteral("UN");
    l.preCompra = 1.5;
    l.preUnit = 2.5;
    l.preTot = 2.5;
    l.documento = QStringLiteral("BALCAO");
    l.ps = QStringLiteral("P");
    return l;
}

// The floor: one transaction of one INSERT and one UPDATE, nothing else.
void bareLine(store::Database& db, const QString& product) {
    // Each call commits its own transaction and takes one unit off the product, and every row it
    // inserts has Numero 1.
    store::Transaction tx(db);
    db.exec(QStringLiteral("INSERT INTO Movimentos (Numero, NatMov, CodProd, Quant, Ref1, Ref2) "
                           "VALUES (1, 'S', ?, 1, '', '')"),
            {product});
    db.exec(QStringLiteral("UPDATE Produtos SET Quant = Quant - 1 WHERE Codigo = ?"), {product});
    tx.commit();
}

// `lines` bare transactions and as many of `write`, timed one by one in rounds of each in
// turn, so that a slow spell of the shared disk falls on both.
template <typename Write>
void alternate(store::Database& db, const QString& product, std::vector<double>& bare, std::vector<double>& written,
               Write&& write) {
    // Each round is 200 bare calls, then 200 written calls. `lines / rounds` is integer division,
    // so `lines` must be a multiple of `rounds`, or fewer calls run than the stock checks expect.
    constexpr int rounds = 10;
    for (int round = 0; round < rounds; ++round) {
        // Started afresh before each call, so every sample in `bare` and `written` is the time of
        // a single call.
        QElapsedTimer timer;
        for (int i = 0; i < lines / rounds; ++i) {
            timer.start();
            bareLine(db, product);
            bare.push_back(bench::seconds(timer));
        }
        for (int i = 0; i < lines / rounds; ++i) {
            timer.start();
            write();
            written.push_back(bench::seconds(timer));
        }
    }
}

// A plain line (the stock moved) or a sale item (stock, monthly sales, lot, last sale date).
void MovementLines(benchmark::State& state) {
    // Arg(0) or Arg(1) in the registrations below selects the plain line or the sale item.
    const bool sale = state.range(0) != 0;
    for (auto _ : state) {
        LineShop shop;
        store::Database& db = *shop.db;
        const double before = shop.quantity();
        stock::MovementWriter writer(db);
        // One document is opened before the timing; every written line goes under its number.
        const qint64 numero =
            writer.open({.tipoMov = QStringLiteral("20"), .documento = QStringLiteral("BALCAO")});
        const stock::MovementLine line = saleLine(numero, shop.product);

        std::vector<double> bare, written;
        // Captures `writer` and `line` by reference, so all 2,000 written calls add the same line
        // to the one open document.
        alternate(db, shop.product, bare, written, [&] {
            if (sale)
                writer.addSaleLine(line, QDate(2024, 3, 5), 2);
            else
                writer.addLine(line);
        });
        // Bare and written lines each take one unit: 2,000 + 2,000 = 4,000 below the starting
        // quantity.
        if (shop.product.isEmpty() || shop.quantity() != before - 2.0 * lines)
            state.SkipWithError("stock was not moved");
        // Median of the written lines, reported against the median of the bare transactions.
        bench::report(state, bench::median(written), bench::median(bare));
    }
}

// A stock entry line with all it writes (lot, line, stock, cost and price, expiry row,
// price history, the kits that contain the product), against the same bare transaction.
void EntryLines(benchmark::State& state) {
    for (auto _ : state) {
        LineShop shop;
        store::Database& db = *shop.db;
        const double before = shop.quantity();
        stock::MovementWriter writer(db);
        // The number from `open` and the same type, document, supplier and date make up the entry
        // document that every line is added to.
        const stock::EntryDocument doc{writer.open({.tipoMov = QStringLiteral("01"),
                                                    .documento = QStringLiteral("NF-1"),
                                                    .cliente = QStringLiteral("000001"),
                                                    .dataEmissao = QDate(2024, 3, 5)}),
                                       QStringLiteral("01"), QStringLiteral("NF-1"), QStringLiteral("000001"),
                                       QDate(2024, 3, 5)};
        stock::StockEntry::Options options;
        options.workingDate = QDate(2024, 3, 5);
        options.vendedor = QStringLiteral("0001");
        stock::StockEntry entry(db, options);
        stock::EntryItem item;
        item.codigo = shop.product;
        item.quant = 1;
        item.custo = 1.75;
        item.validade = QDate(2024, 9, 30);
        item.local = QStringLiteral("DEPÓSITO");

        std::vector<double> bare, written;
        alternate(db, shop.product, bare, written, [&] {
            // A refused line marks the run as failed, but the remaining lines are still timed.
            if (!entry.addLine(doc, item)) state.SkipWithError("line refused");
        });
        // Each entry adds one unit and each bare line removes one, so 2,000 in and 2,000 out leave
        // the quantity where it started.
        if (shop.product.isEmpty() || shop.quantity() != before) state.SkipWithError("stock was not moved");
        bench::report(state, bench::median(written), bench::median(bare));
        // The inverse of the median: a median of 0.5 ms gives 2,000 lines per second.
        state.counters["lines_per_s"] = 1.0 / bench::median(written);
    }
}

// 100,000 products with 10 lines each on average, spread over two years.
void fillShop(store::Database& db) {
    store::Transaction tx(db);
    // The recursive CTE counts 1 to `products`, so every row goes in with one statement.
    // QuantInicial cycles from 0 to 49.
    db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO Produtos (Codigo, Descricao, Imagem, Estoque, Quant, QuantInicial) "
                           "SELECT printf('%06d', i), 'PRODUTO ' || i, '', 1, 0, i % 50 FROM n"),
            {products});
    // Every third line is an entry ('E', type '01') and the rest are sales. Numero is i / 5, so
    // five lines share a number. Days stop at 28, so every date is valid, and multiplying by 7919
    // scatters the lines over the products. Example: i = 3 gives an entry of 4 units dated
    // 20240404 for product 023758.
    db.exec(QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                "INSERT INTO Movimentos (Numero, NatMov, Sinal, TipoMov, Conta, SitConta, DataMov, DataSis, "
                "Hora, "
                "CodProd, Descricao, Unidade, Quant, PreCompra, PreUnit, PreTot, Ref1, Ref2, Documento) "
                "SELECT i / 5, CASE WHEN i % 3 = 0 THEN 'E' ELSE 'S' END, '+', "
                "CASE WHEN i % 3 = 0 THEN '01' ELSE '20' END, '999', 'A', "
                "printf('%04d%02d%02d', 2023 + i % 2, i % 12 + 1, i % 28 + 1), '20240101', '10:00:00', "
                "printf('%06d', (i * 7919) % ? + 1), 'PRODUTO', 'UN', i % 7 + 1, 1, 2, 2, '', '', 'BALCAO' "
                "FROM n"),
            {movements, products});
    tx.commit();
}

// The floor of a balance: the product's opening quantity and its lines up to the date,
// read as they are stored and summed here.
double bareBalance(store::Database& db, const QString& code, const QString& date) {
    auto product = db.cursor(QStringLiteral("SELECT QuantInicial FROM Produtos WHERE Codigo = ?"), {code});
    // A code with no product row starts from 0.
    double sum = product.next() ? product.value(0).toDouble() : 0;
    auto rows =
        db.cursor(QStringLiteral("SELECT NatMov, Quant FROM Movimentos WHERE CodProd = ? AND DataMov <= ?"),
                  {code, date});
    // Only NatMov 'E' adds; every other value subtracts, and Sinal is not read. Comparing DataMov
    // as text is correct because yyyyMMdd keeps a fixed width.
    while (rows.next())
        sum += rows.value(0).toString() == QLatin1String("E") ? rows.value(1).toDouble()
                                                              : -rows.value(1).toDouble();
    return sum;
}

void SaldoAntProd(benchmark::State& state) {
    // Built once, outside the timed loop. The sample shop is opened where it lies, not copied.
    QTemporaryDir dir;
    testing_support::ScriptedPrompter prompter;
    testing_support::ScriptedNavigator navigator;
    context::AppContext ctx(context::Workstation(dir.path()), prompter, navigator);
    if (!bench::sharedShop().isEmpty()) {
        ctx.database = bench::openSqlite(bench::sharedShop());
    } else {
        ctx.database = bench::openSqlite(dir.filePath(QStringLiteral("Estoque.db")),
                                         store::Database::OpenMode::CreateIfMissing);
        context::DatabaseUpgrade::initialise(ctx.db(), {});
        fillShop(ctx.db());
    }
    store::Database& db = ctx.db();
    for (auto _ : state) {
        QString plan;
        // The plan's detail rows are joined into one string, so the check below finds the index
        // name in any of them.
        for (const QSqlRecord& r : db.select(
                 QStringLiteral("EXPLAIN QUERY PLAN SELECT SUM(Quant) FROM Movimentos WHERE CodProd = ? "
                                "AND DataMov <= ?"),
                 {QStringLiteral("000001"), QStringLiteral("20240101")}))
            plan += r.value(QStringLiteral("detail")).toString() + QLatin1Char(' ');
        if (!plan.contains(QStringLiteral("idx_Movimentos_CodProd_DataMov")))
            state.SkipWithError(("the balance does not use the index: " + plan).toStdString().c_str());

        // Products drawn from the shop's own, dates from the span of its lines.
        QStringList codes;
        for (auto rows = db.cursor(QStringLiteral("SELECT Codigo FROM Produtos")); rows.next();)
            codes << rows.value(0).toString();
        // Dates before 19000101, including empty ones, are left out of the span that the random
        // dates are drawn from.
        const auto span = db.selectOne(
            QStringLiteral("SELECT MIN(DataMov), MAX(DataMov) FROM Movimentos WHERE DataMov >= '19000101'"));
        const QDate first = QDate::fromString(span->value(0).toString(), QStringLiteral("yyyyMMdd"));
        const QDate last = QDate::fromString(span->value(1).toString(), QStringLiteral("yyyyMMdd"));
        // At least 1, so bounded(days + 1) always has two or more values, even when the span is a
        // single day or the dates do not parse.
        const int days = std::max<qint64>(1, first.daysTo(last));

        // A fixed seed, so every run draws the same product and date pairs.
        QRandomGenerator random(42);
        std::vector<double> balances, bare;
        double sum = 0;
        for (int i = 0; i < balanceCalls; ++i) {
            const QString code = codes.at(random.bounded(int(codes.size())));
            const QDate date = first.addDays(random.bounded(days + 1));
            QElapsedTimer timer;
            timer.start();
            const double saldo = stock::StockBalance::SaldoAntProd(ctx, code, date, true);
            balances.push_back(bench::seconds(timer));
            timer.restart();
            const double floor = bareBalance(db, code, date.toString(QStringLiteral("yyyyMMdd")));
            bare.push_back(bench::seconds(timer));
            // A difference larger than 1e-6 marks the run as failed, but the loop keeps timing the
            // remaining calls.
            if (std::abs(saldo - floor) > 1e-6) state.SkipWithError("the balance differs from its lines");
            sum += saldo;
        }
        // Keeps the summed balances in use, so the calls are not optimised away.
        benchmark::DoNotOptimize(sum);

        QElapsedTimer all;
        all.start();
        // Every product's balance at the last date, timed once as a whole; it must return one
        // entry for each product code read above.
        const auto every = stock::StockBalance::balances(db, last, true);
        const double allSeconds = bench::seconds(all);
        if (every.size() != codes.size()) state.SkipWithError("balances() missed products");

        bench::report(state, bench::median(balances), bench::median(bare));
        std::sort(balances.begin(), balances.end());
        // Index size × 99 / 100: sample 4,950 of the 5,000 sorted times.
        state.counters["p99_ms"] = balances[balances.size() * 99 / 100] * 1e3;
        state.counters["all_products_ms"] = allSeconds * 1e3;
    }
}

} // namespace

// One iteration each. The time comes from what the benchmark reports (UseManualTime), not from the
// loop's wall clock.
BENCHMARK(MovementLines)
    ->Name("op/movement_line")
    ->Arg(0)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(MovementLines)
    ->Name("op/sale_line")
    ->Arg(1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(EntryLines)
    ->Name("op/entry_line")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SaldoAntProd)
    ->Name("op/saldo_ant_prod")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    // The Qt application object is created before any benchmark opens a database and stays alive
    // for the whole run.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
