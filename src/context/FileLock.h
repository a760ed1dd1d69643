#pragma once

#include <QLockFile>
#include <QString>

namespace context {

// An exclusive hold on one of the workstation's files for a whole read-change-write, so
// that two instances of the program (the window and the command line, or two commands at
// once) never write over each other's change. The lock is a file beside the guarded one
// ("Tolv.arq.lock"), released when this object goes; the lock of a program that was
// killed is taken over.
class FileLock {
public:
    explicit FileLock(const QString& path, int waitMs = 10000);

    bool locked() const { return locked_; }
    // Why the lock could not be taken, in words for the user.
    const QString& errorString() const { return error_; }

private:
    QLockFile lock_;
    bool locked_ = false;
    QString error_;
};

} // namespace context
