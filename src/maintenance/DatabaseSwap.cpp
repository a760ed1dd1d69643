/*
 * Keeps a replaced database file under a dated name that no other file has, and moves a finished
 * copy into the database's place by renames. keptName gives the name that putInPlace receives; on
 * any failure putInPlace removes the copy and throws store::DbError.
 */
#include "maintenance/DatabaseSwap.h"

#include "store/Database.h"
#include "store/DbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace maintenance {

QString DatabaseSwap::keptName(const QString& path, const QString& reason, const QDateTime& when) {
    const QFileInfo info(path);
    // For "dir/Estoque.db", reason "restauracao" and 13 Dec 2026 at 21:40, the base is
    // "Estoque.antes-da-restauracao-20261213-2140". completeBaseName keeps every dot except the
    // last.
    const QString base = info.completeBaseName() + QStringLiteral(".antes-da-") + reason + QLatin1Char('-') +
                         when.toString(QStringLiteral("yyyyMMdd-HHmm"));
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QString name = info.dir().filePath(base + suffix);
    // The counter goes before the suffix, as in "...-2140-2.db", and rises until no file has the
    // name.
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = info.dir().filePath(base + QLatin1Char('-') + QString::number(n) + suffix);
    return name;
}

void DatabaseSwap::putInPlace(const QString& building, const QString& path, const QString& keptAs) {
    if (!keptAs.isEmpty()) {
        // A failure here leaves the database untouched, so only the unfinished copy needs
        // removing.
        if (!QFile::rename(path, keptAs)) {
            store::Database::removeFile(building);
            throw store::DbError(QStringLiteral("Não foi possível renomear o banco de dados atual para ") +
                                 keptAs);
        }
    } else if (QFileInfo::exists(path) && !QFile::remove(path)) {
        store::Database::removeFile(building);
        throw store::DbError(QStringLiteral("Não foi possível substituir o banco de dados vazio ") + path);
    }
    // Emptied into the file before; one left beside the new file would be read as its own.
    QFile::remove(path + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm"));
    // When the copy cannot take the name, the kept file is renamed back to `path`.
    if (!QFile::rename(building, path)) {
        if (!keptAs.isEmpty()) QFile::rename(keptAs, path);
        store::Database::removeFile(building);
        throw store::DbError(QStringLiteral("Não foi possível gravar o banco de dados ") + path);
    }
}

} // namespace maintenance
