#pragma once

#include "store/ConnectionInfo.h"

#include <QString>

namespace store {

// What a shop can do about the common failures of the database engines, in Portuguese:
// the engines' own texts ("database is locked", "file is not a database") tell a shop
// assistant nothing. Empty when the failure is not one of them; the engine's text then
// goes to the user as it is. Either way it stays in the log for support.
QString FailureHint(const ConnectionInfo& where, const QString& code, const QString& driverText);

// Whether SQLite's failure says the file is no database (or a damaged one), as opposed to a
// file it could not reach (permissions, a missing folder, a lock).
bool NotADatabase(const QString& code, const QString& driverText);

} // namespace store
