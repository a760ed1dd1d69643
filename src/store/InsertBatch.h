#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace store {

class Database;

// Rows written into one table through INSERT statements of many rows each, every value bound:
// far fewer round trips than a statement a row, and within both engines' limits on bound
// values (999 on older SQLite). Values are added one by one, a row after another; a statement
// is written whenever the batch is full, or earlier when the caller says so (rows holding
// large values), and flush() writes what is left. Runs in whatever transaction the caller
// holds; a failing statement throws DbError.
class InsertBatch {
public:
    // `table` and `columns` as the statement names them (quoted by the caller where needed).
    // `row` is one row's VALUES tuple, "(?, ?, ...)" with a mark per column when empty; a
    // tuple of its own may hold constants beside its marks, e.g. "(?, ?, 1, ?)". A statement
    // holds at most `maxRows` rows and `maxValues` bound values.
    InsertBatch(Database& db, const QString& table, const QStringList& columns, const QString& row = {},
                int maxRows = 200, int maxValues = 900);

    // Adds the next value of the row being filled; a full batch is written.
    void add(const QVariant& value);
    // Writes the complete rows added so far.
    void flush();

    int pendingRows() const { return int(values_.size() / width_); }
    qint64 written() const { return written_; }

private:
    QString statement(int rows) const;

    Database& db_;
    QString head_;
    QString row_;
    int width_;
    int perStatement_;
    QString full_;
    QVariantList values_;
    qint64 written_ = 0;
};

} // namespace store
