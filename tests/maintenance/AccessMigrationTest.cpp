// Moving a shop's old Access database over: both test files copied whole and compared, table
// by table and value by value, with what mdb-export (an independent reader) prints; the
// targets that are refused and the one that is replaced; the screen and `tolv migrar-mdb`.
#include "maintenance/AccessMigration.h"
#include "maintenance/DatabaseSwap.h"
#include "maintenance/MigraAccess.h"
#include "maintenance/view/MigraAccessView.h"
#include "store/Database.h"
#include "store/DbError.h"
#include "store/Schema.h"
#include "support/ContextFixture.h"
#include "support/KeyboardWalk.h"
#include "support/RunTolv.h"
#include "support/SharedData.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

using maintenance::AccessFile;
using maintenance::AccessMigration;
using maintenance::DatabaseSwap;
using maintenance::MigraAccess;
using testing_support::TestDatabase;

namespace {

// Passed to mdb-export as the text for a null, so a null can be told apart from an empty string.
// Both `canonical` forms map a null to it.
const QString nullMark = QStringLiteral("<nulo>");

// An empty path when the shared file is not on this machine; the tests then skip.
QString fixture(const char* name) {
    return testing_support::sharedDataFile(QStringLiteral("mdb/") + QLatin1String(name));
}

bool haveMdbExport() {
    return !QStandardPaths::findExecutable(QStringLiteral("mdb-export")).isEmpty();
}

// mdb-export's CSV: quoted fields may hold commas, doubled quotes and line breaks.
QList<QStringList> parseCsv(const QString& text) {
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    bool wasQuoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = wasQuoted = true;
        } else if (c == QLatin1Char(',')) {
            row << field;
            field.clear();
            wasQuoted = false;
        } else if (c == QLatin1Char('\n')) {
            row << field;
            rows << row;
            row.clear();
            field.clear();
            wasQuoted = false;
        } else {
            field += c;
        }
    }
    Q_UNUSED(wasQuoted);
    // Keeps a last row that has no trailing newline.
    if (!field.isEmpty() || !row.isEmpty()) rows << (row << field);
    return rows;
}

// The table as mdb-export prints it (header first): dates as yyyy-MM-dd HH:mm:ss, binary
// values in hex, empty values marked.
QList<QStringList> mdbExport(const QString& file, const QString& table) {
    QProcess process;
    process.start(QStringLiteral("mdb-export"),
                  {QStringLiteral("-0"), nullMark, QStringLiteral("-b"), QStringLiteral("hex"),
                   QStringLiteral("-D"), QStringLiteral("%Y-%m-%d %H:%M:%S"), QStringLiteral("-T"),
                   QStringLiteral("%Y-%m-%d %H:%M:%S"), file, table});
    // Waits up to 60 s. A failure is recorded, but the parsed output is still returned.
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return parseCsv(QString::fromUtf8(process.readAllStandardOutput()));
}

