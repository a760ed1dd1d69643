// Several tills selling at once on one database. N processes (this same program, started
// with --caixa) each ring up and close M cash sales through sales::SaleEngine, 3 to 6
// stock-controlled products each, on one SQLite file or one MariaDB database. Afterwards
// the database is checked: every cupom number handed out once, every closed sale with its
// header, its lines and its cash row as the till reported them, and each product's `Quant`
// equal to its starting stock less the signed sum of its sale lines. Reports closed sales
// per second and every lost or duplicated row.
//
// On its own (exit status 1 when a row is lost or duplicated or a sale failed):
//   bench_TillsBench --caixas 4 --vendas 500 [--banco mysql://root@localhost/?socket=/path]
// Without --banco, an SQLite file in a temporary folder; a server gets a database of its
// own, dropped afterwards.
//
// In the benchmark table (scripts/bench.sh): "op/tills_sqlite", and "op/tills_mariadb" when
// TOLV_BENCH_MYSQL names a server; 4 tills of TOLV_TILLS_SALES sales (100 when unset). Its
// operation is the wall time per closed sale of the 4 tills together, against the floor of
// one process writing a sale's rows (header, 4 lines and their stock, a cash row) in one
// bare transaction.
//
//   cmake -S . -B build-bench -G Ninja -DTOLV_BUILD_BENCH=ON -DTOLV_BUILD_TESTS=OFF
//   cmake --build build-bench -j2 --target bench_TillsBench
#include "BenchSupport.h"

#include "context/AppContext.h"
#include "context/CompanyRecord.h"
#include "context/DatabaseUpgrade.h"
#include "finance/CashBook.h"
#include "sales/SaleEngine.h"
#include "store/Database.h"
#include "store/Dates.h"
#include "store/Transaction.h"
#include "support/ScriptedNavigator.h"
#include "support/ScriptedPrompter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QSqlRecord>
#include <QTextStream>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

constexpr int products = 400;    // with stock control
constexpr int freeProducts = 50; // without: never chosen
constexpr double startingStock = 1000000;

QString code(int i) {
    return QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
}

QString caixa(int till) {
    return QStringLiteral("%1").arg(till, 3, 10, QLatin1Char('0'));
}

// The shop every till sells in: products with and without stock control, one register
// opened per till, cash sales going to the cash book.
void prepare(store::Database& db, int tills) {
    context::DatabaseUpgrade::initialise(db, {});
    store::Transaction tx(db);
    for (int i = 1; i <= products + freeProducts; ++i)
        db.exec(
            QStringLiteral("INSERT INTO Produtos (Codigo, CodBarra, Descricao, Unidade, Referencia, Imagem, "
                           "Estoque, Quant, QuantInicial, Vendas, VendasAno, Pc, Pv, Pv2, Pv3, Pv4, PS) "
                           "VALUES (?, '', ?, 'UN', '', '', ?, ?, 0, '', 0, 1, ?, 0, 0, 0, 'P')"),
            {code(i), QStringLiteral("PRODUTO %1").arg(i), i <= products ? 1 : 0, startingStock,
             1.25 + (i % 97) * 0.5});
    for (int till = 1; till <= tills; ++till) {
        db.exec(
            QStringLiteral("INSERT INTO Vendedores (Codigo, Nome) VALUES (?, ?)"),
            {QStringLiteral("%1").arg(till, 4, 10, QLatin1Char('0')), QStringLiteral("CAIXA %1").arg(till)});
        finance::CashBook(db).LancaCaixa(caixa(till), 0, store::TodayText(), finance::CashBook::abertura, 0,
                                         finance::CashBook::abertura, QStringLiteral("DINHEIRO"));
    }
    tx.commit();
    context::CompanyRecord company(db);
    company.load();
    company.update({{QStringLiteral("FluxoCaixa"), 1},
                    {QStringLiteral("LancarCaixa"), 0},
                    {QStringLiteral("ChkImprimir"), 0},
                    {QStringLiteral("InfoUsuario"), 0}});
}

