/*
 * Builds database failures whose what() joins message and driver text, while text() shows the
 * message over the hint or the driver text.
 */
#include "store/DbError.h"

namespace store {

DbError::DbError(const QString& message, const QString& driverText, const QString& code, const QString& hint)
    : std::runtime_error(
          (driverText.isEmpty() ? message : message + QStringLiteral(": ") + driverText).toStdString()),
      message_(message), driverText_(driverText), code_(code), hint_(hint) {}

QString DbError::text() const {
    // A hint wins over the driver's text; when either part is empty, only the other is returned,
    // so no lone newline appears.
    const QString& detail = hint_.isEmpty() ? driverText_ : hint_;
    if (detail.isEmpty()) return message_;
    if (message_.isEmpty()) return detail;
    return message_ + QLatin1Char('\n') + detail;
}

} // namespace store
