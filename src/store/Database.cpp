/*
 * Opens and drives one SQLite or MariaDB connection per Database object, and turns every engine
 * failure into a thrown DbError while the driver's text and the statement go to the log. open()
 * registers a uniquely named Qt connection, checks it and sets session options before handing the
 * object out; the private constructor only stores it. Statements run either once through run() or
 * through runKept(), which caches prepared statements by their text and remembers bound values so
 * that unchanged ones are not bound again. exec, select, selectOne and scalar read from runKept
 * and then finish() the query, while cursor() returns a run() query that is read later. begin,
 * commit and rollback track depth_ so that nested calls become numbered savepoints, and the
 * destructor rolls back whatever is still open before removing the connection.
 */
#include "store/Database.h"

#include "store/Collation.h"
#include "store/FailureHint.h"
#include "store/Log.h"
#include "store/ShownPath.h"
#include "store/Transaction.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <atomic>

namespace store {

namespace {

// Each open() takes the next number, so every name in Qt's process-wide connection registry is
// distinct; the atomic increment keeps the numbers distinct across threads too.
std::atomic<int> connectionCounter{0};

// The engine's own message comes first; the driver's text is used only when the engine gave none.
QString driverText(const QSqlError& error) {
    const QString text = error.databaseText().trimmed();
    return text.isEmpty() ? error.driverText().trimmed() : text;
}

// Throws the failure with its hint; the engine's own words (and the statement) go to the log.
[[noreturn]] void fail(const ConnectionInfo& where, const QString& message, const QSqlError& error,
                       const QString& sql = {}) {
    const QString text = driverText(error);
    QString line = message + QStringLiteral(" | ") + text;
    // The logged line reads at most "message | text (code) | sql", and the code and the statement
    // appear only when they are not empty.
    if (!error.nativeErrorCode().isEmpty())
        line += QStringLiteral(" (") + error.nativeErrorCode() + QLatin1Char(')');
    if (!sql.isEmpty()) line += QStringLiteral(" | ") + sql;
    Log::write(QStringLiteral("SQL"), line);
    // The user's DbError carries the message, the text and the code but never the SQL, which goes
    // only to the log.
    throw DbError(message, text, error.nativeErrorCode(), FailureHint(where, error.nativeErrorCode(), text));
}

// A new database file, readable by its owner only: it holds the whole shop, customers and
// password hashes included. SQLite gives its journal files the same mode. False when it
// could not be made.
bool createPrivateFile(const QString& path) {
    QFile file(path);
    // NewOnly makes the open fail if the file appeared in the meantime, so an existing file is
    // never truncated; the owner-only permissions apply only to a file created here.
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                     QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Closes and forgets a connection that failed halfway through opening.
void discard(QSqlDatabase& connection, const QString& name) {
    connection.close();
    // The handle is reset before removeDatabase because Qt warns when a connection is removed
    // while a handle to it is still alive.
    connection = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

bool isInsert(const QString& sql) {
    // Only the first word counts: "  insert into ..." is caught, but a statement beginning with
    // WITH or a comment is not, and then lastInsertId_ keeps its earlier value.
    return sql.trimmed().startsWith(QStringLiteral("INSERT"), Qt::CaseInsensitive);
}

} // namespace

Database::Database(const ConnectionInfo& dbInfo, QSqlDatabase connection)
    : info_(dbInfo), dialect_(dbInfo.backend), name_(connection.connectionName()), connection_(connection) {}

Database::~Database() {
    // The prepared queries are released before the connection closes, so no statement outlives it.
    kept_.clear();
    oneOff_.reset();
    // A transaction still open is rolled back; an error there is swallowed because the destructor
    // must not throw.
    if (depth_ > 0) {
        try {
            runPlain(QStringLiteral("ROLLBACK"));
        } catch (const DbError&) {
        }
    }
    connection_.close();
    connection_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name_);
}

std::unique_ptr<Database> Database::open(const ConnectionInfo& dbInfo, OpenMode mode) {
    // For example, the third connection opened in the process is named "tolv_3".
    const QString name = QStringLiteral("tolv_%1").arg(++connectionCounter);

    if (dbInfo.backend == Backend::Sqlite) {
        const QString shown = ShownPath(dbInfo.path);
        if (dbInfo.path.trimmed().isEmpty())
            throw DbError(QStringLiteral("O caminho do banco de dados não foi informado."));
        const QFileInfo info(dbInfo.path);
        if (info.isDir())
            throw DbError(QStringLiteral("O caminho indicado é uma pasta, não um banco de dados: ") + shown);
        bool created = false;
        if (!info.exists()) {
            // Only CreateIfMissing goes on to make the file; ExistingOnly and ReadOnly both throw
            // here.
            if (mode != OpenMode::CreateIfMissing)
                throw DbError(QStringLiteral("Arquivo do banco de dados não encontrado: ") + shown);
            if (!createPrivateFile(dbInfo.path))
                throw DbError(QStringLiteral("Não foi possível criar o banco de dados ") + shown, {}, {},
                              FailureHint(dbInfo, QStringLiteral("14"), {}));
            created = true;
        }
        // A file made here and left unusable is not left behind.
        const auto failOpening = [&](const QString& message, const QSqlError& error,
                                     QSqlDatabase& connection) {
            discard(connection, name);
            if (created) QFile::remove(dbInfo.path);
            fail(dbInfo, message, error);
        };

        QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        connection.setDatabaseName(dbInfo.path);
        // The timeout is in milliseconds, so a workstation waits up to 10 seconds for a lock held
        // by another.
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000");
        if (mode == OpenMode::ReadOnly) options += QStringLiteral(";QSQLITE_OPEN_READONLY");
        connection.setConnectOptions(options);
        if (!connection.open()) {
            const QSqlError error = connection.lastError();
            failOpening(QStringLiteral("Não foi possível abrir o banco de dados ") + shown, error,
                        connection);
        }
        // SQLite opens anything lazily; reading the catalogue is what tells a database from
        // another file, and it writes nothing.
        {
            QSqlQuery probe(connection);
            if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
                const QSqlError error = probe.lastError();
                // The probe is dropped before failOpening, so no query is left on the connection
                // when discard removes it.
                probe = QSqlQuery();
                // Only the engine's own verdict makes it "not a database": a folder without
                // permission or a file in use says so instead.
                failOpening(NotADatabase(error.nativeErrorCode(), driverText(error))
                                ? QStringLiteral("O arquivo não é um banco de dados válido: ") + shown
                                : QStringLiteral("Não foi possível abrir o banco de dados ") + shown,
                            error, connection);
            }
        }
        // The collation goes onto the raw connection before it is wrapped, so every statement run
        // through the Database can use it.
        Collation::install(connection);
        std::unique_ptr<Database> db(new Database(dbInfo, connection));
        // This runs in ReadOnly mode as well, since a busy timeout changes nothing in the file.
        db->runPlain(QStringLiteral("PRAGMA busy_timeout = 10000"));
        // Looking at a database changes nothing in it, not even its journal mode.
        if (mode == OpenMode::ReadOnly) return db;
        // WAL lets readers go on while a sale is written; FULL makes a committed sale
        // survive a power cut; the busy timeout lets workstations queue for the write lock.
        db->runPlain(QStringLiteral("PRAGMA journal_mode = WAL"));
        db->runPlain(QStringLiteral("PRAGMA synchronous = FULL"));
        // SQLite's foreign key switch is a per-connection setting, so it is set again on every
        // open.
        db->runPlain(QStringLiteral("PRAGMA foreign_keys = OFF"));
        return db;
    }

