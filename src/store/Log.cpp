/*
 * Appends timestamped lines to tolv.log in the folder set by setFolder, and nothing is written
 * until a folder is set. One mutex guards the folder path and also makes the size check, rotation
 * and append in write happen as one step across threads.
 */
#include "store/Log.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

namespace store {

namespace {
QMutex mutex;
QString folderPath;
constexpr qint64 maxSize = 1024 * 1024;
} // namespace

void Log::setFolder(const QString& folder) {
    QMutexLocker lock(&mutex);
    folderPath = folder;
}

QString Log::filePath() {
    QMutexLocker lock(&mutex);
    return folderPath.isEmpty() ? QString() : QDir(folderPath).filePath(QStringLiteral("tolv.log"));
}

void Log::write(const QString& context, const QString& text) {
    const QString path = filePath();
    if (path.isEmpty()) return;
    QMutexLocker lock(&mutex);
    // At 1048576 bytes or more, the current file becomes tolv.log.1 and the next line starts a new
    // file. The old .1 is removed first because QFile::rename does not overwrite an existing file.
    if (QFileInfo(path).size() >= maxSize) {
        const QString old = path + QStringLiteral(".1");
        QFile::remove(old);
        QFile::rename(path, old);
    }
    QFile file(path);
    // The log names customers and paths: its owner only may read it.
    if (!file.open(QIODevice::Append | QIODevice::Text, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return;
    const QString line = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) +
                         QStringLiteral(" [") + context + QStringLiteral("] ") + text + QLatin1Char('\n');
    file.write(line.toUtf8());
}

} // namespace store
