#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

struct sqlite3;
struct sqlite3_stmt;

namespace maintenance {

// A new SQLite file written row by row through the engine's own interface: a year of movement
// lines is a million rows of twenty columns, and binding each value through the SQL driver
// layer costs several times what the engine needs to store it. The file is private to its
// writer until closed (no journal, no syncing while written; close() flushes it to disk), so
// it is only for a file that a failure throws away whole. Failures throw store::DbError.
class ExchangeFile {
public:
    explicit ExchangeFile(const QString& path);
    ~ExchangeFile();
    ExchangeFile(const ExchangeFile&) = delete;
    ExchangeFile& operator=(const ExchangeFile&) = delete;

    // A statement without values (the table's creation, BEGIN, COMMIT).
    void exec(const QString& sql);
    // Prepares the INSERT the rows go through: its placeholders are numbered from 1.
    void prepare(const QString& insert);
    void bindText(int index, const QString& text);
    void bindNumber(int index, double value);
    void bindInteger(int index, qint64 value);
    void bindNull(int index);
    // Stores the row bound, and readies the statement for the next one.
    void insertRow();
    // Finishes the statement, closes the file and writes it through to the disk.
    void close();

private:
    [[noreturn]] void fail(const QString& what);
    void check(int code);

    QString path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
};

} // namespace maintenance
