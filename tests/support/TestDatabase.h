#pragma once

#include "store/Database.h"

#include <QTemporaryDir>
#include <memory>

namespace testing_support {

// A fresh database for one test: an SQLite file in a temporary folder, or, when
// TOLV_TEST_MYSQL names a server (mysql://user@host/?socket=...), a new database on it
// that is dropped again at the end.
class TestDatabase {
public:
    // Empty, or already at the current schema level with its company row still unnamed, as
    // a first login leaves it (what the services' and screens' tests start from).
    enum class Start { Empty, CurrentLevel };

    explicit TestDatabase(Start start = Start::Empty);
    ~TestDatabase();

    store::Database& db() { return *db_; }
    bool isMariaDb() const { return info_.isMariaDb(); }
    const store::ConnectionInfo& dbInfo() const { return info_; }
    // A second connection to the same database, as another workstation would have.
    std::unique_ptr<store::Database> openAnother() const;
    QString folder() const { return dir_.path(); }

    static bool serverConfigured();

private:
    QTemporaryDir dir_;
    store::ConnectionInfo info_;
    std::unique_ptr<store::Database> db_;
};

} // namespace testing_support
