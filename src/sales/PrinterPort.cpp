#include "sales/PrinterPort.h"

#include "context/AppContext.h"
#include "context/OutputTarget.h"
#include "store/FileProblem.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace sales {

namespace {

// A printer's reason in words the shop can act on.
QString deviceProblem(int error) {
    switch (error) {
    case ENOENT:
        return QStringLiteral("o dispositivo não existe (verifique se a impressora está ligada e conectada)");
    case EACCES:
    case EPERM:
        return QStringLiteral(
            "sem permissão para gravar no dispositivo (o usuário precisa pertencer ao grupo lp)");
    case EBUSY:
        return QStringLiteral("a porta está ocupada por outro programa");
    case ENXIO: // also a named pipe that nobody reads
    case ENODEV:
        return QStringLiteral("a impressora não está conectada ou está desligada");
    case EAGAIN:
        return QStringLiteral("a impressora está ocupada ou não responde");
    case EPIPE:
        return QStringLiteral("a impressora foi desconectada durante a impressão");
    case EISDIR:
        return QStringLiteral("é uma pasta, não um dispositivo");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

// Writing to a pipe whose reader went away raises SIGPIPE, which would end the program:
// it is held back while the port is written, and one raised meanwhile is taken away unseen
// (the write itself fails with EPIPE).
class BrokenPipeHeld {
public:
    BrokenPipeHeld() {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        alreadyPending_ = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipe_, &previous_);
    }
    ~BrokenPipeHeld() {
        const int saved = errno;
        sigset_t pending;
        sigpending(&pending);
        if (!alreadyPending_ && sigismember(&pending, SIGPIPE) == 1) {
            const timespec now{0, 0};
            while (sigtimedwait(&pipe_, nullptr, &now) < 0 && errno == EINTR) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
        errno = saved;
    }
    BrokenPipeHeld(const BrokenPipeHeld&) = delete;
    BrokenPipeHeld& operator=(const BrokenPipeHeld&) = delete;

private:
    sigset_t pipe_{}, previous_{};
    bool alreadyPending_ = false;
};

} // namespace

PrinterPort::PrinterPort(const QString& port, const context::AppContext* ctx)
    : port_(port.trimmed()), ctx_(ctx) {
    static const QRegularExpression lpt(QStringLiteral("^LPT([1-9])$"),
                                        QRegularExpression::CaseInsensitiveOption);
    if (const auto match = lpt.match(port_); match.hasMatch()) {
        kind_ = Kind::Device;
        target_ = QStringLiteral("/dev/lp%1").arg(match.captured(1).toInt() - 1);
    } else if (port_.startsWith(QLatin1String("cups:"), Qt::CaseInsensitive)) {
        kind_ = Kind::Cups;
        target_ = port_.mid(5).trimmed();
    } else if (port_.startsWith(QLatin1String("/dev/"))) {
        kind_ = Kind::Device;
        target_ = port_;
    } else {
        kind_ = Kind::File;
        target_ =
            QDir::isAbsolutePath(port_) || !ctx ? port_ : QDir(ctx->workstation.folder()).filePath(port_);
        // A device or a pipe is written to, never replaced by a file.
        struct stat info {};
        if (!port_.isEmpty() && ::stat(QFile::encodeName(target_).constData(), &info) == 0 &&
            (S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode)))
            kind_ = Kind::Device;
    }
}

QString PrinterPort::shownName() const {
    if (kind_ == Kind::Device && target_ != port_)
        return port_ + QStringLiteral(" (") + target_ + QLatin1Char(')');
    return port_;
}

bool PrinterPort::send(const QByteArray& bytes, QString* error) const {
    QString reason;
    bool sent = false, late = false;
    if (port_.isEmpty())
        reason = QStringLiteral("a porta não foi informada");
    else if (kind_ == Kind::Device)
        sent = sendToDevice(bytes, &reason, &late);
    else if (kind_ == Kind::Cups)
        sent = sendToQueue(bytes, &reason, &late);
    else
        sent = sendToFile(bytes, &reason);
    if (!sent && error) *error = late ? noAnswer(shownName()) : cannotOpen(shownName(), reason);
    return sent;
}

bool PrinterPort::sendToDevice(const QByteArray& bytes, QString* reason, bool* late) const {
    // The deadline runs from the last byte the printer took: a slow printer that keeps
    // taking bytes is printing, one that takes none for two seconds is given up.
    QDeadlineTimer deadline(deadlineMs);
    // Only an existing device: without O_CREAT nothing is made under /dev by mistake. Opened
    // without waiting: a port that is busy, or a pipe nobody reads, fails at once.
    const int fd =
        ::open(QFile::encodeName(target_).constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        *reason = deviceProblem(errno);
        return false;
    }
    const BrokenPipeHeld held;
    const bool terminal = ::isatty(fd) == 1;
    const auto fail = [&](int error) {
        // What a serial port still holds is dropped, so that closing it does not wait for it.
        if (terminal) ::tcflush(fd, TCOFLUSH);
        ::close(fd);
        if (error == EAGAIN || error == ETIMEDOUT) *late = true;
        *reason = deviceProblem(error);
        return false;
    };
    qsizetype done = 0;
    bool hungUp = false; // the last wait ended in an error on the port
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) {
            done += n;
            deadline.setRemainingTime(deadlineMs);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) return fail(EIO);
        if (errno != EAGAIN && errno != EWOULDBLOCK) return fail(errno);
        if (hungUp) return fail(EIO);
        // The printer's buffer is full: wait until it takes more, or the deadline passes.
        pollfd ready{fd, POLLOUT, 0};
        const int waited = ::poll(&ready, 1, int(std::max<qint64>(0, deadline.remainingTime())));
        if (waited < 0 && errno == EINTR) continue;
        if (waited < 0) return fail(errno);
        if (waited == 0) return fail(ETIMEDOUT);
        // The write that follows tells what went wrong (a pipe's reader gone: EPIPE).
        hungUp = (ready.revents & (POLLERR | POLLHUP)) != 0;
    }
    // A serial port keeps the bytes in its queue until the line has carried them: they must
    // be gone by the deadline too.
    if (terminal) {
        int queued = 0, before = std::numeric_limits<int>::max();
        while (::ioctl(fd, TIOCOUTQ, &queued) == 0 && queued > 0) {
            if (queued < before) deadline.setRemainingTime(deadlineMs);
            before = queued;
            if (deadline.hasExpired()) return fail(ETIMEDOUT);
            ::usleep(10000);
        }
    }
    if (::close(fd) != 0 && errno != EINTR) {
        *reason = deviceProblem(errno);
        return false;
    }
    return true;
}

