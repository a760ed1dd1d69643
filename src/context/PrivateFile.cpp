/*
 * Writes a whole byte array to a path through QSaveFile, after creating any missing parent
 * folders, and limits the file to its owner.
 */
#include "context/PrivateFile.h"
#include "store/FileProblem.h"
#include "store/ShownPath.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace context {

bool PrivateFile::write(const QString& path, const QByteArray& bytes, QString* error) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // Each step must succeed in turn; a short write or a failed commit falls through to the error
    // path.
    if (file.open(QIODevice::WriteOnly) &&
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
        file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (error)
        *error = QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                     .arg(store::ShownPath(path), store::FileProblem(path, true, file.errorString()));
    // Discards the temporary file so the target stays as it was.
    file.cancelWriting();
    return false;
}

} // namespace context
