#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace testing_support {

struct TolvRun {
    int code = -1;
    QString out;
    QString err;
};

// Runs the real program on the command line with the given workstation folder, with
// nothing on its standard input (no one at the keyboard).
inline TolvRun runTolv(const QString& home, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TOLV_HOME"), home);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(TOLV_BINARY), arguments);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(120000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace testing_support