QStringList mdbTables(const QString& file) {
    QProcess process;
    process.start(QStringLiteral("mdb-tables"), {QStringLiteral("-1"), file});
    EXPECT_TRUE(process.waitForFinished(60000));
    // One table name per line, with empty lines dropped.
    return QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

using Type = AccessFile::Column::Type;

bool numeric(Type type) {
    return type == Type::YesNo || type == Type::Byte || type == Type::Short || type == Type::Long ||
           type == Type::Money || type == Type::Single || type == Type::Double || type == Type::Decimal;
}

// libmdb prints no date before 1900 or far ahead ("1900-01-00"): such values are compared
// on their own (see the date test), here they only have to be there.
bool libraryPrintsDate(const QString& text) {
    // The year is read from the first four characters. For example, "1900-01-00 00:00:00" fails on
    // the "-00 " day, and year 9999 fails on the range.
    const int year = text.left(4).toInt();
    return year >= 1900 && year <= 2500 && !text.contains(QStringLiteral("-00 "));
}

// One value in a form both sides can be brought to.
QString canonical(Type type, const QString& exported) {
    if (exported == nullMark) return nullMark;
    // Numbers are compared through a double written with 12 significant digits, so "12.7500" and
    // 12.75 both become "12.75".
    if (numeric(type)) return QString::number(exported.toDouble(), 'g', 12);
    if (type == Type::DateTime && !libraryPrintsDate(exported)) return QStringLiteral("<data fora>");
    // Upper case, to match the stored side's `toHex().toUpper()`.
    if (type == Type::Ole || type == Type::Binary) return exported.toUpper();
    return exported;
}

QString canonical(Type type, const QVariant& stored) {
    if (stored.isNull()) return nullMark;
    if (numeric(type)) return QString::number(stored.toDouble(), 'g', 12);
    if (type == Type::Ole || type == Type::Binary)
        return QString::fromLatin1(stored.toByteArray().toHex().toUpper());
    const QString text = stored.toString();
    // An out-of-range date becomes the same marker on both sides, so here only its presence is
    // compared.
    if (type == Type::DateTime && !libraryPrintsDate(text)) return QStringLiteral("<data fora>");
    return text;
}

// Where a migration goes: an empty server database when TOLV_TEST_MYSQL names a server,
// else a new SQLite file.
struct Target {
    // Chooses a server database when one is configured, otherwise an SQLite file in `dir`. `dir`
    // is declared before `info`, so its path exists when the constructor body runs.
    Target() {
        if (TestDatabase::serverConfigured()) {
            server = std::make_unique<TestDatabase>();
            info = server->dbInfo();
        } else {
            info = store::ConnectionInfo::sqlite(dir.filePath(QStringLiteral("Estoque.db")));
        }
    }
    std::unique_ptr<store::Database> open() const { return store::Database::open(info); }

    QTemporaryDir dir;
    std::unique_ptr<TestDatabase> server;
    store::ConnectionInfo info;
};

// The workstation folder and working date the migration passes to the database upgrade.
store::UpgradeInputs inputs(const QString& folder) {
    store::UpgradeInputs in;
    in.workstationFolder = folder;
    in.workingDate = QStringLiteral("13/12/2026");
    return in;
}

TEST(AccessMigration, CopiesBothFilesWholeAsMdbExportReadsThem) {
    if (!haveMdbExport()) GTEST_SKIP() << "mdb-export is not installed";
    const struct {
        const char* file;
        const char* version;
        int tables;
    } cases[] = {{"nwind.mdb", "Jet 3", 9}, {"DateTestDatabase.mdb", "Jet 4", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString file = fixture(c.file);
        if (file.isEmpty()) GTEST_SKIP() << "the Access test files are not on this machine";
        Target target;
        AccessMigration migration(file);
        EXPECT_FALSE(migration.isShop());
        QStringList progressed;
        // Records a table once its progress reaches its row count, that is, when it has been
        // copied in full.
        const AccessMigration::Outcome outcome = migration.run(
            target.info, inputs(target.dir.path()), [&](const QString& table, qint64 done, qint64 rows) {
                if (done == rows) progressed << table;
            });
        EXPECT_EQ(outcome.version, QLatin1String(c.version));
        EXPECT_TRUE(outcome.problems.isEmpty()) << outcome.problems.join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(outcome.shop);
        EXPECT_TRUE(outcome.keptAs.isEmpty());

        const QStringList tables = mdbTables(file);
        ASSERT_EQ(tables.size(), c.tables);
        // The outcome lists the tables in the order mdb-tables prints them, so index t matches on
        // both sides.
        ASSERT_EQ(outcome.tables.size(), c.tables);
        auto db = target.open();
        for (qsizetype t = 0; t < tables.size(); ++t) {
            const QString& table = tables[t];
            SCOPED_TRACE(table.toStdString());
            const QList<QStringList> exported = mdbExport(file, table);
            ASSERT_FALSE(exported.isEmpty());
            const QStringList header = exported.front();
            const qint64 rows = exported.size() - 1;
            EXPECT_EQ(outcome.tables[t].table, table);
            EXPECT_EQ(outcome.tables[t].copied, rows);
            EXPECT_TRUE(progressed.contains(table));
            // Column types come from the migration's own reading of the file. They are matched by
            // position with mdb-export's header.
            const auto fileTable =
                std::find_if(migration.file().tables().cbegin(), migration.file().tables().cend(),
                             [&](const AccessFile::Table& ft) { return ft.name == table; });
            ASSERT_NE(fileTable, migration.file().tables().cend());

            // Every value of every row, the rows in any order.
            QStringList quoted;
            // Names are quoted because some contain spaces or accents, as in "Order Details".
            for (const QString& column : header)
                quoted << QLatin1Char('"') + column + QLatin1Char('"');
            const QList<QSqlRecord> stored =
                db->select(QStringLiteral("SELECT ") + quoted.join(QLatin1Char(',')) +
                           QStringLiteral(" FROM \"") + table + QLatin1Char('"'));
            ASSERT_EQ(stored.size(), rows);
            QStringList expected;
            QStringList actual;
            for (qsizetype r = 1; r < exported.size(); ++r) {
                QStringList one;
                QStringList two;
                for (qsizetype col = 0; col < header.size(); ++col) {
                    const Type type = fileTable->columns[col].type;
                    one << canonical(type, exported[r].value(col));
                    two << canonical(type, stored[r - 1].value(int(col)));
                }
                expected << one.join(QLatin1Char('|'));
                actual << two.join(QLatin1Char('|'));
            }
            // Sorting the joined rows on both sides lets the stored rows come back in any order.
            expected.sort();
            actual.sort();
            for (qsizetype r = 0; r < expected.size(); ++r)
                ASSERT_EQ(actual[r], expected[r]) << "row " << r;
        }
    }
}

TEST(AccessMigration, KeepsAccentsCountersYesNoCurrencyAndDatesOfNwind) {
    const QString file = fixture("nwind.mdb");
    if (file.isEmpty()) GTEST_SKIP() << "the Access test files are not on this machine";
    Target target;
    AccessMigration(file).run(target.info, inputs(target.dir.path()));
    auto db = target.open();
    EXPECT_TRUE(db->tableExists(QStringLiteral("Umsätze")));
    // Table names and text with accents survive the copy, such as Umsätze and México D.F.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM \"Umsätze\"")).toInt(), 830);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT City FROM Customers WHERE CustomerID = ?"),
                         {QStringLiteral("ANATR")})
                  .toString(),
              QStringLiteral("México D.F."));
    const auto order = db->selectOne(
        QStringLiteral("SELECT Freight, OrderDate, ShipAddress FROM Orders WHERE OrderID = ?"), {10330});
    ASSERT_TRUE(order);
    EXPECT_DOUBLE_EQ(order->value(0).toDouble(), 12.75);
    EXPECT_EQ(order->value(1).toString(), QStringLiteral("1994-11-16 00:00:00"));
    EXPECT_TRUE(order->value(2).toString().contains(QStringLiteral("Bolívar")));
    EXPECT_DOUBLE_EQ(
        db->scalar(
              QStringLiteral("SELECT UnitPrice FROM \"Order Details\" WHERE OrderID = ? AND ProductID = ?"),
              {10248, 42})
            .toDouble(),
        9.8);
    // The Yes/No column is stored as 1 or 0: 8 + 69 = 77 products.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM Products WHERE Discontinued = 1")).toInt(), 8);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM Products WHERE Discontinued = 0")).toInt(), 69);
    // A counter keeps its numbers and goes on after the highest.
    db->exec(QStringLiteral("INSERT INTO Shippers (CompanyName) VALUES (?)"), {QStringLiteral("Nova")});
    // Shippers holds 3 rows, so the next value of the counter is 4.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT ShipperID FROM Shippers WHERE CompanyName = ?"),
                         {QStringLiteral("Nova")})
                  .toInt(),
              4);
    // A memo longer than any text column, and a picture.
    EXPECT_GT(
        db->scalar(QStringLiteral("SELECT Notes FROM Employees WHERE EmployeeID = 2")).toString().size(),
        255);
    // The picture's bytes are copied whole.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT Picture FROM Categories WHERE CategoryID = 1"))
                  .toByteArray()
                  .size(),
              10746);
}

