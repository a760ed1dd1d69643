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

TEST_F(DailyCopyTest, CopiesTheOpenDatabaseReplacingTheDaysCopy) {
    if (database.isMariaDb()) GTEST_SKIP() << "a server database is copied on its server";
    shell::DailyCopy copy(ctx);
    const QString expected = dir.filePath(QStringLiteral("BackupTolv/Estoque20240131.db"));
    EXPECT_EQ(copy.filePath(day), expected);

    addUser(QStringLiteral("0001"), QStringLiteral("ANA"), QStringLiteral("X"), QStringLiteral("001"));
    ASSERT_TRUE(copy.run(day));
    EXPECT_EQ(users(expected), 1);
    EXPECT_EQ(QFileInfo(expected).permissions() & (QFile::ReadOther | QFile::ReadGroup),
              QFile::Permissions());

    // The day's later copy replaces it; no temporary file is left behind.
    addUser(QStringLiteral("0002"), QStringLiteral("BIA"), QStringLiteral("X"), QStringLiteral("001"));
    ASSERT_TRUE(copy.run(day));
    EXPECT_EQ(users(expected), 2);
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("BackupTolv"))).entryList(QDir::Files),
              QStringList{QStringLiteral("Estoque20240131.db")});
    // The next day has its own copy.
    ASSERT_TRUE(copy.run(day.addDays(1)));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("BackupTolv/Estoque20240201.db"))));
}

TEST_F(DailyCopyTest, AFailureIsOnlyLogged) {
    if (database.isMariaDb()) GTEST_SKIP() << "a server database is copied on its server";
    // BackupTolv taken by a file: the folder cannot be made.
    QFile blocker(dir.filePath(QStringLiteral("BackupTolv")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(shell::DailyCopy(ctx).run(day));
    EXPECT_TRUE(prompter.shown().isEmpty());
    EXPECT_TRUE(log().contains(QStringLiteral("Cópia diária"))) << log().toStdString();
}

TEST_F(DailyCopyTest, AServerDatabaseIsNotCopiedHere) {
    if (!database.isMariaDb()) GTEST_SKIP() << "for a server database";
    EXPECT_FALSE(shell::DailyCopy(ctx).run(day));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("BackupTolv"))));
    EXPECT_TRUE(log().contains(QStringLiteral("servidor"))) << log().toStdString();
}
