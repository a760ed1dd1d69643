#include "store/DatabaseCopy.h"

#include "store/Database.h"
#include "store/DbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace store {

QString DatabaseCopy::write(Database& db, const QString& target) {
    if (db.dbInfo().isMariaDb())
        return QStringLiteral("o banco de dados está no servidor %1; a cópia é feita no servidor")
            .arg(db.dbInfo().toText());
    const QString folder = QFileInfo(target).path();
    if (!QDir().mkpath(folder)) return QStringLiteral("não foi possível criar a pasta ") + folder;
    const QString temporary = target + QStringLiteral(".tmp");
    QFile::remove(temporary); // left by a copy that was cut short
    // Only its owner may read the copy, from its first byte on. VACUUM INTO writes into an
    // empty file as into a new one.
    {
        QFile empty(temporary);
        if (!empty.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
            return QStringLiteral("não foi possível criar ") + temporary;
    }
    try {
        db.exec(QStringLiteral("VACUUM INTO ?"), {temporary});
    } catch (const DbError& e) {
        QFile::remove(temporary);
        return target + QStringLiteral(": ") + e.text();
    }
    // rename() replaces an earlier copy of the same name in one step.
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) != 0) {
        QFile::remove(temporary);
        return QStringLiteral("não foi possível substituir ") + target;
    }
    return {};
}

} // namespace store
