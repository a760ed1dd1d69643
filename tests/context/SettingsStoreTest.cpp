/*
 * Tests SettingsStore, which keeps key/value pairs in one file as Windows-1252 text scrambled byte
 * by byte and framed by the #!, #@ and #$ markers, and the Scramble functions behind it. A store
 * reads the file once into its own copy for GetSetting, while each SaveSetting rereads the disk
 * under a lock file and rewrites it with owner-only permissions. The tests cover exact bytes,
 * whole-key matching, damaged and oversized files that are kept as .corrompido copies and logged,
 * and refused writes that leave the file unchanged. Each test points the log at its temporary
 * folder and resets it afterwards.
 */
#include "context/SettingsStore.h"
#include "context/Scramble.h"
#include "store/Cp1252.h"
#include "store/Log.h"

#include <QFile>
#include <QLockFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using context::ScrambleBytes;
using context::SettingsStore;

namespace {

// One entry as it lies on disk.
QByteArray entry(const QString& key, const QString& value) {
    // The key and value are each converted to Windows-1252 and then scrambled; the three markers
    // stay as plain bytes.
    return "#!" + ScrambleBytes(store::toCp1252(key)) + "#@" + ScrambleBytes(store::toCp1252(value)) + "#$";
}

// Comparing permissions masked with ownerGroupOther to mode0600 checks for exactly owner read and
// write, ignoring Qt's separate per-user bits.
constexpr auto mode0600 = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr auto ownerGroupOther = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                 QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                 QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Lets log() read the log file the store writes during this test.
        store::Log::setFolder(dir.path());
    }
    void TearDown() override { store::Log::setFolder(QString()); }

    QString path() const { return dir.filePath("Tolv.arq"); }
    QString copyPath() const { return path() + ".corrompido"; }
    void put(const QString& file, const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray bytesOf(const QString& file) {
        QFile f(file);
        // A missing or unreadable file yields an empty array, so absence and emptiness compare the
        // same.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString log() { return QString::fromUtf8(bytesOf(store::Log::filePath())); }

    QTemporaryDir dir;
};

} // namespace

TEST(Scramble, IsItsOwnInverseOnEveryByte) {
    // Holds every byte value once, at the index equal to the value.
    QByteArray all(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b)
        all[b] = char(b);
    const QByteArray once = ScrambleBytes(all);
    // Each byte b becomes 255 - b, so applying the scramble twice restores the input; the QString
    // forms go through Windows-1252 in both directions.
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(static_cast<unsigned char>(once[b]), 255 - b);
    EXPECT_EQ(ScrambleBytes(once), all);
    const QString text = store::fromCp1252(all);
    EXPECT_EQ(context::Scramble(text), store::fromCp1252(once));
    EXPECT_EQ(context::Scramble(context::Scramble(text)), text);
    // "M" 0x4D -> 0xB2 "²", "ç" 0xE7 -> 0x18.
    EXPECT_EQ(context::Scramble(QStringLiteral("Mç")), QStringLiteral("²\x18"));
}

TEST_F(SettingsStoreTest, FirstEntryHasExactBytes) {
    SettingsStore s(path());
    // Reading before any file exists gives an empty value.
    EXPECT_EQ(s.GetSetting("X"), "");
    ASSERT_TRUE(s.SaveSetting("X", "Y"));
    // Worked bytes: "X" is 0x58 and 255 - 0x58 = 0xA7; "Y" is 0x59 and becomes 0xA6. No separator
    // or newline follows the entry.
    EXPECT_EQ(bytesOf(path()), QByteArray("#!\xA7#@\xA6#$"));
    EXPECT_EQ(s.GetSetting("X"), "Y");
    EXPECT_EQ(SettingsStore(path()).GetSetting("X"), "Y");
    // A sound file is never copied aside.
    EXPECT_FALSE(QFile::exists(copyPath()));
}

