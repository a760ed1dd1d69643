#include "store/DatabaseCopy.h"

#include "store/Database.h"
#include "store/DbError.h"
#include "store/InsertBatch.h"
#include "store/Schema.h"
#include "store/SchemaUpgrade.h"
#include "store/Transaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <sqlite3.h>
#include <thread>

namespace store {

namespace {

// A connection of the engine itself: the online backup works between two of them.
class RawConnection {
public:
    RawConnection() = default;
    ~RawConnection() {
        if (db_) sqlite3_close_v2(db_);
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    // Empty on success.
    QString open(const QString& path, int flags) {
        const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, flags, nullptr);
        if (rc != SQLITE_OK) return path + QStringLiteral(": ") + error();
        sqlite3_busy_timeout(db_, 10000);
        return {};
    }
    sqlite3* get() const { return db_; }
    QString error() const {
        return db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("sem memória");
    }
    // Runs a statement without values; empty on success.
    QString exec(const QString& sql) {
        char* message = nullptr;
        if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &message) == SQLITE_OK) return {};
        const QString text = message ? QString::fromUtf8(message) : error();
        sqlite3_free(message);
        return text;
    }
    // The first column of each row; nullopt when the statement failed.
    std::optional<QList<QVariant>> column(const QString& sql) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
            return std::nullopt;
        QList<QVariant> values;
        int rc;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            if (sqlite3_column_type(statement, 0) == SQLITE_INTEGER)
                values << QVariant(qint64(sqlite3_column_int64(statement, 0)));
            else
                values << QVariant(
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                                      sqlite3_column_bytes(statement, 0)));
        }
        sqlite3_finalize(statement);
        if (rc != SQLITE_DONE) return std::nullopt;
        return values;
    }

private:
    sqlite3* db_ = nullptr;
};

// The engine's full check of a file (every page, every index entry against its table), run
// as the check of each table with its indexes, shared out among two connections working at
// the same time, with the check of the whole file's pages (which the check of single tables
// leaves out) as one more piece of work. The check of the biggest table takes most of the
// time, so it starts first and the rest runs beside it. Up to five problems are returned.
QStringList integrityProblems(const QString& file, const QStringList& tables, const QList<DatabaseCopy::TableRows>& rows) {
    QStringList work = tables;
    auto size = [&rows](const QString& table) {
        for (const auto& [name, count] : rows)
            if (name.compare(table, Qt::CaseInsensitive) == 0) return count;
        return qint64(0);
    };
    std::stable_sort(work.begin(), work.end(), [&](const QString& a, const QString& b) { return size(a) > size(b); });
    const Dialect dialect(Backend::Sqlite);
    QStringList statements;
    for (const QString& table : work)
        statements << QStringLiteral("PRAGMA integrity_check(%1)").arg(dialect.quote(table));
    statements.insert(std::min<qsizetype>(1, statements.size()), QStringLiteral("PRAGMA quick_check"));

    std::mutex lock;
    qsizetype next = 0;
    QStringList problems;
    auto worker = [&]() {
        RawConnection connection;
        QString problem = connection.open(file, SQLITE_OPEN_READONLY);
        // Mapped pages and a large cache spare the check most of the reading again of pages
        // it has seen.
        if (problem.isEmpty()) connection.exec(QStringLiteral("PRAGMA mmap_size = 4294967296"));
        if (problem.isEmpty()) connection.exec(QStringLiteral("PRAGMA cache_size = -262144"));
        for (;;) {
            QString statement;
            {
                std::lock_guard guard(lock);
                if (!problem.isEmpty()) {
                    if (problems.size() < 5) problems << problem;
                    return;
                }
                if (next >= statements.size() || problems.size() >= 5) return;
                statement = statements[next++];
            }
            const auto answer = connection.column(statement);
            if (!answer) {
                problem = connection.error();
                continue;
            }
            std::lock_guard guard(lock);
            for (const QVariant& line : *answer)
                if (line.toString() != QLatin1String("ok") && problems.size() < 5) problems << line.toString();
        }
    };
    std::thread helper(worker);
    worker();
    helper.join();
    return problems;
}

