/*
 * Tests Locator, which reads and writes the workstation's fixed-size locator file. The file holds
 * a pathSize-byte path field in Windows-1252 and a passwordSize-byte password field, which older
 * files held scrambled. read returns a LocatorRecord: it creates a missing file with the default
 * path but never rewrites an existing one. write stores a path with a blank password field and
 * owner-only permissions. Static helpers give the folder of a database path and the default
 * administrator password.
 */
#include "context/Locator.h"
#include "context/Scramble.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using context::Locator;
using context::LocatorRecord;

namespace {

// Owner read and write only; permissions are masked with all nine bits before comparing, so other
// flags Qt reports do not matter.
constexpr auto mode0600 = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr auto ownerGroupOther = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                 QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                 QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

QByteArray pathField(const QByteArray& path) {
    // Pads a path with blanks to the full path field; longer input is not cut.
    return path.leftJustified(Locator::pathSize, ' ');
}
const QByteArray blankPassword(Locator::passwordSize, ' ');

class LocatorTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString file() const { return dir.filePath("Estoque.ini"); }
    void put(const QByteArray& bytes) {
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray contents() {
        QFile f(file());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }

    QTemporaryDir dir;
    // The second argument is the administrator password reported when the file stores none.
    Locator locator{dir.path(), "SEGREDO"};
};

} // namespace

TEST_F(LocatorTest, MissingFileIsCreatedWithTheDefaultPath) {
    const QString expected = dir.filePath("Estoque.db");
    const LocatorRecord first = locator.read();
    EXPECT_FALSE(first.existed);
    EXPECT_EQ(first.path, expected);
    EXPECT_EQ(first.legacyPassword, "");
    EXPECT_EQ(first.adminPassword, "SEGREDO");
    // The new file holds the default path and a blank password field.
    EXPECT_EQ(contents(), pathField(expected.toUtf8()) + blankPassword);
    EXPECT_EQ(QFile::permissions(file()) & ownerGroupOther, mode0600);

    const LocatorRecord second = locator.read();
    EXPECT_TRUE(second.existed);
    EXPECT_EQ(second.path, expected);
    EXPECT_EQ(second.adminPassword, "SEGREDO");
}

TEST_F(LocatorTest, EmptyFileReadsAsDefaultWithoutWriting) {
    // An empty file counts as existing, reads as the default path and is left empty.
    put("");
    const LocatorRecord r = locator.read();
    EXPECT_TRUE(r.existed);
    EXPECT_EQ(r.path, dir.filePath("Estoque.db"));
    EXPECT_EQ(r.adminPassword, "SEGREDO");
    EXPECT_EQ(contents(), "");
}

