#pragma once

#include <QString>
#include <stdexcept>

namespace store {

// A database failure: our own Portuguese text plus the driver's message, so that a
// screen can show both and support can see what the engine said.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message, const QString& driverText = {}, const QString& code = {});

    const QString& message() const { return message_; }
    const QString& driverText() const { return driverText_; }
    // The engine's error number, empty when the failure was found before reaching it.
    const QString& code() const { return code_; }
    // The message and, on the next line, the driver's text (when there is one).
    QString text() const;

private:
    QString message_;
    QString driverText_;
    QString code_;
};

} // namespace store
