#pragma once

#include "store/ConnectionInfo.h"
#include "store/DatabaseCopy.h"

#include <QDateTime>
#include <QString>

namespace store {
class Database;
}
namespace maintenance {

// Backups of the shop database chosen by the user, and putting one back.
//
// A backup is store::DatabaseCopy's checked consistent copy (of the file, or of every table
// of a server database into an SQLite file of this program), so other workstations may go
// on working while it is taken.
//
// A restore first checks the chosen file (an SQLite database of this program: sound, with
// its company row, at a schema level this program knows) and touches nothing when it is
// not one. Onto an SQLite database the file is copied beside the database under a temporary
// name, the current database is kept beside it as <name>.antes-da-restauracao-AAAAMMDD-
// HHMM.db, and the copy takes its place by rename; a copy older than the program is
// upgraded at the next start, as any older database. Onto a server database the file is
// copied to a temporary file and upgraded there to the current level first, so its tables
// have exactly the server's columns; the server's current content is kept as the same
// kind of file in the workstation folder; then every table is emptied and filled again
// inside one transaction, and its rows are counted before the commit, so a failure leaves
// the server as it was.
class DatabaseBackup {
public:
    using Progress = store::DatabaseCopy::Progress;
    using Result = store::DatabaseCopy::Result;

    // `working` is the database the program works on; the workstation folder keeps the
    // previous content of a server database and the files the upgrade reads.
    DatabaseBackup(const store::ConnectionInfo& working, const QString& workstationFolder,
                   const QDateTime& now = QDateTime::currentDateTime());

    // The backup's file name proposed to the user: Estoque-AAAAMMDD-HHMM.db.
    static QString defaultFileName(const QDateTime& now);

    // A checked backup of the open database into `target`.
    static Result backup(store::Database& db, const QString& target, const Progress& progress = {});

    // Whether `file` can be put back: empty `problem` and its level and rows, or why not.
    static Result check(const QString& file);

    struct Restored {
        QString problem;      // empty on success
        bool checked = false; // the file passed check(): a failure after it is one of the replacement
        QString kept;         // where the previous content went
        int level = 0;        // the level of the restored backup
        bool ok() const { return problem.isEmpty(); }
    };
    // Puts the backup file in place of the working database. The program's own connection
    // to an SQLite database must be closed first.
    Restored restore(const QString& file, const Progress& progress = {});

    // Where the previous content is kept.
    QString keptPath() const;

private:
    Restored restoreFile(const QString& file, Restored restored, const Progress& progress);
    Restored restoreServer(const QString& file, Restored restored, const Progress& progress);

    store::ConnectionInfo working_;
    QString workstationFolder_;
    QDateTime now_;
};

} // namespace maintenance
