// The cash book and the accounts, each through the program's own services and beside a
// floor measured on the same database in the same run:
// - posting one cash entry (CashBook::LancaCaixa) against a bare one-row INSERT into Caixa;
// - opening the cash book screen (finance::Caixa) on a register of 100,000 entries against
//   a raw read of the entries it shows (those since the last opening);
// - the overdue list (Accounts::filtered, open receivables due up to a date) over 200,000
//   accounts against the same query read raw;
// - "RELCONTASVENC" of 10,000 accounts written to PDF against as many blank pages encoded
//   as JPEG.
// On a copy of the sample shop when TOLV_BENCH_DB names it, grown with the cash entries and
// accounts these need; else on a database built here.
//
//   cmake -S . -B build-bench -G Ninja -DTOLV_BUILD_BENCH=ON -DTOLV_BUILD_TESTS=OFF
//   cmake --build build-bench -j2 --target bench_FinanceBench
//   build-bench/bench/bench_FinanceBench
#include "BenchSupport.h"

#include "context/AppContext.h"
#include "context/CompanyRecord.h"
#include "finance/AccountFilter.h"
#include "finance/Accounts.h"
#include "finance/Caixa.h"
#include "finance/CashBook.h"
#include "reports/ImagePageSink.h"
#include "reports/PdfReport.h"
#include "reports/ReportCatalogue.h"
#include "shell/AllReports.h"
#include "store/Transaction.h"
#include "support/ScriptedNavigator.h"
#include "support/ScriptedPrompter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

using bench::seconds;

constexpr int registerEntries = 100000;
constexpr int accountsWanted = 200000;
constexpr int reportAccounts = 10000;
constexpr int posts = 2000;

// The register the screen opens, the one the posting writes to, and the company whose
// accounts the printed list shows: numbers the sample shop does not use.
const QString bigRegister = QStringLiteral("900");
const QString postingRegister = QStringLiteral("901");
const QString reportCompany = QStringLiteral("090");
// Accounts fall due from 2023 to 2025; the overdue list is asked at the end of 2024.
const QDate firstDue(2023, 1, 1);
const QDate overdueDate(2024, 12, 31);

// The shop for every benchmark: a private copy of the sample shop, or a new database.
struct FinanceShop {
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<store::Database> db;
    int openReceivables = 0; // what the overdue list gives

    FinanceShop() {
        if (!bench::sharedShop().isEmpty()) {
            path = bench::copyOfSharedShop(dir.path());
            db = bench::openSqlite(path);
        } else {
            path = dir.filePath(QStringLiteral("Estoque.db"));
            db = bench::openSqlite(path, store::Database::OpenMode::CreateIfMissing);
            context::DatabaseUpgrade::initialise(*db, {});
        }
        store::Transaction tx(*db);
        chart();
        const QStringList customers = people(QStringLiteral("Clientes"), QStringLiteral("CLIENTE"), 2000);
        cashEntries();
        accounts(customers);
        tx.commit();
        db->exec(QStringLiteral("ANALYZE"));
    }

    // The chart accounts the posting names, as the first login writes them.
    void chart() {
        if (db->scalar(QStringLiteral("SELECT COUNT(*) FROM Plano WHERE Descricao = 'ENTRADA NO CAIXA'"))
                .toInt())
            return;
        db->exec(QStringLiteral("INSERT INTO Plano (Codigo, Descricao, Natureza) VALUES ('002', "
                                "'ENTRADA NO CAIXA', 1)"));
    }

    // The codes of up to `count` customers, made when the shop has none.
    QStringList people(const QString& table, const QString& name, int count) {
        QStringList codes;
        for (auto rows = db->cursor(QStringLiteral("SELECT Codigo FROM ") + table); rows.next();)
            if (codes.size() < count) codes << rows.value(0).toString().trimmed();
        if (!codes.isEmpty()) return codes;
        for (int i = 1; i <= count; ++i) {
            codes << QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
            db->exec(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (Codigo, Nome) VALUES (?, ?)"),
                     {codes.back(), name + QLatin1Char(' ') + QString::number(i)});
        }
        return codes;
    }

