// The stock card of a product with 10,000 lines in a year, in a shop of 100,000 products
// and 500,000 lines (read and formatted as the screen shows it, then put into the screen's
// grid), against a raw read of the same lines; and the stock report ("RELESTOQUE") of the
// 100,000 products written to PDF, against the raw queries it needs and the PDF of as
// many plain pages.
//
//   cmake -S . -B build-bench -G Ninja -DTOLV_BUILD_BENCH=ON -DTOLV_BUILD_TESTS=OFF
//   cmake --build build-bench -j2 --target bench_StockCardBench
//   build-bench/bench/bench_StockCardBench
#include "reports/PageSink.h"
#include "reports/PdfPageSink.h"
#include "reports/ReportCatalogue.h"
#include "reports/UsrXRel.h"
#include "shell/DatabaseUpgrade.h"
#include "stock/StockBalance.h"
#include "stock/StockCard.h"
#include "store/Database.h"
#include "store/Transaction.h"
#include "widgets/Grid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

constexpr int products = 100000;
constexpr int otherLines = 500000;
constexpr int cardLines = 10000;
const QString product = QStringLiteral("000001");

double seconds(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

// The shop, built once for both benchmarks: 100,000 products, 500,000 lines of other
// products over two years, and 10,000 lines of product 000001 in 2024 (a third of them
// entries from a supplier, the rest sales to customers).
struct Shop {
    QTemporaryDir dir;
    std::unique_ptr<store::Database> db;

    Shop() {
        db = store::Database::open(store::ConnectionInfo::sqlite(dir.filePath(QStringLiteral("Estoque.db"))),
                                   store::Database::OpenMode::CreateIfMissing);
        shell::DatabaseUpgrade::initialise(*db, {});
        store::Transaction tx(*db);
        db->exec(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO Produtos (Codigo, Descricao, Unidade, Imagem, Estoque, Quant, "
                           "QuantInicial, Pc) SELECT printf('%06d', i), 'PRODUTO DE LIMPEZA NÚMERO ' || i, "
                           "'UN', '', 1, 0, i % 50, (i % 300) / 10.0 FROM n"),
            {products});
        db->exec(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
            "INSERT INTO Clientes (Codigo, Nome) SELECT printf('%06d', i), 'CLIENTE ' || i FROM n"));
        db->exec(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
            "INSERT INTO Fornecedores (Codigo, Nome) SELECT printf('%06d', i), 'FORNECEDOR ' || i "
            "FROM n"));
        const QString lines = QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
            "INSERT INTO Movimentos (Numero, NatMov, Sinal, TipoMov, Conta, SitConta, DataMov, DataSis, "
            "Hora, "
            "CodProd, Descricao, Unidade, Quant, PreCompra, PreUnit, PreTot, Cliente, Ref1, Ref2, Documento) "
            "SELECT i / 5, CASE WHEN i % 3 = 0 THEN 'E' ELSE 'S' END, '+', "
            "CASE WHEN i % 3 = 0 THEN '01' ELSE '20' END, '999', 'A', {DATE}, '20240101', '10:00:00', "
            "{CODE}, "
            "'PRODUTO', 'UN', i % 7 + 1, 1.5, 2.5, 2.5 * (i % 7 + 1), "
            "CASE WHEN i % 3 = 0 THEN printf('%06d', i % 250 + 1) ELSE printf('%06d', i % 2100 + 1) END, '', "
            "'', "
            "CASE WHEN i % 3 = 0 THEN 'NF ' || i ELSE 'BALCAO' END FROM n");
        // Placeholders by name: the SQL's printf formats would confuse QString::arg.
        const auto fill = [&](const char* date, const char* code, int count) {
            db->exec(QString(lines)
                         .replace(QStringLiteral("{DATE}"), QLatin1String(date))
                         .replace(QStringLiteral("{CODE}"), QLatin1String(code)),
                     {count});
        };
        fill("printf('%04d%02d%02d', 2023 + i % 2, i % 12 + 1, i % 28 + 1)",
             "printf('%06d', (i * 7919) % 99999 + 2)", otherLines);
        fill("printf('2024%02d%02d', i % 12 + 1, i % 28 + 1)", "'000001'", cardLines);
        tx.commit();
        db->exec(QStringLiteral("ANALYZE"));
    }
};

Shop& shop() {
    static Shop instance;
    return instance;
}

// The floor: the card's lines read as they are stored, nothing looked up or formatted.
double rawCardSeconds(store::Database& db) {
    QElapsedTimer timer;
    timer.start();
    auto rows = db.cursor(QStringLiteral("SELECT * FROM Movimentos WHERE CodProd = ? AND DataMov >= ? AND "
                                         "DataMov <= ? ORDER BY DataMov, Sequencia"),
                          {product, QStringLiteral("20240101"), QStringLiteral("20241231")});
    int n = 0;
    while (rows.next())
        n += rows.value(0).toInt() != 0;
    benchmark::DoNotOptimize(n);
    return seconds(timer);
}

