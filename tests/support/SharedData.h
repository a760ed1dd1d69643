#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

namespace testing_support {

// A file of the project's shared test data (real Brazilian states and municipalities),
// which lives beside the repository, not in it: found through TOLV_SHARED_DATA_DIR, the
// folder beside the source tree, or the workplace's shared folder. Empty when absent.
inline QString sharedDataFile(const QString& relative) {
    const QString candidates[] = {qEnvironmentVariable("TOLV_SHARED_DATA_DIR"),
                                  QStringLiteral(TOLV_SHARED_DATA_DIR), QStringLiteral("/work/shared/data")};
    for (const QString& folder : candidates) {
        if (folder.isEmpty()) continue;
        const QString path = QDir(folder).filePath(relative);
        if (QFileInfo::exists(path)) return path;
    }
    return {};
}

} // namespace testing_support
