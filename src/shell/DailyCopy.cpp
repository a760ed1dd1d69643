#include "shell/DailyCopy.h"

#include "context/AppContext.h"
#include "store/DatabaseCopy.h"
#include "store/Log.h"

#include <QDir>

namespace shell {

namespace {

const QString logContext = QStringLiteral("Cópia diária");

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
    if (!ctx_.database) return false;
    const QString problem = store::DatabaseCopy::write(ctx_.db(), filePath(day));
    return problem.isEmpty() || fail(problem);
}

} // namespace shell