    // Register 900: 1,000 days of an opening, 98 entries and a closing, begun halfway
    // through a day, so the last day is still open with 50 entries.
    void cashEntries() {
        const QString insert = QStringLiteral(
            "INSERT INTO Caixa (Numero, Tipo, Conta, Descricao, TipoPgto, IdMov, Data, DataSis, Hora, Valor) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (int i = 0; i < registerEntries; ++i) {
            const int inDay = (i + 50) % 100;
            const QString day =
                QDate(2022, 1, 1).addDays((i + 50) / 100).toString(QStringLiteral("yyyyMMdd"));
            QString tipo = i % 3 ? QStringLiteral("E") : QStringLiteral("S");
            QString conta = i % 3 ? QStringLiteral("002") : QStringLiteral("003");
            QString descricao = QStringLiteral("VENDA %1").arg(i);
            if (inDay == 0) {
                tipo = QStringLiteral("E");
                conta = QStringLiteral("001");
                descricao = finance::CashBook::abertura;
            } else if (inDay == 99) {
                tipo = QStringLiteral("S");
                conta = QStringLiteral("004");
                descricao = finance::CashBook::fechamento;
            }
            db->exec(insert, {bigRegister, tipo, conta, descricao, QStringLiteral("DINHEIRO"), i, day, day,
                              QStringLiteral("10:00:00"), 10.0 + i % 50});
        }
    }

    // Accounts up to 200,000: the first 10,000 added are open receivables of company 090,
    // the rest receivables (3 in 5) and payables, 2 in 5 of them open, due from 2023 to 2025.
    void accounts(const QStringList& customers) {
        const int existing = db->scalar(QStringLiteral("SELECT COUNT(*) FROM ContasPagRec")).toInt();
        const QString insert = QStringLiteral(
            "INSERT INTO ContasPagRec (IdMov, Tipo, CodTipoDoc, TipoDoc, NumeroDoc, CodCenCus, CentroCustos, "
            "RazaoSocial, Emissor, Descricao, Valor, ValorLiquido, Imposto, DataEmissao, DataVencimento, "
            "Situacao, DataBaixa, Pago, Banco, Agencia, DescBaixa, Juros, Desconto, ValorPago, Ordem) "
            "VALUES (?, ?, 1, 'NOTA FISCAL', ?, 0, '', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', '', '', 0, 0, 0, "
            "0)");
        const int added = std::max(reportAccounts, accountsWanted - existing);
        for (int i = 0; i < added; ++i) {
            const bool report = i < reportAccounts;
            const bool receivable = report || i % 5 < 3;
            const bool open = report || i % 5 == 1 || i % 5 == 3;
            const QDate due = firstDue.addDays((i * 7) % 1095);
            const QString dueText = due.toString(QStringLiteral("yyyyMMdd"));
            const double valor = 10 + (i % 1000) / 4.0;
            db->exec(insert,
                     {i, receivable ? QStringLiteral("R") : QStringLiteral("P"), QString::number(100000 + i),
                      report ? reportCompany : QStringLiteral("000"), customers.at(i % customers.size()),
                      QStringLiteral("PARCELA %1 DA VENDA").arg(i % 12 + 1), valor, valor, 0.0,
                      due.addDays(-30).toString(QStringLiteral("yyyyMMdd")), dueText,
                      open ? QStringLiteral("A") : QStringLiteral("B"), open ? QString() : dueText,
                      open ? QStringLiteral("N") : QStringLiteral("S")});
        }
    }
};

FinanceShop& shop() {
    static FinanceShop instance;
    return instance;
}

// A screen's context on the shop, logged in on `caixa`.
struct Screen {
    testing_support::ScriptedPrompter prompter;
    testing_support::ScriptedNavigator navigator;
    QTemporaryDir home;
    context::AppContext ctx{context::Workstation(home.path()), prompter, navigator};

