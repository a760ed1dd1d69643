/*
 * Reads the company's UltMes text as yyyymm plus "01", falling back to the first of today's month,
 * and completes typed dates in place before parsing them.
 */
#include "reports/ReportPeriod.h"

#include "context/AppContext.h"
#include "context/CompanyRecord.h"
#include "store/Dates.h"

namespace reports::ReportPeriod {

QDate workingMonthStart(const context::AppContext& ctx, const QDate& today) {
    const QString month = ctx.company ? ctx.company->text(QStringLiteral("UltMes")).trimmed() : QString();
    const QDate first = QDate::fromString(month + QStringLiteral("01"), QStringLiteral("yyyyMMdd"));
    return first.isValid() ? first : QDate(today.year(), today.month(), 1);
}

QDate typedDate(QString& text) {
    text = store::NormalizeDate(text);
    return store::ParseDateText(text);
}

} // namespace reports::ReportPeriod
