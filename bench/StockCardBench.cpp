// The stock card of a product over a year (read and formatted as the screen shows it,
// then put into the screen's grid), against a raw read of the same lines; and the stock
// report ("RELESTOQUE") of every product written to PDF, against as many blank pages
// encoded as JPEG. On the sample shop when TOLV_BENCH_DB names it (the card of its
// busiest product), else on a shop of 100,000 products and 500,000 lines built here,
// where product 000001 has 10,000 lines in 2024.
//
//   cmake -S . -B build-bench -G Ninja -DTOLV_BUILD_BENCH=ON -DTOLV_BUILD_TESTS=OFF
//   cmake --build build-bench -j2 --target bench_StockCardBench
//   build-bench/bench/bench_StockCardBench
#include "BenchSupport.h"

#include "context/DatabaseUpgrade.h"
#include "reports/ImagePageSink.h"
#include "reports/PageSink.h"
#include "reports/PdfPageSink.h"
#include "reports/ReportCatalogue.h"
#include "reports/UsrXRel.h"
#include "shell/AllReports.h"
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

constexpr int otherLines = 500000;
constexpr int cardLines = 10000;

using bench::seconds;

// The shop, built once for both benchmarks: 100,000 products, 500,000 lines of other
// products over two years, and 10,000 lines of product 000001 in 2024 (a third of them
// entries from a supplier, the rest sales to customers).
struct Shop {
    QTemporaryDir dir;
    std::unique_ptr<store::Database> db;
    QString product = QStringLiteral("000001");
    QDate first{2024, 1, 1}, last{2024, 12, 31};
    int lines = cardLines; // the card's lines
    int products = 100000;

    Shop() {
        if (!bench::sharedShop().isEmpty()) {
            db = bench::openSqlite(bench::sharedShop());
            const auto busiest =
                db->selectOne(QStringLiteral("SELECT CodProd, COUNT(*), MIN(DataMov), MAX(DataMov) FROM "
                                             "Movimentos WHERE CodProd <> '000000' "
                                             "GROUP BY CodProd ORDER BY COUNT(*) DESC, CodProd LIMIT 1"));
            product = busiest->value(0).toString();
            lines = busiest->value(1).toInt();
            first = QDate::fromString(busiest->value(2).toString(), QStringLiteral("yyyyMMdd"));
            last = QDate::fromString(busiest->value(3).toString(), QStringLiteral("yyyyMMdd"));
            products = db->scalar(QStringLiteral("SELECT COUNT(*) FROM Produtos")).toInt();
            return;
        }
        db = store::Database::open(store::ConnectionInfo::sqlite(dir.filePath(QStringLiteral("Estoque.db"))),
                                   store::Database::OpenMode::CreateIfMissing);
        context::DatabaseUpgrade::initialise(*db, {});
        store::Transaction tx(*db);
        db->exec(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO Produtos (Codigo, Descricao, Unidade, Imagem, Estoque, Quant, "
                           "QuantInicial, Pc) SELECT printf('%06d', i), 'PRODUTO DE LIMPEZA NÚMERO ' || i, "
                           "'UN', '', 1, 0, i % 50, (i % 300) / 10.0 FROM n"),
            {100000});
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
double rawCardSeconds(Shop& shop) {
    QElapsedTimer timer;
    timer.start();
    auto rows =
        shop.db->cursor(QStringLiteral("SELECT * FROM Movimentos WHERE CodProd = ? AND DataMov >= ? AND "
                                       "DataMov <= ? ORDER BY DataMov, Sequencia"),
                        {shop.product, shop.first.toString(QStringLiteral("yyyyMMdd")),
                         shop.last.toString(QStringLiteral("yyyyMMdd"))});
    int n = 0;
    while (rows.next())
        n += rows.value(0).toInt() != 0;
    benchmark::DoNotOptimize(n);
    return seconds(timer);
}

void StockCardOfAYear(benchmark::State& state) {
    Shop& s = shop();
    widgets::Grid grid;
    grid.setColumns(stock::StockCard::columns());
    std::vector<double> raw, model, screen;
    for (auto _ : state) {
        for (int i = 0; i < 5; ++i) {
            raw.push_back(rawCardSeconds(s));
            QElapsedTimer timer;
            timer.start();
            const auto card =
                stock::StockCard::read(*s.db, s.product, s.first, s.last, stock::StockCard::Order::Data);
            const QList<QStringList> rows = card->rows({2, 2});
            model.push_back(seconds(timer));
            grid.setRows(rows);
            screen.push_back(seconds(timer));
            if (card->lines.size() != s.lines) state.SkipWithError("wrong number of lines");
        }
        bench::report(state, bench::median(screen), bench::median(raw));
        state.counters["card_ms"] = bench::median(model) * 1e3;
        state.counters["lines"] = s.lines;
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

// One blank page encoded and saved as JPEG (the median of 100).
double blankJpegSeconds(const QString& folder) {
    QImage page(794, 1123, QImage::Format_RGB32);
    page.fill(Qt::white);
    std::vector<double> times;
    for (int i = 1; i <= 100; ++i) {
        QElapsedTimer timer;
        timer.start();
        reports::ImagePageSink::saveJpeg(page, folder + QStringLiteral("/BLANK%1.jpg").arg(i));
        times.push_back(seconds(timer));
    }
    return bench::median(times);
}

void StockReportOfEveryProduct(benchmark::State& state) {
    Shop& s = shop();
    store::Database& db = *s.db;
    const QString date = s.last.toString(QStringLiteral("dd/MM/yyyy"));
    for (auto _ : state) {
        QTemporaryDir out;
        QElapsedTimer raw;
        raw.start();
        const auto balances = stock::StockBalance::balances(db, s.last, true);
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
            reports::ReportInputs in{db, nullptr, {{QStringLiteral("data"), date}}};
            pages = shell::allReports().build(QStringLiteral("RELESTOQUE"), x, in);
        }
        const double report = seconds(timer);
        QElapsedTimer undrawn;
        undrawn.start();
        {
            NullSink sink;
            reports::UsrXRel x(sink);
            reports::ReportInputs in{db, nullptr, {{QStringLiteral("data"), date}}};
            shell::allReports().build(QStringLiteral("RELESTOQUE"), x, in);
        }
        const double undrawnSeconds = seconds(undrawn);
        if (listed == 0 || balances.size() != s.products) state.SkipWithError("products missing");
        const double plain = plainPdfSeconds(out.filePath(QStringLiteral("plain.pdf")), pages);

        // The floor per page, as for the other reports: a blank page encoded as JPEG.
        bench::report(state, report, blankJpegSeconds(out.path()) * pages);
        state.counters["pages"] = pages;
        state.counters["plain_pdf_pages_s"] = plain;
        state.counters["raw_queries_s"] = rawSeconds;
        state.counters["report_undrawn_s"] = undrawnSeconds;
    }
}

} // namespace

BENCHMARK(StockCardOfAYear)
    ->Name("op/stock_card")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(StockReportOfEveryProduct)
    ->Name("op/stock_report_pdf")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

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
