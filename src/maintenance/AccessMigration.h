#pragma once

#include "maintenance/AccessFile.h"
#include "store/ConnectionInfo.h"
#include "store/UpgradeContext.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace store {
class Database;
}

namespace maintenance {

// Moves a shop's old Access database over: every user table of the file is created in the
// target database through the dialect (same names, the file's column types in the Jet form)
// and every row copied, one transaction per table; a shop's file (one with Empresa.AtuBD) is
// then brought to the current schema level from its own. What cannot be read (a table, a
// column of an unknown type) is listed in the outcome, never passed over in silence.
//
// The target is never mixed with another shop:
// - an SQLite file that is missing, or holds no table, receives the copy;
// - an SQLite file that holds tables (the empty shop made at the first start) is replaced
//   by a shop's file only: the copy is built beside it and renamed into place once complete,
//   the former file kept as "Estoque.antes-da-migracao-AAAAMMDD-HHMM.db"; any other file is
//   refused there;
// - a server database must hold none of the file's tables, nor be a shop when the file is not.
// A migration that fails leaves the target as it was.
//
// Values: texts in UTF-8; yes/no 1 or 0; counters keep their numbers (and go on after the
// highest); currency and other numbers as the dialect's DOUBLE; a date goes into a column the
// shop's schema declares as text as yyyymmdd (the program's date form), anywhere else as the
// text "yyyy-MM-dd HH:mm:ss"; pictures and other binary values as they are.
class AccessMigration {
public:
    struct TableCount {
        QString table;
        qint64 copied = 0;
    };
    struct Outcome {
        QString version;          // of the file: "Jet 3", "Jet 4"
        QList<TableCount> tables; // the tables copied, in the file's order
        QStringList problems;     // what could not be read or copied, one line each
        bool shop = false;        // the file was a shop's: the schema upgrade ran
        int fromLevel = 0;        // the shop's schema level in the file
        QString keptAs;           // the former database file, when one was replaced
        qint64 total() const;
    };
    // Called while a table is copied: its name, the rows copied so far, its rows in the file.
    using Progress = std::function<void(const QString& table, qint64 done, qint64 rows)>;

    // Opens the file; throws store::DbError (our words) when it cannot be read.
    explicit AccessMigration(const QString& mdbPath);

    const AccessFile& file() const { return file_; }
    // The file has the company table with its schema level.
    bool isShop() const;

    // Copies into the target (see above). Throws store::DbError with the reason when the
    // target is refused or the copy fails; the target is then as it was.
    Outcome run(const store::ConnectionInfo& target, const store::UpgradeInputs& upgrade,
                const Progress& progress = {});


private:
    Outcome runOnFile(const store::ConnectionInfo& target, const store::UpgradeInputs& upgrade,
                      const Progress& progress);
    Outcome runOnServer(const store::ConnectionInfo& target, const store::UpgradeInputs& upgrade,
                        const Progress& progress);
    void copyAll(store::Database& db, const store::UpgradeInputs& upgrade, const Progress& progress,
                 Outcome& outcome);
    void copyTable(store::Database& db, const AccessFile::Table& table, const Progress& progress,
                   Outcome& outcome);

    AccessFile file_;
};

} // namespace maintenance