    // An empty name is allowed: it connects to the server without choosing a database, as
    // createServerDatabase and dropServerDatabase do.
    if (!dbInfo.database.isEmpty() && !Dialect::isIdentifier(dbInfo.database))
        throw DbError(QStringLiteral("Nome de banco de dados inválido: ") + dbInfo.database);
    // The database is made through a separate server connection before this one, because
    // connecting with a database name that does not exist fails.
    if (mode == OpenMode::CreateIfMissing && !dbInfo.database.isEmpty()) createServerDatabase(dbInfo);

    QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
    connection.setHostName(dbInfo.host.isEmpty() ? QStringLiteral("localhost") : dbInfo.host);
    // A port of zero or less leaves the driver's default.
    if (dbInfo.port > 0) connection.setPort(dbInfo.port);
    connection.setUserName(dbInfo.user);
    connection.setPassword(dbInfo.password);
    connection.setDatabaseName(dbInfo.database);
    QString options = QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=10");
    if (!dbInfo.socket.isEmpty()) options += QStringLiteral(";UNIX_SOCKET=") + dbInfo.socket;
    connection.setConnectOptions(options);
    if (!connection.open()) {
        const QSqlError error = connection.lastError();
        discard(connection, name);
        fail(dbInfo, QStringLiteral("Não foi possível conectar ao servidor ") + dbInfo.toText(), error);
    }
    std::unique_ptr<Database> db(new Database(dbInfo, connection));
    // Strict mode, and the ANSI quoting and || concatenation SQLite also speaks, so the
    // program's statements read the same on both engines.
    db->runPlain(QStringLiteral("SET NAMES utf8mb4 COLLATE utf8mb4_bin"));
    // With NO_BACKSLASH_ESCAPES a backslash in a string literal is an ordinary character, as it is
    // in SQLite.
    db->runPlain(QStringLiteral("SET SESSION sql_mode = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION,"
                                "ANSI_QUOTES,PIPES_AS_CONCAT,NO_BACKSLASH_ESCAPES'"));
    // This applies to the transactions started afterwards on this session.
    if (mode == OpenMode::ReadOnly) db->runPlain(QStringLiteral("SET SESSION TRANSACTION READ ONLY"));
    return db;
}

void Database::createServerDatabase(const ConnectionInfo& dbInfo) {
    // The name is checked here as well because this method is public and the name is spliced into
    // the statement through quote().
    if (!Dialect::isIdentifier(dbInfo.database))
        throw DbError(QStringLiteral("Nome de banco de dados inválido: ") + dbInfo.database);
    ConnectionInfo server = dbInfo;
    server.database.clear();
    // With the database name cleared and the default ExistingOnly mode, open() does not call
    // createServerDatabase again, so there is no recursion.
    auto db = open(server);
    db->exec(QStringLiteral("CREATE DATABASE IF NOT EXISTS ") + db->quote(dbInfo.database) +
             QStringLiteral(" CHARACTER SET utf8mb4 COLLATE utf8mb4_bin"));
}

void Database::dropServerDatabase(const ConnectionInfo& dbInfo) {
    ConnectionInfo server = dbInfo;
    server.database.clear();
    auto db = open(server);
    db->exec(QStringLiteral("DROP DATABASE IF EXISTS ") + db->quote(dbInfo.database));
}

QSqlQuery Database::run(const QString& sql, const QVariantList& params) {
    QSqlQuery query(connection_);
    // Forward-only spares the driver from keeping rows already read.
    query.setForwardOnly(true);
    bool ok;
    if (params.isEmpty()) {
        ok = query.exec(sql);
    } else {
        if (!query.prepare(sql))
            fail(info_, QStringLiteral("Erro no comando do banco de dados"), query.lastError(), sql);
        for (const QVariant& value : params) {
            // A null QString would be bound as NULL; the tables keep empty text instead.
            if (value.typeId() == QMetaType::QString && value.toString().isNull())
                query.addBindValue(QString(QLatin1String("")));
            else
                query.addBindValue(value);
        }
        ok = query.exec();
    }
    if (!ok) fail(info_, QStringLiteral("Erro no comando do banco de dados"), query.lastError(), sql);
    if (isInsert(sql)) {
        const QVariant id = query.lastInsertId();
        // An invalid id leaves the previous value in place.
        if (id.isValid()) lastInsertId_ = id.toLongLong();
    }
    return query;
}

QSqlQuery& Database::runKept(const QString& sql, const QVariantList& params, bool keepPlain) {
    // Statements without values are mostly schema changes and one-off reads. A kept
    // statement knows its table's columns as they were when it was prepared, so a schema
    // change lets them all go.
    if (params.isEmpty() && !keepPlain) {
        if (!sql.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive)) kept_.clear();
        // The previous one-off query is freed before the next one is made.
        oneOff_.reset();
        oneOff_.emplace(run(sql, params));
        return *oneOff_;
    }
    auto kept = kept_.find(sql);
    if (kept == kept_.end()) {
        // A program runs a bounded set of texts; the bound only guards against surprises.
        if (kept_.size() >= 256) kept_.clear();
        QSqlQuery query(connection_);
        query.setForwardOnly(true);
        if (!query.prepare(sql))
            fail(info_, QStringLiteral("Erro no comando do banco de dados"), query.lastError(), sql);
        kept = kept_.emplace(sql, Kept{std::move(query), {}, isInsert(sql)}).first;
    }
    QSqlQuery& query = kept->second.query;
    QVariantList& bound = kept->second.bound;
    // Resizing keeps the earlier values for comparison; new slots hold an invalid QVariant, which
    // the isValid test below never skips, so on a first run every value is bound.
    bound.resize(params.size());
    for (int i = 0; i < params.size(); ++i) {
        QVariant value = params[i];
        // A null QString would be bound as NULL; the tables keep empty text instead.
        if (value.typeId() == QMetaType::QString && value.toString().isNull())
            value = QString(QLatin1String(""));
        // Binding costs more than comparing: a value still in place stays.
        if (bound[i].typeId() == value.typeId() && bound[i] == value && bound[i].isValid()) continue;
        query.bindValue(i, value);
        bound[i] = value;
    }
    if (!query.exec()) {
        // The error is copied first because erasing the entry destroys the query it came from; the
        // next run of this text prepares afresh.
        const QSqlError error = query.lastError();
        kept_.erase(kept);
        fail(info_, QStringLiteral("Erro no comando do banco de dados"), error, sql);
    }
    // This uses the insert flag worked out when the statement was prepared, rather than scanning
    // the text again.
    if (kept->second.insert) {
        const QVariant id = query.lastInsertId();
        if (id.isValid()) lastInsertId_ = id.toLongLong();
    }
    // The reference points into kept_ or oneOff_, and a later runKept that clears, erases or
    // replaces the entry invalidates it, so callers read it at once.
    return query;
}