TEST_F(SettingsStoreTest, RewriteReplacesOnlyThatEntry) {
    SettingsStore s(path());
    // Three entries are saved, then two are rewritten: each rewritten entry keeps its position, so
    // Agrupar stays first even with an empty value.
    ASSERT_TRUE(s.SaveSetting("Agrupar", "0"));
    ASSERT_TRUE(s.SaveSetting("Impressora", "Epson"));
    ASSERT_TRUE(s.SaveSetting("Enter", "1"));
    ASSERT_TRUE(s.SaveSetting("Impressora", "Térmica da frente de caixa"));
    ASSERT_TRUE(s.SaveSetting("Agrupar", ""));
    EXPECT_EQ(bytesOf(path()),
              entry("Agrupar", "") + entry("Impressora", "Térmica da frente de caixa") + entry("Enter", "1"));
    SettingsStore fresh(path());
    EXPECT_EQ(fresh.GetSetting("Impressora"), "Térmica da frente de caixa");
    EXPECT_EQ(fresh.GetSetting("Agrupar"), "");
    EXPECT_EQ(fresh.GetSetting("Enter"), "1");
}

TEST_F(SettingsStoreTest, TextsRoundTrip) {
    // Marker fragments, a lone #, Windows-1252 characters outside Latin-1 such as € and curly
    // quotes, a 300-character text, and U+0081 with tab and newline; each is saved both as a key
    // and as a value.
    const QString texts[] = {"#",
                             "a#b",
                             "##$",
                             "#!#@#$",
                             "ends with #",
                             "$@!",
                             "Conexão € “aspas”",
                             "C:\\TOLV\\x.jpg",
                             QString(300, 'x'),
                             QString(QChar(0x81)) + "\t\n"};
    SettingsStore s(path());
    int n = 0;
    for (const QString& text : texts) {
        ASSERT_TRUE(s.SaveSetting(text, text)) << text.toStdString();
        ASSERT_TRUE(s.SaveSetting("Chave" + QString::number(n++), text));
    }
    SettingsStore fresh(path());
    n = 0;
    for (const QString& text : texts) {
        EXPECT_EQ(fresh.GetSetting(text), text);
        EXPECT_EQ(fresh.GetSetting("Chave" + QString::number(n++)), text);
    }
}

TEST_F(SettingsStoreTest, KeysMatchWhole) {
    // Both orders are tried, so the short key must match whole whether it lies before or after
    // longer keys sharing its prefix; a shorter prefix or a longer key finds nothing.
    for (bool longerFirst : {true, false}) {
        SCOPED_TRACE(longerFirst);
        const QByteArray left = entry("CalendarioLeft", "120"), top = entry("CalendarioTop", "45");
        const QByteArray shorter = entry("Calendario", "1");
        put(path(), longerFirst ? left + top + shorter : shorter + left + top);

        SettingsStore s(path());
        EXPECT_EQ(s.GetSetting("Calendario"), "1");
        EXPECT_EQ(s.GetSetting("CalendarioLeft"), "120");
        EXPECT_EQ(s.GetSetting("Calendari"), "");
        EXPECT_EQ(s.GetSetting("CalendarioLeftX"), "");
        ASSERT_TRUE(s.SaveSetting("Calendario", "0"));
        // A new key is appended at the end, while the changed entry keeps its place.
        ASSERT_TRUE(s.SaveSetting("Calendari", "9"));
        const QByteArray changed = entry("Calendario", "0");
        EXPECT_EQ(bytesOf(path()),
                  (longerFirst ? left + top + changed : changed + left + top) + entry("Calendari", "9"));
    }
}

TEST_F(SettingsStoreTest, ReadsUseTheCopyAndWritesReadTheDiskFirst) {
    // Two instances share one file to show when each reads the disk.
    SettingsStore first(path()), second(path());
    ASSERT_TRUE(first.SaveSetting("A", "1"));
    EXPECT_EQ(second.GetSetting("A"), "1");
    ASSERT_TRUE(first.SaveSetting("A", "2"));
    ASSERT_TRUE(first.SaveSetting("B", "3"));
    EXPECT_EQ(second.GetSetting("A"), "1"); // its copy, taken on its first read
    EXPECT_EQ(second.GetSetting("B"), "");
    // Its write starts from the file on disk, so the other instance's settings survive.
    ASSERT_TRUE(second.SaveSetting("C", "4"));
    EXPECT_EQ(bytesOf(path()), entry("A", "2") + entry("B", "3") + entry("C", "4"));
    EXPECT_EQ(second.GetSetting("B"), "3");
}

