/*
 * Creates the database a test works on. The constructor picks a fresh database on the server when
 * TOLV_TEST_MYSQL is set, and otherwise an SQLite file in the object's temporary folder. It opens
 * that database, creating it if needed, and brings it to the current level when asked. The
 * destructor closes the connection before dropping a server database. openAnother connects again
 * with the stored info_.
 */
#include "support/TestDatabase.h"

#include "context/DatabaseUpgrade.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <stdexcept>

namespace testing_support {

bool TestDatabase::serverConfigured() {
    return !qEnvironmentVariableIsEmpty("TOLV_TEST_MYSQL");
}

TestDatabase::TestDatabase(Start start) {
    if (serverConfigured()) {
        const auto parsed = store::ConnectionInfo::parse(qEnvironmentVariable("TOLV_TEST_MYSQL"));
        if (!parsed || !parsed->isMariaDb())
            throw std::runtime_error("TOLV_TEST_MYSQL must look like mysql://user@host/?socket=/path");
        info_ = *parsed;
        // The name joins the process id and a random number below 100000000, giving something like
        // tolv_t4242_1234567, so test processes sharing one server are unlikely to pick the same
        // name.
        info_.database = QStringLiteral("tolv_t%1_%2")
                             .arg(QCoreApplication::applicationPid())
                             .arg(QRandomGenerator::global()->generate() % 100000000);
        db_ = store::Database::open(info_, store::Database::OpenMode::CreateIfMissing);
    } else {
        info_ = store::ConnectionInfo::sqlite(dir_.filePath(QStringLiteral("Estoque.db")));
        db_ = store::Database::open(info_, store::Database::OpenMode::CreateIfMissing);
    }
    if (start == Start::CurrentLevel) context::DatabaseUpgrade::initialise(*db_, {});
}

TestDatabase::~TestDatabase() {
    // The connection is closed first, so the drop does not run against a database this object
    // still has open.
    db_.reset();
    if (info_.isMariaDb()) {
        // Errors from the drop are swallowed, since an exception leaving a destructor would end
        // the program.
        try {
            store::Database::dropServerDatabase(info_);
        } catch (const store::DbError&) {
        }
    }
}

std::unique_ptr<store::Database> TestDatabase::openAnother() const {
    return store::Database::open(info_);
}

} // namespace testing_support
