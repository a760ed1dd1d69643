#pragma once

// What the benchmarks share: the sample shop they may run on, medians, the memory high
// mark, and the one way each reports its operation beside the floor measured in the same
// run, which scripts/bench.sh gathers into one table.
//
// Naming: a benchmark is registered as "op/<key>" (time) or "mem/<key>" (memory). Its
// counters op_ms and base_ms (or op_mb and base_mb) are the medians of the operation and
// of its floor, and ratio is op / base. Any other counter is a detail shown under the table.

#include "context/DatabaseUpgrade.h"
#include "context/Locator.h"
#include "context/PasswordHash.h"
#include "store/Database.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace bench {

// The sample shop prepared once for the whole run (the "grande" demo shop), named by
// TOLV_BENCH_DB; empty when unset or missing, and each benchmark then builds its own data.
inline QString sharedShop() {
    const QString path = qEnvironmentVariable("TOLV_BENCH_DB");
    return !path.isEmpty() && QFileInfo(path).isFile() ? path : QString();
}

// A private copy of the shared shop in `folder`, for a benchmark that writes: the prepared
// shop stays as generated for the next benchmark and the next run.
inline QString copyOfSharedShop(const QString& folder) {
    const QString source = sharedShop();
    const QString target = QDir(folder).filePath(QStringLiteral("Estoque.db"));
    for (const char* suffix : {"", "-wal"}) {
        const QString from = source + QLatin1String(suffix);
        if (QFileInfo::exists(from) && !QFile::copy(from, target + QLatin1String(suffix)))
            throw std::runtime_error("could not copy the sample shop");
    }
    return target;
}

inline std::unique_ptr<store::Database>
openSqlite(const QString& path, store::Database::OpenMode mode = store::Database::OpenMode::ExistingOnly) {
    return store::Database::open(store::ConnectionInfo::sqlite(path), mode);
}

// A workstation folder as the program finds it on a shop's computer: its locator names the
// shop's database (a copy of the shared shop, or a new one that `fill` stocks) and the
// administrator's password is stored as the program stores it, as a hash.
inline QString prepareWorkstation(const QString& folder, const QString& adminPassword,
                                  const std::function<void(store::Database&)>& fill) {
    QString path;
    if (!sharedShop().isEmpty()) {
        path = copyOfSharedShop(folder);
    } else {
        path = QDir(folder).filePath(QStringLiteral("Estoque.db"));
        auto db = openSqlite(path, store::Database::OpenMode::CreateIfMissing);
        context::DatabaseUpgrade::initialise(*db, {});
        fill(*db);
    }
    {
        auto db = openSqlite(path);
        db->exec(QStringLiteral("UPDATE Empresa SET SenhaADM = ?"),
                 {context::PasswordHash::hash(adminPassword)});
        db->exec(QStringLiteral("UPDATE Empresa SET Nome = 'LOJA' WHERE Nome IS NULL OR Nome = ''"));
    }
    if (!context::Locator(folder, context::Locator::defaultAdminPassword()).write(path))
        throw std::runtime_error("could not write the locator");
    return path;
}

inline double seconds(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

inline double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The peak resident memory of this process so far (VmHWM), in megabytes.
inline double peakResidentMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

// The operation's median against its floor's, both in seconds; the benchmark's own time
// is the operation's.
inline void report(benchmark::State& state, double operation, double floor) {
    state.SetIterationTime(operation);
    state.counters["op_ms"] = operation * 1e3;
    state.counters["base_ms"] = floor * 1e3;
    state.counters["ratio"] = floor > 0 ? operation / floor : 0;
}

inline void reportMemory(benchmark::State& state, double operationMb, double floorMb) {
    state.SetIterationTime(1e-9);
    state.counters["op_mb"] = operationMb;
    state.counters["base_mb"] = floorMb;
    state.counters["ratio"] = floorMb > 0 ? operationMb / floorMb : 0;
}

} // namespace bench
