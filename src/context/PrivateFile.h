#pragma once

#include <QByteArray>
#include <QString>

namespace context {

// The workstation's small files are written whole to a temporary file and renamed over
// the old one, so a crash or a full disk leaves either the old file or the new one, never
// half of it; they are readable by their owner only, since some hold secrets.
class PrivateFile {
public:
    // False with the reason in *error (when given) on failure; the old file is then intact.
    static bool write(const QString& path, const QByteArray& bytes, QString* error = nullptr);
};

} // namespace context
