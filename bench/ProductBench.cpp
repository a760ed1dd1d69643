// The product screen: the lookup when the code is left, against the bare SELECT of the
// product's row; and storing a new product (the product row, its purchase price and the
// change notices, in one transaction, and the list kept current), against the bare INSERT
// of the same row committed on its own. On a copy of the sample shop when TOLV_BENCH_DB
// names it, else on a shop of 100,000 products built here (SQLite).
//
//   cmake -S . -B build-bench -G Ninja -DTOLV_BUILD_BENCH=ON -DTOLV_BUILD_TESTS=OFF
//   cmake --build build-bench -j2 --target bench_ProductBench
//   build-bench/bench/bench_ProductBench
#include "BenchSupport.h"

#include "catalogue/Produtos.h"
#include "context/AppContext.h"
#include "store/Transaction.h"
#include "support/ScriptedNavigator.h"
#include "support/ScriptedPrompter.h"

#include <QGuiApplication>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int products = 100000;
constexpr int lookups = 500;
constexpr int inclusions = 200;

QString code(int number) {
    return QStringLiteral("%1").arg(number, 6, 10, QLatin1Char('0'));
}

// Without the sample shop: one group, subgroup and supplier, and 100,000 products.
void fill(store::Database& db) {
    store::Transaction tx(db);
    db.exec(QStringLiteral("INSERT INTO Grupos (Codigo, Descricao) VALUES ('001', 'BEBIDAS')"));
    db.exec(
        QStringLiteral("INSERT INTO SubGrupos (Codigo, Grupo, Descricao) VALUES ('001', '001', 'SUCOS')"));
    db.exec(QStringLiteral("INSERT INTO Fornecedores (Codigo, Nome) VALUES ('000001', 'DISTRIBUIDORA')"));
    // A few workstations with notices pending, as a shop with several counters has.
    for (int i = 1; i <= 5; ++i) {
        QString pending;
        for (int j = 0; j < 200; ++j)
            pending += code(i * 1000 + j).leftJustified(10);
        db.exec(QStringLiteral("INSERT INTO Atualizacao (Computador, Tabela, Atualizacoes) VALUES (?, ?, ?)"),
                {QStringLiteral("CAIXA%1").arg(i), QStringLiteral("Produtos"), pending});
    }
    for (int i = 1; i <= products; ++i)
        db.exec(QStringLiteral(
                    "INSERT INTO Produtos (Codigo, CodBarra, Descricao, Unidade, Grupo, SubGrupo, "
                    "Fornecedor, NomeFornecedor, QIU, Pc, Pv, Acrescimo, QuantInicial, Quant, Imagem) "
                    "VALUES (?, ?, ?, 'UN', '001', '001', '000001', 'DISTRIBUIDORA', 1, ?, ?, 30, 0, ?, '')"),
                {code(i), QStringLiteral("789%1").arg(i, 10, 10, QLatin1Char('0')),
                 QStringLiteral("PRODUTO DE LIMPEZA NUMERO %1").arg(i), 10.0 + i % 50, 13.0 + i % 50,
                 static_cast<double>(i % 20)});
    tx.commit();
}

// One shop, built once for every benchmark of the run.
struct Shop {
    QTemporaryDir dir;
    testing_support::ScriptedPrompter prompter;
    testing_support::ScriptedNavigator navigator;
    context::AppContext ctx{context::Workstation(dir.path()), prompter, navigator};
    double loadMs = 0;
    std::unique_ptr<catalogue::Produtos> screen;
    QStringList codes;         // the shop's products
    QString grupo, fornecedor; // what a new product is filed under

    Shop() {
        const bool shared = !bench::sharedShop().isEmpty();
        const QString path =
            shared ? bench::copyOfSharedShop(dir.path()) : dir.filePath(QStringLiteral("Estoque.db"));
        ctx.database = bench::openSqlite(path, store::Database::OpenMode::CreateIfMissing);
        store::Database& db = ctx.db();
        if (!shared) {
            context::DatabaseUpgrade::initialise(db, {});
            fill(db);
        }
        ctx.company = std::make_unique<context::CompanyRecord>(db);
        ctx.company->load();
        // Numeric codes where the shop's codes are all digits, so the screen proposes the
        // next one as such a shop sees it.
        if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM Produtos WHERE Codigo GLOB '*[^0-9]*'")).toInt() ==
            0)
            ctx.company->update({{QStringLiteral("TipoCod"), QStringLiteral("Numérico")}});
        if (!shared)
            ctx.company->update(
                {{QStringLiteral("Nome"), QStringLiteral("LOJA")}, {QStringLiteral("Casas2"), 2}});
        for (auto rows = db.cursor(QStringLiteral("SELECT Codigo FROM Produtos")); rows.next();)
            codes << rows.value(0).toString();
        grupo = db.scalar(QStringLiteral(
                              "SELECT g.Codigo FROM Grupos g WHERE EXISTS "
                              "(SELECT 1 FROM SubGrupos s WHERE s.Grupo = g.Codigo) ORDER BY g.Codigo"))
                    .toString();
        fornecedor = db.scalar(QStringLiteral("SELECT MIN(Codigo) FROM Fornecedores")).toString();