TEST(AccessMigration, DatesOutsideWhatTheLibraryPrintsComeOutRight) {
    const QString file = fixture("DateTestDatabase.mdb");
    if (file.isEmpty()) GTEST_SKIP() << "the Access test files are not on this machine";
    Target target;
    AccessMigration(file).run(target.info, inputs(target.dir.path()));
    auto db = target.open();
    // The file names what each row's dates are.
    const struct {
        int id;
        int fromYear;
        int toYear;
    } rows[] = {{1, 2021, 2021}, {2, 9999, 9999}, {3, 1000, 1899}, {4, 1, 999}};
    // Both the date-time and the date column must parse as yyyy-MM-dd HH:mm:ss, with the year in
    // the row's range. This includes years before 1900 and year 9999, which the export cannot
    // show.
    for (const auto& row : rows) {
        const auto stored = db->selectOne(
            QStringLiteral("SELECT DateTimeCol, DateCol FROM DateTest WHERE IDCol = ?"), {row.id});
        ASSERT_TRUE(stored);
        for (int col = 0; col < 2; ++col) {
            const QString text = stored->value(col).toString();
            const QDateTime when = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            EXPECT_TRUE(when.isValid()) << row.id << " " << text.toStdString();
            EXPECT_GE(when.date().year(), row.fromYear) << text.toStdString();
            EXPECT_LE(when.date().year(), row.toYear) << text.toStdString();
        }
    }
}

