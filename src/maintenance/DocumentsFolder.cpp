/*
 * Returns the documents location when it names an existing folder, otherwise the user's home
 * folder.
 */
#include "maintenance/DocumentsFolder.h"

#include <QDir>
#include <QStandardPaths>

namespace maintenance {

QString documentsFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) return QDir::homePath();
    return folder;
}

} // namespace maintenance
