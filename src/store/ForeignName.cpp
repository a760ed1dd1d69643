/*
 * Checks and double-quotes table or column names read from other databases, which may contain
 * blanks and accents but not quote characters, brackets, surrounding blanks or unprintable
 * characters.
 */
#include "store/ForeignName.h"

#include "store/DbError.h"

namespace store {

bool isForeignName(const QString& name) {
    if (name.isEmpty() || name.size() > 64 || name.front().isSpace() || name.back().isSpace()) return false;
    for (const QChar c : name) {
        if (!c.isPrint() || c.isSurrogate() || c == QLatin1Char('"') || c == QLatin1Char('`') ||
            c == QLatin1Char('[') || c == QLatin1Char(']'))
            return false;
    }
    return true;
}

QString quoteForeignName(const QString& name) {
    if (!isForeignName(name)) throw DbError(QStringLiteral("Nome inválido de tabela ou coluna: ") + name);
    return QLatin1Char('"') + name + QLatin1Char('"');
}

} // namespace store