bool PrinterPort::sendToQueue(const QByteArray& bytes, QString* reason, bool* late) const {
    // A queue's name as CUPS allows it; anything else (a blank, a leading "-" that lp would
    // read as an option) is refused before lp runs.
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.@%+-]*$"));
    if (!name.match(target_).hasMatch()) {
        *reason = QStringLiteral("nome de fila de impressão inválido");
        return false;
    }
    const QDeadlineTimer deadline(deadlineMs);
    QProcess lp;
    lp.setProcessChannelMode(QProcess::MergedChannels);
    lp.start(QStringLiteral("lp"),
             {QStringLiteral("-d"), target_, QStringLiteral("-o"), QStringLiteral("raw")});
    if (!lp.waitForStarted(int(std::max<qint64>(1, deadline.remainingTime())))) {
        lp.kill();
        lp.waitForFinished(500);
        *reason = QStringLiteral("o programa lp (CUPS) não pôde ser executado");
        return false;
    }
    lp.write(bytes);
    lp.closeWriteChannel();
    if (!lp.waitForFinished(int(std::max<qint64>(1, deadline.remainingTime())))) {
        lp.kill();
        lp.waitForFinished(500);
        *late = true;
        *reason = QStringLiteral("o programa lp (CUPS) não respondeu");
        return false;
    }
    if (lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0) {
        const QString said = QString::fromLocal8Bit(lp.readAll()).trimmed();
        *reason = said.isEmpty() ? QStringLiteral("o programa lp (CUPS) recusou a impressão") : said;
        return false;
    }
    return true;
}

bool PrinterPort::sendToFile(const QByteArray& bytes, QString* reason) const {
    if (ctx_) {
        if (const QString refused = context::OutputTarget::refusal(*ctx_, target_); !refused.isEmpty()) {
            *reason = refused;
            return false;
        }
    }
    if (QFileInfo(target_).isDir()) {
        *reason = QStringLiteral("é uma pasta, não um arquivo");
        return false;
    }
    QSaveFile file(target_);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) return true;
    *reason = store::FileProblem(target_, true, file.errorString());
    file.cancelWriting();
    return false;
}

} // namespace sales
