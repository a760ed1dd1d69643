/*
 * Writes the day's copy of the open database into the workstation's BackupTolv folder and then
 * prunes older daily copies. Failures are written to the log under one context instead of being
 * shown. run() skips the write only on a MariaDB database whose copy for the day already exists,
 * and it prunes in every case where a database is open. removeOld() deletes only files whose exact
 * names match and whose parsed dates fall before the kept window.
 */
#include "shell/DailyCopy.h"

#include "context/AppContext.h"
#include "store/DatabaseCopy.h"
#include "store/Dates.h"
#include "store/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace shell {

namespace {

const QString logContext = QStringLiteral("Cópia diária");

// Logs and then returns false, so it can end an || expression.
bool fail(const QString& reason) {
    store::Log::write(logContext, reason);
    return false;
}

} // namespace

QString DailyCopy::filePath(const QDate& day) const {
    return QDir(ctx_.workstation.file(QStringLiteral("BackupTolv")))
        .filePath(QStringLiteral("Estoque") + day.toString(QStringLiteral("yyyyMMdd")) +
                  QStringLiteral(".db"));
}

bool DailyCopy::run(const QDate& day) {
    // With no database open, nothing happens at all, not even pruning.
    if (!ctx_.database) return false;
    const QString path = filePath(day);
    bool done = ctx_.db().dbInfo().isMariaDb() && QFileInfo(path).isFile();
    if (!done) {
        const QString problem = store::DatabaseCopy::write(ctx_.db(), path);
        // An empty problem means the copy was written; anything else is logged and leaves done
        // false.
        done = problem.isEmpty() || fail(problem);
    }
    // Pruning runs even when the day's copy failed.
    removeOld(day);
    return done;
}

void DailyCopy::removeOld(const QDate& day) const {
    // The exact pattern skips names the wildcard also lets through, such as "Estoque2024.db" or
    // "Estoque_old.db".
    static const QRegularExpression name(QStringLiteral("^Estoque(\\d{8})\\.db$"));
    // With daysKept 30, the window is day.addDays(-29): day and the 29 days before it, 30 in all.
    // A copy dated 30 days before day is removed.
    const QDate oldestKept = day.addDays(1 - daysKept);
    const QDir folder(QFileInfo(filePath(day)).path());
    for (const QString& file : folder.entryList({QStringLiteral("Estoque*.db")}, QDir::Files)) {
        const auto match = name.match(file);
        if (!match.hasMatch()) continue;
        const QDate date = store::DateFromDb(match.captured(1));
        // A name of eight digits that is no date, such as "Estoque99999999.db", is kept. A failed
        // removal is logged, and the loop goes on with the other files.
        if (date.isValid() && date < oldestKept && !QFile::remove(folder.filePath(file)))
            fail(QStringLiteral("não foi possível apagar a cópia antiga ") + folder.filePath(file));
    }
}

} // namespace shell
