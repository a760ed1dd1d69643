#pragma once

#include <QDate>
#include <QString>

namespace context {
struct AppContext;
}
namespace reports {

// The dates the report screens ask for.
namespace ReportPeriod {

// The first day of the company's working month (`UltMes`, yyyymm); of today's month when
// the company has none.
QDate workingMonthStart(const context::AppContext& ctx, const QDate& today = QDate::currentDate());
// Completes a typed date as the date boxes do (the text is rewritten) and reads it;
// invalid when it is no date.
QDate typedDate(QString& text);

} // namespace ReportPeriod

} // namespace reports
