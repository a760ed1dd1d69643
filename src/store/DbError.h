#pragma once

#include <QString>
#include <stdexcept>

namespace store {

// A database failure: our own Portuguese text plus the driver's message, so that a
// screen can show both and support can see what the engine said. For the common failures
// a hint says in plain words what to do; the user then reads it in place of the driver's
// text, which stays in the log.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message, const QString& driverText = {}, const QString& code = {},
                     const QString& hint = {});

    const QString& message() const { return message_; }
    const QString& driverText() const { return driverText_; }
    // The engine's error number, empty when the failure was found before reaching it.
    const QString& code() const { return code_; }
    const QString& hint() const { return hint_; }
    // The message and, on the next line, the hint, or else the driver's text (when there is one).
    QString text() const;

private:
    QString message_;
    QString driverText_;
    QString code_;
    QString hint_;
};

} // namespace store
