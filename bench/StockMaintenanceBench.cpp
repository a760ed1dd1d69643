// The bulk maintenance commands over a whole shop, each beside a floor measured on the same
// database in the same run:
// - the quantity correction (QuantityCorrection) of every product against the one grouped
//   SELECT of the balances it starts from, read whole;
// - a price update of the whole catalogue (PriceUpdate, +10 %) against one plain UPDATE of
//   the same rows and columns;
// - the movement clean-up (MovementCleanup, as "Limpar movimentos" runs it) of the oldest
//   half of the lines against its two DELETEs alone (run in a transaction rolled back, so
//   the floor does not include writing the deletions out at commit).
// On a copy of the sample shop when TOLV_BENCH_DB names it, else on 100,000 products and
// 1,000,000 movement lines built here. When TOLV_BENCH_MYSQL names a MariaDB server
// (mysql://user@host/?socket=/path), the same shop is copied into a database of its own
// there and the three run again on it, as "op/<key>_mariadb".
//
//   cmake -S . -B build-bench -G Ninja -DTOLV_BUILD_BENCH=ON -DTOLV_BUILD_TESTS=OFF
//   cmake --build build-bench -j2 --target bench_StockMaintenanceBench
//   build-bench/bench/bench_StockMaintenanceBench
#include "BenchSupport.h"

#include "catalogue/PriceUpdate.h"
#include "context/DatabaseUpgrade.h"
#include "stock/MovementCleanup.h"
#include "stock/QuantityCorrection.h"
#include "store/Database.h"
#include "store/Dates.h"
#include "store/Transaction.h"

#include <QCoreApplication>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

using bench::seconds;

constexpr int products = 100000;
constexpr int lines = 1000000;
constexpr int linesPerDocument = 10;
const QDate firstDay(2024, 1, 1);
constexpr int days = 365;

QString code(int i) {
    return QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
}

// Rows written `rowsPerStatement` at a time, every value bound.
class BulkInsert {
public:
    BulkInsert(store::Database& db, const QString& table, const QStringList& columns, int rowsPerStatement)
        : db_(db), rows_(rowsPerStatement) {
        QStringList quoted;
        for (const QString& c : columns)
            quoted << db.quote(c);
        head_ = QStringLiteral("INSERT INTO ") + db.quote(table) + QStringLiteral(" (") +
                quoted.join(QStringLiteral(", ")) + QStringLiteral(") VALUES ");
        tuple_ = QLatin1Char('(') + QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")) +
                 QLatin1Char(')');
    }
    ~BulkInsert() noexcept(false) { flush(); }
    void add(const QVariantList& values) {
        params_ << values;
        if (++pending_ == rows_) flush();
    }
    void flush() {
        if (pending_ == 0) return;
        db_.exec(head_ + QStringList(pending_, tuple_).join(QStringLiteral(", ")), params_);
        params_.clear();
        pending_ = 0;
    }

private:
    store::Database& db_;
    const int rows_;
    QString head_, tuple_;
    QVariantList params_;
    int pending_ = 0;
};