// One till: `sales` cash sales, each line of its output "numero cupom items total"; the
// first line is the moment selling began and the last the moment it ended (ms since the
// epoch), so the parent measures the selling alone. Failures go to stderr.
int till(const store::ConnectionInfo& info, int number, int sales, quint32 seed) {
    QTemporaryDir dir;
    testing_support::ScriptedPrompter prompter;
    testing_support::ScriptedNavigator navigator;
    context::AppContext ctx(context::Workstation(dir.path()), prompter, navigator);
    QTextStream out(stdout), err(stderr);
    try {
        ctx.database = store::Database::open(info);
        ctx.company = std::make_unique<context::CompanyRecord>(ctx.db());
        ctx.company->load();
    } catch (const std::exception& e) {
        err << "caixa " << number << ": " << e.what() << "\n";
        return 2;
    }
    ctx.session.setUser(QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0')),
                        QStringLiteral("CAIXA %1").arg(number), caixa(number));
    ctx.session.setWorkingDate(store::TodayText());

    QStringList codes;
    QList<double> prices;
    for (auto rows = ctx.db().cursor(QStringLiteral(
             "SELECT p.Codigo, p.Pv FROM Produtos p WHERE p.Estoque = 1 AND p.Pv > 0 "
             "AND NOT EXISTS (SELECT 1 FROM Composicao c WHERE c.Codigo = p.Codigo) ORDER BY p.Codigo"));
         rows.next();) {
        codes << rows.value(0).toString();
        prices << rows.value(1).toDouble();
    }
    if (codes.isEmpty()) {
        err << "caixa " << number << ": nenhum produto com controle de estoque\n";
        return 2;
    }

    QRandomGenerator random(seed);
    sales::SaleEngine engine(ctx);
    int failed = 0;
    out << QDateTime::currentMSecsSinceEpoch() << "\n";
    for (int s = 0; s < sales; ++s)
        try {
            const qsizetype before = prompter.shown().size();
            const qint64 numero = engine.start();
            const int items = 3 + int(random.bounded(4));
            int included = 0;
            for (int i = 0; i < items; ++i) {
                const int chosen = int(random.bounded(int(codes.size())));
                sales::SaleEngine::Item item;
                item.codigo = codes[chosen];
                item.quant = 1 + random.bounded(3);
                item.preco = prices[chosen];
                if (engine.include(item, false, false)) ++included;
            }
            sales::SaleEngine::CashPayment payment;
            std::optional<int> cupom;
            if (engine.checkCash(payment, false)) cupom = engine.closeCash(payment, true);
            if (!cupom || included != items || prompter.shown().size() != before) {
                ++failed;
                err << "caixa " << number << ", venda " << numero << ": "
                    << (prompter.shown().size() != before ? prompter.lastText()
                                                          : QStringLiteral("não fechada"))
                    << "\n";
                if (!cupom) continue;
            }
            out << numero << ' ' << *cupom << ' ' << included << ' '
                << QString::number(engine.total(), 'f', 2) << "\n";
        } catch (const std::exception& e) {
            ++failed;
            err << "caixa " << number << ": " << e.what() << "\n";
        }
    out << QDateTime::currentMSecsSinceEpoch() << "\n";
    out.flush();
    return failed ? 1 : 0;
}

struct Result {
    int tills = 0, salesPerTill = 0;
    int closed = 0;     // reported closed by the tills
    int failed = 0;     // sales a till could not close whole
    double seconds = 0; // from the first till's first sale to the last one's end
    QStringList problems;
    double perSecond() const { return seconds > 0 ? closed / seconds : 0; }
};

struct Reported {
    qint64 numero;
    int cupom;
    int items;
    double total;
};

