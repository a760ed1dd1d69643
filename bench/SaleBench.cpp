// The counter sale through its screen model (sales::Balcao), on a copy of the sample shop
// when TOLV_BENCH_DB names it, else on 100,000 products built here (SQLite):
// - reading a barcode and showing its item (the code field left with the barcode box on)
//   against the bare indexed SELECT of the product's columns by barcode;
// - including items (btnIncluiMov, the item already read), one sale of 1,000 items, against
//   the bare transaction of one INSERT into Movimentos and one UPDATE of Produtos measured in
//   rounds with it; the last hundred items against the first hundred;
// - closing a sale of 20 items in cash with its cash rows (btnOK, the next sale started),
//   against a bare transaction of the closing's own writes (the order number, the header,
//   one cash row);
// - a checkout sale of 20 scanned items closed in cash end to end through the screen models
//   (FrenteCaixa, its closing screen FechaConta), against the bare transactions of its 20
//   item writes and its closing;
// - building the text receipt of a closed 20-item sale (ReceiptPrinter, its bytes with the
//   control codes), against the bare SELECT of the header and the lines it prints.
//
//   cmake -S . -B build-bench -G Ninja -DTOLV_BUILD_BENCH=ON -DTOLV_BUILD_TESTS=OFF
//   cmake --build build-bench -j2 --target bench_SaleBench
//   build-bench/bench/bench_SaleBench
#include "BenchSupport.h"

#include "context/AppContext.h"
#include "context/CompanyRecord.h"
#include "context/DatabaseUpgrade.h"
#include "finance/CashBook.h"
#include "sales/Balcao.h"
#include "sales/FechaConta.h"
#include "sales/FrenteCaixa.h"
#include "sales/ReceiptLayout.h"
#include "sales/ReceiptPrinter.h"
#include "store/Database.h"
#include "store/Transaction.h"
#include "support/ScriptedNavigator.h"
#include "support/ScriptedPrompter.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSqlRecord>
#include <benchmark/benchmark.h>
#include <memory>
#include <unistd.h>