TEST_F(LocatorTest, ReadsTheRecord) {
    const QByteArray path = "/srv/tolv/Estoque.db";
    // Padding of blanks or NULs is trimmed, a scrambled password is unscrambled and trimmed, a
    // short file reads what is there, and bytes past the record are ignored.
    const struct {
        const char* name;
        QByteArray bytes;
        QString path, legacyPassword;
    } cases[] = {
        {"blank path field", QByteArray(110, ' '), "", ""},
        {"path", pathField(path) + blankPassword, path, ""},
        {"blank padded on both sides", pathField("  " + path) + blankPassword, path, ""},
        {"NUL padded", path + QByteArray(90, '\0'), path, ""},
        {"Windows-1252 path", pathField("/dados/Gest\xE3o.db") + blankPassword, "/dados/Gestão.db", ""},
        {"mysql text", pathField("mysql://tolv@servidor:3306/estoque") + blankPassword,
         "mysql://tolv@servidor:3306/estoque", ""},
        {"old scrambled password", pathField(path) + context::ScrambleBytes("MORVA     "), path, "MORVA"},
        {"old scrambled blank password", pathField(path) + context::ScrambleBytes(blankPassword), path, ""},
        {"shorter than the path field", path, path, ""},
        {"password field cut short", pathField(path) + context::ScrambleBytes("ABC"), path, "ABC"},
        {"bytes past the record", pathField(path) + context::ScrambleBytes("XY        ") + "lixo", path,
         "XY"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        put(c.bytes);
        const LocatorRecord r = locator.read();
        EXPECT_TRUE(r.existed);
        EXPECT_EQ(r.path, c.path);
        EXPECT_EQ(r.legacyPassword, c.legacyPassword);
        // adminPassword is the legacy password when one was stored, otherwise the constructor's.
        EXPECT_EQ(r.adminPassword, c.legacyPassword.isEmpty() ? QString("SEGREDO") : c.legacyPassword);
        EXPECT_EQ(contents(), c.bytes); // reading never rewrites
    }
}

TEST_F(LocatorTest, WriteFillsTheRecordAndNeverThePassword) {
    put(pathField("/velho.db") + context::ScrambleBytes("MORVA     "));
    ASSERT_TRUE(QFile::setPermissions(file(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ReadGroup | QFileDevice::ReadOther));
    // The path is 150 characters; write keeps the first 100, and each ç becomes the single byte
    // 0xE7, giving "/" plus 99 bytes.
    const QString longPath = "/" + QString(149, QChar(u'ç'));
    ASSERT_TRUE(locator.write(longPath));
    EXPECT_EQ(contents(), "/" + QByteArray(99, '\xE7') + blankPassword);
    // Write restores owner-only permissions on a file that was group- and world-readable.
    EXPECT_EQ(QFile::permissions(file()) & ownerGroupOther, mode0600);
    const LocatorRecord r = locator.read();
    EXPECT_EQ(r.path, longPath.left(100));
    // Write drops the stored password.
    EXPECT_EQ(r.legacyPassword, "");

    ASSERT_TRUE(locator.write("/srv/Estoque.db"));
    EXPECT_EQ(contents(), pathField("/srv/Estoque.db") + blankPassword);

    QString error;
    // A character Windows-1252 cannot hold fails the write with a message and leaves the file as
    // it was.
    EXPECT_FALSE(locator.write(QStringLiteral("/dados/\u4E2D.db"), &error));
    EXPECT_EQ(error, "O caminho contém caracteres que não podem ser gravados.");
    EXPECT_EQ(contents(), pathField("/srv/Estoque.db") + blankPassword);
}

TEST_F(LocatorTest, AnyContentReadsWithoutHarm) {
    // A fixed seed makes the contents repeat across runs; the sizes straddle the 100- and 110-byte
    // field boundaries.
    QRandomGenerator gen(42);
    for (int size : {1, 7, 99, 100, 101, 109, 110, 111, 300, 5000}) {
        QByteArray bytes(size, Qt::Uninitialized);
        for (char& c : bytes)
            c = char(gen.bounded(256));
        put(bytes);
        const LocatorRecord r = locator.read();
        // A relative path is read from the workstation folder.
        EXPECT_LE(r.path.size(), dir.path().size() + 1 + Locator::pathSize);
        // The password read never exceeds its field, whatever the bytes.
        EXPECT_LE(r.legacyPassword.size(), Locator::passwordSize);
        EXPECT_EQ(contents(), bytes);
    }
}

TEST_F(LocatorTest, UnusableFolderFailsCleanly) {
    QFile blocker(dir.filePath("arquivo"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The workstation folder is a regular file, so the locator file cannot be created there.
    Locator inFile(dir.filePath("arquivo"), "MORVA");
    const LocatorRecord r = inFile.read(); // cannot create the file; the default path still comes back
    EXPECT_FALSE(r.existed);
    EXPECT_EQ(r.path, dir.filePath("arquivo/Estoque.db"));
    QString error;
    EXPECT_FALSE(inFile.write("/x.db", &error));
    EXPECT_FALSE(error.isEmpty());

    // A folder where the file should be.
    ASSERT_TRUE(QDir(dir.path()).mkpath("Estoque.ini"));
    // When Estoque.ini is a folder, read gives an empty path rather than the default, and write
    // fails.
    EXPECT_TRUE(locator.read().path.isEmpty());
    EXPECT_FALSE(locator.write("/x.db"));
}

TEST(LocatorStatic, DatabaseFolder) {
    const struct {
        QString path, folder;
    } cases[] = {
        {"/home/ana/.local/share/tolv/Estoque.db", "/home/ana/.local/share/tolv"},
        {"/Estoque.db", ""},
        {"Estoque.db", ""},
        {"", ""},
        {"mysql://tolv@servidor/estoque", "mysql://tolv@servidor"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Locator::databaseFolder(c.path), c.folder) << c.path.toStdString();
}

TEST(LocatorStatic, DefaultAdminPassword) {
    // The environment variable is saved and restored so that other tests see it as before.
    const QByteArray saved = qgetenv("TOLV_SENHA_ADM_PADRAO");
    const bool wasSet = qEnvironmentVariableIsSet("TOLV_SENHA_ADM_PADRAO");
    qunsetenv("TOLV_SENHA_ADM_PADRAO");
    // When unset, a built-in default comes back; when set, its value does.
    EXPECT_EQ(Locator::defaultAdminPassword(), "MORVA");
    qputenv("TOLV_SENHA_ADM_PADRAO", "Loja123");
    EXPECT_EQ(Locator::defaultAdminPassword(), "Loja123");
    if (wasSet)
        qputenv("TOLV_SENHA_ADM_PADRAO", saved);
    else
        qunsetenv("TOLV_SENHA_ADM_PADRAO");
}

// Relative paths are resolved against the workstation folder and normalised, so "dados/../loja.db"
// reads as loja.db there; absolute paths and URLs come back unchanged.
TEST_F(LocatorTest, ARelativePathNamesAFileOfTheWorkstationFolder) {
    const struct {
        const char* stored;
        QString read;
    } cases[] = {
        {"loja.db", QDir(dir.path()).filePath("loja.db")},
        {"dados/../loja.db", QDir(dir.path()).filePath("loja.db")},
        {"/srv/tolv/Estoque.db", "/srv/tolv/Estoque.db"},
        {"mysql://caixa@servidor/Estoque", "mysql://caixa@servidor/Estoque"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        put(pathField(c.stored) + blankPassword);
        EXPECT_EQ(locator.read().path, c.read);
    }
}
