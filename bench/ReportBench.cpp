// A 500-page listing built as preview page images and as a PDF, each against the time
// plain JPEG encoding of as many blank pages takes on the same machine in the same run;
// and a 2,000-page listing kept as a spreadsheet (.xlsx) against the same listing as a PDF.
//
//   cmake -S . -B build-bench -G Ninja -DTOLV_BUILD_BENCH=ON -DTOLV_BUILD_TESTS=OFF
//   cmake --build build-bench -j2 --target bench_ReportBench
//   build-bench/bench/bench_ReportBench
#include "BenchSupport.h"

#include "reports/ImagePageSink.h"
#include "reports/PdfPageSink.h"
#include "reports/SheetPageSink.h"
#include "reports/UsrXRel.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int pages = 500;

// The usual listing: title, heading row, rows of five columns, the heading again on
// every page (marked as repeated, as the reports' page header is), until `count` pages
// are made.
int listing(reports::UsrXRel& x, int count = pages) {
    int page = 1;
    auto header = [&] {
        x.repeated(true);
        x.Size(QStringLiteral("TamLin:250"));
        x.Col(0, QStringLiteral("Tam:15 TFont:8"));
        x.Col(1, QStringLiteral("Tam:68 TFont:10 Align:Cen Bold:True"));
        x.Add(QString());
        x.Add(QStringLiteral("RELATÓRIO DE ESTOQUE NA DATA DE 15/03/2025"));
        x.NovaLinha();
        x.Col(0, QStringLiteral("Tam:91 TFont:8 Align:Dir Bold:True"));
        x.Add(QStringLiteral("Pag.: %1").arg(page, 3, 10, QLatin1Char('0')));
        x.NovaLinha();
        x.Size(QStringLiteral("TamLin:300"));
        static const char* const headings[] = {"Código", "Descrição", "Grupo", "Quant.", "Preço"};
        static const int widths[] = {10, 40, 15, 12, 14};
        for (int c = 0; c < 5; ++c) {
            x.Col(c, QStringLiteral("TFont:10 Bold:True Align:Cen TabVer:True CorTab:15132390 Tam:%1")
                         .arg(widths[c]));
            x.Add(QString::fromUtf8(headings[c]));
        }
        x.NovaLinha();
        x.repeated(false);
    };
    x.Config(QStringLiteral("Saida:VIDEO MargemEsq:300 MargemSup:300"));
    x.Size(QStringLiteral("TamPag:14000"));
    header();
    for (int row = 1;; ++row) {
        x.Col(0, QStringLiteral("Tam:10 TFont:8 Bold:False TabHor:True TabVer:False Align:Esq CorTab:0"));
        x.Col(1, QStringLiteral("Tam:40 TFont:8 Bold:False TabHor:True TabVer:False Align:Esq CorTab:0"));
        x.Col(2, QStringLiteral("Tam:15 TFont:8 Bold:False TabHor:True TabVer:False Align:Esq CorTab:0"));
        x.Col(3, QStringLiteral("Tam:12 TFont:8 Bold:False TabHor:True TabVer:False Align:Dir CorTab:0"));
        x.Col(4, QStringLiteral("Tam:14 TFont:8 Bold:False TabHor:True TabVer:False Align:Dir CorTab:0"));
        x.Add(QStringLiteral("%1").arg(row, 6, 10, QLatin1Char('0')));
        x.Add(QStringLiteral("PRODUTO DE LIMPEZA NÚMERO %1 EMBALAGEM ECONÔMICA").arg(row));
        x.Add(QStringLiteral("GRUPO %1").arg(row % 40));
        x.Add(QStringLiteral(" %1,000").arg(row % 997));
        x.Add(QStringLiteral(" %1,%2").arg(row % 300).arg(row % 100, 2, 10, QLatin1Char('0')));
        x.NovaLinha();
        if (x.TestaFimPag()) {
            if (page == count) break;
            x.NovaPagina();
            ++page;
            header();
        }
    }
    return x.FINALIZA();
}

// The same number of blank page pictures, only encoded and saved.
double blankJpegSeconds(const QString& folder) {
    QImage page(794, 1123, QImage::Format_RGB32);
    page.fill(Qt::white);
    QElapsedTimer timer;
    timer.start();
    for (int i = 1; i <= pages; ++i)
        reports::ImagePageSink::saveJpeg(
            page, folder + QStringLiteral("/BLANK%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
    return bench::seconds(timer);
}

// Rounds of the blank pages and the report in turn, so that a slow spell of the shared
// machine falls on both; the medians are reported.
constexpr int rounds = 3;

void ReportToPageImages(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<double> blank, report;
        for (int round = 0; round < rounds; ++round) {
            QTemporaryDir dir;
            blank.push_back(blankJpegSeconds(dir.path()));
            reports::ImagePageSink sink(reports::ImagePageSink::workFolder(dir.path()));
            reports::UsrXRel x(sink);
            QElapsedTimer timer;
            timer.start();
            const int made = listing(x);
            report.push_back(bench::seconds(timer));
            if (made != pages) state.SkipWithError("wrong page count");
        }
        bench::report(state, bench::median(report), bench::median(blank));
        state.counters["pages_per_s"] = pages / bench::median(report);
    }
}

void ReportToPdf(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<double> blank, report;
        for (int round = 0; round < rounds; ++round) {
            QTemporaryDir dir;
            blank.push_back(blankJpegSeconds(dir.path()));
            QElapsedTimer timer;
            timer.start();
            int made = 0;
            {
                reports::PdfPageSink sink(dir.filePath(QStringLiteral("report.pdf")));
                reports::UsrXRel x(sink);
                made = listing(x);
            }
            report.push_back(bench::seconds(timer));
            if (made != pages) state.SkipWithError("wrong page count");
        }
        bench::report(state, bench::median(report), bench::median(blank));
        state.counters["pages_per_s"] = pages / bench::median(report);
    }
}

// The long listing as a spreadsheet, against the same listing as a PDF in turn.
constexpr int sheetPages = 2000;

void ReportToXlsx(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<double> pdf, sheet;
        int rows = 0;
        for (int round = 0; round < rounds; ++round) {
            QTemporaryDir dir;
            QElapsedTimer timer;
            timer.start();
            int made = 0;
            {
                reports::PdfPageSink sink(dir.filePath(QStringLiteral("report.pdf")));
                reports::UsrXRel x(sink);
                made = listing(x, sheetPages);
            }
            pdf.push_back(bench::seconds(timer));
            if (made != sheetPages) state.SkipWithError("wrong page count");
            timer.restart();
            {
                reports::SheetPageSink sink(dir.filePath(QStringLiteral("report.xlsx")),
                                            QStringLiteral("LISTAGEM"));
                reports::UsrXRel x(sink);
                made = listing(x, sheetPages);
                rows = sink.rows();
            }
            sheet.push_back(bench::seconds(timer));
            if (made != sheetPages) state.SkipWithError("wrong page count");
        }
        bench::report(state, bench::median(sheet), bench::median(pdf));
        state.counters["rows"] = rows;
    }
}

} // namespace

BENCHMARK(ReportToPageImages)
    ->Name("op/report_500_images")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK(ReportToPdf)->Name("op/report_500_pdf")->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(ReportToXlsx)
    ->Name("op/report_2000_xlsx")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

int main(int argc, char** argv) {
    // Fonts need a GUI application; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