void Database::runPlain(const QString& sql) {
    run(sql, {});
}

int Database::exec(const QString& sql, const QVariantList& params) {
    QSqlQuery& query = runKept(sql, params);
    const int rows = query.numRowsAffected();
    // finish() releases the result, so the kept statement can run again with new values.
    query.finish();
    return rows;
}

qint64 Database::insert(const QString& table, const ColumnValues& values) {
    if (values.isEmpty()) throw DbError(QStringLiteral("Nenhuma coluna a gravar em ") + table);
    QStringList names;
    QVariantList params;
    for (const auto& [column, value] : values) {
        names << quote(column);
        params << value;
    }
    // For example, {{"nome", x}, {"preco", y}} becomes INSERT INTO t (nome, preco) VALUES (?, ?),
    // with each name as quote() returns it and x and y bound in that order.
    exec(QStringLiteral("INSERT INTO ") + quote(table) + QStringLiteral(" (") +
             names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
             QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", ")) + QLatin1Char(')'),
         params);
    return lastInsertId();
}

QList<QSqlRecord> Database::select(const QString& sql, const QVariantList& params) {
    QSqlQuery& query = runKept(sql, params);
    QList<QSqlRecord> rows;
    // Every row is copied into memory before the statement is finished; cursor() is the way to
    // read results too large for that.
    while (query.next())
        rows << query.record();
    query.finish();
    return rows;
}

