#pragma once

#include "store/Backend.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

namespace store {

// One column of a CREATE TABLE or ALTER TABLE ... ADD, as the old Jet statements write it.
struct JetColumn {
    enum class Kind { Text, Memo, Double, Integer, Short, YesNo, DateTime, AutoNumber, Binary };
    QString name;
    Kind kind = Kind::Text;
    int width = 0; // text width, 0 when none was given
    bool notNull = false;
    bool primaryKey = false;
};

// Translates the Jet statement forms the schema and its upgrade are written in into the
// SQL of each backend, and quotes identifiers. Queries written by the program itself use
// the common subset of both engines (MariaDB runs with ANSI_QUOTES and PIPES_AS_CONCAT, so
// "Name" quoting and || work on both) and pass through untouched.
class Dialect {
public:
    explicit Dialect(Backend backend) : backend_(backend) {}

    Backend backend() const { return backend_; }

    // "Name" on both engines; throws DbError for a name that is not a plain identifier,
    // so no outside text can reach SQL through a table or column name.
    QString quote(const QString& identifier) const;
    static bool isIdentifier(const QString& identifier);

    // The backend statements for one Jet statement (zero when the backend has nothing to
    // do, e.g. ALTER COLUMN on SQLite, whose types are advisory). Handles CREATE TABLE,
    // ALTER TABLE ADD/ALTER/DROP [COLUMN], DROP TABLE, "Delete * From" and [bracketed]
    // names; other statements pass through. Throws DbError on a form it cannot read.
    // An added AUTOINCREMENT key on SQLite needs the table rebuilt: Database does that.
    QStringList translate(const QString& jetStatement) const;

    // Parses "Name type [(n)] [NOT NULL] [PRIMARY KEY]"; throws DbError when unreadable.
    static JetColumn parseColumn(const QString& definition);
    // The column definition in this backend's SQL.
    QString columnDefinition(const JetColumn& column, bool forAlterAdd = false) const;

    // The table and the column names of an "ALTER TABLE t ADD ..." statement; nullopt for
    // any other statement.
    static std::optional<std::pair<QString, QStringList>> addedColumns(const QString& jetStatement);
    // For "ALTER TABLE t ADD c AUTOINCREMENT ...": the table and the new key column.
    // SQLite cannot add such a column in place, so Database rebuilds the table.
    static std::optional<std::pair<QString, JetColumn>> addedAutoNumber(const QString& jetStatement);

    // An ORDER BY term in Portuguese alphabetical order, the same on both engines (Collation).
    QString ordered(const QString& expression) const;
    // "The expression contains the bound pattern", accents and letter case aside; the pattern
    // comes from likeFolded().
    QString containsFolded(const QString& expression) const;
    // The LIKE pattern, with '\' escapes, of a text typed to be found anywhere in a column.
    static QString likeFolded(const QString& text);
    // The same for the text exactly as given (the caller folds or upper-cases it first).
    static QString likeContaining(const QString& text);

    // A column as an expression the engine will not answer through an index: for grouping
    // a large table in one pass and a sort, where walking an index would fetch every row out
    // of order. "+Column" on SQLite; MariaDB ignores a unary plus, so "Column || ''" there.
    // `column` must be a plain identifier.
    QString unindexed(const QString& column) const;

    QString beginTransaction() const;
    // Appended to a SELECT that reads a row to change it: MariaDB locks the row; SQLite
    // already holds the database lock taken by BEGIN IMMEDIATE.
    QString forUpdate() const;

private:
    QStringList translateAlter(const QString& statement) const;
    QStringList translateCreate(const QString& statement) const;

    Backend backend_;
};

} // namespace store
