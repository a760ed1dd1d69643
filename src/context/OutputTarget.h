#pragma once

#include <QString>

namespace context {

struct AppContext;

// The files a user names for the program to write: a report's PDF, page images, and the
// spreadsheets, labels, exports and backups. Every such writer asks refusal() first and
// then writes to a temporary file in the target's folder that is renamed over the target
// only when complete (QSaveFile), so a failure halfway leaves the old file as it was.
class OutputTarget {
public:
    // Why `path` may not be written, in words for the user; empty when it may. Refused: a
    // folder, the open database or one of its journal files, and the workstation's own
    // files (locator, settings, log, desktop and note positions, receipt and label layouts,
    // the embedded database), whatever name or link leads to them.
    static QString refusal(const AppContext& ctx, const QString& path);
};

} // namespace context
