// The product picker on a shop too large for the whole list (the sample shop when
// TOLV_BENCH_DB names it, else 100,000 products built here, SQLite): opening it (nothing
// is loaded) against the bare count and an empty window of the same kind; and searching a
// piece of description against the plain LIKE query over the same rows, each measured on
// the same machine in the same run.
//
//   cmake -S . -B build-bench -G Ninja -DTOLV_BUILD_BENCH=ON -DTOLV_BUILD_TESTS=OFF
//   cmake --build build-bench -j2 --target bench_ProductSearchBench
//   build-bench/bench/bench_ProductSearchBench
#include "BenchSupport.h"

#include "catalogue/ListaProd.h"
#include "catalogue/ProductSearch.h"
#include "catalogue/view/ListaProdView.h"
#include "context/AppContext.h"
#include "context/DatabaseUpgrade.h"
#include "store/Database.h"
#include "store/Transaction.h"
#include "support/ScriptedNavigator.h"
#include "support/ScriptedPrompter.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int products = 100000;

double milliseconds(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

using bench::median;

// Without the sample shop, a hardware shop's catalogue: kinds, materials and sizes
// combined, so a word matches from a few dozen rows to a few thousand.
void fill(store::Database& db) {
    static const char* const kinds[] = {"PARAFUSO", "PORCA",    "ARRUELA", "CIMENTO", "TINTA",     "PINCEL",
                                        "TORNEIRA", "REGISTRO", "CANO",    "JOELHO",  "LUVA",      "FITA",
                                        "LIXA",     "ROLO",     "BROCA",   "SERRA",   "MARTELO",   "ALICATE",
                                        "CHAVE",    "TOMADA",   "CABO",    "LAMPADA", "DISJUNTOR", "PREGO"};
    static const char* const materials[] = {"ACO INOX", "GALVANIZADO", "PVC",      "LATAO",
                                            "ACRILICA", "ESMALTE",     "BORRACHA", "MADEIRA",
                                            "ALUMINIO", "COBRE",       "NYLON",    "CROMADO"};
    store::Transaction tx(db);
    for (int i = 1; i <= products; ++i) {
        const QString descricao = QStringLiteral("%1 %2 %3MM COD%4")
                                      .arg(QLatin1String(kinds[i % std::size(kinds)]),
                                           QLatin1String(materials[(i / 7) % std::size(materials)]))
                                      .arg(3 + i % 97)
                                      .arg(i);
        db.exec(
            QStringLiteral("INSERT INTO Produtos (Codigo, CodBarra, Descricao, Referencia, Unidade, Imagem, "
                           "Pc, Pv, QuantInicial, Quant) VALUES (?, ?, ?, ?, 'UN', '', ?, ?, 10, 0)"),
            {QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')),
             QStringLiteral("789%1").arg(i, 10, 10, QLatin1Char('0')), descricao,
             QStringLiteral("REF-%1").arg(i % 5000, 4, 10, QLatin1Char('0')), 1.0 + i % 300, 2.0 + i % 450});
    }
    tx.commit();
}

// What a user types: a word, two words, a piece of a word, a code, a size, nothing found.
const QStringList ownSearches = {
    QStringLiteral("parafuso"),      QStringLiteral("cimento pvc"), QStringLiteral("torneira latao"),
    QStringLiteral("cod12345"),      QStringLiteral("inox 45mm"),   QStringLiteral("acrilica"),
    QStringLiteral("chave cromado"), QStringLiteral("88mm"),        QStringLiteral("disjuntor"),
    QStringLiteral("fita nylon 7"),  QStringLiteral("xyz"),         QStringLiteral("lampada cobre 1"),
};

// The same kinds of text taken from the sample shop's own descriptions, spread over the
// catalogue: a first word, two words, a piece of a word, and a text nothing holds.
QStringList searchesOf(store::Database& db) {
    const int count = db.scalar(QStringLiteral("SELECT COUNT(*) FROM Produtos")).toInt();
    QStringList texts;
    for (int i = 0; i < 11; ++i) {
        const QStringList words =
            db.scalar(QStringLiteral("SELECT Descricao FROM Produtos ORDER BY Codigo LIMIT 1 OFFSET ?"),
                      {count * (2 * i + 1) / 22})
                .toString()
                .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.isEmpty()) continue;
        if (i % 3 == 0)
            texts << words.first().toLower();
        else if (i % 3 == 1)
            texts << words.mid(0, 2).join(QLatin1Char(' ')).toLower();
        else
            texts << words.last().left(std::max<qsizetype>(3, words.last().size() - 1)).toLower();
    }
    texts << QStringLiteral("xyzq");
    return texts;
}