// 100,000 products and 1,000,000 lines (a third of them entries) in documents of ten lines,
// spread over a year.
void fill(store::Database& db) {
    store::Transaction tx(db);
    {
        BulkInsert p(db, QStringLiteral("Produtos"),
                     {QStringLiteral("Codigo"), QStringLiteral("Descricao"), QStringLiteral("Unidade"),
                      QStringLiteral("Imagem"), QStringLiteral("Estoque"), QStringLiteral("QuantInicial"),
                      QStringLiteral("Quant"), QStringLiteral("Pc"), QStringLiteral("Pv"),
                      QStringLiteral("Acrescimo")},
                     500);
        for (int i = 1; i <= products; ++i)
            p.add({code(i), QStringLiteral("PRODUTO %1").arg(i), QStringLiteral("UN"), QString(), 1, 0.0, 0.0,
                   10.0 + i % 50, 15.0 + i % 70, 0.0});
    }
    {
        BulkInsert d(db, QStringLiteral("IdMovimento"),
                     {QStringLiteral("Numero"), QStringLiteral("TipoMov"), QStringLiteral("DataEmissao"),
                      QStringLiteral("Cliente")},
                     500);
        BulkInsert m(db, QStringLiteral("Movimentos"),
                     {QStringLiteral("Numero"), QStringLiteral("NatMov"), QStringLiteral("Sinal"),
                      QStringLiteral("TipoMov"), QStringLiteral("DataMov"), QStringLiteral("CodProd"),
                      QStringLiteral("Quant"), QStringLiteral("PreUnit"), QStringLiteral("Ref1"),
                      QStringLiteral("Ref2")},
                     500);
        for (int n = 0; n < lines / linesPerDocument; ++n) {
            const QString day =
                store::DateToDb(firstDay.addDays(qint64(n) * days / (lines / linesPerDocument)));
            const bool entry = n % 3 == 0;
            d.add({n + 1, entry ? QStringLiteral("01") : QStringLiteral("20"), day, QString()});
            for (int l = 0; l < linesPerDocument; ++l) {
                const int product = 1 + int((qint64(n) * 7919 + l * 104729) % products);
                m.add({n + 1, entry ? QStringLiteral("E") : QStringLiteral("S"),
                       entry ? QStringLiteral("+") : QStringLiteral("-"),
                       entry ? QStringLiteral("01") : QStringLiteral("20"), day, code(product),
                       entry ? 12.0 : 1.0 + l % 3, 10.0, QString(), QString()});
            }
        }
    }
    // The stock on hand as the lines give it.
    db.exec(QStringLiteral("UPDATE Produtos SET Quant = COALESCE((SELECT SUM(CASE WHEN NatMov = 'E' THEN "
                           "Quant ELSE -Quant END) FROM Movimentos m WHERE m.CodProd = Produtos.Codigo), 0)"));
    tx.commit();
}

// The shop every benchmark starts from: the sample shop, or one built here once.
QString sourceShop() {
    static QTemporaryDir dir;
    static const QString path = [] {
        if (!bench::sharedShop().isEmpty()) return bench::sharedShop();
        const QString built = dir.filePath(QStringLiteral("Estoque.db"));
        auto db = bench::openSqlite(built, store::Database::OpenMode::CreateIfMissing);
        context::DatabaseUpgrade::initialise(*db, {});
        fill(*db);
        return built;
    }();
    return path;
}

// The tables the three commands read and write, copied from the SQLite shop into the
// server database (its tables made as a new database's are), row for row.
void copyShop(store::Database& from, store::Database& to) {
    for (const QString& table : {QStringLiteral("Produtos"), QStringLiteral("IdMovimento"),
                                QStringLiteral("Movimentos"), QStringLiteral("Atualizacao")}) {
        QStringList columns;
        const QStringList target = to.columns(table);
        for (const QString& c : from.columns(table))
            if (target.contains(c, Qt::CaseInsensitive)) columns << c;
        QStringList quoted;
        for (const QString& c : columns)
            quoted << from.quote(c);
        store::Transaction tx(to);
        to.exec(QStringLiteral("DELETE FROM ") + to.quote(table));
        BulkInsert insert(to, table, columns, std::max(1, 20000 / int(columns.size())));
        auto rows = from.cursor(QStringLiteral("SELECT ") + quoted.join(QStringLiteral(", ")) +
                                QStringLiteral(" FROM ") + from.quote(table));
        while (rows.next()) {
            QVariantList values;
            for (int i = 0; i < columns.size(); ++i)
                values << rows.value(i);
            insert.add(values);
        }
        insert.flush();
        tx.commit();
    }
}

// A database to work on: a private copy of the source shop, or the server database (filled
// once; the benchmarks run on it in the order registered, the clean-up last).
struct Shop {
    QTemporaryDir dir;
    std::unique_ptr<store::Database> db;