std::optional<QSqlRecord> Database::selectOne(const QString& sql, const QVariantList& params) {
    QSqlQuery& query = runKept(sql, params);
    std::optional<QSqlRecord> row;
    if (query.next()) row = query.record();
    // A statement left open would hold its read snapshot until the next run.
    query.finish();
    return row;
}

QVariant Database::scalar(const QString& sql, const QVariantList& params) {
    QSqlQuery& query = runKept(sql, params);
    QVariant value;
    if (query.next()) value = query.value(0);
    query.finish();
    return value;
}

Cursor Database::cursor(const QString& sql, const QVariantList& params) {
    // run() makes a query of its own, outside kept_, so the cursor stays readable while other
    // statements run.
    return Cursor(run(sql, params));
}

void Database::execJet(const QString& jetStatement) {
    if (backend() == Backend::Sqlite) {
        // On SQLite, a statement that adds an automatic number column is done by rebuilding the
        // table; anything else is translated into one or more statements that run in turn.
        if (const auto added = Dialect::addedAutoNumber(jetStatement)) {
            rebuildWithAutoNumber(added->first, added->second);
            return;
        }
    }
    for (const QString& statement : dialect_.translate(jetStatement))
        exec(statement);
}

void Database::rebuildWithAutoNumber(const QString& table, const JetColumn& column) {
    const QString quoted = quote(table);
    const QList<QSqlRecord> info = select(QStringLiteral("PRAGMA table_info(") + quoted + QLatin1Char(')'));
    if (info.isEmpty()) throw DbError(QStringLiteral("Tabela não encontrada: ") + table);
    QStringList definitions;
    QStringList names;
    for (const QSqlRecord& field : info) {
        const QString name = field.value(QStringLiteral("name")).toString();
        if (name.compare(column.name, Qt::CaseInsensitive) == 0)
            throw DbError(QStringLiteral("A coluna já existe: ") + table + QLatin1Char('.') + name);
        // A table that already has any primary key column is refused.
        if (field.value(QStringLiteral("pk")).toInt() != 0)
            throw DbError(QStringLiteral("A tabela já tem chave primária: ") + table);
        QString definition = quote(name) + QLatin1Char(' ') + field.value(QStringLiteral("type")).toString();
        if (field.value(QStringLiteral("notnull")).toInt() != 0) definition += QStringLiteral(" NOT NULL");
        const QVariant fallback = field.value(QStringLiteral("dflt_value"));
        // dflt_value is the default's SQL text as stored, so it is appended verbatim.
        if (!fallback.isNull()) definition += QStringLiteral(" DEFAULT ") + fallback.toString();
        definitions << definition;
        names << quote(name);
    }
    definitions << dialect_.columnDefinition(column);
    // For example, table "produto" is built anew as "produto_novo", filled, and then renamed back
    // to "produto".
    const QString rebuilt = quote(table + QStringLiteral("_novo"));
    const QString list = names.join(QStringLiteral(", "));

    // Existing rows get their numbers in their stored order, as the engine would give them.
    Transaction transaction(*this);
    exec(QStringLiteral("DROP TABLE IF EXISTS ") + rebuilt);
    exec(QStringLiteral("CREATE TABLE ") + rebuilt + QStringLiteral(" (") +
         definitions.join(QStringLiteral(", ")) + QLatin1Char(')'));
    exec(QStringLiteral("INSERT INTO ") + rebuilt + QStringLiteral(" (") + list +
         QStringLiteral(") SELECT ") + list + QStringLiteral(" FROM ") + quoted +
         QStringLiteral(" ORDER BY rowid"));
    exec(QStringLiteral("DROP TABLE ") + quoted);
    exec(QStringLiteral("ALTER TABLE ") + rebuilt + QStringLiteral(" RENAME TO ") + quoted);
    transaction.commit();
}

