#include "store/DbError.h"

namespace store {

DbError::DbError(const QString& message, const QString& driverText, const QString& code)
    : std::runtime_error(
          (driverText.isEmpty() ? message : message + QStringLiteral(": ") + driverText).toStdString()),
      message_(message), driverText_(driverText), code_(code) {}

QString DbError::text() const {
    if (driverText_.isEmpty()) return message_;
    if (message_.isEmpty()) return driverText_;
    return message_ + QLatin1Char('\n') + driverText_;
}

} // namespace store
