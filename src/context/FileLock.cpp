/*
 * Takes a QLockFile named after the guarded path plus ".lock", waiting up to waitMs for it. When
 * it fails, it keeps a message for the user chosen by the lock's error kind.
 */
#include "context/FileLock.h"

#include <QDir>
#include <QFileInfo>

namespace context {

FileLock::FileLock(const QString& path, int waitMs) : lock_(path + QStringLiteral(".lock")) {
    const QString folder = QFileInfo(path).absolutePath();
    // The folder is created first so a new workstation folder does not make the lock fail. A
    // failed mkpath shows up as a lock error below.
    QDir().mkpath(folder);
    locked_ = lock_.tryLock(waitMs);
    if (locked_) return;
    // LockFailedError means another process still held the lock after the wait. A permission error
    // names the folder, where the lock file is created.
    switch (lock_.error()) {
    case QLockFile::LockFailedError:
        error_ = QStringLiteral("O arquivo %1 está sendo gravado por outra execução do TOLV. Tente de novo.")
                     .arg(QDir::toNativeSeparators(path));
        break;
    case QLockFile::PermissionError:
        error_ = QStringLiteral("Sem permissão para gravar na pasta %1. Verifique o dono e as permissões "
                                "da pasta.")
                     .arg(QDir::toNativeSeparators(folder));
        break;
    default:
        error_ = QStringLiteral("Não foi possível reservar o arquivo %1 para gravação.")
                     .arg(QDir::toNativeSeparators(path));
        break;
    }
}

} // namespace context
