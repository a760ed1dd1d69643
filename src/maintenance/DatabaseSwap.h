#pragma once

#include <QDateTime>
#include <QString>

namespace maintenance {

// A database file replaced by a finished copy built beside it (a backup being put back, a
// shop's migrated database): the file in place is kept under a dated name beside it, then the
// copy takes its name, so the shop is never left without one or the other.
class DatabaseSwap {
public:
    // Where the database at `path` is kept: "Estoque.antes-da-<reason>-20261213-2140.db" beside
    // "Estoque.db", with "-2", "-3"... when that name is taken, never over another file.
    static QString keptName(const QString& path, const QString& reason, const QDateTime& when);
    // Renames the finished copy `building` to `path`. The database there is first renamed to
    // `keptAs` (or removed, an empty one, when keptAs is empty) and its journal files, which
    // the caller has folded into it, are removed; when the copy cannot take its name the
    // former database goes back. A failure removes `building` and throws store::DbError.
    static void putInPlace(const QString& building, const QString& path, const QString& keptAs);
};

} // namespace maintenance
