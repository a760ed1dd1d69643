#pragma once

#include <QString>

namespace store {

class Database;

// A consistent copy of the open SQLite database into a file: VACUUM INTO a temporary file
// in the target's folder, then renamed over the target, so a copy is never half written
// and an earlier copy of the same name is replaced in one step. The copy holds the whole
// shop, so only its owner may read it. A server database is backed up on its server and
// is not copied here.
class DatabaseCopy {
public:
    // Writes the copy (creating the folder when missing). Empty on success, otherwise why
    // the copy was not written, in words for the log or the user.
    static QString write(Database& db, const QString& target);
};

} // namespace store