namespace {

using bench::median;
using bench::seconds;

constexpr int ownProducts = 100000;
constexpr int barcodeReads = 2000;
constexpr int saleItems = 1000;
constexpr int closings = 60;
constexpr int closingItems = 20;

// Without the sample shop: products with barcodes, prices and stock, a tenth of them with
// a lot.
void fill(store::Database& db) {
    store::Transaction tx(db);
    for (int i = 1; i <= ownProducts; ++i) {
        db.exec(
            QStringLiteral("INSERT INTO Produtos (Codigo, CodBarra, Descricao, Unidade, Referencia, Imagem, "
                           "Estoque, Quant, QuantInicial, Vendas, VendasAno, Pc, Pv, Pv2, Pv3, Pv4, PS) "
                           "VALUES (?, ?, ?, 'UN', '', '', 1, 100, 0, '', 0, 1, ?, 0, 0, 0, 'P')"),
            {QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')),
             QStringLiteral("789%1").arg(i, 10, 10, QLatin1Char('0')),
             QStringLiteral("PRODUTO DE TESTE %1").arg(i), 1.5 + i % 100});
        if (i % 10 == 0)
            db.exec(
                QStringLiteral("INSERT INTO Lotes (CodProd, DataCompra, Quant) VALUES (?, '20240101', 100)"),
                {QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'))});
    }
    tx.commit();
}

// A shop's workstation at the counter: the logged-in seller on register 001, opened.
struct Counter {
    QTemporaryDir dir;
    testing_support::ScriptedPrompter prompter;
    testing_support::ScriptedNavigator navigator;
    std::unique_ptr<context::AppContext> ctx;
    QStringList codes, barcodes; // plain products with stock control, a price and a barcode

    Counter() {
        ctx = std::make_unique<context::AppContext>(context::Workstation(dir.path()), prompter, navigator);
        if (!bench::sharedShop().isEmpty()) {
            const QString copy = bench::copyOfSharedShop(dir.path());
            // The copy's pages are written out first, so that they do not slow the
            // measured transactions' own writes to the disk.
            for (const char* suffix : {"", "-wal"}) {
                QFile file(copy + QLatin1String(suffix));
                if (file.open(QIODevice::ReadWrite)) ::fsync(file.handle());
            }
            ctx->database = bench::openSqlite(copy);
        } else {
            ctx->database = bench::openSqlite(dir.filePath(QStringLiteral("Estoque.db")),
                                              store::Database::OpenMode::CreateIfMissing);
            context::DatabaseUpgrade::initialise(ctx->db(), {});
            fill(ctx->db());
        }
        ctx->company = std::make_unique<context::CompanyRecord>(ctx->db());
        ctx->company->load();
        // Cash sales go into the register, without asking.
        ctx->company->update({{QStringLiteral("FluxoCaixa"), 1},
                              {QStringLiteral("LancarCaixa"), 0},
                              {QStringLiteral("ChkImprimir"), 0},
                              {QStringLiteral("InfoUsuario"), 0}});
        ctx->session.setUser(QStringLiteral("0001"), QStringLiteral("VENDEDOR"), QStringLiteral("001"));
        ctx->session.setWorkingDate(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        finance::CashBook(ctx->db()).LancaCaixa(QStringLiteral("001"), 0, ctx->session.workingDate(),
                                                finance::CashBook::abertura, 0, finance::CashBook::abertura,
                                                QStringLiteral("DINHEIRO"));
        for (auto rows = ctx->db().cursor(
                 QStringLiteral("SELECT p.Codigo, p.CodBarra FROM Produtos p WHERE p.Estoque = 1 AND p.Pv > "
                                "0 AND p.CodBarra <> '' "
                                "AND NOT EXISTS (SELECT 1 FROM Composicao c WHERE c.Codigo = p.Codigo)"));
             rows.next();) {
            codes << rows.value(0).toString();
            barcodes << rows.value(1).toString();
        }
    }
};

// The product's columns the sale shows and writes.
const QString shownColumns = QStringLiteral(
    "SELECT Codigo, CodBarra, Descricao, Unidade, Referencia, Imagem, PS, CFOP, NCM, Pc, Pv, Pv2, "
    "Pv3, Pv4, AliqICMS, AliqISS, QuantInicial, Quant, Estoque FROM Produtos ");

// Reading a barcode as the scanner types it into the code field, against the bare indexed
// SELECT of the same columns.
void BarcodeRead(benchmark::State& state) {
    for (auto _ : state) {
        Counter counter;
        sales::Balcao screen(*counter.ctx);
        if (counter.barcodes.isEmpty() || !screen.load()) {
            state.SkipWithError("no sale could be opened");
            break;
        }
        screen.chkCodBarra = true;
        store::Database& db = counter.ctx->db();
        QRandomGenerator random(7);
        std::vector<double> reads, bare;
        int shown = 0;
        for (int i = 0; i < barcodeReads; ++i) {
            const QString barcode = counter.barcodes.at(random.bounded(int(counter.barcodes.size())));
            QElapsedTimer timer;
            timer.start();
            screen.txtCodigo = barcode;
            screen.leaveTxtCodigo();
            reads.push_back(seconds(timer));
            shown += screen.txtDescricao.isEmpty() ? 0 : 1;
            timer.restart();
            const auto row = db.selectOne(shownColumns + QStringLiteral("WHERE CodBarra = ?"), {barcode});
            bare.push_back(seconds(timer));
            benchmark::DoNotOptimize(row);
        }
        if (shown != barcodeReads) state.SkipWithError("a barcode was not found");
        bench::report(state, median(reads), median(bare));
        std::sort(reads.begin(), reads.end());
        state.counters["p99_ms"] = reads[reads.size() * 99 / 100] * 1e3;
    }
}

// The floor of an item: one transaction of one INSERT and one UPDATE.
void bareItem(store::Database& db, const QString& product) {
    store::Transaction tx(db);
    db.exec(QStringLiteral("INSERT INTO Movimentos (Numero, NatMov, CodProd, Quant, Ref1, Ref2) "
                           "VALUES (1, 'S', ?, 1, '', '')"),
            {product});
    db.exec(QStringLiteral("UPDATE Produtos SET Quant = Quant - 1 WHERE Codigo = ?"), {product});
    tx.commit();
}

// One sale of 1,000 items rung up by code, each read first (not timed) and then included.
void IncludeItems(benchmark::State& state) {
    for (auto _ : state) {
        Counter counter;
        sales::Balcao screen(*counter.ctx);
        if (counter.codes.isEmpty() || !screen.load()) {
            state.SkipWithError("no sale could be opened");
            break;
        }
        store::Database& db = counter.ctx->db();
        QRandomGenerator random(11);
        // The tables' pages read once before anything is measured.
        for (int i = 0; i < 100; ++i)
            bareItem(db, counter.codes.at(random.bounded(int(counter.codes.size()))));
        // Rounds of each in turn, so that a slow spell of the shared disk falls on both.
        constexpr int rounds = 10;
        std::vector<double> items, bare;
        double including = 0;
        for (int round = 0; round < rounds; ++round) {
            for (int i = 0; i < saleItems / rounds; ++i) {
                QElapsedTimer timer;
                timer.start();
                bareItem(db, counter.codes.at(random.bounded(int(counter.codes.size()))));
                bare.push_back(seconds(timer));
            }
            for (int i = 0; i < saleItems / rounds; ++i) {
                screen.txtCodigo = counter.codes.at(random.bounded(int(counter.codes.size())));
                screen.leaveTxtCodigo();
                QElapsedTimer timer;
                timer.start();
                const bool included = screen.btnIncluiMov();
                items.push_back(seconds(timer));
                including += items.back();
                if (!included) state.SkipWithError("an item was refused");
            }
        }
        if (screen.engine().lines().size() != saleItems || screen.lstSaidas.size() != saleItems)
            state.SkipWithError("the sale does not list every item");
        bench::report(state, median(items), median(bare));
        state.counters["items_per_s"] = double(saleItems) / including;
        double floorTotal = 0;
        for (const double t : bare)
            floorTotal += t;
        state.counters["bare_per_s"] = double(bare.size()) / floorTotal;
        const std::vector<double> first(items.begin(), items.begin() + 100);
        const std::vector<double> last(items.end() - 100, items.end());
        state.counters["first100_ms"] = median(first) * 1e3;
        state.counters["last100_ms"] = median(last) * 1e3;
        state.counters["last_to_first"] = median(last) / median(first);
    }
}

// The floor of a closing: the order number, the header's payment, one cash row.
void bareClosing(store::Database& db, qint64 numero) {
    store::Transaction tx(db);
    db.exec(QStringLiteral("INSERT INTO OrdemSaida (IdMov) VALUES (?)"), {numero});
    const qint64 ordem = db.lastInsertId();
    db.exec(QStringLiteral("UPDATE IdMovimento SET Ordem = ?, TipoPgto = 'DINHEIRO', ValorConta = 10, "
                           "TipoVenda = 'A VISTA' WHERE Numero = ?"),
            {ordem, numero});
    db.exec(
        QStringLiteral("INSERT INTO Caixa (Numero, Tipo, Conta, Descricao, TipoPgto, IdMov, Data, DataSis, "
                       "Hora, Valor) VALUES ('001', 'E', '002', 'CUPOM', 'DINHEIRO', ?, '20250101', "
                       "'20250101', '10:00:00', 10)"),
        {numero});
    tx.commit();
}

// Sales of 20 items closed in cash, paid with a note and its change (F9); the screen goes
// on with the next sale.
void CloseInCash(benchmark::State& state) {
    for (auto _ : state) {
        Counter counter;
        sales::Balcao screen(*counter.ctx);
        if (counter.codes.isEmpty() || !screen.load()) {
            state.SkipWithError("no sale could be opened");
            break;
        }
        store::Database& db = counter.ctx->db();
        const qint64 spare = db.scalar(QStringLiteral("SELECT MAX(Numero) FROM IdMovimento")).toLongLong();
        QRandomGenerator random(13);
        std::vector<double> closed, bare;
        const qint64 rowsBefore = db.scalar(QStringLiteral("SELECT COUNT(*) FROM Caixa")).toLongLong();
        for (int sale = 0; sale < closings; ++sale) {
            for (int i = 0; i < closingItems; ++i) {
                screen.txtCodigo = counter.codes.at(random.bounded(int(counter.codes.size())));
                screen.btnIncluiMov();
            }
            screen.txtTipoPgto = QStringLiteral("DINHEIRO");
            screen.txtRecebido = QString::number(std::ceil(screen.engine().total() / 50) * 50 + 50);
            counter.prompter.answer(true); // a new sale
            QElapsedTimer timer;
            timer.start();
            const bool done = screen.btnOK();
            closed.push_back(seconds(timer));
            if (!done) state.SkipWithError("the sale was not closed");
            timer.restart();
            bareClosing(db, spare);
            bare.push_back(seconds(timer));
        }
        const qint64 rows =
            db.scalar(QStringLiteral("SELECT COUNT(*) FROM Caixa WHERE Descricao LIKE 'CUPOM N%'"))
                .toLongLong();
        if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM Caixa")).toLongLong() - rowsBefore !=
                2 * closings ||
            rows < closings)
            state.SkipWithError("a closing did not post its cash row");
        bench::report(state, median(closed), median(bare));
        std::sort(closed.begin(), closed.end());
        state.counters["p90_ms"] = closed[closed.size() * 9 / 10] * 1e3;
    }
}

// Checkout sales of 20 scanned items, each closed in cash on the closing screen (F9, the
// amount typed, OK), end to end; the floor is the same sale's bare writes.
void CheckoutSale(benchmark::State& state) {
    constexpr int sales = 40;
    for (auto _ : state) {
        Counter counter;
        counter.ctx->settings.SaveSetting(QStringLiteral("CodBarra"), QStringLiteral("1"));
        sales::FrenteCaixa till(*counter.ctx);
        till.printer = [](qint64, const QString&) { return true; };
        till.closingDialog = [](sales::FechaConta& closing) {
            closing.txtRecebido = QStringLiteral("100000");
            closing.btnOK();
        };
        if (counter.barcodes.isEmpty() || !till.load()) {
            state.SkipWithError("no sale could be opened");
            break;
        }
        store::Database& db = counter.ctx->db();
        const qint64 spare = db.scalar(QStringLiteral("SELECT MAX(Numero) FROM IdMovimento")).toLongLong();
        QRandomGenerator random(23);
        std::vector<double> whole, bare;
        for (int sale = 0; sale < sales; ++sale) {
            QStringList codes;
            for (int i = 0; i < closingItems; ++i)
                codes << counter.barcodes.at(random.bounded(int(counter.barcodes.size())));
            counter.prompter.answer(true); // a new sale
            QElapsedTimer timer;
            timer.start();
            for (const QString& code : codes) {
                till.txtCodigo = code;
                till.btnIncluiMov();
            }
            const bool done = till.btnOK();
            whole.push_back(seconds(timer));
            if (!done) {
                state.SkipWithError("the checkout sale was not closed");
                break;
            }
            timer.restart();
            for (int i = 0; i < closingItems; ++i)
                bareItem(db, counter.codes.at(random.bounded(int(counter.codes.size()))));
            bareClosing(db, spare);
            bare.push_back(seconds(timer));
        }
        bench::report(state, median(whole), median(bare));
    }
}

// The receipt's text of a closed sale of 20 items, built again and again as a reprint does.
void ReceiptText(benchmark::State& state) {
    constexpr int builds = 300;
    for (auto _ : state) {
        Counter counter;
        sales::Balcao screen(*counter.ctx);
        if (counter.codes.isEmpty() || !screen.load()) {
            state.SkipWithError("no sale could be opened");
            break;
        }
        QRandomGenerator random(17);
        for (int i = 0; i < closingItems; ++i) {
            screen.txtCodigo = counter.codes.at(random.bounded(int(counter.codes.size())));
            screen.btnIncluiMov();
        }
        const qint64 numero = screen.engine().numero();
        screen.printer = [](qint64, const QString&) { return true; };
        counter.prompter.answer(true); // a new sale
        if (!screen.btnOK()) {
            state.SkipWithError("the sale was not closed");
            break;
        }
        store::Database& db = counter.ctx->db();
        const sales::ReceiptPrinter printer(db, counter.ctx->company.get(), counter.ctx->settings,
                                            sales::ReceiptLayout::defaults());
        std::vector<double> built, bare;
        qsizetype size = 0;
        for (int n = 0; n < builds; ++n) {
            QElapsedTimer timer;
            timer.start();
            const auto receipt = printer.receipt(numero, true);
            built.push_back(seconds(timer));
            if (!receipt) {
                state.SkipWithError("the receipt was refused");
                break;
            }
            size = receipt->bytes().size();
            timer.restart();
            db.selectOne(QStringLiteral("SELECT * FROM IdMovimento WHERE Numero = ?"), {numero});
            db.select(QStringLiteral("SELECT * FROM Movimentos WHERE Numero = ? ORDER BY Sequencia"), {numero});
            bare.push_back(seconds(timer));
        }
        bench::report(state, median(built), median(bare));
        state.counters["bytes"] = double(size);
    }
}

} // namespace

BENCHMARK(BarcodeRead)
    ->Name("op/sale_barcode_read")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(IncludeItems)
    ->Name("op/sale_include_item")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(CloseInCash)
    ->Name("op/sale_close_cash")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK(CheckoutSale)
    ->Name("op/checkout_sale_20")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ReceiptText)
    ->Name("op/sale_receipt_text")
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