    explicit Screen(const QString& caixa) {
        ctx.database = bench::openSqlite(shop().path);
        ctx.company = std::make_unique<context::CompanyRecord>(ctx.db());
        ctx.company->load();
        ctx.session.setUser(QStringLiteral("0001"), QStringLiteral("CAIXA"), caixa);
    }
};

void CashPosting(benchmark::State& state) {
    store::Database& db = *shop().db;
    finance::CashBook book(db);
    const QString data = QStringLiteral("10/03/2025");
    const qint64 before =
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM Caixa WHERE Numero = ?"), {postingRegister})
            .toLongLong();
    for (auto _ : state) {
        // Rounds of each in turn, so that a slow spell of the shared disk falls on both.
        constexpr int rounds = 10;
        std::vector<double> bare, posted;
        for (int round = 0; round < rounds; ++round) {
            QElapsedTimer timer;
            for (int i = 0; i < posts / rounds; ++i) {
                timer.start();
                db.exec(QStringLiteral("INSERT INTO Caixa (Numero, Tipo, Conta, Descricao, TipoPgto, IdMov, "
                                       "Data, DataSis, Hora, Valor) VALUES (?, 'E', '002', 'VENDA', "
                                       "'DINHEIRO', 0, '20250310', '20250310', '10:00:00', 12.5)"),
                        {postingRegister});
                bare.push_back(seconds(timer));
            }
            for (int i = 0; i < posts / rounds; ++i) {
                timer.start();
                book.LancaCaixa(postingRegister, 0, data, QStringLiteral("VENDA"), 12.5,
                                QStringLiteral("ENTRADA NO CAIXA"), QStringLiteral("DINHEIRO"));
                posted.push_back(seconds(timer));
            }
        }
        const qint64 after =
            db.scalar(QStringLiteral("SELECT COUNT(*) FROM Caixa WHERE Numero = ?"), {postingRegister})
                .toLongLong();
        if (after - before != 2 * posts) state.SkipWithError("entries missing");
        bench::report(state, bench::median(posted), bench::median(bare));
        state.counters["posts_per_s"] = 1 / bench::median(posted);
    }
}

// The floor: the entries the screen shows, read raw from the last opening, whose sequence
// is known beforehand.
double rawDaySeconds(store::Database& db, qint64 opening) {
    QElapsedTimer timer;
    timer.start();
    auto rows =
        db.cursor(QStringLiteral("SELECT Sequencia, Numero, Tipo, Conta, Descricao, TipoPgto, Data, IdMov, "
                                 "Valor FROM Caixa WHERE Numero = ? AND Sequencia >= ? ORDER BY Sequencia"),
                  {bigRegister, opening});
    int n = 0;
    while (rows.next())
        n += rows.value(0).isValid();
    benchmark::DoNotOptimize(n);
    return seconds(timer);
}

void CashBookScreen(benchmark::State& state) {
    Screen screen(bigRegister);
    store::Database& db = screen.ctx.db();
    const qint64 opening = db.scalar(QStringLiteral("SELECT MAX(Sequencia) FROM Caixa WHERE Numero = ? AND "
                                                    "Descricao = ?"),
                                     {bigRegister, finance::CashBook::abertura})
                               .toLongLong();
    for (auto _ : state) {
        std::vector<double> opened, raw, counted;
        qsizetype rows = 0;
        for (int i = 0; i < 9; ++i) {
            raw.push_back(rawDaySeconds(db, opening));

            QElapsedTimer timer;
            timer.start();
            const int entries =
                db.scalar(QStringLiteral("SELECT COUNT(*) FROM Caixa WHERE Numero = ?"), {bigRegister})
                    .toInt();
            counted.push_back(seconds(timer));
            if (entries != registerEntries) state.SkipWithError("wrong number of entries");

            timer.restart();
            finance::Caixa caixa(screen.ctx);
            caixa.load();
            opened.push_back(seconds(timer));
            rows = caixa.grdLst.size();
            if (caixa.lblSitCaixa != finance::Caixa::aberto || rows != 50)
                state.SkipWithError("the register's last day is not what was written");
        }
        if (!screen.prompter.shown().isEmpty()) state.SkipWithError("the screen showed a message");
        bench::report(state, bench::median(opened), bench::median(raw));
        state.counters["count_all_ms"] = bench::median(counted) * 1e3;
        state.counters["rows_shown"] = static_cast<double>(rows);
    }
}

