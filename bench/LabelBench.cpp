// 1,000 barcode labels (report "CODBARRA", 500 products two labels each) written to a PDF,
// against the same number of pages of a plain text listing written to a PDF in the same run.
//
//   cmake -S . -B build-bench -G Ninja -DTOLV_BUILD_BENCH=ON -DTOLV_BUILD_TESTS=OFF
//   cmake --build build-bench -j2 --target bench_LabelBench
//   build-bench/bench/bench_LabelBench
#include "BenchSupport.h"

#include "context/DatabaseUpgrade.h"
#include "reports/PdfPageSink.h"
#include "reports/PdfReport.h"
#include "reports/ReportCatalogue.h"
#include "reports/UsrXRel.h"
#include "shell/AllReports.h"
#include "stock/LabelReport.h"
#include "store/Transaction.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// 500 products with 2 labels each gives the 1,000 labels the benchmark is named for.
constexpr int products = 500;
constexpr int perProduct = 2;

// One transaction for all rows. Codes are zero-padded to six digits so the report's range "000001"
// to "000500" takes every product in order. Prices cycle, e.g. i = 41 gives 2.5 + 1 = 3.5.
void fill(store::Database& db) {
    store::Transaction tx(db);
    for (int i = 1; i <= products; ++i)
        db.exec(QStringLiteral("INSERT INTO Produtos (Codigo, CodBarra, Descricao, Unidade, Pv, Imagem) "
                               "VALUES (?, ?, ?, 'UN', ?, '')"),
                {QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')),
                 QStringLiteral("789%1").arg(i, 10, 10, QLatin1Char('0')),
                 QStringLiteral("PRODUTO DE LIMPEZA NUMERO %1").arg(i), 2.5 + i % 40});
    tx.commit();
}

// As many pages of plain text lines: what writing the pages costs without the labels.
double plainPages(const QString& file, int pages) {
    // The timer starts before the sink is built, so creating the PDF file counts in the floor as
    // it does for the labels.
    QElapsedTimer timer;
    timer.start();
    reports::PdfPageSink sink(file);
    reports::UsrXRel x(sink);
    x.Size(QStringLiteral("TamLin:250"));
    x.Col(0, QStringLiteral("Tam:90 TFont:8"));
    for (int page = 1; page <= pages; ++page) {
        for (int line = 0; line < 50; ++line) {
            // Both %1 markers take the same line number, so the text varies per line only.
            x.Add(QStringLiteral("PRODUTO DE LIMPEZA NUMERO %1 7890000000%1 R$ 2,50").arg(line));
            x.NovaLinha();
        }
        // A page break follows every page but the last, so no empty page is asked for at the end.
        if (page < pages) x.NovaPagina();
    }
    x.FINALIZA();
    return bench::seconds(timer);
}

void LabelsToPdf(benchmark::State& state) {
    QTemporaryDir dir;
    // Each run builds a fresh shop in its own temporary folder, so earlier runs leave nothing
    // behind.
    auto db = bench::openSqlite(dir.filePath(QStringLiteral("Estoque.db")), store::Database::OpenMode::CreateIfMissing);
    context::DatabaseUpgrade::initialise(*db, {});
    fill(*db);
    // The range ends at the last product's padded code, e.g. "000500", and quant asks for
    // perProduct copies of each label.
    const reports::ReportInputs inputs{*db,
                                       nullptr,
                                       {{QStringLiteral("origem"), stock::LabelReport::fixa},
                                        {QStringLiteral("de"), QStringLiteral("000001")},
                                        {QStringLiteral("ate"), QStringLiteral("%1").arg(products, 6, 10, QLatin1Char('0'))},
                                        {QStringLiteral("quant"), QString::number(perProduct)}}};
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const auto saved = reports::PdfReport::write(shell::allReports(), stock::LabelReport::code, inputs,
                                                     dir.filePath(QStringLiteral("etiquetas.pdf")));
        const double labels = bench::seconds(timer);
        // Zero pages marks a failed write; returning here skips the floor, which would otherwise
        // write zero pages.
        if (saved.pages == 0) {
            state.SkipWithError(saved.error.toStdString().c_str());
            return;
        }
        // The floor runs after the labels so it can use their page count and both PDFs end up the
        // same length.
        const double floor = plainPages(dir.filePath(QStringLiteral("texto.pdf")), saved.pages);
        bench::report(state, labels, floor);
        state.counters["pages"] = saved.pages;
    }
}

} // namespace

BENCHMARK(LabelsToPdf)->Name("op/labels_1000_pdf")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Offscreen lets fonts and painting work without a display. An existing QT_QPA_PLATFORM
    // setting is left as it is.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
