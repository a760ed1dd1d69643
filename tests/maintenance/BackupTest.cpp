// Backups and their restore on both engines: the checked copy (also while another
// workstation writes), the screen's questions, messages and ending, files that are no backup,
// an older backup brought to the current level, the kept previous database, and the
// backup, restaurar and verificar-backup commands.
#include "maintenance/Backup.h"
#include "maintenance/DatabaseBackup.h"
#include "maintenance/view/BackupView.h"
#include "store/Database.h"
#include "store/Schema.h"
#include "store/SchemaUpgrade.h"
#include "store/Transaction.h"
#include "support/ContextFixture.h"
#include "support/DatabaseSnapshot.h"
#include "support/RunTolv.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <atomic>
#include <thread>

using context::Prompter;
using maintenance::Backup;
using maintenance::DatabaseBackup;
using Shown = testing_support::ScriptedPrompter::Shown;

namespace {

// A fixed clock for the backup and restore calls. It yields the "20240131-1530" part of the names
// "Estoque-20240131-1530.db" and "Estoque.antes-da-restauracao-20240131-1530.db" that the tests
// expect.
const QDateTime moment(QDate(2024, 1, 31), QTime(15, 30));

// Each test gets a working database in the fixture folder `dir` and its connection info in
// `working`. The screen tests drive `Backup` against the scripted `prompter` and inspect what it
// showed and whether `ctx.database` is still open.
class BackupTest : public testing_support::ContextFixture {
protected:
    // On SQLite the fixture database is copied to Estoque.db in `dir`, and the program is reopened
    // on that copy, so a restore can rename or replace it without touching the fixture's own file.
    void SetUp() override {
        ContextFixture::SetUp();
        // On SQLite the workstation works on a file of its own, which a restore may rename.
        if (!database.isMariaDb()) {
            // The company record is built over `*ctx.database`, so it is dropped before the
            // database it refers to.
            ctx.company.reset();
            ctx.database.reset();
            // `DatabaseCopy::write` reports an error as text, so an empty result means the copy
            // was written.
            ASSERT_TRUE(store::DatabaseCopy::write(database.db(), workingPath()).isEmpty());
            reopen();
        }
        // Taken after `reopen`, so on SQLite it names Estoque.db; on MariaDB it is the fixture's
        // server connection.
        working = ctx.db().dbInfo();
    }

