#include "shell/DailyCopy.h"

#include "context/AppContext.h"
#include "store/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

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
    store::Database& db = ctx_.db();
    if (db.dbInfo().isMariaDb())
        return fail(QStringLiteral("o banco de dados está no servidor %1; a cópia é feita no servidor")
                        .arg(db.dbInfo().toText()));

    const QString target = filePath(day);
    const QString folder = QFileInfo(target).path();
    if (!QDir().mkpath(folder)) return fail(QStringLiteral("não foi possível criar a pasta ") + folder);
    const QString temporary = target + QStringLiteral(".tmp");
    QFile::remove(temporary); // left by a copy that was cut short
    // The copy holds the whole shop: only its owner may read it, from its first byte on.
    // VACUUM INTO writes into an empty file as into a new one.
    {
        QFile empty(temporary);
        if (!empty.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
            return fail(QStringLiteral("não foi possível criar ") + temporary);
    }
    try {
        db.exec(QStringLiteral("VACUUM INTO ?"), {temporary});
    } catch (const store::DbError& e) {
        QFile::remove(temporary);
        return fail(target + QStringLiteral(": ") + e.text());
    }
    // rename() replaces the day's earlier copy in one step.
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) != 0) {
        QFile::remove(temporary);
        return fail(QStringLiteral("não foi possível substituir ") + target);
    }
    return true;
}

} // namespace shell
