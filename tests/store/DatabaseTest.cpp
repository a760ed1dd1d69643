/*
 * Exercises the storage layer against whichever backend TestDatabase provides, SQLite or MariaDB.
 * Jet-style DDL passed to execJet must keep column types and alter existing tables. Values passed
 * to exec and insert are bound, never spliced into the SQL. Transactions nest, with abandoned
 * scopes rolled back. A locking read keeps concurrent updates from being lost. Failed opens,
 * errors mapped to user hints, connection-text parsing, file permissions and path reasons are also
 * checked.
 */
#include "store/Database.h"
#include "store/FailureHint.h"
#include "store/FileProblem.h"
#include "store/Log.h"
#include "store/ShownPath.h"
#include "store/Transaction.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <thread>

using store::Database;
using store::DbError;
using store::Transaction;
using testing_support::TestDatabase;

// Each Jet type word (AUTOINCREMENT, memo, LONGCHAR, yes/no, Double, Short) goes through execJet.
// Values like "0123" and "00,5" would lose their leading zero or become numbers if a text column
// turned them numeric, so they are read back and compared as text.
TEST(Database, JetSchemaKeepsTypesOnBothBackends) {
    TestDatabase t;
    Database& db = t.db();
    db.execJet(QStringLiteral(
        "CREATE TABLE Amostra (Sequencia AUTOINCREMENT PRIMARY KEY, Codigo VARCHAR(40) NOT NULL, "
        "Obs memo, Longo LONGCHAR, Ativo yes/no, Valor Double, Casas Short)"));
    // The ? placeholders take the list's values in order, so the text with a quote and "DROP
    // TABLE" in it is stored verbatim and the table survives.
    db.exec(QStringLiteral(
                "INSERT INTO Amostra (Codigo, Obs, Longo, Ativo, Valor, Casas) VALUES (?, ?, ?, ?, ?, ?)"),
            {QStringLiteral("0123"), QStringLiteral("0123"), QStringLiteral("00,5"), true, 1.5, 2});
    // The second insert must get exactly first + 1, showing the AUTOINCREMENT column counts up one
    // by one.
    const qint64 first = db.lastInsertId();
    db.exec(
        QStringLiteral(
            "INSERT INTO Amostra (Codigo, Obs, Longo, Ativo, Valor, Casas) VALUES (?, ?, ?, ?, ?, ?)"),
        {QStringLiteral("X'; DROP TABLE Amostra; --"), QString(), QStringLiteral("ação"), false, -0.25, 0});
    EXPECT_EQ(db.lastInsertId(), first + 1);

    const auto rows = db.select(QStringLiteral("SELECT * FROM Amostra ORDER BY Sequencia"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].value(QStringLiteral("Codigo")).toString(), QStringLiteral("0123"));
    EXPECT_EQ(rows[0].value(QStringLiteral("Obs")).toString(), QStringLiteral("0123"));
    EXPECT_EQ(rows[0].value(QStringLiteral("Longo")).toString(), QStringLiteral("00,5"));
    EXPECT_TRUE(rows[0].value(QStringLiteral("Ativo")).toBool());
    EXPECT_DOUBLE_EQ(rows[0].value(QStringLiteral("Valor")).toDouble(), 1.5);
    EXPECT_EQ(rows[1].value(QStringLiteral("Codigo")).toString(),
              QStringLiteral("X'; DROP TABLE Amostra; --"));
    EXPECT_FALSE(rows[1].value(QStringLiteral("Obs")).isNull())
        << "an empty text is stored as empty, not null";
    EXPECT_EQ(rows[1].value(QStringLiteral("Longo")).toString(), QStringLiteral("ação"));
    EXPECT_FALSE(rows[1].value(QStringLiteral("Ativo")).toBool());
    // Binding true matches only the first row, so a stored boolean compares equal to a bound one
    // on both backends.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Amostra WHERE Ativo = ?"), {true}).toInt(), 1);

    // Runs only when t.isMariaDb() is false, since column affinity is a SQLite notion. Writing
    // "0123" into the yes/no column and reading back "0123" shows SQLite did not convert it to
    // 123.
    if (!t.isMariaDb()) {
        // The yes/no column must not have numeric affinity either.
        db.exec(QStringLiteral("UPDATE Amostra SET Ativo = ? WHERE Sequencia = ?"),
                {QStringLiteral("0123"), first});
        EXPECT_EQ(
            db.scalar(QStringLiteral("SELECT Ativo FROM Amostra WHERE Sequencia = ?"), {first}).toString(),
            QStringLiteral("0123"));
    }
}