struct Shop {
    QTemporaryDir dir;
    testing_support::ScriptedPrompter prompter;
    testing_support::ScriptedNavigator navigator;
    std::unique_ptr<context::AppContext> ctx;
    QStringList searches;

    Shop() {
        ctx = std::make_unique<context::AppContext>(context::Workstation(dir.path()), prompter, navigator);
        const bool shared = !bench::sharedShop().isEmpty();
        ctx->database =
            bench::openSqlite(shared ? bench::sharedShop() : dir.filePath(QStringLiteral("Estoque.db")),
                              store::Database::OpenMode::CreateIfMissing);
        if (!shared) {
            context::DatabaseUpgrade::initialise(ctx->db(), {});
            fill(ctx->db());
        }
        ctx->company = std::make_unique<context::CompanyRecord>(ctx->db());
        ctx->company->load();
        searches = shared ? searchesOf(ctx->db()) : ownSearches;
    }

    // The plain query over Produtos, read row by row as the picker reads its rows.
    int rawLike(const QString& text) {
        store::Cursor cursor = ctx->db().cursor(
            QStringLiteral(
                "SELECT Codigo, CodBarra, Descricao, NomeFornecedor, Local, Unidade, Referencia, Imagem, "
                "Pc, Pv, Pv2, Pv3, Pv4, QuantInicial, Quant FROM Produtos WHERE Descricao LIKE ? "
                "ESCAPE '\\' ORDER BY Descricao, Codigo"),
            {catalogue::ProductSearch::likePattern(text)});
        int rows = 0;
        while (cursor.next()) {
            for (int c = 0; c < 15; ++c)
                (void)cursor.value(c);
            ++rows;
        }
        return rows;
    }
};

Shop& shop() {
    static Shop instance;
    return instance;
}

// The floor of opening: the product count, and a window with a text box and an empty
// grid of the picker's columns, shown.
double bareOpening(Shop& s, int columns) {
    QElapsedTimer timer;
    timer.start();
    benchmark::DoNotOptimize(s.ctx->db().scalar(QStringLiteral("SELECT COUNT(*) FROM Produtos")));
    {
        QDialog window;
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(new QLineEdit(&window));
        auto* grid = new QTableView(&window);
        auto* rows = new QStandardItemModel(0, columns, grid);
        grid->setModel(rows);
        layout->addWidget(grid);
        window.show();
        QApplication::processEvents();
    }
    return milliseconds(timer) / 1000;
}

// ListaProd opening on a large shop: the count, the column set-up, the options, and the
// window built and shown with its empty grid.
void PickerOpensInForcedDirectSearch(benchmark::State& state) {
    Shop& s = shop();
    std::vector<double> opening, bare;
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) {
            QElapsedTimer timer;
            timer.start();
            catalogue::ListaProd model(*s.ctx);
            model.load();
            {
                catalogue::ListaProdView view(model);
                view.show();
                QApplication::processEvents();
                // Above ListaProd::fullListLimit products nothing may be loaded.
                if (model.buscaForcada != model.grdLst.isEmpty()) state.SkipWithError("wrong opening mode");
                state.counters["forced_direct_search"] = model.buscaForcada;
                opening.push_back(milliseconds(timer) / 1000);
            }
            bare.push_back(bareOpening(s, int(model.colunas.size())));
        }
        bench::report(state, median(opening), median(bare));
    }
}

// A piece of description typed and searched (the picker's filter, rows read as the grid
// gets them) against the plain LIKE of the same text.
void DescriptionSearch(benchmark::State& state) {
    Shop& s = shop();
    catalogue::ListaProd model(*s.ctx);
    model.load();
    std::vector<double> picker, raw;
    int rows = 0;
    for (auto _ : state) {
        for (int round = 0; round < 5; ++round) {
            for (const QString& text : s.searches) {
                QElapsedTimer timer;
                timer.start();
                model.txtDescricao = text;
                model.filtrar();
                picker.push_back(milliseconds(timer) / 1000);
                rows += int(model.grdLst.size());
                timer.restart();
                // Accents aside, the picker finds at least what the plain LIKE finds.
                if (s.rawLike(text) > model.grdLst.size())
                    state.SkipWithError("fewer rows than the plain LIKE");
                raw.push_back(milliseconds(timer) / 1000);
            }
        }
        bench::report(state, median(picker), median(raw));
    }
    state.counters["rows_per_search"] = double(rows) / double(picker.size());
    state.counters["slowest_search_ms"] = *std::max_element(picker.begin(), picker.end()) * 1e3;
}

} // namespace

BENCHMARK(PickerOpensInForcedDirectSearch)
    ->Name("op/picker_open")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(DescriptionSearch)
    ->Name("op/picker_search")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