TEST(AccessMigration, NeverMixesIntoAnotherShopAndLeavesTheTargetAsItWas) {
    const QString file = fixture("nwind.mdb");
    if (file.isEmpty()) GTEST_SKIP() << "the Access test files are not on this machine";
    QTemporaryDir dir;

    // An SQLite shop (as the program makes at its first start): refused for a file that is
    // not a shop's, and left as it was.
    const QString shop = dir.filePath(QStringLiteral("Estoque.db"));
    {
        auto db = store::Database::open(store::ConnectionInfo::sqlite(shop),
                                        store::Database::OpenMode::CreateIfMissing);
        store::Schema::createInitial(*db);
    }
    const QStringList before = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    AccessMigration migration(file);
    // A file that is not a shop's is refused for a shop database. The folder's file list is
    // unchanged afterwards, so no working file was left behind.
    EXPECT_THROW(migration.run(store::ConnectionInfo::sqlite(shop), inputs(dir.path())), store::DbError);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), before) << "no file left behind";
    EXPECT_FALSE(
        store::Database::open(store::ConnectionInfo::sqlite(shop))->tableExists(QStringLiteral("Orders")));

    // An empty SQLite file takes the copy; as the file is no shop's, no upgrade runs.
    const QString empty = dir.filePath(QStringLiteral("Vazio.db"));
    store::Database::open(store::ConnectionInfo::sqlite(empty), store::Database::OpenMode::CreateIfMissing)
        .reset();
    const auto outcome = migration.run(store::ConnectionInfo::sqlite(empty), inputs(dir.path()));
    // The row counts of the nine tables: 2155 + 830 + 77 + 3 + 8 + 91 + 9 + 29 + 830 = 4032.
    EXPECT_EQ(outcome.total(), 2155 + 830 + 77 + 3 + 8 + 91 + 9 + 29 + 830);
    auto copied = store::Database::open(store::ConnectionInfo::sqlite(empty));
    EXPECT_FALSE(copied->tableExists(QStringLiteral("Empresa")));
    EXPECT_EQ(copied->tables().size(), 9);
    copied.reset();
    // ... and a second run finds its tables there.
    EXPECT_THROW(migration.run(store::ConnectionInfo::sqlite(empty), inputs(dir.path())), store::DbError);

    // Not an Access file.
    EXPECT_THROW(AccessMigration{shop}, store::DbError);
    EXPECT_THROW(AccessMigration{dir.filePath(QStringLiteral("nao-existe.mdb"))}, store::DbError);

    // The former database of a replaced shop is kept under a dated name, never over another.
    const QDateTime when(QDate(2026, 12, 13), QTime(21, 40));
    // The kept name is the base name, ".antes-da-", the reason and the time as yyyyMMdd-HHmm, then
    // the extension. When that name is taken, "-2" is added before the extension.
    EXPECT_EQ(DatabaseSwap::keptName(shop, QStringLiteral("migracao"), when),
              dir.filePath(QStringLiteral("Estoque.antes-da-migracao-20261213-2140.db")));
    QFile(dir.filePath(QStringLiteral("Estoque.antes-da-migracao-20261213-2140.db")))
        .open(QIODevice::WriteOnly);
    EXPECT_EQ(DatabaseSwap::keptName(shop, QStringLiteral("migracao"), when),
              dir.filePath(QStringLiteral("Estoque.antes-da-migracao-20261213-2140-2.db")));
}