TEST_F(SettingsStoreTest, DamagedFileKeepsGoodEntriesAndIsSetAside) {
    // The good part includes a value with #, which must not be taken for a marker.
    const QByteArray good = entry("Agrupar", "1") + entry("SenhaMySQL", "s#3");
    QByteArray random(4096, Qt::Uninitialized);
    // A fixed seed gives the same random bytes on every run.
    QRandomGenerator gen(1234);
    for (char& c : random)
        c = char(gen.bounded(256));
    const struct {
        const char* name;
        QByteArray kept, rest;
    } cases[] = {
        {"cut inside a value", good, entry("Enter", "1").chopped(3)},
        {"cut inside a key", good, "#!" + ScrambleBytes("Ent")},
        {"cut after the start mark", good, "#!"},
        {"text between entries", good, "x" + entry("Enter", "1")},
        {"marker inside a value", good, "#!" + ScrambleBytes("K") + "#@a#!b#$"},
        {"random bytes", "", random},
        {"random bytes after entries", good, random},
        {"zero bytes", good, QByteArray(64, '\0')},
    };
    // For each case, the good entries before the damage are read. The next write keeps only those,
    // appends the new entry, saves the whole original as an owner-only copy and logs the file
    // name.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(copyPath());
        QFile::remove(store::Log::filePath());
        const QByteArray original = c.kept + c.rest;
        put(path(), original);

        SettingsStore s(path());
        // The random case has no good part, so nothing is found.
        EXPECT_EQ(s.GetSetting("Agrupar"), c.kept.isEmpty() ? "" : "1");
        EXPECT_EQ(s.GetSetting("SenhaMySQL"), c.kept.isEmpty() ? "" : "s#3");
        EXPECT_EQ(s.GetSetting("Enter"), "");

        ASSERT_TRUE(s.SaveSetting("Enter", "0"));
        EXPECT_EQ(bytesOf(path()), c.kept + entry("Enter", "0"));
        EXPECT_EQ(bytesOf(copyPath()), original);
        EXPECT_EQ(QFile::permissions(copyPath()) & ownerGroupOther, mode0600);
        EXPECT_TRUE(log().contains("[Tolv.arq]"));

        // The file is sound again: nothing more is set aside.
        QFile::remove(copyPath());
        ASSERT_TRUE(s.SaveSetting("Enter", "1"));
        EXPECT_FALSE(QFile::exists(copyPath()));
        EXPECT_EQ(SettingsStore(path()).GetSetting("Enter"), "1");
    }
}

TEST_F(SettingsStoreTest, OversizedFileIsReadUpToTheLimit) {
    const QByteArray head = entry("A", "1");
    // The value alone is maxFileSize characters, so the file exceeds the limit; reading stops
    // there, and A is found while Grande and B after it are not.
    const QByteArray huge = entry("Grande", QString(SettingsStore::maxFileSize, 'x'));
    put(path(), head + huge + entry("B", "2"));
    SettingsStore s(path());
    EXPECT_EQ(s.GetSetting("A"), "1");
    EXPECT_EQ(s.GetSetting("Grande"), "");
    EXPECT_EQ(s.GetSetting("B"), "");
    // Replacing a good entry drops the damaged rest as well.
    ASSERT_TRUE(s.SaveSetting("A", "9"));
    EXPECT_EQ(bytesOf(path()), entry("A", "9"));
    // The copy set aside holds the whole oversized original, not only the part that was read.
    EXPECT_EQ(QFileInfo(copyPath()).size(), head.size() + huge.size() + entry("B", "2").size());
    ASSERT_TRUE(s.SaveSetting("C", "3"));
    EXPECT_EQ(bytesOf(path()), entry("A", "9") + entry("C", "3"));

    // A write that would make the file too big is refused and changes nothing.
    EXPECT_FALSE(s.SaveSetting("Grande", QString(SettingsStore::maxFileSize, 'x')));
    EXPECT_FALSE(s.errorString().isEmpty());
    EXPECT_EQ(bytesOf(path()), entry("A", "9") + entry("C", "3"));
}

