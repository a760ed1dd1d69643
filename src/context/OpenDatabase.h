#pragma once

#include <QString>

namespace context {

struct AppContext;

struct OpenDatabaseOptions {
    // A database chosen for this run only (`--banco`), in place of the locator's.
    QString path;
    // The embedded default database of a new workstation may be created (with the current
    // schema); any other path must already hold a database.
    bool createDefault = false;
};

// Opens the working database named by the locator (reading the locator creates it with
// the default path on a new workstation) and reads the company record. On failure shows
// "Erro na conexão com o banco de dados!" with the driver's reason, writes nothing and
// returns false.
bool OpenDatabase(AppContext& ctx, const OpenDatabaseOptions& options = {});

} // namespace context
