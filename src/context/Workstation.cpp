/*
 * Locates the workstation folder from the environment, builds file paths inside it, and creates it
 * with owner-only access when it is missing.
 */
#include "context/Workstation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace context {

QString Workstation::defaultFolder() {
    const QString home = qEnvironmentVariable("TOLV_HOME");
    if (!home.isEmpty()) return home;
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (!data.isEmpty()) return QDir(data).filePath(QStringLiteral("tolv"));
    return QDir::home().filePath(QStringLiteral(".local/share/tolv"));
}

// The folder is made absolute and cleaned once; for example, "a/../b" taken from /home/u becomes
// /home/u/b.
Workstation::Workstation(const QString& folder) : folder_(QDir::cleanPath(QDir(folder).absolutePath())) {}

QString Workstation::file(const QString& name) const {
    return QDir(folder_).filePath(name);
}

bool Workstation::ensureExists(QString* error) const {
    const QFileInfo info(folder_);
    if (info.isDir()) return true;
    // Something other than a folder already at that path is a failure; it is never replaced.
    if (info.exists() || !QDir().mkpath(folder_)) {
        if (error)
            *error = QStringLiteral("Não foi possível criar a pasta da estação de trabalho: ") + folder_;
        return false;
    }
    // Permissions are set only on a folder this call created; an existing folder keeps its own.
    QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return true;
}

} // namespace context