    explicit Shop(const QString& server) {
        if (server.isEmpty()) {
            const QString target = QDir(dir.path()).filePath(QStringLiteral("Estoque.db"));
            for (const char* suffix : {"", "-wal"}) {
                const QString from = sourceShop() + QLatin1String(suffix);
                if (QFileInfo::exists(from) && !QFile::copy(from, target + QLatin1String(suffix)))
                    throw std::runtime_error("could not copy the shop");
            }
            db = bench::openSqlite(target);
            return;
        }
        db = store::Database::open(serverInfo(server));
    }

    static store::ConnectionInfo serverInfo(const QString& server) {
        auto info = store::ConnectionInfo::parse(server);
        if (!info || !info->isMariaDb())
            throw std::runtime_error("TOLV_BENCH_MYSQL must look like mysql://user@host/?socket=/path");
        info->database = kept().isEmpty()
                             ? QStringLiteral("tolv_manutencao_%1").arg(QCoreApplication::applicationPid())
                             : kept();
        return *info;
    }

    // TOLV_BENCH_MYSQL_DB names a server database kept between runs (filled on the first),
    // for looking at the plans of the statements on the same data afterwards (the clean-up
    // halves its lines: leave it out with --benchmark_filter to keep them).
    static QString kept() { return qEnvironmentVariable("TOLV_BENCH_MYSQL_DB"); }

    // The server database, made and filled the first time.
    static void prepareServer(const QString& server) {
        const store::ConnectionInfo info = serverInfo(server);
        QElapsedTimer timer;
        timer.start();
        if (!kept().isEmpty()) {
            try {
                auto db = store::Database::open(info);
                if (db->scalar(QStringLiteral("SELECT COUNT(*) FROM Movimentos")).toInt() > 0) return;
            } catch (const store::DbError&) {
            }
        }
        auto db = store::Database::open(info, store::Database::OpenMode::CreateIfMissing);
        context::DatabaseUpgrade::initialise(*db, {});
        auto source = bench::openSqlite(sourceShop(), store::Database::OpenMode::ReadOnly);
        copyShop(*source, *db);
        db->exec(QStringLiteral("ANALYZE TABLE Produtos, Movimentos, IdMovimento"));
        fprintf(stderr, "server shop copied in %.1f s\n", seconds(timer));
    }
};

std::unique_ptr<Shop> open(benchmark::State& state, const QString& server) {
    try {
        return std::make_unique<Shop>(server);
    } catch (const store::DbError& e) {
        state.SkipWithError(e.text().toStdString().c_str());
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
    return nullptr;
}

QString signedSum() {
    return QStringLiteral("SUM(CASE WHEN NatMov = 'E' THEN COALESCE(Quant, 0) ELSE -COALESCE(Quant, 0) END)");
}

// The day of the latest line: every line is within the correction.
QDate lastDay(store::Database& db) {
    return store::DateFromDb(db.scalar(QStringLiteral("SELECT MAX(DataMov) FROM Movimentos")).toString());
}

void QuantityCorrection(benchmark::State& state, const QString& server) {
    const auto shop = open(state, server);
    if (!shop) return;
    store::Database& db = *shop->db;
    const QDate date = lastDay(db);
    // About one product in a hundred is off by one, so there is something to correct.
    db.exec(QStringLiteral("UPDATE Produtos SET Quant = COALESCE(Quant, 0) + 1 WHERE Codigo LIKE '%07'"));
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        int groups = 0;
        for (auto rows = db.cursor(QStringLiteral("SELECT CodProd, ") + signedSum() +
                                       QStringLiteral(" FROM Movimentos WHERE DataMov <= ? GROUP BY ") +
                                       db.dialect().unindexed(QStringLiteral("CodProd")),
                                   {store::DateToDb(date)});
             rows.next();)
            groups += rows.value(1).isValid();
        const double floor = seconds(timer);

        timer.restart();
        const auto summary = stock::QuantityCorrection::run(db, date, 3, [](int, int) {});
        const double operation = seconds(timer);
        if (summary.products == 0) state.SkipWithError("no products");
        bench::report(state, operation, floor);
        state.counters["products"] = summary.products;
        state.counters["changed"] = static_cast<double>(summary.changes.size());
        state.counters["product_groups"] = groups;
    }
}

