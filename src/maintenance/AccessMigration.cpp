/*
 * Copies an Access file's user tables into an SQLite file or a MariaDB database. run sends a file
 * target to runOnFile, which builds the copy in a hidden file beside the target and swaps it in.
 * It sends a server target to runOnServer, which refuses clashing tables and, on failure, drops
 * what it made. Both go through copyAll, which skips unreadable or unnamable tables and hands the
 * rest to copyTable, then upgrades a shop's schema. copyTable derives each column's definition
 * with targetOf, creates the table and inserts rows in batches inside one transaction.
 */
#include "maintenance/AccessMigration.h"

#include "maintenance/DatabaseSwap.h"
#include "store/Database.h"
#include "store/Dates.h"
#include "store/DbError.h"
#include "store/Dialect.h"
#include "store/ForeignName.h"
#include "store/InsertBatch.h"
#include "store/Schema.h"
#include "store/SchemaUpgrade.h"
#include "store/Transaction.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <optional>

namespace maintenance {

namespace {

using Type = AccessFile::Column::Type;

// The table that marks a shop's file; the server path also looks for it in the target to refuse
// mixing shops.
const QString empresa = QStringLiteral("Empresa");

// A column of the shop's schema, when the table and the column are the program's own.
std::optional<store::JetColumn> schemaColumn(const QString& table, const QString& column) {
    // Built once, on the first call, from the final schema. Both levels are keyed in lower case,
    // so the lookup ignores the case of table and column names.
    static const QHash<QString, QHash<QString, store::JetColumn>> known = [] {
        QHash<QString, QHash<QString, store::JetColumn>> map;
        for (const store::SchemaTable& t : store::Schema::finalTables())
            for (const QString& definition : t.columns) {
                const store::JetColumn parsed = store::Dialect::parseColumn(definition);
                map[t.name.toLower()].insert(parsed.name.toLower(), parsed);
            }
        return map;
    }();
    const auto t = known.constFind(table.toLower());
    if (t == known.cend()) return std::nullopt;
    const auto c = t->constFind(column.toLower());
    if (c == t->cend()) return std::nullopt;
    return *c;
}

// How one column of the file is created and written.
struct Target {
    QString definition;     // the Jet form, e.g. "[Order ID] AUTOINCREMENT PRIMARY KEY"
    bool shopDate = false;  // a date written as yyyymmdd
    bool emptyText = false; // an empty text is written as "", not NULL
};

Target targetOf(const AccessFile::Column& column, const std::optional<store::JetColumn>& schema) {
    Target target;
    QString type;
    switch (column.type) {
    case Type::Text:
        // A text whose width the file did not give gets 255.
        type = QStringLiteral("VARCHAR(%1)").arg(column.width > 0 ? column.width : 255);
        break;
    case Type::Guid:
        // 38 characters hold a GUID in its braced text form: 32 hex digits, four hyphens and two
        // braces.
        type = QStringLiteral("VARCHAR(38)");
        break;
    case Type::Memo:
        type = QStringLiteral("LONGCHAR");
        break;
    case Type::YesNo:
        type = QStringLiteral("YESNO");
        break;
    case Type::Byte:
    case Type::Short:
        type = column.counter ? QStringLiteral("AUTOINCREMENT PRIMARY KEY") : QStringLiteral("SHORT");
        break;
    case Type::Long:
        type = column.counter ? QStringLiteral("AUTOINCREMENT PRIMARY KEY") : QStringLiteral("INTEGER");
        break;
    case Type::Money:
    case Type::Single:
    case Type::Double:
    case Type::Decimal:
        type = QStringLiteral("DOUBLE");
        break;
    case Type::DateTime:
        // The shop schema's declaration decides a date's column. A text column gets at least 8
        // characters for yyyymmdd, so width 6 gives VARCHAR(8). A date column stays DATETIME. A
        // column the schema does not know, or any date in a non-shop file, gets VARCHAR(19),
        // exactly the length of "yyyy-MM-dd HH:mm:ss".
        if (schema && schema->kind == store::JetColumn::Kind::Text) {
            type = QStringLiteral("VARCHAR(%1)").arg(std::max(schema->width, 8));
            target.shopDate = true;
        } else if (schema && schema->kind == store::JetColumn::Kind::DateTime) {
            type = QStringLiteral("DATETIME");
        } else {
            type = QStringLiteral("VARCHAR(19)");
        }
        break;
    case Type::Binary:
    case Type::Ole:
        type = QStringLiteral("LONGBINARY");
        break;
    // copyTable skips Unreadable columns before calling this, so no type is needed here.
    case Type::Unreadable:
        break;
    }
    // Set for texts and memos that the file or the shop schema declares required, so a null read
    // from the file is written as an empty text.
    target.emptyText = (column.type == Type::Text || column.type == Type::Memo) &&
                       (column.required || (schema && schema->notNull));
    target.definition = QLatin1Char('[') + column.name + QStringLiteral("] ") + type;
    return target;
}

// A batch is flushed once its estimated bytes of pictures and texts pass this.
constexpr qint64 maxBatchBytes = 4 * 1024 * 1024;

// Table names are compared without case, so a server table "empresa" matches the file's Empresa.
bool clashes(const QStringList& existing, const QString& table) {
    return existing.contains(table, Qt::CaseInsensitive);
}

} // namespace

// Sums the rows copied over every table, not the rows the file counts.
qint64 AccessMigration::Outcome::total() const {
    qint64 sum = 0;
    for (const TableCount& count : tables)
        sum += count.copied;
    return sum;
}

AccessMigration::AccessMigration(const QString& mdbPath) : file_(mdbPath) {}

// Only the first table named Empresa, in any case, is checked for an AtuBD column.
bool AccessMigration::isShop() const {
    for (const AccessFile::Table& table : file_.tables())
        if (table.name.compare(empresa, Qt::CaseInsensitive) == 0)
            return std::any_of(table.columns.cbegin(), table.columns.cend(), [](const AccessFile::Column& c) {
                return c.name.compare(QLatin1String("AtuBD"), Qt::CaseInsensitive) == 0;
            });
    return false;
}

AccessMigration::Outcome AccessMigration::run(const store::ConnectionInfo& target,
                                              const store::UpgradeInputs& upgrade, const Progress& progress) {
    // isMariaDb picks the server path; every other target is treated as an SQLite file at
    // target.path.
    return target.isMariaDb() ? runOnServer(target, upgrade, progress) : runOnFile(target, upgrade, progress);
}

AccessMigration::Outcome AccessMigration::runOnFile(const store::ConnectionInfo& target,
                                                    const store::UpgradeInputs& upgrade,
                                                    const Progress& progress) {
    const QString path = target.path;
    bool replace = false;
    if (QFileInfo::exists(path)) {
        // A -wal file beside the target means an SQLite connection still has it open in
        // write-ahead mode, so the migration is refused.
        if (QFileInfo::exists(path + QStringLiteral("-wal")))
            throw store::DbError(QStringLiteral("O banco de dados está em uso: feche o TOLV que o usa "
                                                "(nesta e nas outras estações) e tente de novo.\n") +
                                 path);
        QStringList tables;
        {
            // A full connection, not a read-only one: closing it folds its journal back into
            // the file, so nothing of the file is left beside it when it is renamed.
            const auto existing = store::Database::open(target);
            tables = existing->tables();
        }
        // A file with no tables is treated like a missing one: replace stays false and nothing is
        // kept.
        if (!tables.isEmpty()) {
            if (!isShop())
                throw store::DbError(
                    QStringLiteral("O banco de dados de destino já tem tabelas. Um arquivo que não é o "
                                   "banco de dados de uma loja (sem a tabela Empresa) só pode ser "
                                   "migrado para um banco de dados novo ou vazio.\n") +
                    path);
            replace = true;
        }
    }

    // Built beside the target and put in its place only when complete.
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        throw store::DbError(QStringLiteral("Não foi possível criar a pasta ") + info.absolutePath());
    // For "/d/Estoque.db" the copy is built as "/d/.Estoque.db.migrando". A leftover from an
    // earlier failed run is removed first.
    const QString building =
        info.dir().filePath(QLatin1Char('.') + info.fileName() + QStringLiteral(".migrando"));
    store::Database::removeFile(building);
    Outcome outcome;
    // db is closed at the end of the try block, before the rename. On any failure the partial file
    // is deleted and the error rethrown, and the target is not touched.
    try {
        const auto db = store::Database::open(store::ConnectionInfo::sqlite(building),
                                              store::Database::OpenMode::CreateIfMissing);
        copyAll(*db, upgrade, progress, outcome);
    } catch (...) {
        store::Database::removeFile(building);
        throw;
    }

    // keptAs is filled only when a shop's file replaces a former one; otherwise it stays empty.
    if (replace)
        outcome.keptAs = DatabaseSwap::keptName(path, QStringLiteral("migracao"), QDateTime::currentDateTime());
    DatabaseSwap::putInPlace(building, path, outcome.keptAs);
    return outcome;
}

AccessMigration::Outcome AccessMigration::runOnServer(const store::ConnectionInfo& target,
                                                      const store::UpgradeInputs& upgrade,
                                                      const Progress& progress) {
    std::unique_ptr<store::Database> db;
    bool created = false;
    try {
        // Any DbError on opening is taken as a missing database, which is then created. created
        // records that this run made it, for the cleanup below.
        db = store::Database::open(target);
    } catch (const store::DbError&) {
        db = store::Database::open(target, store::Database::OpenMode::CreateIfMissing);
        created = true;
    }
    // before is read once. It serves the clash checks and the cleanup, which drops only tables
    // absent from it.
    const QStringList before = db->tables();
    QStringList clash;
    for (const AccessFile::Table& table : file_.tables())
        if (clashes(before, table.name)) clash << table.name;
    if (!clash.isEmpty())
        throw store::DbError(QStringLiteral("O banco de dados de destino já tem as tabelas do arquivo: ") +
                             clash.join(QStringLiteral(", ")) +
                             QStringLiteral(". Migre para um banco de dados novo."));
    // A non-shop file may not go into a database that already has an Empresa table.
    if (!isShop() && clashes(before, empresa))
        throw store::DbError(QStringLiteral("O banco de dados de destino é o de uma loja. Um arquivo que "
                                            "não é o banco de dados de uma loja só pode ser migrado para um "
                                            "banco de dados novo ou vazio."));
    Outcome outcome;
    try {
        copyAll(*db, upgrade, progress, outcome);
    } catch (...) {
        // The server commits each CREATE TABLE at once: what this run created goes again.
        try {
            // The connection is released before the whole database it created is dropped.
            if (created) {
                db.reset();
                store::Database::dropServerDatabase(target);
            } else {
                for (const QString& table : db->tables())
                    if (!clashes(before, table))
                        db->exec(QStringLiteral("DROP TABLE ") + store::quoteForeignName(table));
            }
        } catch (const store::DbError&) {
            // The first failure is the one reported.
        }
        throw;
    }
    return outcome;
}

void AccessMigration::copyAll(store::Database& db, const store::UpgradeInputs& upgrade,
                              const Progress& progress, Outcome& outcome) {
    outcome.version = file_.version();
    outcome.shop = isShop();
    if (db.backend() == store::Backend::MariaDb)
        // A counter holding 0 keeps it instead of taking the next number.
        db.exec(
            QStringLiteral("SET SESSION sql_mode = CONCAT(@@SESSION.sql_mode, ',NO_AUTO_VALUE_ON_ZERO')"));
    for (const AccessFile::Table& table : file_.tables()) {
        // A table the file could not describe, or whose name the target rejects, is listed in
        // problems and skipped, and the copy goes on with the next table.
        if (!table.problem.isEmpty()) {
            outcome.problems << table.name + QStringLiteral(": ") + table.problem;
            continue;
        }
        if (!store::isForeignName(table.name)) {
            outcome.problems << table.name +
                                    QStringLiteral(": nome de tabela que o banco de dados não aceita");
            continue;
        }
        copyTable(db, table, progress, outcome);
    }
    if (outcome.shop) {
        // Read before the upgrade runs, so it is the level the file had.
        outcome.fromLevel = store::SchemaUpgrade::level(db);
        store::SchemaUpgrade(db, upgrade).run();
    }
}

void AccessMigration::copyTable(store::Database& db, const AccessFile::Table& table, const Progress& progress,
                                Outcome& outcome) {
    // wanted maps each copied position to the file's column. With columns 0, 1 and 2 and column 1
    // unreadable, wanted is [0, 2] and targets[1] describes file column 2.
    QList<int> wanted; // the file's columns that are copied
    QList<Target> targets;
    QStringList names;
    for (qsizetype c = 0; c < table.columns.size(); ++c) {
        const AccessFile::Column& column = table.columns[c];
        const QString where = table.name + QLatin1Char('.') + column.name;
        if (column.type == Type::Unreadable) {
            outcome.problems << where + QStringLiteral(": coluna de um tipo que não pode ser lido (tipo %1)")
                                            .arg(column.fileType);
            continue;
        }
        if (!store::isForeignName(column.name)) {
            outcome.problems << where + QStringLiteral(": nome de coluna que o banco de dados não aceita");
            continue;
        }
        // Schema declarations count only for a shop's file; other files get the plain mapping.
        const auto schema = outcome.shop ? schemaColumn(table.name, column.name) : std::nullopt;
        wanted << int(c);
        targets << targetOf(column, schema);
        names << column.name;
    }
    if (wanted.isEmpty()) {
        outcome.problems << table.name + QStringLiteral(": nenhuma coluna pôde ser lida");
        return;
    }

    QStringList definitions;
    for (const Target& target : targets)
        definitions << target.definition;
    try {
        // The table is created before the transaction opens. An error is rethrown with the table's
        // name.
        db.execJet(QStringLiteral("CREATE TABLE [") + table.name + QStringLiteral("] (") +
                   definitions.join(QStringLiteral(", ")) + QLatin1Char(')'));
    } catch (const store::DbError& e) {
        throw store::DbError(QStringLiteral("Não foi possível criar a tabela ") + table.name +
                             QStringLiteral(":\n") + e.text());
    }

    QStringList quoted;
    for (const QString& name : names)
        quoted << store::quoteForeignName(name);
    // Reports the start with 0 rows, so a table with no rows still shows up.
    if (progress) progress(table.name, 0, table.rows);
    QStringList readProblems;
    qint64 read = 0;
    qint64 copied = 0;
    try {
        // All of the table's inserts run in one transaction, committed only after the last flush.
        store::Transaction transaction(db);
        store::InsertBatch batch(db, store::quoteForeignName(table.name), quoted);
        qint64 batchBytes = 0; // pictures and memos: a statement stays well under the server's packet limit
        // Called whenever batch.written() has moved, whatever caused the write, so copied and the
        // progress follow what reached the database. It also restarts the byte estimate.
        const auto written = [&] {
            batchBytes = 0;
            copied = batch.written();
            if (progress) progress(table.name, copied, table.rows);
        };
        read = file_.readRows(
            table,
            [&](const QVariantList& row) {
                for (qsizetype i = 0; i < wanted.size(); ++i) {
                    const QVariant& value = row[wanted[i]];
                    const Target& target = targets[i];
                    // A shop text column gets the date alone through DateToDb; any other column
                    // gets the full date and time as text.
                    if (value.typeId() == QMetaType::QDateTime) {
                        const QDateTime when = value.toDateTime();
                        batch.add(target.shopDate ? store::DateToDb(when.date())
                                                  : when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
                    } else if (!value.isValid() && target.emptyText) {
                        batch.add(QString(QLatin1String("")));
                    } else {
                        // Only byte arrays and strings count toward the estimate, a string at four
                        // bytes per character. With three 1.5 MB pictures, the sum reaches 4.5 MB
                        // at the third row and the batch is flushed.
                        if (value.typeId() == QMetaType::QByteArray) batchBytes += value.toByteArray().size();
                        if (value.typeId() == QMetaType::QString) batchBytes += value.toString().size() * 4;
                        batch.add(value);
                    }
                }
                // Checked once per row, after all its values are added.
                if (batchBytes > maxBatchBytes) batch.flush();
                if (batch.written() != copied) written();
            },
            &readProblems);
        // The last partial batch is written before the commit.
        batch.flush();
        if (batch.written() != copied) written();
        transaction.commit();
    } catch (const store::DbError& e) {
        throw store::DbError(QStringLiteral("Não foi possível copiar a tabela ") + table.name +
                             QStringLiteral(":\n") + e.text());
    }
    // Reading problems are kept only once the table is copied; a failed table throws instead.
    outcome.problems << readProblems;
    // A row count that differs from the header's is reported, not treated as a failure.
    if (read != table.rows)
        outcome.problems
            << table.name +
                   QStringLiteral(": o arquivo conta %1 registros, foram lidos %2").arg(table.rows).arg(read);
    outcome.tables << TableCount{table.name, copied};
}

} // namespace maintenance