        QElapsedTimer timer;
        timer.start();
        screen = std::make_unique<catalogue::Produtos>(ctx);
        screen->load();
        loadMs = bench::seconds(timer) * 1e3;
    }
};

Shop& shop() {
    static Shop instance;
    return instance;
}

void LookupOnLeavingTheCode(benchmark::State& state) {
    Shop& s = shop();
    catalogue::Produtos& screen = *s.screen;
    QRandomGenerator random(7);
    QStringList wanted;
    for (int i = 0; i < lookups; ++i)
        wanted << s.codes.at(random.bounded(int(s.codes.size())));
    for (auto _ : state) {
        std::vector<double> raw, model;
        for (const QString& number : wanted) {
            QElapsedTimer timer;
            timer.start();
            benchmark::DoNotOptimize(
                s.ctx.db().selectOne(QStringLiteral("SELECT * FROM Produtos WHERE Codigo = ?"), {number}));
            raw.push_back(bench::seconds(timer));
            timer.restart();
            screen.txtCodigo = number;
            screen.leaveTxtCodigo();
            model.push_back(bench::seconds(timer));
            if (!screen.alterarEnabled || !s.prompter.shown().isEmpty()) state.SkipWithError("lookup failed");
        }
        bench::report(state, bench::median(model), bench::median(raw));
        state.counters["screen_load_ms"] = s.loadMs;
    }
}

void StoreANewProduct(benchmark::State& state) {
    Shop& s = shop();
    catalogue::Produtos& screen = *s.screen;
    store::Database& db = s.ctx.db();
    int next = 900000;
    for (auto _ : state) {
        std::vector<double> raw, model, proposal;
        for (int i = 0; i < inclusions; ++i) {
            // The plain insert of the same row, committed on its own.
            QElapsedTimer timer;
            timer.start();
            {
                store::Transaction tx(db);
                db.exec(QStringLiteral("INSERT INTO Produtos (Codigo, Descricao, Unidade, Grupo, SubGrupo, "
                                       "Fornecedor, QIU, Pc, Pv, Acrescimo, QuantInicial, Quant, Imagem) "
                                       "VALUES (?, 'AGUA', 'UN', ?, '001', ?, 1, 2, 3, 50, 0, 0, '')"),
                        {QStringLiteral("X%1").arg(next++), s.grupo, s.fornecedor});
                tx.commit();
            }
            raw.push_back(bench::seconds(timer));

            // Typing the product is the user's time; only the proposal and the storing count.
            timer.restart();
            screen.btnNovo();
            proposal.push_back(bench::seconds(timer));
            if (screen.txtCodigo.isEmpty())
                screen.txtCodigo = QStringLiteral("N%1").arg(i, 5, 10, QLatin1Char('0'));
            screen.txtGrupo = s.grupo;
            screen.chooseTxtGrupo();
            screen.txtSubGrupo = screen.subGrupos.value(0);
            screen.txtDescricao = QStringLiteral("AGUA MINERAL");
            screen.txtFornecedor = s.fornecedor;
            screen.txtPc = QStringLiteral("2,00");
            screen.txtAcrescimo = QStringLiteral("50");
            screen.txtPv = QStringLiteral("3,00");
            timer.restart();
            screen.btnIncluir();
            model.push_back(bench::seconds(timer));
        }
        if (!s.prompter.shown().isEmpty()) state.SkipWithError(s.prompter.lastText().toStdString().c_str());
        bench::report(state, bench::median(model), bench::median(raw));
        state.counters["next_code_ms"] = bench::median(proposal) * 1e3;
    }
}

} // namespace

BENCHMARK(LookupOnLeavingTheCode)
    ->Name("op/product_lookup")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(StoreANewProduct)
    ->Name("op/product_store")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The picture check reads image formats; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
