/*
 * Begins on construction, commits at most once, and rolls back on destruction when commit was
 * never reached.
 */
#include "store/Transaction.h"

#include "store/Database.h"

namespace store {

Transaction::Transaction(Database& db) : db_(db) {
    db_.begin();
}

Transaction::~Transaction() {
    if (!done_) db_.rollback();
}

void Transaction::commit() {
    if (done_) return;
    db_.commit();
    done_ = true;
}

} // namespace store
