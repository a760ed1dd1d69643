#pragma once

#include "store/ConnectionInfo.h"
#include "store/DbError.h"
#include "store/Dialect.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <concepts>
#include <memory>
#include <optional>
#include <unordered_map>

namespace store {

class Transaction;

// A forward-only result being read row by row (large listings, reports, exports).
class Cursor {
public:
    explicit Cursor(QSqlQuery query) : query_(std::move(query)) {}
    bool next() { return query_.next(); }
    QVariant value(const QString& column) const { return query_.value(column); }
    QVariant value(int index) const { return query_.value(index); }
    QSqlRecord record() const { return query_.record(); }

private:
    QSqlQuery query_;
};

// The one connection of a workstation to its database, SQLite or MariaDB. Every value is
// bound (? placeholders); failures throw DbError carrying the driver's text.
class Database {
public:
    enum class OpenMode { ExistingOnly, CreateIfMissing, ReadOnly };

    // Opens (and for SQLite checks that the file really is a database) or throws DbError.
    // ExistingOnly never creates a file or a server database; ReadOnly neither, and writes
    // nothing at all (not even SQLite's journal mode). A new SQLite file is made 0600.
    static std::unique_ptr<Database> open(const ConnectionInfo& dbInfo,
                                          OpenMode mode = OpenMode::ExistingOnly);
    // Creates an empty MariaDB database (utf8mb4, binary collation like SQLite's).
    static void createServerDatabase(const ConnectionInfo& dbInfo);
    // Drops a MariaDB database; used by tests and by nothing a user can reach.
    static void dropServerDatabase(const ConnectionInfo& dbInfo);

    // Removes an SQLite database file with its journal files (a creation that failed).
    static void removeFile(const QString& path);

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    Backend backend() const { return info_.backend; }
    const Dialect& dialect() const { return dialect_; }
    const ConnectionInfo& dbInfo() const { return info_; }
    QString quote(const QString& identifier) const { return dialect_.quote(identifier); }

    // INSERT, UPDATE, DELETE or DDL; returns the number of rows affected.
    int exec(const QString& sql, const QVariantList& params = {});

    // Column names with their values, in the order they are written.
    using ColumnValues = QList<std::pair<QString, QVariant>>;
    // Use this to insert a row whose columns come from a list, not a hand-built
    // "INSERT INTO t (a, b) VALUES (?, ?)": every value is bound and the table and column
    // names go through quote(), which refuses anything but a plain identifier. Throws
    // DbError when there is no column. Returns lastInsertId() (the new row's automatic key,
    // where the table has one).
    qint64 insert(const QString& table, const ColumnValues& values);
    // The same with a map, its columns in the map's order. A template only so that a braced
    // list always means the ordered form above.
    template <typename Map>
    requires std::same_as<Map, QVariantMap> qint64 insert(const QString& table, const Map& values) {
        ColumnValues ordered;
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            ordered.append({it.key(), it.value()});
        return insert(table, ordered);
    }
    // Every row of a query.
    QList<QSqlRecord> select(const QString& sql, const QVariantList& params = {});
    // The first row, if any.
    std::optional<QSqlRecord> selectOne(const QString& sql, const QVariantList& params = {});
    // The first column of the first row; an invalid QVariant when there is no row.
    QVariant scalar(const QString& sql, const QVariantList& params = {});
    // A forward-only cursor for results too large to hold at once.
    Cursor cursor(const QString& sql, const QVariantList& params = {});
    // The key the database gave the row inserted by the last exec() on this connection.
    qint64 lastInsertId() const { return lastInsertId_; }

    // A schema statement in the Jet form (see Dialect), translated and run.
    void execJet(const QString& jetStatement);

    QStringList tables();
    bool tableExists(const QString& table);
    QStringList columns(const QString& table);
    bool columnExists(const QString& table, const QString& column);

    // Depth of open transactions (0 when none).
    int transactionDepth() const { return depth_; }

private:
    friend class Transaction;
    Database(const ConnectionInfo& dbInfo, QSqlDatabase connection);

    QSqlQuery run(const QString& sql, const QVariantList& params);
    // Runs a statement with values whose result is read at once (not through a cursor) on a
    // prepared statement kept for the next run of the same text (also one without values
    // when `keepPlain`); finish() it after reading.
    QSqlQuery& runKept(const QString& sql, const QVariantList& params, bool keepPlain = false);
    void runPlain(const QString& sql);
    void rebuildWithAutoNumber(const QString& table, const JetColumn& column);
    void begin();
    void commit();
    void rollback();

    ConnectionInfo info_;
    Dialect dialect_;
    QString name_;
    QSqlDatabase connection_;
    qint64 lastInsertId_ = 0;
    int depth_ = 0;
    // A sale line runs the same dozen statements each time; preparing them once saves
    // most of their cost.
    struct Kept {
        QSqlQuery query;
        QVariantList bound; // what its placeholders hold now
        bool insert = false;
    };
    std::unordered_map<QString, Kept> kept_;
    std::optional<QSqlQuery> oneOff_; // the statement of runKept that is not kept
};

} // namespace store
