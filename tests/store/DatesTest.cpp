/*
 * Checks the date helpers that move between the shown dd/MM/yyyy form and the stored yyyyMMdd
 * text. DateToDb picks its direction from the shape of its input, and DateFromDb reads stored text
 * into a QDate. NormalizeDate completes partly typed dates using the given today. ParseDateText
 * accepts only a complete, real date, and FormatDate and TodayText produce the shown form. The
 * stored form sorts as text in date order, which range queries depend on.
 */
#include "store/Dates.h"

#include <gtest/gtest.h>
#include <string>

using namespace store;

namespace {

struct TextCase {
    const char* in;
    const char* out;
};

std::string s(const QString& q) {
    return q.toStdString();
}

// Fixed working date so the completions do not depend on the day the tests run.
const QDate today(2024, 7, 15);

} // namespace

// Slashed input becomes stored text, and eight digits become shown text. Empty or blank input
// gives empty, a time after the date is ignored, and six digits such as "202412" are taken as a
// stored month, giving "12/2024".
TEST(DatesTest, DateToDbConvertsBothWays) {
    const TextCase cases[] = {
        {"31/12/2024", "20241231"},
        {"20241231", "31/12/2024"},
        {"01/01/2000", "20000101"},
        {"19991231", "31/12/1999"},
        {"", ""},
        {"   ", ""},
        {"31/12/2024 10:30", "20241231"}, // the full form is read by position
        {"1/2/2024", "20240201"},         // short typed parts are still day/month/year
        {"1/2/24", "20240201"},
        {"202412", "12/2024"}, // a stored month
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(s(DateToDb(QString::fromUtf8(c.in))), c.out);
    }
}

TEST(DatesTest, DateToDbRoundTripsAndKeepsTextOrder) {
    const char* shown[] = {"31/12/2024", "01/01/2025", "29/02/2024", "05/03/1951"};
    for (const char* d : shown) {
        SCOPED_TRACE(d);
        // Applying DateToDb twice must give back the shown input, including 29 February of a leap
        // year.
        EXPECT_EQ(s(DateToDb(DateToDb(QString::fromLatin1(d)))), d);
    }
    // Ranges are selected by text comparison on the stored form.
    EXPECT_LT(DateToDb(QStringLiteral("31/12/2024")), DateToDb(QStringLiteral("01/01/2025")));
    EXPECT_LT(DateToDb(QStringLiteral("09/02/2024")), DateToDb(QStringLiteral("10/01/2025")));
}

TEST(DatesTest, DatesAreStoredAndReadBackAsYyyymmdd) {
    for (const QDate& date :
         {QDate(2024, 2, 29), QDate(1900, 1, 1), QDate(2099, 12, 31), QDate(2025, 3, 5)}) {
        SCOPED_TRACE(s(FormatDate(date)));
        EXPECT_EQ(s(DateToDb(date)), s(date.toString(QStringLiteral("yyyyMMdd"))));
        EXPECT_EQ(DateFromDb(DateToDb(date)), date);
    }
    // An invalid QDate is stored as a null QString, not as text.
    EXPECT_EQ(DateToDb(QDate()), QString()) << "no date is stored as empty";
    // What a table may hold that is no date reads as an invalid one.
    for (const char* stored : {"", "2024", "202402", "20240230", "18991231", "2024-02-01", "31/12/2024"}) {
        SCOPED_TRACE(stored);
        EXPECT_FALSE(DateFromDb(QString::fromLatin1(stored)).isValid());
    }
    // Trailing spaces are ignored when reading, so a padded stored value still gives its date.
    EXPECT_EQ(DateFromDb(QStringLiteral("20241231  ")), QDate(2024, 12, 31))
        << "padded by a fixed-width column";
}