// insert() binds every value, returns the new key (equal to lastInsertId()) and accepts both a
// ColumnValues list and a QVariantMap.
TEST(Database, InsertBindsEveryValueAndRefusesOddNames) {
    TestDatabase t;
    Database& db = t.db();
    db.execJet(QStringLiteral(
        "CREATE TABLE Amostra (Sequencia AUTOINCREMENT PRIMARY KEY, Codigo VARCHAR(40), Valor Double)"));
    const QString hostile = QStringLiteral("X'); DELETE FROM Amostra; --");
    const qint64 first = db.insert(QStringLiteral("Amostra"),
                                   {{QStringLiteral("Codigo"), hostile}, {QStringLiteral("Valor"), 1.5}});
    EXPECT_EQ(first, db.lastInsertId());
    // A QVariantMap keeps its keys sorted, so Codigo comes before Valor here. The values still
    // land in the right columns, which means insert matches them by name.
    const QVariantMap mapped{{QStringLiteral("Valor"), -2},
                             {QStringLiteral("Codigo"), QStringLiteral("0123")}};
    EXPECT_EQ(db.insert(QStringLiteral("Amostra"), mapped), first + 1);

    const auto rows = db.select(QStringLiteral("SELECT Codigo, Valor FROM Amostra ORDER BY Sequencia"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].value(0).toString(), hostile);
    EXPECT_DOUBLE_EQ(rows[0].value(1).toDouble(), 1.5);
    EXPECT_EQ(rows[1].value(0).toString(), QStringLiteral("0123"));
    EXPECT_DOUBLE_EQ(rows[1].value(1).toDouble(), -2);

    // Names are never values: anything but a plain identifier is refused before the engine
    // sees it, and so is a row with no column at all.
    const Database::ColumnValues badColumn{{QStringLiteral("Codigo) VALUES (1); --"), 1}};
    EXPECT_THROW(db.insert(QStringLiteral("Amostra"), badColumn), DbError);
    EXPECT_THROW(db.insert(QStringLiteral("Amostra; --"), {{QStringLiteral("Codigo"), 1}}), DbError);
    EXPECT_THROW(db.insert(QStringLiteral("Amostra"), Database::ColumnValues{}), DbError);
    // Still two rows, so none of the three refused calls wrote anything before throwing.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Amostra")).toInt(), 2);
}