void StockCardOf10000Lines(benchmark::State& state) {
    store::Database& db = *shop().db;
    widgets::Grid grid;
    grid.setColumns(stock::StockCard::columns());
    for (auto _ : state) {
        const double raw = rawCardSeconds(db);
        QElapsedTimer timer;
        timer.start();
        const auto card = stock::StockCard::read(db, product, QDate(2024, 1, 1), QDate(2024, 12, 31),
                                                 stock::StockCard::Order::Data);
        const QList<QStringList> rows = card->rows({2, 2});
        const double model = seconds(timer);
        grid.setRows(rows);
        const double screen = seconds(timer);
        if (card->lines.size() != cardLines) state.SkipWithError("wrong number of lines");

        state.SetIterationTime(screen);
        state.counters["card_ms"] = model * 1e3;
        state.counters["card_and_grid_ms"] = screen * 1e3;
        state.counters["raw_query_ms"] = raw * 1e3;
        state.counters["card_over_raw"] = model / raw;
    }
}

// A sink that draws nothing: what the report costs before any page is drawn.
class NullSink : public reports::PageSink {
public:
    QSizeF pageSize() const override { return {11906, 16838}; }
    double textWidth(const QString& text, const reports::PageFont&) override { return text.size() * 100.0; }
    void beginPage(int) override {}
    void text(double, double, const QString&, const reports::PageFont&) override {}
    void fillRect(const QRectF&, const QColor&) override {}
    void line(double, double, double, double) override {}
    void image(const QRectF&, const QImage&) override {}
    void endPage() override {}
    bool finish() override { return true; }
};

// The same number of pages with one line of text each.
double plainPdfSeconds(const QString& path, int pages) {
    QElapsedTimer timer;
    timer.start();
    reports::PdfPageSink sink(path);
    reports::UsrXRel x(sink);
    x.Config(QStringLiteral("Saida:VIDEO MargemEsq:300 MargemSup:300"));
    for (int i = 1; i <= pages; ++i) {
        x.Col(0, QStringLiteral("Tam:91 TFont:8"));
        x.Add(QStringLiteral("Pag.: %1").arg(i));
        if (i < pages) x.NovaPagina();
    }
    x.FINALIZA();
    return seconds(timer);
}

void StockReportOf100000Products(benchmark::State& state) {
    store::Database& db = *shop().db;
    for (auto _ : state) {
        QTemporaryDir out;
        QElapsedTimer raw;
        raw.start();
        const auto balances = stock::StockBalance::balances(db, QDate(2024, 6, 30), true);
        int listed = 0;
        auto rows = db.cursor(
            QStringLiteral("SELECT Codigo, Descricao, Unidade, Pc FROM Produtos WHERE Estoque = 1"));
        while (rows.next())
            listed += rows.value(0).isValid();
        const double rawSeconds = seconds(raw);

        QElapsedTimer timer;
        timer.start();
        int pages = 0;
        {
            reports::PdfPageSink sink(out.filePath(QStringLiteral("estoque.pdf")));
            reports::UsrXRel x(sink);
            reports::ReportInputs in{db, nullptr, {{QStringLiteral("data"), QStringLiteral("30/06/2024")}}};
            pages = reports::ReportCatalogue::standard().build(QStringLiteral("RELESTOQUE"), x, in);
        }
        const double report = seconds(timer);
        QElapsedTimer undrawn;
        undrawn.start();
        {
            NullSink sink;
            reports::UsrXRel x(sink);
            reports::ReportInputs in{db, nullptr, {{QStringLiteral("data"), QStringLiteral("30/06/2024")}}};
            reports::ReportCatalogue::standard().build(QStringLiteral("RELESTOQUE"), x, in);
        }
        const double undrawnSeconds = seconds(undrawn);
        if (listed != products || balances.size() != products) state.SkipWithError("products missing");
        const double plain = plainPdfSeconds(out.filePath(QStringLiteral("plain.pdf")), pages);

        state.SetIterationTime(report);
        state.counters["pages"] = pages;
        state.counters["report_s"] = report;
        state.counters["raw_queries_s"] = rawSeconds;
        state.counters["report_undrawn_s"] = undrawnSeconds;
        state.counters["plain_pdf_pages_s"] = plain;
        state.counters["report_over_plain_pdf"] = report / plain;
    }
}

} // namespace

BENCHMARK(StockCardOf10000Lines)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(StockReportOf100000Products)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

int main(int argc, char** argv) {
    // The grid and the fonts need an application; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QElapsedTimer setup;
    setup.start();
    shop();
    fprintf(stderr, "shop built in %.1f s\n", seconds(setup));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
