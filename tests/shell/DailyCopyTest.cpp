#include "shell/DailyCopy.h"
#include "store/Log.h"
#include "support/LoginFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class DailyCopyTest : public testing_support::LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        store::Log::setFolder(dir.path());
    }
    void TearDown() override { store::Log::setFolder({}); }

    QString log() const {
        QFile file(store::Log::filePath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    static int users(const QString& path) {
        auto copy = store::Database::open(store::ConnectionInfo::sqlite(path));
        return copy->scalar(QStringLiteral("SELECT COUNT(*) FROM Vendedores")).toInt();
    }

    const QDate day{2024, 1, 31};
};

} // namespace

TEST_F(DailyCopyTest, CopiesTheOpenDatabaseOncePerDayOnAServerAndAtEachExitOnAFile) {
    shell::DailyCopy copy(ctx);
    const QString expected = dir.filePath(QStringLiteral("BackupTolv/Estoque20240131.db"));
    EXPECT_EQ(copy.filePath(day), expected);

    addUser(QStringLiteral("0001"), QStringLiteral("ANA"), QStringLiteral("X"), QStringLiteral("001"));
    ASSERT_TRUE(copy.run(day)) << log().toStdString();
    EXPECT_EQ(users(expected), 1);
    EXPECT_EQ(QFileInfo(expected).permissions() & (QFile::ReadOther | QFile::ReadGroup),
              QFile::Permissions());

    // The day's later exit replaces a file's copy; a server's, which copies every table,
    // is taken once a day. No temporary file is left behind.
    addUser(QStringLiteral("0002"), QStringLiteral("BIA"), QStringLiteral("X"), QStringLiteral("001"));
    ASSERT_TRUE(copy.run(day));
    EXPECT_EQ(users(expected), database.isMariaDb() ? 1 : 2);
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("BackupTolv"))).entryList(QDir::Files),
              QStringList{QStringLiteral("Estoque20240131.db")});
    // The next day has its own copy.
    ASSERT_TRUE(copy.run(day.addDays(1)));
    EXPECT_EQ(users(dir.filePath(QStringLiteral("BackupTolv/Estoque20240201.db"))), 2);
}

TEST_F(DailyCopyTest, AFailureIsOnlyLogged) {
    // BackupTolv taken by a file: the folder cannot be made.
    QFile blocker(dir.filePath(QStringLiteral("BackupTolv")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(shell::DailyCopy(ctx).run(day));
    EXPECT_TRUE(prompter.shown().isEmpty());
    EXPECT_TRUE(log().contains(QStringLiteral("Cópia diária"))) << log().toStdString();
}

TEST_F(DailyCopyTest, TheLast30DaysAreKeptAndOnlyOlderDailyCopiesRemoved) {
    const QDir folder(dir.filePath(QStringLiteral("BackupTolv")));
    ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
    const struct {
        const char* name;
        bool kept;
    } files[] = {
        {"Estoque20240102.db", true},  // the 30th day counting the copy's day
        {"Estoque20240101.db", false}, // the 31st
        {"Estoque20231115.db", false},
        {"Estoque20240205.db", true}, // a later date (the clock was changed): kept
        {"Estoque20240101.db.bak", true},
        {"Estoque-20231115-1010.db", true}, // a backup made by the user
        {"Limpeza20231115-101010.db", true},
        {"Notas.txt", true},
    };
    for (const auto& f : files) {
        QFile file(folder.filePath(QLatin1String(f.name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(shell::DailyCopy(ctx).run(day));
    for (const auto& f : files)
        EXPECT_EQ(QFileInfo::exists(folder.filePath(QLatin1String(f.name))), f.kept) << f.name;
    EXPECT_TRUE(QFileInfo::exists(folder.filePath(QStringLiteral("Estoque20240131.db"))));
}
