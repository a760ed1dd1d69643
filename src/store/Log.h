#pragma once

#include <QString>

namespace store {

// The support log `tolv.log` of the workstation folder: errors the program passes over
// on purpose (a skipped upgrade statement, a settings file set aside, a failed daily
// copy) are written here with time and context. Kept under 1 MB with one old file.
class Log {
public:
    // Folder that holds tolv.log; until it is set nothing is written.
    static void setFolder(const QString& folder);
    static QString filePath();
    static void write(const QString& context, const QString& text);
};

} // namespace store
