// Starting work in a shop: the login screen opening the database named by the
// workstation's locator (with the company record), against a bare connection reading the
// same row; and the administrator's login, whose password is kept as an Argon2id hash,
// against the bare verification of that hash. The hash's cost is reported with it.
//
//   cmake -S . -B build-bench -G Ninja -DTOLV_BUILD_BENCH=ON -DTOLV_BUILD_TESTS=OFF
//   cmake --build build-bench -j2 --target bench_LoginBench
//   build-bench/bench/bench_LoginBench
#include "BenchSupport.h"

#include "context/AppContext.h"
#include "shell/Identifica.h"
#include "store/Transaction.h"
#include "support/ScriptedNavigator.h"
#include "support/ScriptedPrompter.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <benchmark/benchmark.h>
#include <sodium.h>

namespace {

constexpr int rounds = 15;
const QString password = QStringLiteral("balcao7");

// Without the sample shop: a shop of 20,000 products, so the file is not a toy.
void fill(store::Database& db) {
    store::Transaction tx(db);
    db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                           "INSERT INTO Produtos (Codigo, Descricao, Imagem, Quant, Pc, Pv) "
                           "SELECT printf('%06d', i), 'PRODUTO ' || i, '', 0, 1, 2 FROM n"));
    tx.commit();
}

struct Workstation {
    QTemporaryDir folder;
    QString database;
    Workstation() { database = bench::prepareWorkstation(folder.path(), password, fill); }
};

Workstation& workstation() {
    static Workstation instance;
    return instance;
}

// The floor of opening: a bare connection to the same file reading the company row.
double bareOpen(const QString& path) {
    QElapsedTimer timer;
    timer.start();
    {
        QSqlDatabase connection =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bare"));
        connection.setDatabaseName(path);
        connection.open();
        QSqlQuery query(connection);
        query.exec(QStringLiteral("SELECT * FROM Empresa"));
        query.next();
        benchmark::DoNotOptimize(query.value(0));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bare"));
    return bench::seconds(timer);
}

void OpeningTheDatabase(benchmark::State& state) {
    Workstation& w = workstation();
    std::vector<double> opening, bare;
    for (auto _ : state) {
        for (int i = 0; i < rounds; ++i) {
            bare.push_back(bareOpen(w.database));
            testing_support::ScriptedPrompter prompter;
            testing_support::ScriptedNavigator navigator;
            context::AppContext ctx(context::Workstation(w.folder.path()), prompter, navigator);
            QElapsedTimer timer;
            timer.start();
            shell::Identifica login(ctx);
            const bool opened = login.load();
            opening.push_back(bench::seconds(timer));
            if (!opened || !prompter.shown().isEmpty()) state.SkipWithError("the database did not open");
        }
        bench::report(state, bench::median(opening), bench::median(bare));
    }
}

void AdministratorLogin(benchmark::State& state) {
    Workstation& w = workstation();
    testing_support::ScriptedPrompter prompter;
    testing_support::ScriptedNavigator navigator;
    context::AppContext ctx(context::Workstation(w.folder.path()), prompter, navigator);
    shell::Identifica login(ctx);
    login.load();
    const QByteArray stored = ctx.company->text(QStringLiteral("SenhaADM")).toLatin1();
    const QByteArray typed = password.toUpper().toUtf8();
    std::vector<double> logins, bare;
    for (auto _ : state) {
        for (int i = 0; i < rounds; ++i) {
            QElapsedTimer timer;
            timer.start();
            const bool verified =
                crypto_pwhash_str_verify(stored.constData(), typed.constData(), typed.size()) == 0;
            bare.push_back(bench::seconds(timer));

            login.txtCodigo = QStringLiteral("0");
            login.leaveTxtCodigo();
            login.enterTxtSenha();
            login.txtSenha = password;
            timer.restart();
            const bool accepted = login.btnOK();
            logins.push_back(bench::seconds(timer));
            if (!verified || !accepted) state.SkipWithError("the administrator was not let in");
        }
        bench::report(state, bench::median(logins), bench::median(bare));
    }
    // The cost the stored hash carries: memory in MiB, passes, lanes.
    const auto cost =
        QRegularExpression(QStringLiteral("m=(\\d+),t=(\\d+),p=(\\d+)")).match(QString::fromLatin1(stored));
    state.counters["argon2id_memory_mib"] = cost.captured(1).toDouble() / 1024;
    state.counters["argon2id_passes"] = cost.captured(2).toDouble();
    state.counters["argon2id_lanes"] = cost.captured(3).toDouble();
}

} // namespace

BENCHMARK(OpeningTheDatabase)
    ->Name("op/open_database")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(AdministratorLogin)
    ->Name("op/login_admin")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