TEST_F(SettingsStoreTest, FileIsPrivate) {
    put(path(), entry("A", "1"));
    // Group and other read bits are set first, so the save has to narrow them.
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ReadGroup | QFileDevice::ReadOther));
    ASSERT_TRUE(SettingsStore(path()).SaveSetting("SenhaMySQL", "segredo"));
    EXPECT_EQ(QFile::permissions(path()) & ownerGroupOther, mode0600);

    // The folder novo does not exist yet, so the save must create it, and the new file is
    // owner-only as well.
    const QString fresh = dir.filePath("novo/Tolv.arq");
    ASSERT_TRUE(SettingsStore(fresh).SaveSetting("SenhaMySQL", "segredo"));
    EXPECT_EQ(QFile::permissions(fresh) & ownerGroupOther, mode0600);
}

TEST_F(SettingsStoreTest, RefusedWritesChangeNothing) {
    put(path(), entry("A", "1"));
    SettingsStore s(path());
    // No Windows-1252 byte; and "Ü" followed by "Û" would scramble into the end marker.
    for (const QString& value : {QStringLiteral("\u4E2D"), QStringLiteral("ÜÛ"), QStringLiteral("xÜ¿y")}) {
        EXPECT_FALSE(s.SaveSetting("B", value));
        EXPECT_FALSE(s.SaveSetting(value, "1"));
        // The same message is given whether the bad text is the key or the value.
        EXPECT_EQ(s.errorString(), "O texto contém caracteres que não podem ser gravados.");
    }
    EXPECT_EQ(bytesOf(path()), entry("A", "1"));

    // A folder where the file should be: nothing can be read or written, nothing breaks.
    const QString folderInTheWay = dir.filePath("pasta");
    // A folder with a subfolder sits at the file's path; the later check shows the store left it
    // in place.
    ASSERT_TRUE(QDir().mkpath(folderInTheWay + "/x"));
    SettingsStore blocked(folderInTheWay);
    EXPECT_EQ(blocked.GetSetting("A"), "");
    EXPECT_FALSE(blocked.SaveSetting("A", "1"));
    EXPECT_FALSE(blocked.errorString().isEmpty());
    EXPECT_TRUE(QFileInfo(folderInTheWay + "/x").isDir());

    // A parent that is a file: the write fails cleanly.
    put(dir.filePath("arquivo"), "x");
    SettingsStore noFolder(dir.filePath("arquivo/Tolv.arq"));
    EXPECT_FALSE(noFolder.SaveSetting("A", "1"));
    EXPECT_FALSE(noFolder.errorString().isEmpty());
}

TEST_F(SettingsStoreTest, EachDamagedFileIsSetAsideUnderItsOwnName) {
    // Both files end in junk, so each save sets one aside; the first copy takes the plain
    // .corrompido name and the second gets .1. The second put overwrote B=1, so the final file
    // holds A=2 and B=2.
    const QByteArray first = entry("A", "1") + "lixo 1";
    const QByteArray second = entry("A", "2") + "lixo 2";
    put(path(), first);
    ASSERT_TRUE(SettingsStore(path()).SaveSetting("B", "1"));
    put(path(), second);
    ASSERT_TRUE(SettingsStore(path()).SaveSetting("B", "2"));
    EXPECT_EQ(bytesOf(copyPath()), first);
    EXPECT_EQ(bytesOf(copyPath() + ".1"), second);
    EXPECT_EQ(bytesOf(path()), entry("A", "2") + entry("B", "2"));
}

TEST_F(SettingsStoreTest, WritesWaitForTheLockOfAnotherWriter) {
    // Holding this lock file stands for another run that is writing.
    QLockFile held(path() + ".lock");
    ASSERT_TRUE(held.tryLock(0));
    // A short wait for the test; the program waits longer.
    SettingsStore s(path(), 200);
    EXPECT_FALSE(s.SaveSetting("A", "1")) << "a write never goes on while another one holds the file";
    EXPECT_TRUE(s.errorString().contains("está sendo gravado por outra execução do TOLV"));
    // The refused write must not create the settings file.
    EXPECT_FALSE(QFile::exists(path()));
    held.unlock();
    EXPECT_TRUE(s.SaveSetting("A", "1"));
    EXPECT_FALSE(QFile::exists(path() + ".lock")) << "the lock goes with the write";
}
