// The memory the program holds with a large shop open on the product picker: the database
// opened as the login opens it (the administrator's password checked against its Argon2id
// hash), the picker with its window on the offscreen platform, and one search of the
// word most descriptions begin with. Its peak resident memory (VmHWM) is reported against
// the peak of the same process showing an empty window before the database was opened.
//
// A first process prepares the workstation (a copy of the sample shop named by
// TOLV_BENCH_DB, else 100,000 products built here); the measure is taken in a second,
// fresh process, so nothing of the preparation counts.
//
//   cmake -S . -B build-bench -G Ninja -DTOLV_BUILD_BENCH=ON -DTOLV_BUILD_TESTS=OFF
//   cmake --build build-bench -j2 --target bench_PickerMemoryBench
//   build-bench/bench/bench_PickerMemoryBench
#include "BenchSupport.h"

#include "catalogue/ListaProd.h"
#include "catalogue/view/ListaProdView.h"
#include "context/AppContext.h"
#include "shell/Identifica.h"
#include "store/Transaction.h"
#include "support/ScriptedNavigator.h"
#include "support/ScriptedPrompter.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

const char* const homeVariable = "TOLV_BENCH_PICKER_HOME";
const char* const textVariable = "TOLV_BENCH_PICKER_TEXT";
const QString password = QStringLiteral("balcao7");

// Without the sample shop: 100,000 products of twelve kinds.
void fill(store::Database& db) {
    store::Transaction tx(db);
    db.exec(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
        "INSERT INTO Produtos (Codigo, CodBarra, Descricao, Referencia, Unidade, Imagem, Pc, Pv, "
        "QuantInicial, Quant) SELECT printf('%06d', i), printf('789%010d', i), "
        "trim(substr('PARAFUSO PORCA    ARRUELA  CIMENTO  TINTA    PINCEL   TORNEIRA REGISTRO "
        "CANO     JOELHO   LUVA     FITA     ', (i % 12) * 9 + 1, 9)) || ' ' || "
        "trim(substr('ACO INOX   PVC        LATAO      COBRE      NYLON      CROMADO    ', "
        "((i / 12) % 6) * 11 + 1, 11)) || printf(' %dMM COD%d', 3 + i % 97, i), "
        "printf('REF-%04d', i % 5000), 'UN', '', 1 + i % 300, 2 + i % 450, 10, 0 FROM n"));
    tx.commit();
}

// First process: the workstation with its shop, then the measuring process.
int prepareAndMeasure(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir home;
    QString text;
    try {
        const QString path = bench::prepareWorkstation(home.path(), password, fill);
        auto db = bench::openSqlite(path);
        text = db->scalar(
                     QStringLiteral("SELECT CASE WHEN instr(Descricao, ' ') > 0 THEN "
                                    "substr(Descricao, 1, instr(Descricao, ' ') - 1) ELSE Descricao END AS w "
                                    "FROM Produtos GROUP BY w ORDER BY COUNT(*) DESC, w"))
                   .toString();
    } catch (const std::exception& e) {
        fprintf(stderr, "the shop could not be prepared: %s\n", e.what());
        return 1;
    }
    QProcess measure;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(homeVariable), home.path());
    environment.insert(QString::fromLatin1(textVariable), text);
    measure.setProcessEnvironment(environment);
    measure.setProcessChannelMode(QProcess::ForwardedChannels);
    measure.start(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
    if (!measure.waitForFinished(-1) || measure.exitStatus() != QProcess::NormalExit) return 1;
    return measure.exitCode();
}

void PickerPeakMemory(benchmark::State& state) {
    const QString home = qEnvironmentVariable(homeVariable);
    const QString text = qEnvironmentVariable(textVariable);
    for (auto _ : state) {
        double floor = 0;
        {
            QDialog window;
            window.show();
            QApplication::processEvents();
            floor = bench::peakResidentMb();
        }
        testing_support::ScriptedPrompter prompter;
        testing_support::ScriptedNavigator navigator;
        context::AppContext ctx(context::Workstation(home), prompter, navigator);
        shell::Identifica login(ctx);
        if (!login.load()) {
            state.SkipWithError("the database did not open");
            return;
        }
        login.txtCodigo = QStringLiteral("0");
        login.leaveTxtCodigo();
        login.enterTxtSenha();
        login.txtSenha = password;
        if (!login.btnOK()) {
            state.SkipWithError("the administrator was not let in");
            return;
        }
        const double afterLogin = bench::peakResidentMb();

        catalogue::ListaProd picker(ctx);
        picker.load();
        catalogue::ListaProdView view(picker);
        view.show();
        QApplication::processEvents();
        const double afterOpening = bench::peakResidentMb();

        view.findChild<QLineEdit*>(QStringLiteral("TxtDescricao"))->setText(text);
        auto* localizar = view.findChild<QPushButton*>(QStringLiteral("BtnLocalizar"));
        if (localizar->isEnabled()) {
            localizar->click();
        } else {
            // The whole list is loaded: the search runs on the typing timer.
            QElapsedTimer wait;
            wait.start();
            while (wait.elapsed() < 3000)
                QApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        QApplication::processEvents();

        bench::reportMemory(state, bench::peakResidentMb(), floor);
        state.counters["after_login_mb"] = afterLogin;
        state.counters["after_picker_open_mb"] = afterOpening;
        state.counters["forced_direct_search"] = picker.buscaForcada;
        state.counters["rows_found"] = double(picker.grdLst.size());
    }
}

} // namespace

BENCHMARK(PickerPeakMemory)->Name("mem/picker_peak")->Iterations(1)->UseManualTime();

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty(homeVariable)) return prepareAndMeasure(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
