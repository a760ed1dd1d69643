#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

namespace store {

class Database;

// A consistent copy of the shop database into an SQLite file, taken while other workstations
// go on working, and checked before it is given its name.
//
// SQLite: the engine's online backup reads the whole file inside one read transaction of a
// connection of its own, the same transaction in which the rows of every table are counted.
// A server database: every table is copied inside one read transaction (a consistent
// snapshot) into a new SQLite file with the tables of an SQLite database of this program and
// its indexes, so the copy opens on its own and can be put back on a server.
//
// The copy is written under a temporary name in the target's folder, checked (the engine's
// integrity check, the schema level and the row count of every table equal to the source's
// at the snapshot), and only then renamed over the target; a copy that fails the check is
// removed. The copy holds the whole shop, so only its owner may read it.
class DatabaseCopy {
public:
    // Rows of one table.
    using TableRows = std::pair<QString, qint64>;
    // Pages or tables done, and how many in all.
    using Progress = std::function<void(qint64 done, qint64 total)>;

    struct Result {
        QString problem;         // empty on success; otherwise why, in words for the log or the user
        int level = 0;           // schema level of the copy
        QList<TableRows> tables; // every table of the shop's data with its rows at the snapshot
        bool ok() const { return problem.isEmpty(); }
        qint64 rows() const;
    };

    // Copies the open database (creating the target's folder when missing).
    static Result make(Database& db, const QString& target, const Progress& progress = {});
    // The same for an SQLite file that is not open here (a backup being put back).
    static Result makeFromFile(const QString& source, const QString& target, const Progress& progress = {});
    // make(), for callers that only need to know why it failed: empty on success.
    static QString write(Database& db, const QString& target);

    // What a file holds: the engine's integrity check, the schema level and the rows of
    // every table. `problem` says why it is not a usable database of this program (not an
    // SQLite file, damaged, no company row).
    static Result inspect(const QString& file);
    // Checks a written copy against what the source held: empty when it matches.
    static QString verify(const QString& file, int level, const QList<TableRows>& expected);

    // Copies the named columns of every row of a table into the same table of another open
    // database, in batches of rows per INSERT with every value bound; `eachRow` is called for
    // each row. Runs in whatever transactions the caller holds. Returns the rows copied.
    static qint64 copyRows(Database& from, Database& to, const QString& table, const QStringList& columns,
                           const std::function<void()>& eachRow = {});

    // The tables of a database that hold the shop's data (not the engine's, not the text
    // indexes'), on either engine.
    static QStringList dataTables(Database& db);
};

} // namespace store