// A shop's file replaces the database made at the first start; no .mdb of a shop can be made
// here, so the replacement is tested on its own.
TEST(AccessMigration, TheCopyReplacesTheDatabaseKeepingTheFormerOrLeavesItWhenItCannot) {
    QTemporaryDir dir;
    // Returns the full path of the written file. `read` gives "<ausente>" for a file that cannot
    // be opened.
    const auto write = [&](const QString& name, const QByteArray& content) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    };
    const auto read = [&](const QString& name) {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<ausente>");
    };
    const QString path = write(QStringLiteral("Estoque.db"), "atual");
    const QString kept = dir.filePath(QStringLiteral("Estoque.antes-da-migracao-20261213-2140.db"));
    // The current database moves to the kept name, and the copy takes its place.
    DatabaseSwap::putInPlace(write(QStringLiteral(".Estoque.db.migrando"), "migrado"), path, kept);
    EXPECT_EQ(read(QStringLiteral("Estoque.db")), "migrado");
    EXPECT_EQ(read(QStringLiteral("Estoque.antes-da-migracao-20261213-2140.db")), "atual");

    // The copy vanished before it could be put in place: the database stays where it was.
    EXPECT_THROW(DatabaseSwap::putInPlace(dir.filePath(QStringLiteral("sumiu.db")), path,
                                             dir.filePath(QStringLiteral("guardado.db"))),
                 store::DbError);
    EXPECT_EQ(read(QStringLiteral("Estoque.db")), "migrado");
    EXPECT_EQ(read(QStringLiteral("guardado.db")), "<ausente>");
    // The former name is taken by a folder: nothing moves, the copy is removed.
    QDir(dir.path()).mkdir(QStringLiteral("ocupado.db"));
    const QString copy = write(QStringLiteral("copia.db"), "outra");
    EXPECT_THROW(DatabaseSwap::putInPlace(copy, path, dir.filePath(QStringLiteral("ocupado.db"))),
                 store::DbError);
    EXPECT_EQ(read(QStringLiteral("Estoque.db")), "migrado");
    EXPECT_FALSE(QFileInfo::exists(copy));
}

// No Access file of a shop can be made here: nwind.mdb is turned into one by renaming its
// table Umsätze to Empresa (the catalog keeps the name in Windows-1252, 7 bytes either way)
// and the column ShipVia of that table (and of Orders, which has the same columns) to
// AtuBD: the name is 2 bytes shorter, so the rest of its definition page moves up by 2.
QString shopLikeFile(const QString& folder) {
    QFile original(fixture("nwind.mdb"));
    if (!original.open(QIODevice::ReadOnly)) return {};
    QByteArray bytes = original.readAll();
    // Seven bytes are replaced by seven, so every offset in the file stays where it was.
    const qsizetype name = bytes.indexOf(QByteArray("Ums\xe4tze"));
    if (name < 0) return {};
    bytes.replace(name, 7, "Empresa");
    constexpr qsizetype page = 2048;
    int renamed = 0;
    for (qsizetype at = bytes.indexOf("\x07ShipVia\x07"
                                      "Freight");
         at >= 0; at = bytes.indexOf("\x07ShipVia\x07"
                                     "Freight",
                                     at + 1)) {
        // The end of the 2048-byte page that holds the match.
        const qsizetype end = (at / page + 1) * page;
        const QByteArray rest = bytes.mid(at + 8, end - at - 8);
        // The length byte and the 7-character name (8 bytes) become 6 bytes. The rest of the page
        // moves up by 2, and two zero bytes fill the end: 6 + (end − at − 8) + 2 = end − at, so
        // the page keeps its size.
        bytes.replace(at, end - at,
                      QByteArray("\x05"
                                 "AtuBD") +
                          rest + QByteArray(2, '\0'));
        ++renamed;
    }
    // Exactly two column definitions must match, those of the renamed table and of Orders.
    // Anything else returns an empty path, which the test asserts against.
    if (renamed != 2) return {};
    const QString path = QDir(folder).filePath(QStringLiteral("Loja.mdb"));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly)) return {};
    out.write(bytes);
    return path;
}