void Database::removeFile(const QString& path) {
    // The empty suffix stands for the database file itself.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(path + QLatin1String(suffix));
}

QStringList Database::tables() {
    QStringList names = connection_.tables(QSql::Tables);
    // Names starting with "sqlite_" are SQLite's internal tables; the filter runs on both
    // backends.
    names.removeIf([](const QString& name) { return name.startsWith(QLatin1String("sqlite_")); });
    return names;
}

bool Database::tableExists(const QString& table) {
    // SQLite matches table names regardless of case, so the lookup does too.
    return tables().contains(table, backend() == Backend::Sqlite ? Qt::CaseInsensitive : Qt::CaseSensitive);
}

QStringList Database::columns(const QString& table) {
    QStringList names;
    if (!tableExists(table)) return names;
    const QSqlRecord record = connection_.record(table);
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i);
    return names;
}

bool Database::columnExists(const QString& table, const QString& column) {
    return columns(table).contains(column, Qt::CaseInsensitive);
}

void Database::begin() {
    // The nested ones come with every line written, so SQLite keeps them prepared.
    const bool keep = backend() == Backend::Sqlite;
    if (depth_ == 0)
        runKept(dialect_.beginTransaction(), {}, keep).finish();
    else
        runKept(QStringLiteral("SAVEPOINT tolv_sp%1").arg(depth_), {}, keep).finish();
    ++depth_;
}

void Database::commit() {
    const bool keep = backend() == Backend::Sqlite;
    if (depth_ == 1)
        runKept(QStringLiteral("COMMIT"), {}, keep).finish();
    else
        runKept(QStringLiteral("RELEASE SAVEPOINT tolv_sp%1").arg(depth_ - 1), {}, keep).finish();
    --depth_;
}

void Database::rollback() {
    // depth_ is decremented even when the engine reports an error, so it stays matched with the
    // begin calls.
    try {
        if (depth_ == 1) {
            runPlain(QStringLiteral("ROLLBACK"));
        } else {
            runPlain(QStringLiteral("ROLLBACK TO SAVEPOINT tolv_sp%1").arg(depth_ - 1));
            runPlain(QStringLiteral("RELEASE SAVEPOINT tolv_sp%1").arg(depth_ - 1));
        }
    } catch (const DbError&) {
        // Nothing more can be done here: the engine already dropped the transaction.
    }
    --depth_;
}

} // namespace store