// Two-digit years: 00 to 50 become 20xx and 51 to 99 become 19xx, so 50 gives 2050 and 51 gives
// 1951. Four digits are the year as typed, and three digits are padded, so "024" gives 0024. A
// missing day, month or year comes from today (15/07/2024). Bare digits split by count, 8 to 2
// digits, as ddMMyyyy, dMMyyyy, ddMMyy, dMMyy, ddMM, dMM and dd.
TEST(DatesTest, NormalizeDateCompletesTypedDates) {
    const TextCase cases[] = {
        {"", "15/07/2024"},
        {"  ", "15/07/2024"},
        {"5/3/49", "05/03/2049"},
        {"5/3/51", "05/03/1951"},
        {"5/3/50", "05/03/2050"},
        {"5/3/00", "05/03/2000"},
        {"5/3/99", "05/03/1999"},
        {"05/03/2024", "05/03/2024"},
        {"5/3/1899", "05/03/1899"},
        {"1/1/0000", "01/01/0000"}, // four digits are the year as typed, never 2000
        {"1/1/024", "01/01/0024"},
        {" 5 / 3 / 24 ", "05/03/2024"},
        {"5-3-2024", "05/03/2024"},
        {"5.3.24", "05/03/2024"},
        // Missing parts are today's.
        {"5/3", "05/03/2024"},
        {"5/3/", "05/03/2024"},
        {"5", "05/07/2024"},
        {"/", "15/07/2024"},
        // Digits without separators.
        {"05032024", "05/03/2024"},
        {"5032024", "05/03/2024"},
        {"050324", "05/03/2024"},
        {"50399", "05/03/1999"},
        {"0503", "05/03/2024"},
        {"503", "05/03/2024"},
        {"05", "05/07/2024"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(s(NormalizeDate(QString::fromUtf8(c.in), today)), c.out);
    }
}

// Input that is not a date comes back only trimmed, with no completion, so ParseDateText can
// reject what the user actually typed.
TEST(DatesTest, NormalizeDateLeavesGarbageForValidationToReject) {
    const TextCase cases[] = {
        {"abc", "abc"},
        {" abc ", "abc"},
        {"1/2/3/4", "1/2/3/4"},
        {"123456789", "123456789"},
        {"ab/3/24", "ab/3/24"},
        {"5/3/2O24", "5/3/2O24"},
        {"1234567890/1/24", "1234567890/1/24"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        const QString result = NormalizeDate(QString::fromUtf8(c.in), today);
        EXPECT_EQ(s(result), c.out);
        EXPECT_FALSE(ParseDateText(result).isValid());
    }
}

// None of these may crash or hang. Results are discarded, except that NormalizeDate with an
// invalid today must still return a non-null string.
TEST(DatesTest, OddInputNeverBreaksTheConversions) {
    const char* odd[] = {"1/2",
                         "2024",
                         "/",
                         "//",
                         "///",
                         "1",
                         "12",
                         "12/",
                         "/12",
                         "a/b/c",
                         "99999999999999999999/1/1",
                         "31/12/20245678",
                         "2024-13-45",
                         "\xd9\xa3/\xd9\xa3/24",
                         "31/12/",
                         "1/"};
    for (const char* o : odd) {
        SCOPED_TRACE(o);
        const QString text = QString::fromUtf8(o);
        const QString stored = DateToDb(text);
        DateToDb(stored);
        const QString normalized = NormalizeDate(text, today);
        ParseDateText(normalized);
        ParseDateText(text);
        EXPECT_FALSE(NormalizeDate(text, QDate()).isNull());
    }
    // Forms too short for a full date pass through by shape: "1/2" gives month and day as "0201",
    // and "2024" is returned unchanged.
    EXPECT_EQ(s(DateToDb(QStringLiteral("1/2"))), "0201");
    EXPECT_EQ(s(DateToDb(QStringLiteral("2024"))), "2024");
}

// Accepts only exactly dd/MM/yyyy with two-digit day and month, surrounding spaces trimmed, and a
// real calendar date. Years run from 1900 to 2099: both ends are accepted, while 1899 and 2100 are
// refused.
TEST(DatesTest, ParseDateTextAcceptsOnlyRealDates) {
    EXPECT_EQ(ParseDateText(QStringLiteral("29/02/2024")), QDate(2024, 2, 29));
    EXPECT_EQ(ParseDateText(QStringLiteral(" 31/12/1999 ")), QDate(1999, 12, 31));
    EXPECT_EQ(ParseDateText(QStringLiteral("01/01/1900")), QDate(1900, 1, 1));
    EXPECT_EQ(ParseDateText(QStringLiteral("31/12/2099")), QDate(2099, 12, 31));
    const char* bad[] = {"29/02/2023", "31/04/2024", "00/01/2024", "01/13/2024", "5/3/2024", "05/03/24", "",
                         "aa/bb/cccc", "05-03-2024", "05/03/2024x",
                         // Years no shop's date falls in: typing mistakes.
                         "01/01/0000", "31/12/1899", "01/01/2100", "15/06/2205"};
    for (const char* b : bad) {
        SCOPED_TRACE(b);
        EXPECT_FALSE(ParseDateText(QString::fromLatin1(b)).isValid());
    }
}

TEST(DatesTest, FormatsDatesWithFixedWidthFields) {
    EXPECT_EQ(s(TodayText(QDate(2024, 3, 5))), "05/03/2024");
    // The year is padded to four digits, so year 987 shows as 0987, and an invalid date gives
    // empty text.
    EXPECT_EQ(s(FormatDate(QDate(987, 1, 2))), "02/01/0987");
    EXPECT_EQ(s(FormatDate(QDate())), "");
    // With no argument, TodayText uses the current date, so parsing it gives back
    // QDate::currentDate().
    EXPECT_EQ(ParseDateText(TodayText()), QDate::currentDate());
}
