#pragma once

#include <QDate>
#include <functional>

namespace store {
class Database;
}

namespace stock {

// Deletes the stock documents and movement lines dated before a reference date, in one
// transaction. Each product's initial quantity first takes over what its deleted lines
// added up to, so its balance at any date from the reference date on is the same as before.
// Lines and documents without a date stay, and are not folded into the initial quantity.
class MovementCleanup {
public:
    // Products done so far, and in all.
    using Progress = std::function<void(int done, int total)>;

    // Throws store::DbError (nothing is then changed).
    static void run(store::Database& db, const QDate& date, const Progress& progress = {});
};

} // namespace stock
