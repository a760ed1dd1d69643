// The customer picker and its name search: on the sample shop when TOLV_BENCH_DB names it,
// and on 100,000 customers built here (SQLite). Searching a piece of a name (the picker's
// filter, rows read as the grid gets them) against a plain indexed lookup of one customer
// by code, and against the plain LIKE of the same text, each measured in the same run; and
// opening the picker with its grid, then its first search shown.
//
//   cmake -S . -B build-bench -G Ninja -DTOLV_BUILD_BENCH=ON -DTOLV_BUILD_TESTS=OFF
//   cmake --build build-bench -j2 --target bench_CustomerSearchBench
//   build-bench/bench/bench_CustomerSearchBench
#include "BenchSupport.h"

#include "catalogue/CustomerSearch.h"
#include "catalogue/ListaClientes.h"
#include "catalogue/view/ListaClientesView.h"
#include "context/AppContext.h"
#include "context/DatabaseUpgrade.h"
#include "store/Database.h"
#include "store/Dialect.h"
#include "store/TextIndex.h"
#include "store/Transaction.h"
#include "support/ScriptedNavigator.h"
#include "support/ScriptedPrompter.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int ownCustomers = 100000;

double milliseconds(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

using bench::median;

// Brazilian names as a shop's register holds them: a first name and two surnames, accents
// and all, so a surname matches thousands of rows and a full name a few.
void fill(store::Database& db) {
    static const char* const first[] = {
        "JOÃO",   "MARIA",    "JOSÉ",      "ANA",     "ANTÔNIO", "FRANCISCA", "CARLOS",   "PAULA",
        "LUÍS",   "ADRIANA",  "MARCOS",    "JULIANA", "PEDRO",   "MÁRCIA",    "RAFAEL",   "FERNANDA",
        "LUCAS",  "PATRÍCIA", "SEBASTIÃO", "ALINE",   "GABRIEL", "SANDRA",    "RAIMUNDO", "CAMILA",
        "DANIEL", "LETÍCIA",  "FÁBIO",     "BEATRIZ", "ROGÉRIO", "CONCEIÇÃO", "ANDRÉ",    "TEREZA"};
    static const char* const surnames[] = {
        "SILVA",     "SANTOS",    "OLIVEIRA", "SOUZA",   "RODRIGUES",  "FERREIRA", "ALVES",      "PEREIRA",
        "LIMA",      "GOMES",     "COSTA",    "RIBEIRO", "MARTINS",    "CARVALHO", "ALMEIDA",    "LOPES",
        "SOARES",    "FERNANDES", "VIEIRA",   "BARBOSA", "ROCHA",      "DIAS",     "NASCIMENTO", "ANDRADE",
        "MOREIRA",   "NUNES",     "MARQUES",  "MACHADO", "MENDES",     "FREITAS",  "CARDOSO",    "RAMOS",
        "GONÇALVES", "SANTANA",   "TEIXEIRA", "ARAÚJO",  "CAVALCANTI", "BRAGA",    "CASTRO",     "PINHEIRO",
        "MONTEIRO",  "BATISTA",   "CORRÊA",   "AZEVEDO", "FALCÃO",     "BRANDÃO",  "SIMÕES",     "DAMIÃO"};
    static const char* const cities[] = {"SÃO PAULO", "RIO DE JANEIRO", "BELO HORIZONTE", "SALVADOR",
                                         "FORTALEZA", "CURITIBA",       "RECIFE",         "PORTO ALEGRE",
                                         "BELÉM",     "GOIÂNIA",        "CAMPINAS",       "SÃO LUÍS"};
    static const char* const states[] = {"SP", "RJ", "MG", "BA", "CE", "PR",
                                         "PE", "RS", "PA", "GO", "SP", "MA"};
    store::Transaction tx(db);
    for (int i = 1; i <= ownCustomers; ++i) {
        const int s1 = (i * 7) % int(std::size(surnames)), s2 = (i * 13 + i / 48) % int(std::size(surnames));
        const QString nome = QString::fromUtf8(first[i % std::size(first)]) + QLatin1Char(' ') +
                             QString::fromUtf8(surnames[s1]) + QLatin1Char(' ') +
                             QString::fromUtf8(surnames[s2]);
        const int city = (i / 3) % int(std::size(cities));
        const QString digits =
            QStringLiteral("%1").arg(qint64(i) * 7919 % 100000000000LL, 11, 10, QLatin1Char('0'));
        db.exec(QStringLiteral("INSERT INTO Clientes (Codigo, Pessoa, Nome, Cidade, UF, CGC) "
                               "VALUES (?, 'True', ?, ?, ?, ?)"),
                {QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')), nome, QString::fromUtf8(cities[city]),
                 QLatin1String(states[city]),
                 digits.left(3) + QLatin1Char('.') + digits.mid(3, 3) + QLatin1Char('.') + digits.mid(6, 3) +
                     QLatin1Char('-') + digits.mid(9)});
    }
    tx.commit();
}

// What a user types: a surname, a first name with its accent left out, a piece of a name,
// a first name and a surname, a rare pair, and a text nobody holds.
const QStringList ownSearches = {
    QStringLiteral("silva"),         QStringLiteral("joao"),   QStringLiteral("concei"),
    QStringLiteral("maria santos"),  QStringLiteral("araujo"), QStringLiteral("falcão"),
    QStringLiteral("leticia braga"), QStringLiteral("simoes"), QStringLiteral("andrade rocha"),
    QStringLiteral("rogerio lima"),  QStringLiteral("xyzq"),   QStringLiteral("sebastiao nunes"),
};

// The same kinds of text taken from the sample shop's own names, spread over the register:
// a first name, two words, a piece of the last word, and a text nothing holds.
QStringList searchesOf(store::Database& db) {
    const int count = db.scalar(QStringLiteral("SELECT COUNT(*) FROM Clientes")).toInt();
    QStringList texts;
    for (int i = 0; i < 11; ++i) {
        const QStringList words =
            db.scalar(QStringLiteral("SELECT Nome FROM Clientes ORDER BY Codigo LIMIT 1 OFFSET ?"),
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
    QStringList searches, codes;

    explicit Shop(bool shared) {
        ctx = std::make_unique<context::AppContext>(context::Workstation(dir.path()), prompter, navigator);
        ctx->database =
            bench::openSqlite(shared ? bench::sharedShop() : dir.filePath(QStringLiteral("Estoque.db")),
                              store::Database::OpenMode::CreateIfMissing);
        if (shared && !store::TextIndex::customers().exists(ctx->db())) {
            // A shop generated before the index existed gets it as the program would on opening,
            // on a copy: the prepared shop stays as generated.
            ctx->database = bench::openSqlite(bench::copyOfSharedShop(dir.path()));
            context::DatabaseUpgrade(*ctx).run({}, false);
        } else if (!shared) {
            context::DatabaseUpgrade::initialise(ctx->db(), {});
            fill(ctx->db());
        }
        ctx->company = std::make_unique<context::CompanyRecord>(ctx->db());
        ctx->company->load();
        searches = shared ? searchesOf(ctx->db()) : ownSearches;
        const int count = ctx->db().scalar(QStringLiteral("SELECT COUNT(*) FROM Clientes")).toInt();
        for (int i = 0; i < 20; ++i)
            codes << ctx->db()
                         .scalar(
                             QStringLiteral("SELECT Codigo FROM Clientes ORDER BY Codigo LIMIT 1 OFFSET ?"),
                             {count * (2 * i + 1) / 40})
                         .toString();
    }

    int customers() { return ctx->db().scalar(QStringLiteral("SELECT COUNT(*) FROM Clientes")).toInt(); }

    // One customer by its code, through the index on Codigo, read as the picker reads a row.
    void byCode(const QString& code) {
        store::Cursor cursor = ctx->db().cursor(
            QStringLiteral("SELECT Codigo, Nome, Cidade, UF, CGC FROM Clientes WHERE Codigo = ?"), {code});
        while (cursor.next())
            for (int c = 0; c < 5; ++c)
                (void)cursor.value(c);
    }

    // The plain query of the name, read row by row.
    int rawLike(const QString& text) {
        store::Cursor cursor = ctx->db().cursor(
            QStringLiteral("SELECT Codigo, Nome, Cidade, UF, CGC FROM Clientes WHERE Nome LIKE ? "
                           "ESCAPE '\\' ORDER BY Nome, Codigo"),
            {store::Dialect::likeContaining(text.toUpper())});
        int rows = 0;
        while (cursor.next()) {
            for (int c = 0; c < 5; ++c)
                (void)cursor.value(c);
            ++rows;
        }
        return rows;
    }
};

Shop* shop(bool shared) {
    if (shared) {
        if (bench::sharedShop().isEmpty()) return nullptr;
        static Shop sample(true);
        return &sample;
    }
    static Shop own(false);
    return &own;
}

// The name search of the picker against one customer looked up by code (the floor) and the
// plain LIKE of the same text (a detail).
void NameSearch(benchmark::State& state, bool shared) {
    Shop* s = shop(shared);
    if (!s) {
        state.SkipWithError("TOLV_BENCH_DB names no sample shop");
        return;
    }
    catalogue::ListaClientes model(*s->ctx);
    model.load();
    std::vector<double> picker, lookup, raw;
    int rows = 0;
    for (auto _ : state) {
        for (int round = 0; round < 5; ++round) {
            for (const QString& text : s->searches) {
                QElapsedTimer timer;
                timer.start();
                model.txtNome = text;
                model.filtrar();
                picker.push_back(milliseconds(timer) / 1000);
                rows += int(model.grdLst.size());
                timer.restart();
                // Accents aside, the picker finds at least what the plain LIKE finds.
                if (s->rawLike(text) > model.grdLst.size())
                    state.SkipWithError("fewer rows than the plain LIKE");
                raw.push_back(milliseconds(timer) / 1000);
            }
            for (const QString& code : s->codes) {
                QElapsedTimer timer;
                timer.start();
                s->byCode(code);
                lookup.push_back(milliseconds(timer) / 1000);
            }
        }
        bench::report(state, median(picker), median(lookup));
    }
    state.counters["customers"] = s->customers();
    state.counters["rows_per_search"] = double(rows) / double(picker.size());
    state.counters["slowest_search_ms"] = *std::max_element(picker.begin(), picker.end()) * 1e3;
    state.counters["plain_like_ms"] = median(raw) * 1e3;
}

// Opening the picker: the count, the list when the register is small enough, the window built
// and shown with its grid; then the first search typed and the grid shown again.
void PickerOpens(benchmark::State& state, bool shared) {
    Shop* s = shop(shared);
    if (!s) {
        state.SkipWithError("TOLV_BENCH_DB names no sample shop");
        return;
    }
    std::vector<double> opening, searched, bare;
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) {
            QElapsedTimer timer;
            timer.start();
            catalogue::ListaClientes model(*s->ctx);
            model.load();
            {
                catalogue::ListaClientesView view(model);
                view.show();
                QApplication::processEvents();
                opening.push_back(milliseconds(timer) / 1000);
                state.counters["forced_search"] = model.buscaForcada;
                // Typed, then Enter before the pause is over: the search runs and the grid shows it.
                auto* name = view.findChild<QLineEdit*>(QStringLiteral("TxtNome"));
                const QString text = s->searches.value(i % s->searches.size());
                name->setText(text);
                Q_EMIT name->textEdited(text);
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(name, &enter);
                QApplication::processEvents();
                if (model.filtroPendente) state.SkipWithError("the search did not run");
                searched.push_back(milliseconds(timer) / 1000);
            }
            // The floor: a window with a text box and an empty grid of four columns, shown.
            timer.restart();
            {
                QDialog window;
                auto* layout = new QVBoxLayout(&window);
                layout->addWidget(new QLineEdit(&window));
                auto* grid = new QTableView(&window);
                grid->setModel(new QStandardItemModel(0, 4, grid));
                layout->addWidget(grid);
                window.show();
                QApplication::processEvents();
            }
            bare.push_back(milliseconds(timer) / 1000);
        }
        bench::report(state, median(opening), median(bare));
    }
    state.counters["open_and_search_ms"] = median(searched) * 1e3;
}

} // namespace

BENCHMARK_CAPTURE(NameSearch, sample_shop, true)
    ->Name("op/customer_search")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NameSearch, own, false)
    ->Name("op/customer_search_100k")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PickerOpens, sample_shop, true)
    ->Name("op/customer_picker_open")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PickerOpens, own, false)
    ->Name("op/customer_picker_open_100k")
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