// The empty file the copy is written into, beside the target: only its owner may read it,
// from its first byte on. Empty on success.
QString createTemporary(const QString& target, QString& temporary) {
    const QString folder = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(folder)) return QStringLiteral("não foi possível criar a pasta ") + folder;
    temporary = target + QStringLiteral(".tmp");
    Database::removeFile(temporary); // left by a copy that was cut short
    QFile empty(temporary);
    if (!empty.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
        return QStringLiteral("não foi possível criar ") + temporary;
    return {};
}

// The engine's online backup of an SQLite file, with the rows of its tables counted in the
// same read transaction, so the counts are those of the copied state.
DatabaseCopy::Result copySqlite(const QString& source, const QString& temporary,
                                const DatabaseCopy::Progress& progress) {
    DatabaseCopy::Result result;
    RawConnection from;
    if (QString problem = from.open(source, SQLITE_OPEN_READONLY); !problem.isEmpty()) {
        result.problem = problem;
        return result;
    }
    // A read transaction pins one state of the file; the backup below reads within it.
    if (QString problem = from.exec(QStringLiteral("BEGIN")); !problem.isEmpty()) {
        result.problem = problem;
        return result;
    }
    const auto names = from.column(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY name"));
    if (!names) {
        result.problem = source + QStringLiteral(": ") + from.error();
        return result;
    }
    const Dialect dialect(Backend::Sqlite);
    bool company = false;
    for (const QVariant& name : *names) {
        const QString table = name.toString();
        if (SchemaUpgrade::isIndexTable(table)) continue;
        if (!Dialect::isIdentifier(table)) continue; // not a table of this program
        const auto count = from.column(QStringLiteral("SELECT count(*) FROM ") + dialect.quote(table));
        if (!count || count->isEmpty()) {
            result.problem = table + QStringLiteral(": ") + from.error();
            return result;
        }
        result.tables.append({table, count->constFirst().toLongLong()});
        if (table.compare(QLatin1String("Empresa"), Qt::CaseInsensitive) == 0) company = true;
    }
    if (company) {
        const auto level = from.column(QStringLiteral("SELECT AtuBD FROM Empresa"));
        if (level && !level->isEmpty()) result.level = level->constFirst().toInt();
    }

    RawConnection to;
    if (QString problem = to.open(temporary, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        !problem.isEmpty()) {
        result.problem = problem;
        return result;
    }
    sqlite3_backup* backup = sqlite3_backup_init(to.get(), "main", from.get(), "main");
    if (!backup) {
        result.problem = to.error();
        return result;
    }
    int rc;
    do {
        rc = sqlite3_backup_step(backup, 4096);
        if (progress) {
            const int total = sqlite3_backup_pagecount(backup);
            progress(total - sqlite3_backup_remaining(backup), total);
        }
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) QThread::msleep(20);
    } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE) {
        result.problem = QString::fromUtf8(sqlite3_errstr(rc));
        return result;
    }
    // The copy is one file: no journal beside it.
    if (QString problem = to.exec(QStringLiteral("PRAGMA journal_mode = DELETE")); !problem.isEmpty()) {
        result.problem = problem;
        return result;
    }
    from.exec(QStringLiteral("COMMIT"));
    return result;
}

