#pragma once

#include <QDate>
#include <QString>

namespace store {

// Dates are stored as yyyymmdd text (so ranges compare as text) and shown and typed as
// dd/mm/yyyy. Everything here formats and parses by hand: the system locale never
// changes what is stored or shown.

// Converts both ways. A text in the typed form (it holds a "/") becomes yyyymmdd; any
// other non-empty text is taken as yyyymmdd and becomes dd/mm/yyyy; empty stays empty.
// Short or odd texts give what can be read of them, never an error.
QString DateToDb(const QString& text);

// A date in its stored yyyymmdd form, and a stored yyyymmdd text read back as a date
// (invalid when the text is empty, malformed or outside minYear..maxYear). Use these
// for every date written to or read from a table, not a local conversion.
QString DateToDb(const QDate& date);
QDate DateFromDb(const QString& yyyymmdd);

// Completes what was typed into a date box: empty means today; otherwise day, month
// and year separated by "/" ("-" and "." also work), or bare digits (ddmm, ddmmyy,
// ddmmyyyy). A missing month or year is today's; a two-digit year is 20yy up to 50 and
// 19yy above. Text that is not made of such numbers is returned trimmed and unchanged,
// for the caller's validation (ParseDateText) to reject.
QString NormalizeDate(const QString& typed, const QDate& today = QDate::currentDate());

// dd/mm/yyyy of a date; empty for an invalid date.
QString FormatDate(const QDate& date);

// Today (or the given working date) as dd/mm/yyyy.
QString TodayText(const QDate& today = QDate::currentDate());

// The years a date of the shop may fall in; anything else is a typing mistake.
constexpr int minYear = 1900;
constexpr int maxYear = 2099;

// Reads an exact dd/mm/yyyy text (surrounding blanks allowed); anything else, including
// dates that do not exist such as 31/04 and years outside minYear..maxYear, gives an
// invalid QDate.
QDate ParseDateText(const QString& ddmmyyyy);

} // namespace store
