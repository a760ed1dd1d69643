#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <utility>
#include <vector>

namespace testing_support {

// Points XDG_CONFIG_HOME at a folder of the test for the object's life, so nothing a test
// does reaches the user's own configuration (autostart entries, desktop files). XDG_CONFIG_HOME
// and HOME are put back as they were, even when the test changed them meanwhile. Use this
// as a member of the fixture, not a SetUp/TearDown pair of one's own.
class TestConfigHome {
public:
    TestConfigHome() {
        for (const char* name : {"XDG_CONFIG_HOME", "HOME"})
            saved_.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
        qputenv("XDG_CONFIG_HOME", dir_.path().toUtf8());
    }
    ~TestConfigHome() {
        for (const Saved& v : saved_)
            v.set ? qputenv(v.name, v.value) : qunsetenv(v.name);
    }
    TestConfigHome(const TestConfigHome&) = delete;
    TestConfigHome& operator=(const TestConfigHome&) = delete;

    QString path() const { return dir_.path(); }

private:
    struct Saved {
        const char* name;
        bool set;
        QByteArray value;
    };
    QTemporaryDir dir_;
    std::vector<Saved> saved_;
};

} // namespace testing_support