// Every table of a server database, read inside one consistent snapshot, into the empty
// SQLite file: the tables of this program made from the schema, the rows copied, then the
// indexes an SQLite database of this program has.
DatabaseCopy::Result copyServer(Database& db, const QString& temporary,
                                const DatabaseCopy::Progress& progress) {
    DatabaseCopy::Result result;
    auto source = Database::open(db.dbInfo(), Database::OpenMode::ReadOnly);
    source->exec(QStringLiteral("START TRANSACTION WITH CONSISTENT SNAPSHOT"));
    result.level = SchemaUpgrade::level(*source);
    // The copy is made with the tables of the current level: a server database at another
    // level would give a file whose columns do not match its level.
    if (result.level != Schema::finalLevel) {
        result.problem = QStringLiteral("o banco de dados do servidor está no nível %1 e este programa usa o "
                                        "nível %2; atualize o banco de dados antes da cópia")
                             .arg(result.level)
                             .arg(Schema::finalLevel);
        return result;
    }
    qint64 total = 0;
    for (const QString& table : DatabaseCopy::dataTables(*source)) {
        const qint64 rows =
            source->scalar(QStringLiteral("SELECT count(*) FROM ") + source->quote(table)).toLongLong();
        result.tables.append({table, rows});
        total += rows;
    }

    auto target = Database::open(ConnectionInfo::sqlite(temporary));
    target->exec(QStringLiteral("PRAGMA journal_mode = DELETE"));
    {
        Transaction transaction(*target);
        qint64 done = 0;
        for (const auto& [table, rows] : result.tables) {
            QStringList columns;
            const SchemaTable* known = nullptr;
            for (const SchemaTable& candidate : Schema::finalTables())
                if (candidate.name == table) known = &candidate;
            const QStringList present = source->columns(table);
            if (known) {
                target->execJet(Schema::createStatement(*known));
                for (const QString& column : known->columnNames())
                    if (present.contains(column, Qt::CaseInsensitive)) columns << column;
            } else {
                // A table this program does not know: its columns as they are, without types,
                // so every value is kept as the server gave it.
                QStringList definitions;
                for (const QString& column : present)
                    definitions << target->quote(column);
                target->exec(QStringLiteral("CREATE TABLE ") + target->quote(table) + QStringLiteral(" (") +
                             definitions.join(QStringLiteral(", ")) + QLatin1Char(')'));
                columns = present;
            }
            DatabaseCopy::copyRows(*source, *target, table, columns, [&] {
                if (progress && ++done % 5000 == 0) progress(done, total);
            });
        }
        transaction.commit();
    }
    SchemaUpgrade::ensureIndexes(*target);
    source->exec(QStringLiteral("COMMIT"));
    if (progress) progress(total, total);
    return result;
}

// Checks the temporary copy and gives it its name; a copy that fails is removed.
void finish(DatabaseCopy::Result& result, const QString& temporary, const QString& target) {
    if (result.ok()) result.problem = DatabaseCopy::verify(temporary, result.level, result.tables);
    // rename() replaces an earlier copy of the same name in one step.
    if (result.ok() &&
        std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) != 0)
        result.problem = QStringLiteral("não foi possível gravar ") + target;
    if (!result.ok()) Database::removeFile(temporary);
}

} // namespace

qint64 DatabaseCopy::Result::rows() const {
    qint64 sum = 0;
    for (const auto& [table, count] : tables)
        sum += count;
    return sum;
}

DatabaseCopy::Result DatabaseCopy::make(Database& db, const QString& target, const Progress& progress) {
    if (!db.dbInfo().isMariaDb()) return makeFromFile(db.dbInfo().path, target, progress);
    Result result;
    QString temporary;
    result.problem = createTemporary(target, temporary);
    if (!result.ok()) return result;
    try {
        result = copyServer(db, temporary, progress);
    } catch (const DbError& e) {
        result.problem = e.text();
    }
    if (!result.ok()) result.problem = target + QStringLiteral(": ") + result.problem;
    finish(result, temporary, target);
    return result;
}

DatabaseCopy::Result DatabaseCopy::makeFromFile(const QString& source, const QString& target,
                                                const Progress& progress) {
    Result result;
    if (!QFileInfo(source).isFile()) {
        result.problem = QStringLiteral("arquivo não encontrado: ") + source;
        return result;
    }
    // A copy over the database itself would replace the file under every open connection.
    if (QFileInfo(target).canonicalFilePath() == QFileInfo(source).canonicalFilePath()) {
        result.problem = QStringLiteral("o arquivo escolhido é o próprio banco de dados: ") + target;
        return result;
    }
    QString temporary;
    result.problem = createTemporary(target, temporary);
    if (!result.ok()) return result;
    result = copySqlite(source, temporary, progress);
    if (!result.ok()) result.problem = target + QStringLiteral(": ") + result.problem;
    finish(result, temporary, target);
    return result;
}

