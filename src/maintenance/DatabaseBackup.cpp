/*
 * Makes, checks and puts back whole-database backup files. backup copies the open database into a
 * file through store::DatabaseCopy. check opens a candidate read-only and requires an Empresa row
 * and a schema level this program knows; restore runs check first and changes nothing until it
 * passes. A SQLite database gets the backup copied beside it and swapped in through DatabaseSwap.
 * A server database gets the backup upgraded in a temporary folder, its own content saved to a
 * file, and its tables refilled in one transaction.
 */
#include "maintenance/DatabaseBackup.h"

#include "maintenance/DatabaseSwap.h"
#include "store/Database.h"
#include "store/DbError.h"
#include "store/Log.h"
#include "store/Schema.h"
#include "store/SchemaUpgrade.h"
#include "store/Transaction.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace maintenance {

DatabaseBackup::DatabaseBackup(const store::ConnectionInfo& working, const QString& workstationFolder,
                               const QDateTime& now)
    : working_(working), workstationFolder_(workstationFolder), now_(now) {}

// The word Estoque, the date as yyyyMMdd, the hour and minute as HHmm, then .db; two backups in
// the same minute get the same name.
QString DatabaseBackup::defaultFileName(const QDateTime& now) {
    return QStringLiteral("Estoque-") + now.toString(QStringLiteral("yyyyMMdd-HHmm")) + QStringLiteral(".db");
}

DatabaseBackup::Result DatabaseBackup::backup(store::Database& db, const QString& target,
                                              const Progress& progress) {
    return store::DatabaseCopy::make(db, target, progress);
}

DatabaseBackup::Result DatabaseBackup::check(const QString& file) {
    Result result;
    // Anything not a regular file, a folder or a missing path included, is refused before opening.
    if (!QFileInfo(file).isFile()) {
        result.problem = QStringLiteral("Arquivo não encontrado: ") + file;
        return result;
    }
    try {
        // Opened read-only so that checking a candidate does not change it.
        auto db =
            store::Database::open(store::ConnectionInfo::sqlite(file), store::Database::OpenMode::ReadOnly);
        // A file without the Empresa table, or with no row in it, is refused as not a backup of
        // this program.
        if (!db->tableExists(QStringLiteral("Empresa")) ||
            !db->selectOne(QStringLiteral("SELECT AtuBD FROM Empresa"))) {
            result.problem =
                QStringLiteral("O arquivo não é um backup do TOLV: não tem o cadastro da empresa.");
            return result;
        }
    } catch (const store::DbError& e) {
        result.problem = e.text();
        return result;
    }
    // The structural inspection runs only once the file opened and has a company row; its Result
    // replaces the one built so far, level included.
    result = store::DatabaseCopy::inspect(file);
    if (!result.ok()) {
        result.problem = QStringLiteral("O arquivo não pode ser usado: ") + result.problem;
    } else if (result.level > store::Schema::finalLevel) {
        result.problem = QStringLiteral("O backup é de uma versão mais nova do TOLV (nível %1; este programa "
                                        "usa o nível %2). Atualize o programa antes de retorná-lo.")
                             .arg(result.level)
                             .arg(store::Schema::finalLevel);
    }
    return result;
}

QString DatabaseBackup::keptPath() const {
    // A server database is kept as a backup file in the workstation folder.
    const QString current =
        working_.isMariaDb() ? QDir(workstationFolder_).filePath(QStringLiteral("Estoque.db")) : working_.path;
    // The kept name comes from the current path, the tag restauracao and the moment given at
    // construction.
    return DatabaseSwap::keptName(current, QStringLiteral("restauracao"), now_);
}

DatabaseBackup::Restored DatabaseBackup::restore(const QString& file, const Progress& progress) {
    Restored restored;
    // Nothing is touched until check passes; checked then tells the caller any failure came from
    // the replacement itself.
    const Result checked = check(file);
    if (!checked.ok()) {
        restored.problem = checked.problem;
        return restored;
    }
    restored.checked = true;
    restored.level = checked.level;
    try {
        // The helpers take restored by value and return it. When one throws, restored keeps its
        // state from before the call, so only the error text is added.
        restored = working_.isMariaDb() ? restoreServer(file, restored, progress)
                                        : restoreFile(file, restored, progress);
    } catch (const store::DbError& e) {
        restored.problem = e.text();
    }
    // Every failure is logged with the backup file's path, checked or not.
    if (!restored.ok())
        store::Log::write(QStringLiteral("Retorno de backup"),
                          file + QStringLiteral(": ") + restored.problem);
    return restored;
}

