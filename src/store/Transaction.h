#pragma once

namespace store {

class Database;

// One operation of the user, committed whole or not at all. Begins in the constructor
// (BEGIN IMMEDIATE on SQLite, so the write lock is held from the first read of a
// read-change-store; START TRANSACTION on MariaDB, where rows read with FOR UPDATE stay
// locked) and rolls back in the destructor unless commit() was called. Transactions
// nest: an inner one is a savepoint of the outer one.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Database& db_;
    bool done_ = false;
};

} // namespace store
