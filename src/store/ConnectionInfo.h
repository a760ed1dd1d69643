#pragma once

#include "store/Backend.h"

#include <QString>
#include <optional>

namespace store {

// Where the working database is. The locator's path field holds either a file path
// (an SQLite file) or a text mysql://user[:password]@host[:port]/database[?socket=/path]
// for a MariaDB/MySQL server; the server password normally comes from the settings store.
struct ConnectionInfo {
    Backend backend = Backend::Sqlite;
    QString path; // SQLite file
    QString host;
    int port = 0;
    QString user;
    QString password;
    QString database;
    QString socket;

    static ConnectionInfo sqlite(const QString& path);
    static ConnectionInfo mariaDb(const QString& host, const QString& database, const QString& user,
                                  const QString& password, int port = 0, const QString& socket = {});

    // A mysql:// text becomes a server dbInfo; anything else is taken as a file path.
    // nullopt for a mysql:// text that cannot be understood.
    static std::optional<ConnectionInfo> parse(const QString& text);

    bool isMariaDb() const { return backend == Backend::MariaDb; }
    // The locator form, also used in messages: it never holds the password.
    QString toText() const;
};

} // namespace store
