/*
 * Writes each C0 and C1 control character of a native-separator path as \xNN in lowercase hex,
 * e.g. a newline becomes \x0a, and keeps every other character.
 */
#include "store/ShownPath.h"

#include <QDir>

namespace store {

QString ShownPath(const QString& path) {
    const QString native = QDir::toNativeSeparators(path);
    QString shown;
    shown.reserve(native.size());
    for (const QChar c : native) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u < 0xA0))
            shown += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

} // namespace store