// Reads the database back against what the tills reported.
void check(store::Database& db, const QList<Reported>& reported, Result& r) {
    const auto problem = [&](const QString& text) {
        if (r.problems.size() < 40)
            r.problems << text;
        else if (r.problems.size() == 40)
            r.problems << QStringLiteral("...");
    };
    QSet<int> cupons;
    for (const Reported& s : reported)
        if (cupons.contains(s.cupom))
            problem(QStringLiteral("cupom %1 dado a duas vendas").arg(s.cupom));
        else
            cupons.insert(s.cupom);

    struct Header {
        int ordem;
        QString sit;
        double valor;
    };
    QHash<qint64, Header> headers;
    QHash<int, int> ordens;
    for (auto c = db.cursor(QStringLiteral("SELECT Numero, Ordem, SitConta, ValorConta FROM IdMovimento "
                                           "WHERE TipoMov = '20'"));
         c.next();) {
        headers.insert(c.value(0).toLongLong(),
                       {c.value(1).toInt(), c.value(2).toString().trimmed(), c.value(3).toDouble()});
        if (c.value(1).toInt() != 0) ++ordens[c.value(1).toInt()];
    }
    for (auto it = ordens.cbegin(); it != ordens.cend(); ++it)
        if (it.value() > 1)
            problem(QStringLiteral("cupom %1 em %2 cabeçalhos").arg(it.key()).arg(it.value()));
    QHash<qint64, QPair<int, double>> lines, cash;
    for (auto c = db.cursor(
             QStringLiteral("SELECT Numero, COUNT(*), SUM(PreTot) FROM Movimentos GROUP BY Numero"));
         c.next();)
        lines.insert(c.value(0).toLongLong(), {c.value(1).toInt(), c.value(2).toDouble()});
    for (auto c = db.cursor(QStringLiteral("SELECT IdMov, COUNT(*), SUM(Valor) FROM Caixa WHERE IdMov <> 0 "
                                           "GROUP BY IdMov"));
         c.next();)
        cash.insert(c.value(0).toLongLong(), {c.value(1).toInt(), c.value(2).toDouble()});

    const auto same = [](double a, double b) { return std::abs(a - b) < 0.005; };
    for (const Reported& s : reported) {
        const auto h = headers.constFind(s.numero);
        if (h == headers.cend()) {
            problem(QStringLiteral("venda %1: cabeçalho perdido").arg(s.numero));
            continue;
        }
        if (h->sit != QLatin1String("F") || h->ordem != s.cupom || !same(h->valor, s.total))
            problem(QStringLiteral("venda %1: cabeçalho %2 cupom %3 valor %4, esperado F %5 %6")
                        .arg(s.numero)
                        .arg(h->sit)
                        .arg(h->ordem)
                        .arg(h->valor)
                        .arg(s.cupom)
                        .arg(s.total));
        const auto l = lines.value(s.numero);
        if (l.first != s.items || !same(l.second, s.total))
            problem(QStringLiteral("venda %1: %2 linhas somando %3, esperado %4 somando %5")
                        .arg(s.numero)
                        .arg(l.first)
                        .arg(l.second)
                        .arg(s.items)
                        .arg(s.total));
        const auto k = cash.value(s.numero);
        if (k.first != 1 || !same(k.second, s.total))
            problem(QStringLiteral("venda %1: %2 lançamento(s) no caixa somando %3, esperado 1 de %4")
                        .arg(s.numero)
                        .arg(k.first)
                        .arg(k.second)
                        .arg(s.total));
    }
    // Closed sales nobody reported: written twice, or closed behind a till's back.
    QSet<qint64> known;
    for (const Reported& s : reported)
        known.insert(s.numero);
    for (auto it = headers.cbegin(); it != headers.cend(); ++it)
        if (it->sit == QLatin1String("F") && !known.contains(it.key()))
            problem(QStringLiteral("venda %1 fechada sem ter sido informada").arg(it.key()));

    // Each product's stock: what it started with less what its sale lines took.
    QHash<QString, double> sold;
    for (auto c =
             db.cursor(QStringLiteral("SELECT CodProd, SUM(CASE WHEN Sinal = '-' THEN -Quant ELSE Quant END) "
                                      "FROM Movimentos WHERE NatMov = 'S' GROUP BY CodProd"));
         c.next();)
        sold.insert(c.value(0).toString().trimmed(), c.value(1).toDouble());
    for (auto c = db.cursor(QStringLiteral("SELECT Codigo, Quant, Estoque FROM Produtos")); c.next();) {
        const QString product = c.value(0).toString().trimmed();
        const double expected = startingStock - (c.value(2).toInt() == 1 ? sold.value(product) : 0);
        if (std::abs(c.value(1).toDouble() - expected) > 0.0005)
            problem(QStringLiteral("produto %1: Quant %2, esperado %3")
                        .arg(product)
                        .arg(c.value(1).toDouble(), 0, 'f', 3)
                        .arg(expected, 0, 'f', 3));
        if (c.value(2).toInt() != 1 && sold.value(product) != 0)
            problem(QStringLiteral("produto %1 sem controle de estoque foi vendido").arg(product));
    }
}