    QString workingPath() const { return dir.filePath(QStringLiteral("Estoque.db")); }
    QString file(const QString& name) const { return dir.filePath(name); }
    // Reconnects the program after a restore or a screen has dropped `ctx.database`: to the same
    // server on MariaDB, otherwise to the working file, then loads the company record again.
    void reopen() {
        ctx.database = store::Database::open(
            database.isMariaDb() ? database.dbInfo() : store::ConnectionInfo::sqlite(workingPath()));
        ctx.company = std::make_unique<context::CompanyRecord>(*ctx.database);
        ctx.company->load();
    }
    static std::unique_ptr<store::Database> openFile(const QString& path) {
        return store::Database::open(store::ConnectionInfo::sqlite(path));
    }
    // The table name is quoted by the database's own dialect, so the same query works on both
    // engines.
    static qint64 count(store::Database& db, const QString& table) {
        return db.scalar(QStringLiteral("SELECT count(*) FROM ") + db.quote(table)).toLongLong();
    }
    // `rows` rows into Ref1 and Ref2 at once, in batches.
    static void addPairs(store::Database& db, int rows) {
        store::Transaction transaction(db);
        for (int done = 0; done < rows; done += 200) {
            QStringList values;
            QVariantList params;
            for (int i = done; i < std::min(rows, done + 200); ++i) {
                values << QStringLiteral("(?, ?)");
                params << QString::number(i % 1000) << QStringLiteral("LINHA %1").arg(i);
            }
            for (const char* table : {"Ref1", "Ref2"})
                db.exec(
                    QStringLiteral("INSERT INTO %1 (Codigo, Descricao) VALUES ").arg(QLatin1String(table)) +
                        values.join(QStringLiteral(", ")),
                    params);
        }
        transaction.commit();
    }
    // A product with the code as its description, the other columns empty or 0, in the
    // columns the database's level has.
    static void addProduct(store::Database& db, const QString& code) {
        const QStringList present = db.columns(QStringLiteral("Produtos"));
        store::Database::ColumnValues values;
        for (const store::SchemaTable& table : store::Schema::finalTables()) {
            if (table.name != QLatin1String("Produtos")) continue;
            for (const QString& definition : table.columns) {
                const store::JetColumn column = store::Dialect::parseColumn(definition);
                if (!present.contains(column.name, Qt::CaseInsensitive)) continue;
                const bool text = column.kind == store::JetColumn::Kind::Text ||
                                  column.kind == store::JetColumn::Kind::Memo;
                values.append({column.name, column.name == QLatin1String("Codigo") ||
                                                    column.name == QLatin1String("Descricao")
                                                ? QVariant(code)
                                            : text ? QVariant(QString())
                                                   : QVariant(0)});
            }
        }
        db.insert(QStringLiteral("Produtos"), values);
    }
    // The files of the folder whose names start with the text.
    static QStringList filesStarting(const QString& folder, const QString& start) {
        // With an empty `start` the pattern is just "*", which lists every file in the folder.
        return QDir(folder).entryList({start + QLatin1Char('*')}, QDir::Files);
    }
    // Where a restore keeps the previous database. On SQLite this is beside the working file; for
    // a server, which has no file, it is the fixture folder that is passed to `DatabaseBackup` as
    // the workstation folder.
    QString keptFolder() const {
        return database.isMariaDb() ? dir.path() : QFileInfo(workingPath()).absolutePath();
    }

    // The connection the restore targets and that the writer thread opens on its own.
    store::ConnectionInfo working;
};

TEST_F(BackupTest, ABackupIsCheckedAndOpensOnItsOwnWithTheIndexes) {
    addProduct(ctx.db(), QStringLiteral("0001"));
    addPairs(ctx.db(), 450);
    // The "copias" subfolder does not exist yet, so the backup has to create it.
    const QString target = file(QStringLiteral("copias/Estoque-20240131-1530.db"));
    const auto result = DatabaseBackup::backup(ctx.db(), target);
    ASSERT_TRUE(result.ok()) << result.problem.toStdString();
    EXPECT_EQ(result.level, store::Schema::finalLevel);
    // Exactly one file is left in the folder, so no temporary or journal file survives the backup.
    EXPECT_EQ(filesStarting(file(QStringLiteral("copias")), {}),
              QStringList{QStringLiteral("Estoque-20240131-1530.db")});
    // Neither the group nor others may read the copy.
    EXPECT_EQ(QFileInfo(target).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());

    // A file of this program: every table with the rows of the database, its indexes, and
    // the same answers to the program's searches.
    const auto copy = openFile(target);
    // Empresa is included because a copy without the company record is refused when restored.
    for (const char* table : {"Produtos", "Ref1", "Ref2", "Empresa"})
        EXPECT_EQ(count(*copy, QLatin1String(table)), count(ctx.db(), QLatin1String(table))) << table;
    // The copy has the same number of data tables as the source, not only the four counted above.
    EXPECT_EQ(store::DatabaseCopy::dataTables(*copy).size(),
              store::DatabaseCopy::dataTables(ctx.db()).size());
    // The index on product codes is looked up by name in the copy's schema, whichever engine the
    // copy came from.
    EXPECT_EQ(
        copy->scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = "
                                    "'idx_Produtos_Codigo'"))
            .toInt(),
        1);
    EXPECT_TRUE(copy->tableExists(store::SchemaUpgrade::productTextIndex));
    // Texts are texts in the file, whichever engine they came from.
    EXPECT_EQ(
        copy->scalar(QStringLiteral("SELECT typeof(Descricao) || typeof(Imagem) FROM Produtos")).toString(),
        QStringLiteral("texttext"));
    // `check` reopens the file on its own and must count the same rows that the backup reported.
    const auto checked = DatabaseBackup::check(target);
    EXPECT_TRUE(checked.ok()) << checked.problem.toStdString();
    EXPECT_EQ(checked.rows(), result.rows());

    // Not over the database itself, which every connection has open.
    if (!database.isMariaDb()) {
        // Backing up onto the working file is refused with a message, and the 450 rows added above
        // are still there afterwards.
        EXPECT_TRUE(DatabaseBackup::backup(ctx.db(), workingPath())
                        .problem.contains(QStringLiteral("próprio banco")));
        EXPECT_EQ(count(ctx.db(), QStringLiteral("Ref1")), 450);
    }
}