DatabaseBackup::Restored DatabaseBackup::restoreFile(const QString& file, Restored restored,
                                                     const Progress& progress) {
    const QString path = working_.path;
    // The backup is copied (and checked) beside the database first, so the rename below is
    // all that changes the database's name.
    const QString temporary = path + QStringLiteral(".restauracao");
    // This copy carries the progress, so the long step of a file restore is reported here.
    const Result copied = store::DatabaseCopy::makeFromFile(file, temporary, progress);
    if (!copied.ok()) {
        restored.problem = copied.problem;
        return restored;
    }
    // With no database yet there is nothing to flush or keep, and kept stays empty.
    if (QFileInfo::exists(path)) {
        // The last writes may still be in the journal beside the file: they go into the file
        // first, so the kept database is whole on its own.
        {
            // Opened in its own block so this connection is closed before the swap.
            auto current = store::Database::open(store::ConnectionInfo::sqlite(path));
            const auto row = current->selectOne(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
            // The first column of wal_checkpoint is nonzero when the checkpoint was blocked by
            // another connection. The database is then left alone and the temporary copy removed.
            if (row && row->value(0).toInt() != 0) {
                store::Database::removeFile(temporary);
                restored.problem = QStringLiteral("o banco de dados está em uso");
                return restored;
            }
        }
        restored.kept = keptPath();
    }
    try {
        // putInPlace gets the kept name, which is empty when there was no database.
        DatabaseSwap::putInPlace(temporary, path, restored.kept);
    } catch (const store::DbError& e) {
        // Named only while the former database could not go back to its place.
        if (QFileInfo::exists(path)) restored.kept.clear();
        restored.problem = e.text();
    }
    return restored;
}

DatabaseBackup::Restored DatabaseBackup::restoreServer(const QString& file, Restored restored,
                                                       const Progress& progress) {
    // The folder and the copy inside it are deleted when this function returns; copy is declared
    // after folder, so it is closed first.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        restored.problem = QStringLiteral("não foi possível criar uma pasta temporária");
        return restored;
    }
    const QString copyPath = folder.filePath(QStringLiteral("Estoque.db"));
    // No progress is passed here; a server restore reports only while rows are written to the
    // server.
    const Result copied = store::DatabaseCopy::makeFromFile(file, copyPath);
    if (!copied.ok()) {
        restored.problem = copied.problem;
        return restored;
    }
    auto copy = store::Database::open(store::ConnectionInfo::sqlite(copyPath));
    // An older backup reaches the current level here, so its tables have the server's columns.
    if (copied.level < store::Schema::finalLevel) {
        store::UpgradeInputs inputs;
        inputs.workstationFolder = workstationFolder_;
        store::SchemaUpgrade(*copy, inputs).run();
    }

    auto server = store::Database::open(working_);
    const int serverLevel = store::SchemaUpgrade::level(*server);
    // A server at any other level than finalLevel is refused before anything is saved or deleted.
    if (serverLevel != store::Schema::finalLevel) {
        restored.problem = QStringLiteral("o banco de dados do servidor está no nível %1; atualize-o antes")
                               .arg(serverLevel);
        return restored;
    }
    // The server's current content, kept as a backup file in the workstation folder.
    const QString kept = keptPath();
    // The server's content is saved before any table is emptied, so a failure here leaves the
    // server unchanged.
    const Result previous = store::DatabaseCopy::make(*server, kept);
    if (!previous.ok()) {
        restored.problem =
            QStringLiteral("não foi possível guardar o banco de dados atual: ") + previous.problem;
        return restored;
    }

    const QStringList serverTables = server->tables();
    QList<store::DatabaseCopy::TableRows> expected;
    qint64 total = 0;
    // Only tables present on both sides are restored, their row counts summed for progress; a
    // backup table the server lacks is logged and skipped.
    for (const QString& table : store::DatabaseCopy::dataTables(*copy)) {
        if (!serverTables.contains(table)) {
            store::Log::write(QStringLiteral("Retorno de backup"),
                              QStringLiteral("a tabela %1 do backup não existe no servidor").arg(table));
            continue;
        }
        const qint64 rows =
            copy->scalar(QStringLiteral("SELECT count(*) FROM ") + copy->quote(table)).toLongLong();
        expected.append({table, rows});
        total += rows;
    }
    {
        // Emptied with DELETE, which the transaction can take back (TRUNCATE and DROP commit).
        store::Transaction transaction(*server);
        qint64 done = 0;
        for (const auto& [table, rows] : expected) {
            server->exec(QStringLiteral("DELETE FROM ") + server->quote(table));
            // Only columns the server also has are copied, matched ignoring case; backup columns
            // missing on the server are dropped.
            const QStringList present = server->columns(table);
            QStringList columns;
            for (const QString& column : copy->columns(table))
                if (present.contains(column, Qt::CaseInsensitive)) columns << column;
            store::DatabaseCopy::copyRows(*copy, *server, table, columns, [&] {
                // done runs across all tables, so reports cover the whole restore, e.g. tables of
                // 3000 and 4000 rows give one report of 5000 out of 7000.
                if (progress && ++done % 5000 == 0) progress(done, total);
            });
            const qint64 written =
                server->scalar(QStringLiteral("SELECT count(*) FROM ") + server->quote(table)).toLongLong();
            // Each table's count after copying must equal the backup's, or the whole restore is
            // undone.
            if (written != rows) {
                restored.problem = QStringLiteral("a tabela %1 ficou com %2 registros e o backup tem %3")
                                       .arg(table)
                                       .arg(written)
                                       .arg(rows);
                return restored; // the transaction is rolled back
            }
        }
        // Committed only after every table's count matched.
        transaction.commit();
    }
    if (progress) progress(total, total);
    // kept is set only here, on success.
    restored.kept = kept;
    return restored;
}

} // namespace maintenance