TEST(AccessMigration, AShopsFileReplacesTheFirstStartsDatabaseAndIsUpgradedFromItsLevel) {
    if (fixture("nwind.mdb").isEmpty()) GTEST_SKIP() << "the Access test files are not on this machine";
    QTemporaryDir dir;
    const QString file = shopLikeFile(dir.path());
    ASSERT_FALSE(file.isEmpty());
    AccessMigration migration(file);
    ASSERT_TRUE(migration.isShop());

    // On SQLite the target first gets the initial schema, as the program creates at its first
    // start. The shop file then replaces it.
    Target target;
    const bool server = target.server != nullptr;
    if (!server) {
        // The empty shop the program makes at its first start.
        auto db = store::Database::open(target.info, store::Database::OpenMode::CreateIfMissing);
        store::Schema::createInitial(*db);
    }
    const auto outcome = migration.run(target.info, inputs(dir.path()));
    EXPECT_TRUE(outcome.shop);
    EXPECT_GE(outcome.fromLevel, 1);
    EXPECT_LE(outcome.fromLevel, 3) << "a ShipVia of the file";
    // The same 4032 rows as in the plain copy, since only names changed.
    EXPECT_EQ(outcome.total(), 4032);
    EXPECT_TRUE(outcome.problems.isEmpty()) << outcome.problems.join(QLatin1Char('\n')).toStdString();

    auto db = target.open();
    // All 830 rows of Empresa stand at the final level, so the upgrade ran from the file's level
    // to the end.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM Empresa WHERE AtuBD = ?"),
                         {store::Schema::finalLevel})
                  .toInt(),
              830);
    EXPECT_TRUE(db->tableExists(QStringLiteral("OrdemEntrada"))) << "a table an upgrade step creates";
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM Orders")).toInt(), 830);
    // A server target keeps no former database aside.
    if (server) {
        EXPECT_TRUE(outcome.keptAs.isEmpty());
        return;
    }
    // The former database is kept beside, as it was.
    EXPECT_TRUE(outcome.keptAs.startsWith(target.dir.filePath(QStringLiteral("Estoque.antes-da-migracao-"))))
        << outcome.keptAs.toStdString();
    // The kept file is the first-start database, with its single Empresa row and none of the
    // copied tables.
    auto former = store::Database::open(store::ConnectionInfo::sqlite(outcome.keptAs));
    EXPECT_EQ(former->scalar(QStringLiteral("SELECT COUNT(*) FROM Empresa")).toInt(), 1);
    EXPECT_FALSE(former->tableExists(QStringLiteral("Orders")));
    former.reset();
    db.reset();
    // Only the new database and the kept one remain in the folder.
    EXPECT_EQ(QDir(target.dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "nothing else left";
}

TEST(AccessMigration, AServerDatabaseHoldingTheFilesTablesIsRefused) {
    if (!TestDatabase::serverConfigured()) GTEST_SKIP() << "TOLV_TEST_MYSQL names no server";
    const QString file = fixture("nwind.mdb");
    if (file.isEmpty()) GTEST_SKIP() << "the Access test files are not on this machine";
    TestDatabase server;
    // A server database that already holds one of the file's tables is refused, and none of its
    // tables are created or dropped.
    server.db().exec(QStringLiteral("CREATE TABLE Orders (Id INT)"));
    QTemporaryDir dir;
    EXPECT_THROW(AccessMigration(file).run(server.dbInfo(), inputs(dir.path())), store::DbError);
    EXPECT_EQ(server.db().tables(), QStringList{QStringLiteral("Orders")})
        << "nothing created, nothing dropped";

    // A shop on the server: a file that is not a shop's is not mixed into it.
    TestDatabase shop(TestDatabase::Start::CurrentLevel);
    EXPECT_THROW(AccessMigration(file).run(shop.dbInfo(), inputs(dir.path())), store::DbError);
    EXPECT_FALSE(shop.db().tableExists(QStringLiteral("Orders")));
}

class MigraAccessTest : public testing_support::ContextFixture {};

TEST_F(MigraAccessTest, TheScreenCopiesIntoANewFileAndListsTheCounts) {
    const QString file = fixture("nwind.mdb");
    if (file.isEmpty()) GTEST_SKIP() << "the Access test files are not on this machine";
    MigraAccess screen(ctx);
    // The default destination is a new file, and migrating without a chosen file is refused.
    EXPECT_TRUE(screen.txtDestino.endsWith(QStringLiteral("Estoque-migrado.db")));
    EXPECT_FALSE(screen.btnMigrar()) << "no file chosen";
    // Only an SQLite test database has a file path to point the destination at. This is why one or
    // two messages are expected.
    if (!database.isMariaDb()) {
        // The open database is never the target.
        screen.txtArquivo = file;
        screen.txtDestino = database.dbInfo().path;
        EXPECT_FALSE(screen.btnMigrar());
    }
    ASSERT_EQ(prompter.shown().size(), database.isMariaDb() ? 1 : 2);

    maintenance::MigraAccessView view(screen);
    view.show();
    view.findChild<QLineEdit*>(QStringLiteral("TxtArquivo"))->setText(file);
    // A destination with no extension gets ".db" added, as the messages and file checks for
    // Nova.db show.
    view.findChild<QLineEdit*>(QStringLiteral("TxtDestino"))->setText(dir.filePath(QStringLiteral("Nova")));
    view.migrar();
    const QString shown = view.findChild<QPlainTextEdit*>(QStringLiteral("TxtResultado"))->toPlainText();
    // The results list each table with its count in thousands-separated form, such as 2.155, then
    // the total and the number of tables.
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Order Details: 2.155 registros\nOrders: 830 registros\n")))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Umsätze: 830 registros\nTotal: 4.032 registros em 9 tabelas")))
        << shown.toStdString();
    EXPECT_EQ(screen.result, QStringLiteral("OK"));
    EXPECT_TRUE(prompter.shown().last().text.contains(dir.filePath(QStringLiteral("Nova.db"))));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("Nova.db"))));
    view.close();
}

