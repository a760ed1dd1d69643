#pragma once

#include <QByteArray>
#include <QString>

namespace context {
struct AppContext;
}

namespace sales {

// Where the receipt printer's bytes go, as the port setting names it:
// - "LPT1", "LPT2", ... : the parallel ports /dev/lp0, /dev/lp1, ...;
// - a device such as /dev/usb/lp0 or /dev/ttyUSB0 (only one that exists: the program never
//   makes a file under /dev);
// - "cups:NAME": the CUPS queue NAME, the bytes sent raw with `lp -d NAME -o raw` (the
//   program is run with its arguments, never through a shell);
// - an existing character device or named pipe anywhere else is written as a device too;
// - anything else: a file, replaced by the bytes (through a temporary file renamed over
//   it); a relative name is taken in the workstation folder.
//
// A printer that is off, busy or jammed never holds the program up: a device is opened
// without waiting and given up when it has taken no byte for two seconds, and `lp` is
// stopped when it has not finished in two seconds; either way the message names the port.
class PrinterPort {
public:
    enum class Kind { Device, Cups, File };

    // `port` as the settings hold it; `ctx` gives the workstation folder and the files the
    // program must never overwrite (none is checked without it).
    PrinterPort(const QString& port, const context::AppContext* ctx = nullptr);

    Kind kind() const { return kind_; }
    // The device or file written to, or the CUPS queue's name.
    const QString& target() const { return target_; }
    // The port as the user knows it, with the device it stands for: "LPT1 (/dev/lp0)".
    QString shownName() const;

    // Sends all the bytes; false with the reason, in a message naming the port, in *error.
    bool send(const QByteArray& bytes, QString* error = nullptr) const;

    // How long a device may take no byte, and `lp` may run.
    static constexpr int deadlineMs = 2000;

    // The message for a port that could not be opened.
    static QString cannotOpen(const QString& port, const QString& reason) {
        return QStringLiteral("Não foi possível abrir a porta da impressora %1: %2").arg(port, reason);
    }
    // The message for a printer that did not take the bytes in time.
    static QString noAnswer(const QString& port) {
        return QStringLiteral("A impressora em %1 não respondeu em 2 segundos.").arg(port);
    }

private:
    // Each gives the reason in *reason; *late is set when the deadline passed.
    bool sendToDevice(const QByteArray& bytes, QString* reason, bool* late) const;
    bool sendToQueue(const QByteArray& bytes, QString* reason, bool* late) const;
    bool sendToFile(const QByteArray& bytes, QString* reason) const;

    QString port_;
    Kind kind_ = Kind::File;
    QString target_;
    const context::AppContext* ctx_;
};

} // namespace sales