finance::AccountFilter overdueReceivables() {
    finance::AccountFilter f;
    f.tipo = QStringLiteral("R");
    f.dateKind = finance::AccountFilter::DateKind::Referencia;
    f.date = overdueDate;
    return f;
}

// The floor: the same rows read as they are stored, one value each looked at.
double rawOverdueSeconds(store::Database& db, const finance::AccountFilter& f, int& rows) {
    QElapsedTimer timer;
    timer.start();
    QVariantList values;
    const QString where = f.where(values);
    auto cursor = db.cursor(QStringLiteral("SELECT * FROM ContasPagRec WHERE ") + where +
                                QStringLiteral(" ORDER BY ") + f.orderBy(),
                            values);
    rows = 0;
    while (cursor.next())
        rows += cursor.value(0).isValid();
    return seconds(timer);
}

void OverdueList(benchmark::State& state) {
    store::Database& db = *shop().db;
    finance::CashBook cash(db);
    finance::Accounts accounts(db, cash);
    const finance::AccountFilter f = overdueReceivables();
    for (auto _ : state) {
        std::vector<double> listed, raw;
        qsizetype rows = 0;
        int rawRows = 0;
        for (int i = 0; i < 5; ++i) {
            raw.push_back(rawOverdueSeconds(db, f, rawRows));
            QElapsedTimer timer;
            timer.start();
            rows = accounts.filtered(f).size();
            listed.push_back(seconds(timer));
        }
        if (rows != rawRows || rows == 0) state.SkipWithError("the list and the query differ");
        bench::report(state, bench::median(listed), bench::median(raw));
        state.counters["rows"] = static_cast<double>(rows);
        state.counters["accounts"] =
            db.scalar(QStringLiteral("SELECT COUNT(*) FROM ContasPagRec")).toDouble();
    }
}

// One blank page encoded and saved as JPEG (the median of 50).
double blankJpegSeconds(const QString& folder) {
    QImage page(794, 1123, QImage::Format_RGB32);
    page.fill(Qt::white);
    std::vector<double> times;
    for (int i = 1; i <= 50; ++i) {
        QElapsedTimer timer;
        timer.start();
        reports::ImagePageSink::saveJpeg(page, folder + QStringLiteral("/BLANK%1.jpg").arg(i));
        times.push_back(seconds(timer));
    }
    return bench::median(times);
}

void OverdueReportPdf(benchmark::State& state) {
    Screen screen(bigRegister);
    finance::AccountFilter f;
    f.razaoSocial = reportCompany;
    f.tipo = QStringLiteral("R");
    const reports::ReportInputs in{screen.ctx.db(), screen.ctx.company.get(), f.params()};
    for (auto _ : state) {
        std::vector<double> written, blank;
        int pages = 0;
        for (int round = 0; round < 3; ++round) {
            QTemporaryDir out;
            QElapsedTimer timer;
            timer.start();
            const auto saved = reports::PdfReport::write(shell::allReports(), QStringLiteral("RELCONTASVENC"),
                                                         in, out.filePath(QStringLiteral("contas.pdf")));
            written.push_back(seconds(timer));
            pages = saved.pages;
            if (pages == 0) state.SkipWithError(saved.error.toStdString().c_str());
            blank.push_back(blankJpegSeconds(out.path()) * pages);
        }
        bench::report(state, bench::median(written), bench::median(blank));
        state.counters["pages"] = pages;
        state.counters["accounts"] = reportAccounts;
    }
}

} // namespace

BENCHMARK(CashPosting)->Name("op/cash_post")->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(CashBookScreen)
    ->Name("op/cash_book_screen")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(OverdueList)
    ->Name("op/overdue_list")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(OverdueReportPdf)
    ->Name("op/overdue_report_pdf")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

int main(int argc, char** argv) {
    // The report's fonts need an application; no display is needed.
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