TEST_F(MigraAccessTest, TabWalksTheFilesAndTheCommandsAndEscCloses) {
    MigraAccess screen(ctx);
    maintenance::MigraAccessView view(screen);
    view.show();
    auto* arquivo = view.findChild<QLineEdit*>(QStringLiteral("TxtArquivo"));
    ASSERT_TRUE(arquivo);
    EXPECT_EQ(view.findChild<QLineEdit*>(QStringLiteral("TxtDestino"))->text(), screen.defaultTarget());
    // The result below is read, not typed into, so the walk leaves it out.
    const QStringList walk = testing_support::tabWalk(arquivo);
    EXPECT_EQ(
        walk,
        QString::fromLatin1("BtnProcurar TxtDestino BtnDestino BtnMigrar BtnFechar").split(QLatin1Char(' ')))
        << walk.join(QLatin1Char(' ')).toStdString();
    QApplication::setActiveWindow(&view);
    arquivo->setFocus();
    // Esc in the file field closes the screen.
    QTest::keyClick(arquivo, Qt::Key_Escape);
    EXPECT_FALSE(view.isVisible());
}

TEST(MigraAccessCommandLineTest, MigratesIntoTheGivenDatabaseAndRefusesASecondTime) {
    const QString file = fixture("nwind.mdb");
    if (file.isEmpty()) GTEST_SKIP() << "the Access test files are not on this machine";
    QTemporaryDir home;
    const QString target = home.filePath(QStringLiteral("Migrado.db"));
    // The first run into a new SQLite file ends with 0 and reports the Jet version, the table
    // count and each table's rows.
    const auto ok = testing_support::runTolv(
        home.path(), {QStringLiteral("--banco"), target, QStringLiteral("migrar-mdb"), file});
    EXPECT_EQ(ok.code, 0) << ok.err.toStdString();
    EXPECT_TRUE(ok.out.contains(QStringLiteral("Jet 3, 9 tabelas")));
    EXPECT_TRUE(
        ok.out.contains(QStringLiteral("\nUmsätze: 830 registros\nTotal: 4.032 registros em 9 tabelas\n")))
        << ok.out.toStdString();
    // A second run finds the tables already there and ends with 1 and a message.
    const auto again = testing_support::runTolv(
        home.path(), {QStringLiteral("--banco"), target, QStringLiteral("migrar-mdb"), file});
    EXPECT_EQ(again.code, 1);
    EXPECT_TRUE(again.err.contains(QStringLiteral("O banco de dados não foi migrado.")))
        << again.err.toStdString();
    // With no file and no `--banco`, the command ends with 2, and `--help` lists the command's
    // usage.
    EXPECT_EQ(testing_support::runTolv(home.path(), {QStringLiteral("migrar-mdb")}).code, 2);
    EXPECT_TRUE(testing_support::runTolv(home.path(), {QStringLiteral("--help")})
                    .out.contains(QStringLiteral("migrar-mdb ARQ.mdb")));
}

