#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace store {

class Database;

// One table of the shop database as the Jet-form statements describe it.
struct SchemaTable {
    QString name;
    QStringList columns; // Jet column definitions in table order, e.g. "Codigo VARCHAR(10) NOT NULL"
    QStringList columnNames() const; // just the names
};

// The shop database's tables as data: the bare database a shop starts from, the tables the
// upgrade steps create, and the final form every database reaches at the last level.
class Schema {
public:
    static constexpr int finalLevel = 109;

    // Every table of a fully upgraded database (level 109), columns in the order an upgraded
    // database has them: the initial (or created) ones first, then each step's additions.
    static const QList<SchemaTable>& finalTables();
    // The tables of the initial database, before any upgrade step, with the columns they had then.
    static const QList<SchemaTable>& initialTables();
    // A table created by an upgrade step, with the columns it has when that step creates it
    // (before later steps add or widen columns). step 0 means the step that creates it (for
    // Confia, created twice, the second one: 86); "Confia" with 67 gives its first form.
    // Throws std::out_of_range for a name no step creates, or a step that does not create it.
    static SchemaTable createdTable(const QString& name, int step = 0);
    // "CREATE TABLE name (col, col, ...)" in the Jet form, for Database::execJet.
    static QString createStatement(const SchemaTable& table);
    // Creates the initial tables in an empty database and writes the one Empresa row (empty
    // texts, numbers 0, AtuBD = 1); Vendedores stays empty. One transaction on SQLite; MariaDB
    // commits each CREATE by itself. Throws DbError when one of the tables already exists.
    static void createInitial(Database& db);
};

} // namespace store