// A fresh database for the run: an SQLite file in `folder`, or a database of its own on
// the server `server` names.
store::ConnectionInfo freshDatabase(const QString& server, const QString& folder) {
    if (server.isEmpty())
        return store::ConnectionInfo::sqlite(QDir(folder).filePath(QStringLiteral("Estoque.db")));
    auto info = store::ConnectionInfo::parse(server);
    if (!info || !info->isMariaDb())
        throw std::runtime_error("--banco must look like mysql://user@host/?socket=/path");
    info->database = QStringLiteral("tolv_caixas_%1").arg(QCoreApplication::applicationPid());
    return *info;
}

Result run(const QString& server, int tills, int salesPerTill) {
    Result r;
    r.tills = tills;
    r.salesPerTill = salesPerTill;
    QTemporaryDir dir;
    const store::ConnectionInfo info = freshDatabase(server, dir.path());
    {
        auto db = store::Database::open(info, store::Database::OpenMode::CreateIfMissing);
        prepare(*db, tills);
    }

    std::vector<std::unique_ptr<QProcess>> processes;
    for (int t = 1; t <= tills; ++t) {
        auto p = std::make_unique<QProcess>();
        p->setProgram(QCoreApplication::applicationFilePath());
        p->setArguments({QStringLiteral("--caixa"), QString::number(t), QStringLiteral("--banco"),
                         info.isMariaDb() ? info.toText() : info.path, QStringLiteral("--vendas"),
                         QString::number(salesPerTill)});
        p->start();
        processes.push_back(std::move(p));
    }
    QList<Reported> reported;
    qint64 first = 0, last = 0;
    for (auto& p : processes) {
        p->waitForFinished(-1);
        const QStringList out =
            QString::fromUtf8(p->readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const QString err = QString::fromUtf8(p->readAllStandardError()).trimmed();
        if (!err.isEmpty())
            for (const QString& line : err.split(QLatin1Char('\n')))
                if (r.problems.size() < 40) r.problems << line;
        if (out.size() < 2) {
            r.problems << QStringLiteral("um caixa terminou sem vender (saída %1)").arg(p->exitCode());
            r.failed += salesPerTill;
            continue;
        }
        const qint64 began = out.front().toLongLong(), ended = out.back().toLongLong();
        first = first == 0 ? began : std::min(first, began);
        last = std::max(last, ended);
        for (qsizetype i = 1; i + 1 < out.size(); ++i) {
            const QStringList f = out[i].split(QLatin1Char(' '));
            reported << Reported{f.value(0).toLongLong(), f.value(1).toInt(), f.value(2).toInt(),
                                 f.value(3).toDouble()};
        }
        r.failed += salesPerTill - int(out.size() - 2);
    }
    r.closed = int(reported.size());
    r.seconds = double(last - first) / 1000.0;
    {
        auto db = store::Database::open(info);
        check(*db, reported, r);
    }
    if (info.isMariaDb()) store::Database::dropServerDatabase(info);
    return r;
}

// The floor: one process writing one sale's rows (its header, 4 lines with their stock, its
// cupom number and a cash row) in one bare transaction; the median of `rounds`.
double floorPerSale(const QString& server, int rounds) {
    QTemporaryDir dir;
    store::ConnectionInfo info = freshDatabase(server, dir.path());
    if (info.isMariaDb()) info.database += QStringLiteral("_piso");
    std::vector<double> times;
    {
        auto db = store::Database::open(info, store::Database::OpenMode::CreateIfMissing);
        prepare(*db, 1);
        for (int i = 0; i < rounds; ++i) {
            QElapsedTimer timer;
            timer.start();
            store::Transaction tx(*db);
            const qint64 numero = db->insert(QStringLiteral("IdMovimento"),
                                             {{QStringLiteral("TipoMov"), QStringLiteral("20")},
                                              {QStringLiteral("SitConta"), QStringLiteral("A")}});
            for (int l = 0; l < 4; ++l) {
                const QString product = code(1 + (i * 4 + l) % products);
                db->exec(QStringLiteral(
                             "INSERT INTO Movimentos (Numero, NatMov, CodProd, Quant, PreTot, Ref1, Ref2) "
                             "VALUES (?, 'S', ?, 1, 1, '', '')"),
                         {numero, product});
                db->exec(QStringLiteral("UPDATE Produtos SET Quant = Quant - 1 WHERE Codigo = ?"), {product});
            }
            db->exec(QStringLiteral("INSERT INTO OrdemSaida (IdMov) VALUES (?)"), {numero});
            db->exec(QStringLiteral("UPDATE IdMovimento SET SitConta = 'F', Ordem = ? WHERE Numero = ?"),
                     {db->lastInsertId(), numero});
            db->exec(
                QStringLiteral(
                    "INSERT INTO Caixa (Numero, Tipo, Conta, IdMov, Valor) VALUES ('001', 'E', '002', ?, 4)"),
                {numero});
            tx.commit();
            times.push_back(bench::seconds(timer));
        }
    }
    if (info.isMariaDb()) store::Database::dropServerDatabase(info);
    return bench::median(times);
}

void print(const Result& r, const QString& where) {
    QTextStream out(stdout);
    out << where << ": " << r.tills << " caixas x " << r.salesPerTill << " vendas\n"
        << "  vendas fechadas: " << r.closed << " em " << QString::number(r.seconds, 'f', 2)
        << " s = " << QString::number(r.perSecond(), 'f', 1) << " vendas/s\n"
        << "  vendas que falharam: " << r.failed << "\n"
        << "  linhas perdidas ou duplicadas: "
        << (r.problems.isEmpty() ? QStringLiteral("nenhuma") : QString()) << "\n";
    for (const QString& p : r.problems)
        out << "    " << p << "\n";
}

void Tills(benchmark::State& state, const QString& server) {
    const int tills = 4;
    const int sales = qEnvironmentVariableIsSet("TOLV_TILLS_SALES")
                          ? qEnvironmentVariableIntValue("TOLV_TILLS_SALES")
                          : 100;
    for (auto _ : state) {
        const double floor = floorPerSale(server, 200);
        const Result r = run(server, tills, sales);
        if (r.closed == 0 || r.seconds <= 0) {
            state.SkipWithError("no sale was closed");
            break;
        }
        if (!r.problems.isEmpty() || r.failed != 0) {
            // A lost or duplicated row fails the measure, however fast it was.
            const std::string why = (QStringLiteral("%1 vendas falharam; ").arg(r.failed) +
                                     r.problems.value(0, QStringLiteral("nenhuma linha perdida")))
                                        .toStdString();
            state.SkipWithError(why.c_str());
            break;
        }
        bench::report(state, r.seconds / r.closed, floor);
        state.counters["sales_per_s"] = r.perSecond();
        state.counters["failed"] = r.failed;
        state.counters["lost_or_duplicated"] = double(r.problems.size());
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const auto option = [&](const char* name, const QString& fallback = {}) {
        const qsizetype at = args.indexOf(QLatin1String(name));
        return at >= 0 && at + 1 < args.size() ? args[at + 1] : fallback;
    };
    if (args.contains(QStringLiteral("--caixa"))) {
        const auto info = store::ConnectionInfo::parse(option("--banco"));
        if (!info) return 2;
        const int number = option("--caixa").toInt();
        return till(*info, number, option("--vendas", QStringLiteral("1")).toInt(),
                    quint32(number * 7919 + QCoreApplication::applicationPid()));
    }
    if (args.contains(QStringLiteral("--caixas")) || args.contains(QStringLiteral("--vendas")) ||
        args.contains(QStringLiteral("--banco"))) {
        const QString server = option("--banco");
        try {
            const Result r = run(server, option("--caixas", QStringLiteral("4")).toInt(),
                                 option("--vendas", QStringLiteral("500")).toInt());
            print(r, server.isEmpty() ? QStringLiteral("SQLite") : QStringLiteral("MariaDB"));
            return r.problems.isEmpty() && r.failed == 0 ? 0 : 1;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 2;
        }
    }

    benchmark::RegisterBenchmark("op/tills_sqlite", Tills, QString())
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    const QString server = qEnvironmentVariable("TOLV_BENCH_MYSQL");
    if (!server.isEmpty())
        benchmark::RegisterBenchmark("op/tills_mariadb", Tills, server)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
