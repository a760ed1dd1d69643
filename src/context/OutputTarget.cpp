/*
 * Decides whether a file the user named may be written: refusal returns the reason as text, or an
 * empty text when the file may be written. The target is resolved to its real path and compared
 * with the database in use and its journal files, the workstation's default database, a fixed list
 * of the workstation's own files, and names beginning with the settings file's path and a dot.
 */
#include "context/OutputTarget.h"

#include "context/AppContext.h"
#include "store/ShownPath.h"

#include <QDir>
#include <QFileInfo>

namespace context {

namespace {

// The path the name leads to: links followed, ".." resolved, also for a file not yet there.
QString resolved(const QString& path) {
    // An existing file gives its canonical path. A missing one gives its folder's canonical path
    // plus the file name; if the folder is missing too, the plain absolute path is used.
    const QFileInfo info(path);
    if (info.exists()) return info.canonicalFilePath();
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? info.absoluteFilePath() : QDir(folder).filePath(info.fileName());
}

// The database file plus its -wal, -shm and -journal companions, each resolved the same way as the
// target so the comparisons match.
QStringList withJournals(const QString& database) {
    QStringList files;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        files << resolved(database + QLatin1String(suffix));
    return files;
}

} // namespace

QString OutputTarget::refusal(const AppContext& ctx, const QString& path) {
    if (path.trimmed().isEmpty()) return QStringLiteral("Informe o nome do arquivo.");
    const QString target = resolved(path);
    const QString shown = store::ShownPath(path);
    if (QFileInfo(target).isDir())
        return QStringLiteral("%1 é uma pasta. Informe o nome de um arquivo.").arg(shown);

    // Only a file database is checked here; a MariaDB connection has no local file.
    if (ctx.database && !ctx.database->dbInfo().isMariaDb() &&
        withJournals(ctx.database->dbInfo().path).contains(target))
        return QStringLiteral("Não é possível gravar em %1: é o banco de dados em uso. Escolha outro nome.")
            .arg(shown);

    static const char* const own[] = {"Estoque.ini", "Tolv.arq",      "tolv.log",  "tolv.log.1",
                                      "Icones.ini",  "Lembretes.ini", "Cupom.cfg", "Etiquetas.ini"};
    QStringList guarded = withJournals(ctx.workstation.defaultDatabasePath());
    for (const char* name : own)
        guarded << resolved(ctx.workstation.file(QLatin1String(name)));
    const QString settings = resolved(ctx.workstation.settingsFile());
    // Besides the exact files, any name that starts with the resolved settings path followed by
    // "." is refused.
    if (guarded.contains(target) || target.startsWith(settings + QStringLiteral(".")))
        return QStringLiteral("Não é possível gravar em %1: é um arquivo de trabalho do TOLV nesta estação. "
                              "Escolha outro nome ou outra pasta.")
            .arg(shown);
    // An empty text means the file may be written.
    return {};
}

} // namespace context
