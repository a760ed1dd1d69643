#pragma once

#include <QString>
#include <QStringList>

namespace store {

class Database;

// The change notices between workstations (table Atualizacao): each workstation has a row
// per table, holding the codes changed since it last refreshed, each padded to ten
// characters and written one after another.
class ChangeLog {
public:
    static constexpr int slotWidth = 10;

    // Appends `code` to every notice row of `table` that does not hold it yet in one of its
    // ten-character slots. Runs inside the caller's transaction when there is one (as a
    // savepoint), else in its own; throws DbError.
    static void record(Database& db, const QString& table, const QString& code);
    // The same for many codes at once, reading and rewriting each notice row once (a bulk
    // change of thousands of records would otherwise rewrite a growing text per record).
    static void recordAll(Database& db, const QString& table, const QStringList& codes);

    // The code as one slot: padded with blanks (or cut) to ten characters.
    static QString slot(const QString& code);
    // Whether `notices` holds `code` in one of its slots.
    static bool holds(const QString& notices, const QString& code);
};

} // namespace store
