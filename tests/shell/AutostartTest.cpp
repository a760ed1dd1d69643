/*
 * Checks the login autostart entry: where its file lives under the config home, that enable writes
 * a desktop entry and disable removes it, and how the program path is quoted and escaped on its
 * Exec line. The fixture's TestConfigHome sets the environment that filePath reads, so every path
 * lands in the test's folders.
 */
#include "shell/Autostart.h"
#include "support/TestConfigHome.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using shell::Autostart;

namespace {

// XDG_CONFIG_HOME (and HOME) point at folders of the test for its duration.
class AutostartTest : public ::testing::Test {
protected:
    // It gives an empty array when there is no file, so a missing entry fails as a plain mismatch.
    QByteArray entry() {
        QFile file(Autostart::filePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    testing_support::TestConfigHome config;
};

} // namespace

TEST_F(AutostartTest, EnableWritesTheEntryAndDisableRemovesIt) {
    EXPECT_EQ(Autostart::filePath(), config.path() + QStringLiteral("/autostart/tolv.desktop"));
    EXPECT_FALSE(Autostart::isEnabled());
    // Disabling with no entry present still reports success.
    EXPECT_TRUE(Autostart::disable()) << "nothing to remove is fine";

    ASSERT_TRUE(Autostart::enable(QStringLiteral("/usr/bin/tolv")));
    EXPECT_TRUE(Autostart::isEnabled());
    EXPECT_EQ(entry(), QByteArray("[Desktop Entry]\n"
                                  "Type=Application\n"
                                  "Version=1.0\n"
                                  "Name=TOLV\n"
                                  "Comment=Controle de estoque e vendas\n"
                                  "Exec=\"/usr/bin/tolv\"\n"
                                  "Terminal=false\n"));

    // Enabling again replaces the entry (the program may have moved).
    ASSERT_TRUE(Autostart::enable(QStringLiteral("/opt/tolv/tolv")));
    EXPECT_TRUE(entry().contains("Exec=\"/opt/tolv/tolv\"\n"));

    ASSERT_TRUE(Autostart::disable());
    EXPECT_FALSE(Autostart::isEnabled());
    // Disabling removes only the file, and the autostart folder stays.
    EXPECT_TRUE(QDir(config.path() + QStringLiteral("/autostart")).exists());
}

// Worked case: in /tmp/a"b the quote first takes a backslash, giving a\"b, and the string escapes
// then double that backslash, giving a\\"b. A tab comes out as the two characters \t.
TEST_F(AutostartTest, ExecQuotesAndEscapesThePath) {
    const struct {
        const char* path;
        const char* exec;
    } cases[] = {
        {"/opt/Meu Programa/tolv", R"(Exec="/opt/Meu Programa/tolv")"},
        {"/home/joão/tolv", "Exec=\"/home/joão/tolv\""},
        // Inside the quotes ", `, $ and \ take a backslash, and every backslash is then
        // doubled by the escapes of string values; % is doubled so it is no field code.
        {R"(/tmp/a"b)", R"(Exec="/tmp/a\\"b")"},
        {"/tmp/a$b`c", R"(Exec="/tmp/a\\$b\\`c")"},
        {R"(/tmp/a\b)", R"(Exec="/tmp/a\\\\b")"},
        {"/tmp/100%/tolv", R"(Exec="/tmp/100%%/tolv")"},
        {"/tmp/a\tb", R"(Exec="/tmp/a\tb")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The entry is split on newlines, so the Exec text must match a whole line exactly.
        const QList<QByteArray> lines = Autostart::desktopEntry(QString::fromUtf8(c.path)).split('\n');
        EXPECT_TRUE(lines.contains(QByteArray(c.exec)))
            << Autostart::desktopEntry(QString::fromUtf8(c.path)).constData();
    }
}

// With XDG_CONFIG_HOME either unset or relative, the file goes under HOME's .config. The relative
// value "relative/config" is ignored.
TEST_F(AutostartTest, WithoutAnAbsoluteConfigHomeTheHomeFolderIsUsed) {
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    const QString expected = home.path() + QStringLiteral("/.config/autostart/tolv.desktop");
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(Autostart::filePath(), expected);
    qputenv("XDG_CONFIG_HOME", "relative/config");
    EXPECT_EQ(Autostart::filePath(), expected);
}