// Jet ALTER forms run through execJet against a table that already has rows.
TEST(Database, AlterStatementsChangeExistingTables) {
    TestDatabase t;
    Database& db = t.db();
    db.execJet(QStringLiteral("CREATE TABLE Orcamento (Numero Integer, Cliente VARCHAR(6))"));
    for (int n : {30, 10, 20})
        db.exec(QStringLiteral("INSERT INTO Orcamento (Numero, Cliente) VALUES (?, ?)"),
                {n, QStringLiteral("C")});

    // Adding NOT NULL columns to a table with three rows fills them with '' for text and 0 for
    // double. The count of 3 confirms every existing row got the default.
    db.execJet(QStringLiteral("ALTER TABLE Orcamento ADD Ativo varchar(1) NOT NULL"));
    db.execJet(QStringLiteral("ALTER TABLE Orcamento ADD Total double NOT NULL"));
    EXPECT_EQ(
        db.scalar(QStringLiteral("SELECT count(*) FROM Orcamento WHERE Ativo = '' AND Total = 0")).toInt(),
        3);

    // Widens Cliente from 6 to 10 characters. The insert that follows stores a 10-character value
    // that the old width would not hold.
    db.execJet(QStringLiteral("ALTER TABLE Orcamento ALTER Cliente varchar(10)"));
    db.exec(QStringLiteral("INSERT INTO Orcamento (Numero, Cliente, Ativo, Total) VALUES (40, ?, 'S', 0)"),
            {QStringLiteral("0123456789")});

    // An automatic key added to a table that has rows numbers them in their stored order.
    db.execJet(QStringLiteral("ALTER TABLE Orcamento ADD Codigo AUTOINCREMENT PRIMARY KEY"));
    // Rows were inserted as 30, 10, 20, 40. Codigo 1 goes to Numero 30, not 10, so the new key
    // follows the stored order, not the values.
    const auto rows = db.select(QStringLiteral("SELECT Codigo, Numero FROM Orcamento ORDER BY Codigo"));
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].value(0).toInt(), 1);
    EXPECT_EQ(rows[0].value(1).toInt(), 30);
    EXPECT_EQ(rows[3].value(0).toInt(), 4);
    db.exec(QStringLiteral("INSERT INTO Orcamento (Numero, Cliente, Ativo, Total) VALUES (50, 'D', 'S', 0)"));
    // The next insert gets 5, so the counter carries on after the four keys assigned by the ALTER.
    EXPECT_EQ(db.lastInsertId(), 5);

    db.execJet(QStringLiteral("ALTER TABLE Orcamento DROP COLUMN Total"));
    EXPECT_FALSE(db.columnExists(QStringLiteral("Orcamento"), QStringLiteral("Total")));
    EXPECT_TRUE(db.columnExists(QStringLiteral("Orcamento"), QStringLiteral("Ativo")));

    // Jet's "Delete * From" form. Numero > 25 removes 30, 40 and 50 of the five rows, leaving 10
    // and 20, hence 2.
    db.execJet(QStringLiteral("Delete * From Orcamento Where Numero > 25"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Orcamento")).toInt(), 2);
    db.execJet(QStringLiteral("DROP TABLE Orcamento"));
    EXPECT_FALSE(db.tableExists(QStringLiteral("Orcamento")));
}

TEST(Database, TransactionsCommitWholeOrNothing) {
    TestDatabase t;
    Database& db = t.db();
    db.execJet(QStringLiteral("CREATE TABLE Caixa (Sequencia AUTOINCREMENT PRIMARY KEY, Valor Double)"));
    const auto count = [&] { return db.scalar(QStringLiteral("SELECT count(*) FROM Caixa")).toInt(); };

    // The insert into a missing table throws before commit(). The Transaction destructor runs
    // during unwinding and undoes the first insert, so the count is 0 and transactionDepth() is
    // back to 0 afterwards.
    try {
        Transaction tx(db);
        db.exec(QStringLiteral("INSERT INTO Caixa (Valor) VALUES (?)"), {1.0});
        db.exec(QStringLiteral("INSERT INTO Tabela_Que_Nao_Existe (Valor) VALUES (?)"), {2.0});
        tx.commit();
        FAIL() << "the second statement must fail";
    } catch (const DbError& e) {
        EXPECT_FALSE(e.driverText().isEmpty());
    }
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(db.transactionDepth(), 0);

    {
        // Nested scopes: the inner scope left without commit() drops only its 2.0, and the
        // committed inner scope keeps 3.0. The outer commit then stores 1.0 + 3.0 = 4.0 in two
        // rows.
        Transaction outer(db);
        db.exec(QStringLiteral("INSERT INTO Caixa (Valor) VALUES (?)"), {1.0});
        {
            Transaction inner(db);
            db.exec(QStringLiteral("INSERT INTO Caixa (Valor) VALUES (?)"), {2.0});
        } // abandoned: only the inner work goes
        {
            Transaction inner(db);
            db.exec(QStringLiteral("INSERT INTO Caixa (Valor) VALUES (?)"), {3.0});
            inner.commit();
        }
        outer.commit();
    }
    EXPECT_EQ(count(), 2);
    EXPECT_DOUBLE_EQ(db.scalar(QStringLiteral("SELECT sum(Valor) FROM Caixa")).toDouble(), 4.0);
}

// Two threads each do 40 read-decrement-write cycles on the same row, starting from 0. The result
// must be -80; a lost update would leave it higher.
TEST(Database, ReadChangeStoreInATransactionLosesNoUpdate) {
    TestDatabase t;
    t.db().execJet(QStringLiteral("CREATE TABLE Produtos (Codigo VARCHAR(10) NOT NULL, Quant Double)"));
    t.db().exec(QStringLiteral("INSERT INTO Produtos (Codigo, Quant) VALUES ('000001', 0)"));

    // Two workstations sell the same product at the same time.
    constexpr int perStation = 40;
    auto station = [&] {
        // Each station opens its own connection, as two workstations would, so their transactions
        // really compete.
        auto db = t.openAnother();
        for (int i = 0; i < perStation; ++i) {
            Transaction tx(*db);
            // dialect().forUpdate() appends the backend's locking clause to the SELECT, so the row
            // is locked for the rest of the transaction. Without it, both threads could read the
            // same Quant and one decrement would overwrite the other.
            const double quant = db->scalar(QStringLiteral("SELECT Quant FROM Produtos WHERE Codigo = ?") +
                                                db->dialect().forUpdate(),
                                            {QStringLiteral("000001")})
                                     .toDouble();
            db->exec(QStringLiteral("UPDATE Produtos SET Quant = ? WHERE Codigo = ?"),
                     {quant - 1, QStringLiteral("000001")});
            tx.commit();
        }
    };
    std::thread a(station), b(station);
    a.join();
    b.join();
    EXPECT_DOUBLE_EQ(t.db().scalar(QStringLiteral("SELECT Quant FROM Produtos")).toDouble(),
                     -2.0 * perStation);
}

// Four paths must all fail to open with a non-empty message: folders that do not exist, a
// 4096-byte text file, a directory, and an empty path.
TEST(Database, OpeningSomethingThatIsNotADatabaseFailsAndWritesNothing) {
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("nao/existe/Estoque.db"));
    const QString text = dir.filePath(QStringLiteral("texto.db"));
    {
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
    }
    for (const QString& path : {missing, text, dir.path(), QString()}) {
        try {
            Database::open(store::ConnectionInfo::sqlite(path));
            ADD_FAILURE() << "opened " << path.toStdString();
        } catch (const DbError& e) {
            EXPECT_FALSE(e.text().isEmpty());
        }
    }
    // After the failed opens, the missing folders were not created, the text file is byte-for-byte
    // unchanged and no -wal file appeared, so a failed open leaves the disk as it was.
    EXPECT_FALSE(QFile::exists(missing));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray(4096, 'x'));
    EXPECT_FALSE(QFile::exists(text + QStringLiteral("-wal")));

    // A server that is not there gives the driver's reason.
    try {
        // Port 0 with a socket path inside the temporary folder, where no server listens. The
        // DbError must carry the driver's own text.
        Database::open(store::ConnectionInfo::mariaDb(QStringLiteral("localhost"), QStringLiteral("Estoque"),
                                                      QStringLiteral("root"), {}, 0,
                                                      dir.filePath(QStringLiteral("nenhum.sock"))));
        ADD_FAILURE() << "connected to a server that does not exist";
    } catch (const DbError& e) {
        EXPECT_FALSE(e.driverText().isEmpty());
    }
}