QString DatabaseCopy::write(Database& db, const QString& target) {
    return make(db, target).problem;
}

DatabaseCopy::Result DatabaseCopy::inspect(const QString& file) {
    Result result;
    QStringList everyTable;
    try {
        auto db = Database::open(ConnectionInfo::sqlite(file), Database::OpenMode::ReadOnly);
        for (const QString& table : dataTables(*db))
            result.tables.append(
                {table, db->scalar(QStringLiteral("SELECT count(*) FROM ") + db->quote(table)).toLongLong()});
        result.level = SchemaUpgrade::level(*db);
        everyTable = db->tables();
    } catch (const DbError& e) {
        result.problem = e.text();
        return result;
    }
    const QStringList damage = integrityProblems(file, everyTable, result.tables);
    if (!damage.isEmpty())
        result.problem = QStringLiteral("o arquivo está danificado: ") + damage.join(QStringLiteral("; "));
    return result;
}

QString DatabaseCopy::verify(const QString& file, int level, const QList<TableRows>& expected) {
    const Result copy = inspect(file);
    if (!copy.ok()) return QStringLiteral("a cópia não passou na verificação: ") + copy.problem;
    if (copy.level != level)
        return QStringLiteral("a cópia está no nível %1 e o banco de dados no nível %2")
            .arg(copy.level)
            .arg(level);
    for (const auto& [table, rows] : expected) {
        qint64 found = -1;
        for (const auto& [name, count] : copy.tables)
            if (name.compare(table, Qt::CaseInsensitive) == 0) found = count;
        if (found != rows)
            return QStringLiteral("a tabela %1 tem %2 registros na cópia e %3 no banco de dados")
                .arg(table)
                .arg(found < 0 ? 0 : found)
                .arg(rows);
    }
    return {};
}

qint64 DatabaseCopy::copyRows(Database& from, Database& to, const QString& table, const QStringList& columns,
                              const std::function<void()>& eachRow) {
    if (columns.isEmpty()) return 0;
    QStringList read, written;
    for (const QString& column : columns) {
        read << from.quote(column);
        written << to.quote(column);
    }
    const int width = int(columns.size());
    // A few thousand values per statement: both engines here take far more than that.
    InsertBatch batch(to, to.quote(table), written, {}, 2000, 2000);
    Cursor cursor = from.cursor(QStringLiteral("SELECT ") + read.join(QStringLiteral(", ")) +
                                QStringLiteral(" FROM ") + from.quote(table));
    qint64 copied = 0;
    while (cursor.next()) {
        for (int i = 0; i < width; ++i) {
            const QVariant value = cursor.value(i);
            if (value.isNull()) {
                // A NULL stays NULL: a null of a type other than text is bound as such.
                batch.add(QVariant(QMetaType::fromType<qlonglong>()));
            } else if (value.typeId() == QMetaType::QByteArray) {
                // The server's driver hands texts of binary collation over as bytes; the
                // tables hold no binary data, so they are texts in UTF-8.
                batch.add(QVariant(QString::fromUtf8(value.toByteArray())));
            } else {
                batch.add(value);
            }
        }
        ++copied;
        if (eachRow) eachRow();
    }
    batch.flush();
    return copied;
}

QStringList DatabaseCopy::dataTables(Database& db) {
    QStringList names;
    for (const QString& table : db.tables())
        if (!SchemaUpgrade::isIndexTable(table) && Dialect::isIdentifier(table)) names << table;
    names.sort(Qt::CaseInsensitive);
    return names;
}

} // namespace store
