#include "sales/PrinterPort.h"

#include "context/AppContext.h"
#include "context/OutputTarget.h"
#include "store/FileProblem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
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
    case ENXIO:
    case ENODEV:
        return QStringLiteral("a impressora não está conectada ou está desligada");
    case EISDIR:
        return QStringLiteral("é uma pasta, não um dispositivo");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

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
    }
}

QString PrinterPort::shownName() const {
    if (kind_ == Kind::Device && target_ != port_)
        return port_ + QStringLiteral(" (") + target_ + QLatin1Char(')');
    return port_;
}

bool PrinterPort::send(const QByteArray& bytes, QString* error) const {
    QString reason;
    bool sent = false;
    if (port_.isEmpty())
        reason = QStringLiteral("a porta não foi informada");
    else if (kind_ == Kind::Device)
        sent = sendToDevice(bytes, &reason);
    else if (kind_ == Kind::Cups)
        sent = sendToQueue(bytes, &reason);
    else
        sent = sendToFile(bytes, &reason);
    if (!sent && error) *error = cannotOpen(shownName(), reason);
    return sent;
}

bool PrinterPort::sendToDevice(const QByteArray& bytes, QString* reason) const {
    // Only an existing device: without O_CREAT nothing is made under /dev by mistake.
    const int fd = ::open(QFile::encodeName(target_).constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        *reason = deviceProblem(errno);
        return false;
    }
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            *reason = deviceProblem(n < 0 ? errno : EIO);
            ::close(fd);
            return false;
        }
        done += n;
    }
    if (::close(fd) != 0 && errno != EINTR) {
        *reason = deviceProblem(errno);
        return false;
    }
    return true;
}

bool PrinterPort::sendToQueue(const QByteArray& bytes, QString* reason) const {
    // A queue's name as CUPS allows it; anything else (a blank, a leading "-" that lp would
    // read as an option) is refused before lp runs.
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.@%+-]*$"));
    if (!name.match(target_).hasMatch()) {
        *reason = QStringLiteral("nome de fila de impressão inválido");
        return false;
    }
    QProcess lp;
    lp.setProcessChannelMode(QProcess::MergedChannels);
    lp.start(QStringLiteral("lp"),
             {QStringLiteral("-d"), target_, QStringLiteral("-o"), QStringLiteral("raw")});
    if (!lp.waitForStarted(10000)) {
        *reason = QStringLiteral("o programa lp (CUPS) não pôde ser executado");
        return false;
    }
    lp.write(bytes);
    lp.closeWriteChannel();
    if (!lp.waitForFinished(30000)) {
        lp.kill();
        lp.waitForFinished(1000);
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