TEST(ConnectionInfo, ReadsFilePathsAndServerAddresses) {
    const auto file = store::ConnectionInfo::parse(QStringLiteral("/home/loja/Estoque.db"));
    ASSERT_TRUE(file);
    EXPECT_FALSE(file->isMariaDb());
    EXPECT_EQ(file->path, QStringLiteral("/home/loja/Estoque.db"));

    const auto server =
        store::ConnectionInfo::parse(QStringLiteral("mysql://caixa@192.168.0.10:3307/Estoque"));
    ASSERT_TRUE(server);
    EXPECT_TRUE(server->isMariaDb());
    EXPECT_EQ(server->host, QStringLiteral("192.168.0.10"));
    EXPECT_EQ(server->port, 3307);
    EXPECT_EQ(server->user, QStringLiteral("caixa"));
    EXPECT_EQ(server->database, QStringLiteral("Estoque"));
    EXPECT_EQ(server->toText(), QStringLiteral("mysql://caixa@192.168.0.10:3307/Estoque"));

    const auto local =
        store::ConnectionInfo::parse(QStringLiteral("mysql://root@localhost/Loja?socket=/run/m.sock"));
    ASSERT_TRUE(local);
    EXPECT_EQ(local->socket, QStringLiteral("/run/m.sock"));
    EXPECT_FALSE(store::ConnectionInfo::parse(QStringLiteral("mysql://")));
}

