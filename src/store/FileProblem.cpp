/*
 * Finds why a file could not be read or written by checking the path on disk, in order: the path
 * is a folder, the parent folder is missing, then permissions for the requested direction. The
 * system's text is returned only when none of those checks fails.
 */
#include "store/FileProblem.h"

#include "store/ShownPath.h"

#include <QFile>
#include <QFileInfo>
#include <unistd.h>

namespace store {

namespace {

// Checks the permission bits through the POSIX access() call on the path encoded for the file
// system.
bool allowed(const QString& path, int mode) {
    return ::access(QFile::encodeName(path).constData(), mode) == 0;
}

} // namespace

QString FileProblem(const QString& path, bool writing, const QString& systemText) {
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    if (info.isDir()) return QStringLiteral("é uma pasta, não um arquivo");
    if (!QFileInfo(folder).isDir()) return QStringLiteral("a pasta %1 não existe").arg(ShownPath(folder));
    if (writing) {
        // A new file needs write and search permission on its folder; an existing one needs write
        // permission on the file itself.
        if (!info.exists() && !allowed(folder, W_OK | X_OK))
            return QStringLiteral(
                       "sem permissão para gravar na pasta %1; verifique o dono e as permissões da "
                       "pasta")
                .arg(ShownPath(folder));
        if (info.exists() && !allowed(path, W_OK))
            return QStringLiteral("sem permissão para gravar no arquivo; verifique o dono e as permissões do "
                                  "arquivo");
    } else {
        if (!info.exists()) return QStringLiteral("o arquivo não existe");
        if (!allowed(path, R_OK))
            return QStringLiteral(
                "sem permissão para ler o arquivo; verifique o dono e as permissões do arquivo");
    }
    return systemText;
}

} // namespace store
