// The product picker on an SQLite shop of 100,000 products: opening it (too many products
// for the whole list, so nothing is loaded) and searching a piece of description, each
// beside a plain LIKE query over the same rows measured on the same machine in the same run.
//
//   cmake -S . -B build-bench -G Ninja -DTOLV_BUILD_BENCH=ON -DTOLV_BUILD_TESTS=OFF
//   cmake --build build-bench -j2 --target bench_ProductSearchBench
//   build-bench/bench/bench_ProductSearchBench
#include "catalogue/ListaProd.h"
#include "catalogue/ProductSearch.h"
#include "catalogue/view/ListaProdView.h"
#include "shell/AppContext.h"
#include "shell/DatabaseUpgrade.h"
#include "shell/ScriptedNavigator.h"
#include "shell/ScriptedPrompter.h"
#include "store/Database.h"
#include "store/Transaction.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int products = 100000;

double milliseconds(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A hardware shop's catalogue: kinds, materials and sizes combined, so a word matches from
// a few dozen rows to a few thousand.
struct Shop {
    QTemporaryDir dir;
    shell::ScriptedPrompter prompter;
    shell::ScriptedNavigator navigator;
    std::unique_ptr<shell::AppContext> ctx;
    double fillSeconds = 0;

    Shop() {
        ctx = std::make_unique<shell::AppContext>(shell::Workstation(dir.path()), prompter, navigator);
        ctx->database =
            store::Database::open(store::ConnectionInfo::sqlite(dir.filePath(QStringLiteral("Estoque.db"))),
                                  store::Database::OpenMode::CreateIfMissing);
        shell::DatabaseUpgrade::initialise(ctx->db(), {});
        ctx->company = std::make_unique<shell::CompanyRecord>(ctx->db());
        ctx->company->load();
        static const char* const kinds[] = {
            "PARAFUSO", "PORCA",   "ARRUELA", "CIMENTO", "TINTA", "PINCEL",  "TORNEIRA",  "REGISTRO",
            "CANO",     "JOELHO",  "LUVA",    "FITA",    "LIXA",  "ROLO",    "BROCA",     "SERRA",
            "MARTELO",  "ALICATE", "CHAVE",   "TOMADA",  "CABO",  "LAMPADA", "DISJUNTOR", "PREGO"};
        static const char* const materials[] = {"ACO INOX", "GALVANIZADO", "PVC",      "LATAO",
                                                "ACRILICA", "ESMALTE",     "BORRACHA", "MADEIRA",
                                                "ALUMINIO", "COBRE",       "NYLON",    "CROMADO"};
        QElapsedTimer timer;
        timer.start();
        store::Database& db = ctx->db();
        store::Transaction tx(db);
        for (int i = 1; i <= products; ++i) {
            const QString descricao = QStringLiteral("%1 %2 %3MM COD%4")
                                          .arg(QLatin1String(kinds[i % std::size(kinds)]),
                                               QLatin1String(materials[(i / 7) % std::size(materials)]))
                                          .arg(3 + i % 97)
                                          .arg(i);
            db.exec(QStringLiteral(
                        "INSERT INTO Produtos (Codigo, CodBarra, Descricao, Referencia, Unidade, Imagem, "
                        "Pc, Pv, QuantInicial, Quant) VALUES (?, ?, ?, ?, 'UN', '', ?, ?, 10, 0)"),
                    {QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')),
                     QStringLiteral("789%1").arg(i, 10, 10, QLatin1Char('0')), descricao,
                     QStringLiteral("REF-%1").arg(i % 5000, 4, 10, QLatin1Char('0')), 1.0 + i % 300,
                     2.0 + i % 450});
        }
        tx.commit();
        fillSeconds = milliseconds(timer) / 1000;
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

const QStringList searches = {
    QStringLiteral("parafuso"),      QStringLiteral("cimento pvc"), QStringLiteral("torneira latao"),
    QStringLiteral("cod12345"),      QStringLiteral("inox 45mm"),   QStringLiteral("acrilica"),
    QStringLiteral("chave cromado"), QStringLiteral("88mm"),        QStringLiteral("disjuntor"),
    QStringLiteral("fita nylon 7"),  QStringLiteral("xyz"),         QStringLiteral("lampada cobre 1"),
};

// ListaProd opening on 100,000 products: the count, the column set-up, the options, and the
// window built and shown with its empty grid.
void PickerOpensInForcedDirectSearch(benchmark::State& state) {
    Shop& s = shop();
    std::vector<double> opening, raw;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        catalogue::ListaProd model(*s.ctx);
        model.load();
        {
            catalogue::ListaProdView view(model);
            view.show();
            QApplication::processEvents();
            if (!model.buscaForcada || !model.grdLst.isEmpty())
                state.SkipWithError("the whole list was loaded");
            opening.push_back(milliseconds(timer));
        }
        QElapsedTimer plain;
        plain.start();
        s.rawLike(QStringLiteral("parafuso"));
        raw.push_back(milliseconds(plain));
        state.SetIterationTime(opening.back() / 1000);
    }
    state.counters["open_median_ms"] = median(opening);
    state.counters["raw_like_parafuso_ms"] = median(raw);
    state.counters["fill_100k_s"] = s.fillSeconds;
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
        double total = 0;
        for (const QString& text : searches) {
            QElapsedTimer timer;
            timer.start();
            model.txtDescricao = text;
            model.filtrar();
            picker.push_back(milliseconds(timer));
            total += picker.back();
            rows += int(model.grdLst.size());
            QElapsedTimer plain;
            plain.start();
            if (s.rawLike(text) != model.grdLst.size())
                state.SkipWithError("rows differ from the plain LIKE");
            raw.push_back(milliseconds(plain));
        }
        state.SetIterationTime(total / 1000 / double(searches.size()));
    }
    state.counters["search_median_ms"] = median(picker);
    state.counters["raw_like_median_ms"] = median(raw);
    state.counters["search_over_raw"] = median(picker) / median(raw);
    state.counters["rows_per_search"] = double(rows) / double(picker.size());
}

} // namespace

BENCHMARK(PickerOpensInForcedDirectSearch)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(DescriptionSearch)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