// FailureHint maps a backend's error code and text to a user-facing hint, or to an empty string
// when the error is not a known case. The second case has an empty code, so "database is locked"
// is recognized from the text alone. A lock on SQLite and a deadlock on the server both get the
// same hint.
TEST(Database, EnginesWordsBecomeWhatTheShopCanDo) {
    QTemporaryDir dir;
    const auto sqlite = store::ConnectionInfo::sqlite(dir.filePath(QStringLiteral("Estoque.db")));
    const auto server = store::ConnectionInfo::mariaDb(QStringLiteral("loja"), QStringLiteral("Estoque"),
                                                       QStringLiteral("caixa"), {});
    const struct {
        store::ConnectionInfo where;
        const char* code;
        const char* driverText;
        const char* hint; // a piece of the hint; empty: none, the engine's text is shown
    } cases[] = {
        {sqlite, "5", "database is locked", "Outra estação está gravando"},
        {sqlite, "", "database is locked", "Outra estação está gravando"},
        {sqlite, "26", "file is not a database", "não é um banco de dados do TOLV"},
        {sqlite, "8", "attempt to write a readonly database", "Sem permissão para gravar no banco de dados"},
        {sqlite, "13", "database or disk is full", "Não há espaço no disco"},
        {sqlite, "1", "no such table: Nada", ""},
        {server, "2002", "Can't connect to server", "O servidor loja não respondeu"},
        {server, "1045", "Access denied for user", "recusou o usuário ou a senha"},
        {server, "1049", "Unknown database 'Estoque'",
         "O banco de dados Estoque não existe no servidor loja"},
        {server, "1213", "Deadlock found", "Outra estação está gravando"},
        {server, "1064", "You have an error in your SQL syntax", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.driverText);
        const QString hint =
            store::FailureHint(c.where, QString::fromLatin1(c.code), QString::fromLatin1(c.driverText));
        // An empty hint piece in the table means the call must return an empty string.
        if (*c.hint == 0)
            EXPECT_TRUE(hint.isEmpty()) << hint.toStdString();
        else
            EXPECT_TRUE(hint.contains(QString::fromUtf8(c.hint))) << hint.toStdString();
    }
    // A folder that is not there is named as such, whatever the engine says.
    const auto missing = store::ConnectionInfo::sqlite(dir.filePath(QStringLiteral("nao/Estoque.db")));
    // Code 14 for a path whose folder is missing gets a hint naming that folder, whatever the
    // driver text says. The exact wording is compared here.
    EXPECT_EQ(
        store::FailureHint(missing, QStringLiteral("14"), QStringLiteral("unable to open database file")),
        QStringLiteral("A pasta %1 não existe. Verifique o caminho do banco de dados.")
            .arg(dir.filePath("nao")));

    // What the user reads: our words and the hint; the engine's words go to the log.
    store::Log::setFolder(dir.path());
    const QString text = dir.filePath(QStringLiteral("texto.db"));
    {
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
    }
    try {
        Database::open(store::ConnectionInfo::sqlite(text));
        ADD_FAILURE() << "opened a text file";
    } catch (const DbError& e) {
        // The user's text is the product's message followed by the hint, both naming the path,
        // with none of the engine's words.
        EXPECT_EQ(e.text(),
                  QStringLiteral("O arquivo não é um banco de dados válido: %1\n"
                                 "O arquivo %1 não é um banco de dados do TOLV, ou está danificado.")
                      .arg(text));
    }
    QFile log(store::Log::filePath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The engine's own words end up only in the log file.
    EXPECT_TRUE(log.readAll().contains("file is not a database"));
    // Set back to empty so later tests do not log into this temporary folder, which is removed
    // when dir goes out of scope.
    store::Log::setFolder(QString());

    // A name with control bytes is shown as it is, on one line.
    EXPECT_EQ(store::ShownPath(QStringLiteral("/tmp/a\nb\x1b[31m.db")),
              QStringLiteral("/tmp/a\\x0ab\\x1b[31m.db"));
}

// The mask keeps the nine rwx bits. After one write, the database file, its -wal and -shm
// companions and the log file must each allow only owner read and write.
TEST(Database, NewFilesAreReadableByTheirOwnerOnly) {
    QTemporaryDir dir;
    constexpr auto all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                         QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                         QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    constexpr auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const QString path = dir.filePath(QStringLiteral("Estoque.db"));
    auto db = Database::open(store::ConnectionInfo::sqlite(path), Database::OpenMode::CreateIfMissing);
    db->exec(QStringLiteral("CREATE TABLE Empresa (Nome TEXT)"));
    db->exec(QStringLiteral("INSERT INTO Empresa (Nome) VALUES ('LOJA')"));
    for (const char* suffix : {"", "-wal", "-shm"}) {
        SCOPED_TRACE(suffix);
        ASSERT_TRUE(QFile::exists(path + QLatin1String(suffix)));
        EXPECT_EQ(QFile::permissions(path + QLatin1String(suffix)) & all, owner);
    }
    store::Log::setFolder(dir.path());
    store::Log::write(QStringLiteral("Teste"), QStringLiteral("uma linha"));
    EXPECT_EQ(QFile::permissions(store::Log::filePath()) & all, owner);
    store::Log::setFolder(QString());

    // Looking only: a read-only connection changes nothing, not even the journal mode.
    const QString other = dir.filePath(QStringLiteral("outro.db"));
    {
        auto plain =
            Database::open(store::ConnectionInfo::sqlite(other), Database::OpenMode::CreateIfMissing);
        // Switches this file to the DELETE journal mode, so a later check can see whether the
        // read-only open changed it.
        plain->exec(QStringLiteral("PRAGMA journal_mode = DELETE"));
        plain->exec(QStringLiteral("CREATE TABLE Coisa (Nome TEXT)"));
    }
    {
        // The read-only open can list tables but must refuse the INSERT with a DbError.
        auto look = Database::open(store::ConnectionInfo::sqlite(other), Database::OpenMode::ReadOnly);
        EXPECT_EQ(look->tables(), QStringList{QStringLiteral("Coisa")});
        EXPECT_THROW(look->exec(QStringLiteral("INSERT INTO Coisa (Nome) VALUES ('x')")), DbError);
    }
    // No -wal file and a journal mode still "delete" show that neither read-only open switched the
    // file to WAL.
    EXPECT_FALSE(QFile::exists(other + QStringLiteral("-wal")));
    auto again = Database::open(store::ConnectionInfo::sqlite(other), Database::OpenMode::ReadOnly);
    EXPECT_EQ(again->scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("delete"));
}

TEST(FileProblem, SaysWhatIsWrongWithAPath) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("notas.csv"));
    // Creates an empty file that exists and is readable, for the last case.
    QFile(file).open(QIODevice::WriteOnly);
    const struct {
        QString path;
        bool writing;
        QString says;
    } cases[] = {
        {dir.path(), false, QStringLiteral("é uma pasta, não um arquivo")},
        {dir.filePath(QStringLiteral("nada.csv")), false, QStringLiteral("o arquivo não existe")},
        {dir.filePath(QStringLiteral("nao/x.pdf")), true,
         QStringLiteral("a pasta %1 não existe").arg(dir.filePath(QStringLiteral("nao")))},
        {file, false, QStringLiteral("system text")}, // nothing to see from outside
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // FileProblem describes what is visibly wrong with the path: a folder, a missing file or a
        // missing parent folder when writing. When nothing is visibly wrong, it returns the system
        // text it was given unchanged.
        EXPECT_EQ(store::FileProblem(c.path, c.writing, QStringLiteral("system text")), c.says);
    }
}
