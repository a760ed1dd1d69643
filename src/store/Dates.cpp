#include "store/Dates.h"

#include "store/Numbers.h"

#include <QStringList>

namespace store {

namespace {

// A date part worth reading as a number; longer runs of digits are left as typed.
bool isNumberPart(const QString& s) {
    return AllDigits(s) && s.size() <= 9;
}

QString padded(int value, int width) {
    return QString::number(value).rightJustified(width, QLatin1Char('0'));
}

// Day or month: two digits when it is a number, otherwise as typed.
QString dayOrMonth(const QString& part) {
    return isNumberPart(part) ? padded(part.toInt(), 2) : part;
}

// Years typed with one or two digits are two-digit years: up to 50 this century, above 50
// the last one. "0000" is the year 0, not 2000.
QString fullYear(const QString& part) {
    if (!isNumberPart(part)) return part;
    int year = part.toInt();
    if (part.size() <= 2) year += year <= 50 ? 2000 : 1900;
    return padded(year, 4);
}

// Day, month and year of a typed date, blanks around each part removed.
QStringList splitTyped(const QString& text) {
    QStringList parts;
    QString current;
    for (QChar c : text) {
        if (c == QLatin1Char('/') || c == QLatin1Char('-') || c == QLatin1Char('.')) {
            parts << current.trimmed();
            current.clear();
        } else {
            current += c;
        }
    }
    parts << current.trimmed();
    return parts;
}

// Digits typed without separators: ddmmyyyy, ddmmyy, ddmm or dd, the day taking a
// single digit when the length is odd (5032024 is 5/03/2024).
QStringList splitDigits(const QString& digits) {
    const qsizetype n = digits.size();
    if (n <= 2) return {digits};
    if (n <= 4) return {digits.left(n - 2), digits.right(2)};
    if (n <= 6) return {digits.left(n - 4), digits.mid(n - 4, 2), digits.right(2)};
    if (n <= 8) return {digits.left(n - 6), digits.mid(n - 6, 2), digits.right(4)};
    return {};
}

} // namespace

QString DateToDb(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return QString();
    if (t.contains(QLatin1Char('/'))) {
        // The full dd/mm/yyyy form is read by position, whatever follows it.
        if (t.size() >= 10 && t[2] == QLatin1Char('/') && t[5] == QLatin1Char('/'))
            return t.mid(6, 4) + t.mid(3, 2) + t.left(2);
        // Anything shorter ("1/2/24") is read part by part; missing parts stay empty.
        const QStringList parts = t.split(QLatin1Char('/'));
        const QString day = dayOrMonth(parts.value(0).trimmed());
        const QString month = dayOrMonth(parts.value(1).trimmed());
        const QString year = fullYear(parts.value(2).trimmed());
        return year + month + day;
    }
    // yyyymmdd; a shorter text (a yyyymm month, a bare year) shows only what it has.
    QStringList shown;
    for (const QString& part : {t.mid(6, 2), t.mid(4, 2), t.left(4)})
        if (!part.isEmpty()) shown << part;
    return shown.join(QLatin1Char('/'));
}

QString DateToDb(const QDate& date) {
    return DateToDb(FormatDate(date));
}

QDate DateFromDb(const QString& yyyymmdd) {
    return ParseDateText(DateToDb(yyyymmdd.trimmed()));
}

QString NormalizeDate(const QString& typed, const QDate& today) {
    const QString t = typed.trimmed();
    if (t.isEmpty()) return FormatDate(today);
    const QStringList parts = AllDigits(t) ? splitDigits(t) : splitTyped(t);
    if (parts.isEmpty() || parts.size() > 3) return t;
    for (const QString& part : parts)
        if (!part.isEmpty() && !isNumberPart(part)) return t;
    auto orToday = [&](const QString& part, int todayValue) {
        if (!part.isEmpty() || !today.isValid()) return part;
        return QString::number(todayValue);
    };
    const QString day = orToday(parts.value(0), today.day());
    const QString month = orToday(parts.value(1), today.month());
    const QString year = orToday(parts.value(2), today.year());
    return dayOrMonth(day) + QLatin1Char('/') + dayOrMonth(month) + QLatin1Char('/') + fullYear(year);
}

QString FormatDate(const QDate& date) {
    if (!date.isValid()) return QString();
    return padded(date.day(), 2) + QLatin1Char('/') + padded(date.month(), 2) + QLatin1Char('/') +
           padded(date.year(), 4);
}

QString TodayText(const QDate& today) {
    return FormatDate(today);
}

QDate ParseDateText(const QString& ddmmyyyy) {
    const QString t = ddmmyyyy.trimmed();
    if (t.size() != 10 || t[2] != QLatin1Char('/') || t[5] != QLatin1Char('/')) return QDate();
    const QString day = t.left(2), month = t.mid(3, 2), year = t.mid(6, 4);
    if (!AllDigits(day) || !AllDigits(month) || !AllDigits(year)) return QDate();
    if (year.toInt() < minYear || year.toInt() > maxYear) return QDate();
    return QDate(year.toInt(), month.toInt(), day.toInt()); // invalid when the day does not exist
}

} // namespace store