void PriceUpdateAll(benchmark::State& state, const QString& server) {
    const auto shop = open(state, server);
    if (!shop) return;
    store::Database& db = *shop->db;
    const QDate today(2025, 3, 10);
    for (auto _ : state) {
        // The floor: the same columns of the same rows in one UPDATE, committed.
        QElapsedTimer timer;
        timer.start();
        {
            store::Transaction tx(db);
            db.exec(QStringLiteral("UPDATE Produtos SET UltimoPreco = Pv, Dur = ?, Pc = Pc, Pv = ROUND(Pv * 1.1, 2)"),
                    {store::DateToDb(today)});
            tx.commit();
        }
        const double floor = seconds(timer);

        catalogue::PriceUpdate::Request request;
        request.scope = catalogue::PriceUpdate::Scope::All;
        request.amount = 10;
        int ticks = 0;
        timer.restart();
        const auto changes =
            catalogue::PriceUpdate::update(db, request, 2, today, [&](int, int) { ++ticks; });
        const double operation = seconds(timer);
        if (changes.isEmpty() || ticks != changes.size()) state.SkipWithError("the update did not report");
        bench::report(state, operation, floor);
        state.counters["products"] = static_cast<double>(changes.size());
    }
}

void MovementCleanup(benchmark::State& state, const QString& server) {
    const auto shop = open(state, server);
    if (!shop) return;
    store::Database& db = *shop->db;
    // The reference date leaving the newer half of the dated lines.
    const int dated =
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM Movimentos WHERE DataMov > '00000000'")).toInt();
    const QString cut = db.scalar(QStringLiteral("SELECT DataMov FROM Movimentos WHERE DataMov > '00000000' "
                                                 "ORDER BY DataMov LIMIT 1 OFFSET ?"),
                                  {dated / 2})
                            .toString();
    const QDate date = store::DateFromDb(cut);
    for (auto _ : state) {
        double floor = 0;
        int deleted = 0;
        {
            store::Transaction tx(db);
            QElapsedTimer timer;
            timer.start();
            db.exec(QStringLiteral("DELETE FROM IdMovimento WHERE DataEmissao > '00000000' AND DataEmissao < ?"),
                    {cut});
            deleted = db.exec(QStringLiteral("DELETE FROM Movimentos WHERE DataMov > '00000000' AND DataMov < ?"),
                              {cut});
            floor = seconds(timer);
        } // rolled back

        QElapsedTimer timer;
        timer.start();
        int total = 0;
        stock::MovementCleanup::run(db, date, [&](int, int all) { total = all; });
        const double operation = seconds(timer);
        const int left = db.scalar(QStringLiteral("SELECT COUNT(*) FROM Movimentos")).toInt();
        bench::report(state, operation, floor);
        state.counters["lines_deleted"] = deleted;
        state.counters["lines_left"] = left;
        state.counters["products"] = total;
    }
}

void registerAll(const QString& suffix, const QString& server) {
    const auto add = [&](const char* key, void (*fn)(benchmark::State&, const QString&)) {
        const std::string name = (QStringLiteral("op/") + QLatin1String(key) + suffix).toStdString();
        benchmark::RegisterBenchmark(name.c_str(), fn, server)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kSecond);
    };
    add("quantity_correction", QuantityCorrection);
    add("price_update_all", PriceUpdateAll);
    add("movement_cleanup", MovementCleanup);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QElapsedTimer setup;
    setup.start();
    sourceShop();
    fprintf(stderr, "shop ready in %.1f s\n", seconds(setup));
    registerAll({}, {});
    const QString server = qEnvironmentVariable("TOLV_BENCH_MYSQL");
    if (!server.isEmpty()) {
        Shop::prepareServer(server);
        registerAll(QStringLiteral("_mariadb"), server);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!server.isEmpty() && Shop::kept().isEmpty()) store::Database::dropServerDatabase(Shop::serverInfo(server));
    return 0;
}