TEST_F(BackupTest, ABackupTakenWhileAnotherWorkstationWritesIsOneConsistentState) {
    // Enough rows that the copy takes long enough for the writer's transactions to interleave with
    // it.
    addPairs(ctx.db(), 20000);
    const qint64 before = count(ctx.db(), QStringLiteral("Ref1"));
    std::atomic<bool> stop{false};
    std::atomic<int> written{0};
    // A copy of the info is captured by the thread, which opens its own connection, as a second
    // workstation would.
    const store::ConnectionInfo info = working;
    // Another workstation writes a row into both tables in each of its transactions.
    std::thread writer([&] {
        auto db = store::Database::open(info);
        while (!stop) {
            store::Transaction transaction(*db);
            for (const char* table : {"Ref1", "Ref2"})
                db->exec(QStringLiteral("INSERT INTO %1 (Codigo, Descricao) VALUES ('1', 'OUTRA')")
                             .arg(QLatin1String(table)));
            transaction.commit();
            ++written;
        }
    });
    // The copy starts only after 20 commits, which gives the lower bound `before + 20` checked
    // below.
    while (written < 20)
        std::this_thread::yield();
    const QString target = file(QStringLiteral("durante.db"));
    const auto result = DatabaseBackup::backup(ctx.db(), target);
    // Read after the backup has returned, so it bounds how many commits the copy could possibly
    // contain.
    const int writtenDuringCopy = written;
    stop = true;
    writer.join();
    ASSERT_TRUE(result.ok()) << result.problem.toStdString();

    const auto copy = openFile(target);
    const qint64 copied = count(*copy, QStringLiteral("Ref1"));
    // Both tables of one state, the state whose rows were counted for the check.
    EXPECT_EQ(count(*copy, QStringLiteral("Ref2")), copied);
    // Each row count that the backup recorded for its check matches the table actually in the
    // file.
    for (const auto& [table, rows] : result.tables)
        EXPECT_EQ(count(*copy, table), rows) << table.toStdString();
    EXPECT_GE(copied, before + 20);
    EXPECT_LE(copied, before + writtenDuringCopy);
}