// nwind.mdb with the Phone column of Shippers given a type code no Access version has: the
// column is listed as not read and the command ends with 3; everything else is copied.
TEST(MigraAccessCommandLineTest, AColumnItCannotReadIsReportedAndTheRestCopied) {
    const QString file = fixture("nwind.mdb");
    if (file.isEmpty()) GTEST_SKIP() << "the Access test files are not on this machine";
    QTemporaryDir home;
    QFile original(file);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    QByteArray bytes = original.readAll();
    // Jet 3 keeps a table's column names after its 18-byte column entries, whose first byte
    // is the type: Phone's is the last entry before the names.
    const qsizetype names = bytes.indexOf(QByteArray("\x09ShipperID\x0b"
                                                     "CompanyName\x05Phone"));
    // Phone's entry begins 18 bytes before the names. Its first byte is checked before it is
    // overwritten, and the new value is reported as "tipo 19".
    ASSERT_GT(names, 18);
    ASSERT_EQ(bytes[names - 18], char(0x0a)) << "a text column";
    bytes[names - 18] = char(0x13);
    const QString patched = home.filePath(QStringLiteral("tipo-desconhecido.mdb"));
    QFile out(patched);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();

    const QString target = home.filePath(QStringLiteral("Migrado.db"));
    const auto run = testing_support::runTolv(
        home.path(), {QStringLiteral("--banco"), target, QStringLiteral("migrar-mdb"), patched});
    // An unreadable column ends the command with 3. It is listed after the totals, and the rest is
    // copied as usual.
    EXPECT_EQ(run.code, 3) << run.err.toStdString();
    EXPECT_TRUE(run.out.endsWith(
        QStringLiteral("Total: 4.032 registros em 9 tabelas\nNão puderam ser copiados:\n"
                       "- Shippers.Phone: coluna de um tipo que não pode ser lido (tipo 19)\n")))
        << run.out.toStdString();
    auto db = store::Database::open(store::ConnectionInfo::sqlite(target));
    // The unreadable column is left out of Shippers, and the table's other values still arrive.
    EXPECT_EQ(db->columns(QStringLiteral("Shippers")),
              (QStringList{QStringLiteral("ShipperID"), QStringLiteral("CompanyName")}));
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT CompanyName FROM Shippers WHERE ShipperID = 3")).toString(),
              QStringLiteral("Federal Shipping"));
}

} // namespace
