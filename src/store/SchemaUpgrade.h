#pragma once

#include "store/Schema.h"
#include "store/UpgradeContext.h"

#include <QString>

namespace store {

class Database;
struct UpgradeStep;

// Brings a database to the current schema level: every numbered step from the level kept
// in AtuBD of Empresa, in order, each run once. A statement that fails (a column or table
// already there) is skipped and the step goes on. On SQLite a whole step is one
// transaction; on MariaDB, which commits schema changes at once, each step's conversions
// and its new level are committed together and are written so that running them again
// changes nothing.
class SchemaUpgrade {
public:
    static constexpr int finalLevel = Schema::finalLevel;

    SchemaUpgrade(Database& db, UpgradeInputs inputs);

    // AtuBD of the company row; throws DbError when the Empresa table has no row.
    static int level(Database& db);
    // Runs the steps still due. Throws DbError (our message) for a database that cannot be
    // upgraded: no company row, or a level above the current one.
    void run();
    // Runs one step as the upgrade would, and raises the level past it.
    void runStep(const UpgradeStep& step);

    // The indexes the program's queries need; they change no result, only speed.
    static void ensureIndexes(Database& db);

    // SQLite: the trigram full-text index of the product texts (store::TextIndex::products).
    static inline const QString productTextIndex = QStringLiteral("idx_Produtos_texto");
    // Whether the table belongs to one of the text indexes (store::TextIndex), not to the
    // shop's data.
    static bool isIndexTable(const QString& table);

private:
    static void ensurePlainIndexes(Database& db);
    void setLevel(int level);
    // Whether an ALTER TABLE ... ADD statement only adds columns its table already has.
    bool addsExistingColumns(const QString& statement);

    Database& db_;
    UpgradeInputs inputs_;
};

} // namespace store