TEST_F(BackupTest, TheScreenEndsTheProgramAfterEitherCommandAndStaysAfterAFailure) {
    // A plain file named "arquivo", so that "arquivo/Estoque.db" later needs a folder that cannot
    // be created.
    QFile blocker(file(QStringLiteral("arquivo")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString fechar = Backup::fechar;
    // The expected warning when a restore fails. It names the server connection on MariaDB and the
    // file Estoque.db on SQLite, and ends with the workstation folder.
    const QString semBackup =
        QStringLiteral("Não foi possível sobrepor o arquivo %1!\n"
                       "Esse erro pode ter ocorrido por um dos seguintes motivos:\n"
                       "- O banco de dados está em uso por outro programa ou TOLV em outro terminal\n"
                       "- O banco de dados está em uma pasta que você não tem permissão para escrita\n"
                       "- O banco de dados está configurado como somente leitura\n"
                       "Tente copiar o backup para a pasta de trabalho do TOLV manualmente\n"
                       "Pasta de trabalho do TOLV: %2")
            .arg(database.isMariaDb() ? working.toText() : QStringLiteral("Estoque.db"), dir.path());
    // For each case: whether it restores, the answer to the question, the chosen path (an empty
    // string when the dialog is closed without a choice), the messages expected, the screen's
    // result, and whether the program keeps its connection.
    const struct {
        const char* name;
        bool restore;
        bool yes;
        QString chosen; // "-" when no dialog is shown
        QList<Shown> messages;
        QString result;
        bool open; // the program's connection afterwards
    } cases[] = {
        {"backup declined",
         false,
         false,
         QStringLiteral("-"),
         {{QStringLiteral("O Backup não foi efetuado!"), Prompter::Icon::Information, {}},
          {fechar, Prompter::Icon::Information, {}}},
         QStringLiteral("FECHAR"),
         true},
        {"backup dialog closed",
         false,
         true,
         QString(),
         {{Backup::backupFalhou, Prompter::Icon::Warning, {}}},
         {},
         true},
        {"backup made",
         false,
         true,
         file(QStringLiteral("feito.db")),
         {{QStringLiteral("Backup efetuado com sucesso!"), Prompter::Icon::Information, {}},
          {fechar, Prompter::Icon::Information, {}}},
         QStringLiteral("FECHAR"),
         false},
        {"restore declined",
         true,
         false,
         QStringLiteral("-"),
         {{QStringLiteral("O Backup não foi retornado!"), Prompter::Icon::Information, {}},
          {fechar, Prompter::Icon::Information, {}}},
         QStringLiteral("FECHAR"),
         true},
        {"restore dialog closed",
         true,
         true,
         QString(),
         {{semBackup, Prompter::Icon::Warning, {}}},
         {},
         true},
    };
    // Only "backup made" drops the connection, so the next case reopens it first.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!ctx.database) reopen();
        prompter.clear();
        Backup screen(ctx);
        prompter.answer(c.yes);
        // The button returns whether the user said yes, meaning whether the file dialog would be
        // shown.
        const bool dialog = c.restore ? screen.btnRetornar() : screen.btnEfetuar();
        EXPECT_EQ(dialog, c.yes);
        // Every question of the screen defaults to No.
        EXPECT_TRUE(prompter.asked().constLast().defaultNo);
        // The chosen path is passed on directly, standing in for the file dialog's answer.
        if (dialog) c.restore ? screen.retornar(c.chosen) : screen.efetuar(c.chosen);
        EXPECT_EQ(prompter.shown(), c.messages);
        EXPECT_EQ(screen.result, c.result);
        EXPECT_EQ(ctx.database != nullptr, c.open);
    }
    // The file written by the "backup made" case passes the check.
    EXPECT_TRUE(DatabaseBackup::check(file(QStringLiteral("feito.db"))).ok());

    // A folder that cannot be made: the warning says why, no file is left, the program goes on.
    reopen();
    prompter.clear();
    Backup screen(ctx);
    prompter.answer(true);
    ASSERT_TRUE(screen.btnEfetuar());
    // The target folder would have to be created where "arquivo" is a file, so the backup fails
    // and `efetuar` returns false.
    EXPECT_FALSE(screen.efetuar(file(QStringLiteral("arquivo/Estoque.db"))));
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_EQ(prompter.shown()[0].icon, Prompter::Icon::Warning);
    // The reason follows the fixed first line after a line break.
    EXPECT_TRUE(prompter.shown()[0].text.startsWith(Backup::backupFalhou + QLatin1Char('\n')));
    EXPECT_TRUE(screen.result.isEmpty());
    ASSERT_NE(ctx.database, nullptr);
    // The connection is still usable and holds the single company row.
    EXPECT_EQ(count(ctx.db(), QStringLiteral("Empresa")), 1);
}

TEST_F(BackupTest, AFileThatIsNoBackupOfThisProgramIsRefusedAndNothingIsTouched) {
    addProduct(ctx.db(), QStringLiteral("0001"));
    QFile text(file(QStringLiteral("texto.db")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("isto não é um banco de dados\n");
    text.close();
    ASSERT_TRUE(DatabaseBackup::backup(ctx.db(), file(QStringLiteral("novo.db"))).ok());
    // One level above the final level, which the refusal message reports as "nível 110".
    openFile(file(QStringLiteral("novo.db")))
        ->exec(QStringLiteral("UPDATE Empresa SET AtuBD = ?"), {store::Schema::finalLevel + 1});
    ASSERT_TRUE(DatabaseBackup::backup(ctx.db(), file(QStringLiteral("sem-empresa.db"))).ok());
    // A backup without the company record.
    openFile(file(QStringLiteral("sem-empresa.db")))->exec(QStringLiteral("DELETE FROM Empresa"));
    // A backup whose index of product codes was overwritten on the disk.
    ASSERT_TRUE(DatabaseBackup::backup(ctx.db(), file(QStringLiteral("danificado.db"))).ok());
    {
        const auto damaged = openFile(file(QStringLiteral("danificado.db")));
        // The page size and the root page of the first Produtos index by name give the byte offset
        // to overwrite. SQLite pages are numbered from 1, so with page 5 and 4096-byte pages the
        // offset is (5 − 1) × 4096 = 16384.
        const qint64 pageSize = damaged->scalar(QStringLiteral("PRAGMA page_size")).toLongLong();
        const qint64 page = damaged
                                ->scalar(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE type = 'index' "
                                                        "AND tbl_name = 'Produtos' ORDER BY name LIMIT 1"))
                                .toLongLong();
        // Page 1 holds the file header and schema, so the damage must fall on a later page for the
        // file to still open as a database.
        ASSERT_GT(page, 1);
        QFile bytes(file(QStringLiteral("danificado.db")));
        ASSERT_TRUE(bytes.open(QIODevice::ReadWrite));
        ASSERT_TRUE(bytes.seek((page - 1) * pageSize));
        // The block closes both the connection and the QFile before the restores read the file.
        bytes.write(QByteArray(int(pageSize), '\x55'));
    }
    // Taken before any refused restore, so that afterwards it shows that nothing at all was
    // changed.
    const QStringList before = testing_support::databaseSnapshot(ctx.db());

    const struct {
        const char* file;
        QString says;
    } cases[] = {
        {"texto.db", QStringLiteral("não é um banco de dados válido")},
        {"novo.db", QStringLiteral("versão mais nova do TOLV (nível 110")},
        {"sem-empresa.db", QStringLiteral("não tem o cadastro da empresa")},
        {"nao-existe.db", QStringLiteral("Arquivo não encontrado")},
        {"danificado.db", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Directly through `DatabaseBackup`, with the working connection, the workstation folder
        // and the fixed moment.
        const auto restored =
            DatabaseBackup(working, dir.path(), moment).restore(file(QLatin1String(c.file)));
        EXPECT_FALSE(restored.ok());
        // The file never passed the check, which is why the refusal happened before anything was
        // replaced.
        EXPECT_FALSE(restored.checked);
        EXPECT_TRUE(restored.problem.contains(c.says)) << restored.problem.toStdString();

        // The screen says so and keeps the program on its database.
        prompter.clear();
        Backup screen(ctx);
        prompter.answer(true);
        ASSERT_TRUE(screen.btnRetornar());
        EXPECT_FALSE(screen.retornar(file(QLatin1String(c.file))));
        ASSERT_EQ(prompter.shown().size(), 1);
        EXPECT_TRUE(prompter.shown()[0].text.startsWith(
            QStringLiteral("O backup não foi retornado. Nada foi alterado.\n")));
        EXPECT_TRUE(prompter.shown()[0].text.contains(c.says));
        ASSERT_NE(ctx.database, nullptr);
    }
    // After all five refusals the program's database is unchanged and no previous copy was kept.
    EXPECT_EQ(testing_support::databaseSnapshot(ctx.db()), before);
    EXPECT_TRUE(filesStarting(keptFolder(), QStringLiteral("Estoque.antes")).isEmpty());
}

TEST_F(BackupTest, ARestoreGivesBackTheBackupAndKeepsTheCurrentDatabase) {
    addProduct(ctx.db(), QStringLiteral("0001"));
    addPairs(ctx.db(), 900);
    const QString backupFile = file(QStringLiteral("Estoque-20240130-1800.db"));
    ASSERT_TRUE(DatabaseBackup::backup(ctx.db(), backupFile).ok());
    // The state the restore must bring back.
    const QStringList atBackup = testing_support::databaseSnapshot(ctx.db());
    // Work done after the backup, the last of it still in the journal on SQLite.
    addProduct(ctx.db(), QStringLiteral("0002"));
    ctx.db().exec(QStringLiteral("DELETE FROM Ref1"));
    // The state the kept previous database must hold.
    const QStringList current = testing_support::databaseSnapshot(ctx.db());

    Backup screen(ctx);
    // Fixes the date in the name of the kept previous database.
    screen.now = moment;
    prompter.answer(true);
    ASSERT_TRUE(screen.btnRetornar());
    ASSERT_TRUE(screen.retornar(backupFile));
    EXPECT_EQ(
        prompter.shown(),
        (QList<Shown>{{QStringLiteral("Backup retornado com sucesso!"), Prompter::Icon::Information, {}},
                      {Backup::fechar, Prompter::Icon::Information, {}}}));
    EXPECT_EQ(screen.result, QStringLiteral("FECHAR"));
    // After a successful restore the screen drops the program's connection, and the program is
    // then closed.
    EXPECT_EQ(ctx.database, nullptr);

    // A fresh connection sees the restored data.
    reopen();
    EXPECT_EQ(testing_support::databaseSnapshot(ctx.db()), atBackup);
    // The database as it was before, beside it (or, for a server, in the workstation folder).
    const QString kept =
        QDir(keptFolder()).filePath(QStringLiteral("Estoque.antes-da-restauracao-20240131-1530.db"));
    ASSERT_TRUE(QFileInfo::exists(kept));
    const auto previous = openFile(kept);
    // The work done after the backup survives in the kept copy: the second product, and an empty
    // Ref1.
    EXPECT_EQ(count(*previous, QStringLiteral("Produtos")), 2);
    EXPECT_EQ(count(*previous, QStringLiteral("Ref1")), 0);
    if (!database.isMariaDb()) {
        // On SQLite the kept file matches the state before the restore exactly, including writes
        // still in the journal, and the temporary ".restauracao" file does not remain.
        EXPECT_EQ(testing_support::databaseSnapshot(*previous), current);
        EXPECT_FALSE(QFileInfo::exists(workingPath() + QStringLiteral(".restauracao")));
    }
}

TEST_F(BackupTest, AReplacementThatFailsSaysWhereTheDatabaseIsAndKeepsIt) {
    // Only SQLite has a file beside the database whose replacement can fail.
    if (database.isMariaDb()) GTEST_SKIP() << "the file beside an SQLite database";
    addProduct(ctx.db(), QStringLiteral("0001"));
    const QString backupFile = file(QStringLiteral("b.db"));
    ASSERT_TRUE(DatabaseBackup::backup(ctx.db(), backupFile).ok());
    addProduct(ctx.db(), QStringLiteral("0002"));
    // The backup's temporary name beside the database is taken by a folder.
    ASSERT_TRUE(QDir().mkpath(workingPath() + QStringLiteral(".restauracao")));
    Backup screen(ctx);
    prompter.answer(true);
    ASSERT_TRUE(screen.btnRetornar());
    EXPECT_FALSE(screen.retornar(backupFile));
    EXPECT_EQ(prompter.shown().size(), 1);
    EXPECT_TRUE(
        prompter.lastText().startsWith(QStringLiteral("Não foi possível sobrepor o arquivo Estoque.db!\n")));
    EXPECT_TRUE(prompter.lastText().endsWith(QStringLiteral("Pasta de trabalho do TOLV: ") + dir.path()));
    EXPECT_TRUE(screen.result.isEmpty());
    ASSERT_NE(ctx.database, nullptr);
    // Both products remain, so the failed replacement left the current database in place.
    EXPECT_EQ(count(ctx.db(), QStringLiteral("Produtos")), 2);
    // Since nothing was replaced, no previous copy is kept.
    EXPECT_TRUE(filesStarting(dir.path(), QStringLiteral("Estoque.antes")).isEmpty());
}

TEST_F(BackupTest, AnOlderBackupIsBroughtToTheCurrentLevel) {
    // A backup from a shop still at the first level, with one product.
    const QString old = file(QStringLiteral("antigo.db"));
    {
        // A new file at the first schema level. `addProduct` fills only the columns that this
        // level has.
        auto db = store::Database::open(store::ConnectionInfo::sqlite(old),
                                        store::Database::OpenMode::CreateIfMissing);
        store::Schema::createInitial(*db);
        addProduct(*db, QStringLiteral("000123"));
        // Switches the file to rollback-journal mode, so it is complete on its own once closed.
        db->exec(QStringLiteral("PRAGMA journal_mode = DELETE"));
    }
    // `check` reports the backup's own level.
    ASSERT_EQ(DatabaseBackup::check(old).level, 1);
    // The program's connection is closed before its database is replaced.
    ctx.company.reset();
    ctx.database.reset();
    const auto restored = DatabaseBackup(working, dir.path(), moment).restore(old);
    ASSERT_TRUE(restored.ok()) << restored.problem.toStdString();
    // The result reports the backup's level, not the level after any upgrade.
    EXPECT_EQ(restored.level, 1);
    reopen();
    // On SQLite the upgrade runs at the next start, as for any older database; a server is
    // given the rows already upgraded.
    if (!database.isMariaDb()) {
        EXPECT_EQ(store::SchemaUpgrade::level(ctx.db()), 1);
        // On SQLite the upgrade is run here the way a start of the program would run it.
        store::SchemaUpgrade(ctx.db(), {}).run();
    }
    // On MariaDB this holds without running the upgrade, since the server received
    // already-upgraded rows.
    EXPECT_EQ(store::SchemaUpgrade::level(ctx.db()), store::Schema::finalLevel);
    EXPECT_EQ(ctx.db().scalar(QStringLiteral("SELECT Codigo FROM Produtos")).toString(),
              QStringLiteral("000123"));
    EXPECT_EQ(count(ctx.db(), QStringLiteral("Produtos")), 1);
    EXPECT_EQ(count(ctx.db(), QStringLiteral("Empresa")), 1);
}

TEST_F(BackupTest, TheScreenProposesADatedFileInTheDocumentsFolder) {
    Backup screen(ctx);
    screen.now = moment;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The Documents folder when it exists, otherwise the home folder. The file name comes from
    // `screen.now`.
    const QString folder = QDir(documents).exists() ? documents : QDir::homePath();
    EXPECT_EQ(screen.defaultPath(), QDir(folder).filePath(QStringLiteral("Estoque-20240131-1530.db")));

    maintenance::BackupView view(screen);
    // The buttons are found by their object names.
    for (const char* button : {"BtnEfetuar", "BtnRetornar", "BtnSair"})
        EXPECT_NE(view.findChild<QPushButton*>(QLatin1String(button)), nullptr) << button;
    for (const bool save : {true, false}) {
        // The same title, filter and starting folder are used for saving and opening; only the
        // accept mode differs.
        const auto dialog = view.fileDialog(save);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Pasta do Backup"));
        EXPECT_EQ(dialog->nameFilters(),
                  QStringList{QStringLiteral("Informe a pasta e nome do arquivo de Backup (*.db)")});
        EXPECT_EQ(dialog->acceptMode(), save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog->directory().absolutePath(), QDir(folder).absolutePath());
    }
    // Declining closes the screen, and the program with it.
    view.show();
    // Answering No to the backup question ends the screen with "FECHAR" and accepts the dialog.
    prompter.answer(false);
    view.findChild<QPushButton*>(QStringLiteral("BtnEfetuar"))->click();
    EXPECT_EQ(screen.result, QStringLiteral("FECHAR"));
    EXPECT_EQ(view.result(), QDialog::Accepted);
    EXPECT_FALSE(view.isVisible());
}

TEST_F(BackupTest, TheCommandLineBacksUpChecksAndRestores) {
    addProduct(ctx.db(), QStringLiteral("0001"));
    // The `--banco` value: the server connection as text on MariaDB, or the working file's path on
    // SQLite.
    const QString banco = database.isMariaDb() ? working.toText() : workingPath();
    const QString home = file(QStringLiteral("home"));
    QDir().mkpath(home);
    // Every run gets `--banco` with the working database in front of its own arguments, and runs
    // with `home` as its home folder.
    const auto tolv = [&](QStringList args) {
        args.prepend(banco);
        args.prepend(QStringLiteral("--banco"));
        return testing_support::runTolv(home, args);
    };
    const QString copy = file(QStringLiteral("cli.db"));
    const auto made = tolv({QStringLiteral("backup"), copy});
    ASSERT_EQ(made.code, 0) << made.err.toStdString();
    // The output lists each table with its row count, separated by a tab.
    EXPECT_TRUE(made.out.contains(QStringLiteral("Produtos\t1\n")));
    EXPECT_TRUE(made.out.contains(QStringLiteral("Backup efetuado com sucesso: ") + copy +
                                  QStringLiteral(" (nível 109, ")));
    const auto checked = tolv({QStringLiteral("verificar-backup"), copy});
    EXPECT_EQ(checked.code, 0);
    EXPECT_TRUE(checked.out.contains(QStringLiteral("Backup em ordem: nível 109, ")))
        << checked.out.toStdString();

    addProduct(ctx.db(), QStringLiteral("0002"));
    // The program's connection is closed before the command replaces the database.
    ctx.company.reset();
    ctx.database.reset();
    // Nobody at the keyboard answers the question: nothing is restored.
    const auto unanswered = tolv({QStringLiteral("restaurar"), copy});
    EXPECT_EQ(unanswered.code, 1);
    EXPECT_TRUE((unanswered.out + unanswered.err).contains(QStringLiteral("O Backup não foi retornado!")));
    const auto restored = tolv({QStringLiteral("restaurar"), copy, QStringLiteral("--sim")});
    EXPECT_EQ(restored.code, 0) << restored.err.toStdString();
    EXPECT_TRUE(restored.out.startsWith(QStringLiteral("Backup retornado com sucesso!\n")));
    // The output names the kept previous database.
    EXPECT_TRUE(restored.out.contains(QStringLiteral("Estoque.antes-da-restauracao-")));
    reopen();
    // The product added after the backup is gone.
    EXPECT_EQ(count(ctx.db(), QStringLiteral("Produtos")), 1);

    QFile text(file(QStringLiteral("texto.db")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("texto");
    text.close();
    // A file that is not a database fails both the check and the restore with exit code 1.
    EXPECT_EQ(tolv({QStringLiteral("verificar-backup"), file(QStringLiteral("texto.db"))}).code, 1);
    EXPECT_EQ(
        tolv({QStringLiteral("restaurar"), file(QStringLiteral("texto.db")), QStringLiteral("--sim")}).code,
        1);
    // A target under a plain file cannot be written, so the backup exits with 1.
    EXPECT_EQ(tolv({QStringLiteral("backup"), file(QStringLiteral("texto.db/x.db"))}).code, 1);
    // A missing file argument is a usage error, exit code 2, which is distinct from a failed
    // operation.
    EXPECT_EQ(tolv({QStringLiteral("backup")}).code, 2);
    const QString help = tolv({QStringLiteral("--help")}).out;
    // The help text lists each command with its arguments.
    for (const char* command : {"backup ARQ.db", "restaurar ARQ.db [--sim]", "verificar-backup ARQ.db"})
        EXPECT_TRUE(help.contains(QLatin1String(command))) << command;
}

} // namespace
