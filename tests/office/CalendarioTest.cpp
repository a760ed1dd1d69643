/*
 * Tests Calendario's date arithmetic (the Brazilian holidays, Easter, Carnival and a moon phase
 * counted in minutes) and the calendar model's navigation, typed input and settings. Easter is
 * checked against dates from almanacs and, for every year from firstYear to lastYear, against
 * gaussEaster. Each test builds its own AppContext over a new temporary directory, so settings
 * written in one test reach only the models created later in that same test.
 */
#include "office/Calendario.h"
#include "context/AppContext.h"
#include "support/ScriptedNavigator.h"
#include "support/ScriptedPrompter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using office::Calendario;

namespace {

// Easter by Gauss's method with its two corrections: a different road from the computus
// the calendar uses.
QDate gaussEaster(int year) {
    // a, b and c place the year in the 19-, 4- and 7-year cycles; k is the century and p, q its
    // corrections. For 2024: a=10, b=0, c=1, k=20, p=6, q=5, m=24, n=5, d=4, e=5, so 22 March + 9
    // days gives 31 March.
    const int a = year % 19, b = year % 4, c = year % 7;
    const int k = year / 100, p = (13 + 8 * k) / 25, q = k / 4;
    const int m = (15 - p + k - q) % 30, n = (4 + k - q) % 7;
    const int d = (19 * a + m) % 30;
    const int e = (2 * b + 4 * c + 6 * d + n) % 7;
    // Without these two exceptions d+e would push Easter to 26 April (29+6) or 25 April (28+6);
    // they move it back to the 19th or 18th.
    if (d == 29 && e == 6) return QDate(year, 4, 19);
    if (d == 28 && e == 6 && (11 * m + 11) % 30 < 19) return QDate(year, 4, 18);
    return QDate(year, 3, 22).addDays(d + e);
}

class CalendarioTest : public ::testing::Test {
protected:
    // Reads through the same settings object the model writes to, so the tests see what it
    // persisted.
    QString setting(const char* key) { return ctx.settings.GetSetting(QString::fromLatin1(key)); }

    QTemporaryDir dir;
    testing_support::ScriptedPrompter prompter;
    testing_support::ScriptedNavigator navigator;
    // Declared after dir, prompter and navigator; members are built in declaration order, so they
    // all exist when ctx is built from them.
    context::AppContext ctx{context::Workstation(dir.path()), prompter, navigator};
};

} // namespace

// holidays lists the eight fixed dates first, then Carnival, Good Friday, Easter and Corpus
// Christi; holidayList keeps one month's entries as unpadded "day - name".
TEST_F(CalendarioTest, HolidaysOf2024) {
    EXPECT_EQ(Calendario::carnival(2024), QDate(2024, 2, 13));
    const QList<Calendario::Holiday> expected = {
        {QDate(2024, 1, 1), "Confraternização universal"},
        {QDate(2024, 4, 21), "Tiradentes"},
        {QDate(2024, 5, 1), "Dia do trabalhador"},
        {QDate(2024, 9, 7), "Independência do Brasil"},
        {QDate(2024, 10, 12), "Padroeira do Brasil"},
        {QDate(2024, 11, 2), "Finados"},
        {QDate(2024, 11, 15), "Proclamação da República"},
        {QDate(2024, 12, 25), "Natal"},
        {QDate(2024, 2, 13), "Carnaval"},
        {QDate(2024, 3, 29), "Paixão de Cristo"},
        {QDate(2024, 3, 31), "Páscoa"},
        {QDate(2024, 5, 30), "Corpus Christi"},
    };
    EXPECT_EQ(Calendario::holidays(2024), expected);
    EXPECT_EQ(Calendario::holidayList(2024, 3), (QStringList{"29 - Paixão de Cristo", "31 - Páscoa"}));
    EXPECT_EQ(Calendario::holidayList(2024, 5),
              (QStringList{"1 - Dia do trabalhador", "30 - Corpus Christi"}));
    EXPECT_EQ(Calendario::holidayList(2024, 8), QStringList());
    // The fixed ones come first, then the movable ones, as the list has always read.
    EXPECT_EQ(Calendario::holidayList(2025, 4),
              (QStringList{"21 - Tiradentes", "18 - Paixão de Cristo", "20 - Páscoa"}));
}

TEST_F(CalendarioTest, EasterOfEveryYearAgreesWithAnIndependentComputation) {
    // Dates from the almanacs, among them the latest Easter (1943, 2038), the earliest of
    // the range (1913, 2008) and the years where Gauss's corrections apply (1954, 1981,
    // 2049, 2076).
    const QDate known[] = {{1900, 4, 15}, {1913, 3, 23}, {1943, 4, 25}, {1954, 4, 18}, {1981, 4, 19},
                           {2000, 4, 23}, {2008, 3, 23}, {2011, 4, 24}, {2019, 4, 21}, {2024, 3, 31},
                           {2025, 4, 20}, {2038, 4, 25}, {2049, 4, 18}, {2076, 4, 19}, {2100, 3, 28}};
    for (const QDate& date : known)
        EXPECT_EQ(Calendario::easter(date.year()), date);

    // ASSERT stops the loop at the first year that disagrees; indexes 9 to 11 rely on the fixed
    // order of holidays: Good Friday, Easter, Corpus Christi.
    for (int year = Calendario::firstYear; year <= Calendario::lastYear; ++year) {
        const QDate easter = Calendario::easter(year);
        ASSERT_EQ(easter, gaussEaster(year)) << year;
        EXPECT_EQ(easter.dayOfWeek(), Qt::Sunday) << year;
        const QDate carnival = Calendario::carnival(year);
        EXPECT_EQ(carnival.dayOfWeek(), Qt::Tuesday) << year;
        const QList<Calendario::Holiday> h = Calendario::holidays(year);
        EXPECT_EQ(h.at(9).date, easter.addDays(-2)) << year; // Good Friday
        EXPECT_EQ(h.at(10).date, easter) << year;
        EXPECT_EQ(h.at(11).date.dayOfWeek(), Qt::Thursday) << year;
    }
}

TEST_F(CalendarioTest, MoonPhaseFollowsTheMinutesSinceJanuary1901) {
    // The cases fix the rule: minutes since midnight of 19/01/1901, less 300, taken modulo 42524
    // and wrapped upward when negative, then divided by 1771; 24 × 1771 = 42504, so only the last
    // 20 minutes of a cycle give 24.
    const struct {
        QDate day;
        int phase;
    } cases[] = {
        // 1 day after: 1440 - 300 = 1140 minutes; 1140 / 1771 = 0.
        {{1901, 1, 20}, 0},
        // 44917 days after: 44917 * 1440 - 300 = 64680180; mod 42524 = 1176 -> 0 (a new moon).
        {{2024, 1, 11}, 0},
        // 44931 days: 64700340; mod 42524 = 21336; / 1771 = 12 (a full moon).
        {{2024, 1, 25}, 12},
        // 36141 days: 52042740; mod 42524 = 35888; / 1771 = 20.
        {{2000, 1, 1}, 20},
        // 768 days: 1105620; mod 42524 = 42520, the last 20 minutes of the cycle -> 24.
        {{1903, 2, 26}, 24},
        // Before the start the cycle runs backwards: -300 minutes is 42224 into the last cycle -> 23;
        // -383 days: -551820 minutes, 992 into its cycle -> 0.
        {{1901, 1, 19}, 23},
        {{1900, 1, 1}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Calendario::moonPhase(c.day), c.phase) << c.day.toString(Qt::ISODate).toStdString();
}

// showDate fills the year and month texts, the days of the month that are holidays, and the moon
// phase. A month step keeps the day when the new month has it and otherwise uses its last day, so
// 29/02/2024 plus a year becomes 28/02/2025. Steps past January 1900 or December 2100 are ignored.
TEST_F(CalendarioTest, NavigationStaysWithin1900And2100) {
    Calendario c(ctx);
    c.showDate(QDate(2024, 3, 31));
    EXPECT_EQ(c.txtAno, "2024");
    EXPECT_EQ(c.txtMes, "Março");
    EXPECT_EQ(c.feriados, (QList<int>{29, 31}));
    EXPECT_EQ(c.faseLua, Calendario::moonPhase(QDate(2024, 3, 31)));

    c.btnPrevMes(); // February has no 31st: the chosen day becomes its last
    EXPECT_EQ(QDate(c.ano, c.mes, c.dia), QDate(2024, 2, 29));
    EXPECT_EQ(c.lstFeriados, QStringList{"13 - Carnaval"});
    c.btnProxAno();
    EXPECT_EQ(QDate(c.ano, c.mes, c.dia), QDate(2025, 2, 28));
    // A clicked day in the shown month is kept by the following month step.
    c.clickDia(3);
    c.btnProxMes();
    EXPECT_EQ(QDate(c.ano, c.mes, c.dia), QDate(2025, 3, 3));
    EXPECT_EQ(c.lstFeriados, QStringList{"4 - Carnaval"});

    c.showDate(QDate(1900, 1, 10));
    c.btnPrevMes();
    c.btnPrevAno();
    EXPECT_EQ(QDate(c.ano, c.mes, c.dia), QDate(1900, 1, 10));
    c.showDate(QDate(2100, 12, 10));
    c.btnProxMes();
    c.btnProxAno();
    EXPECT_EQ(QDate(c.ano, c.mes, c.dia), QDate(2100, 12, 10));
    c.btnPrevMes();
    EXPECT_EQ(c.mes, 11);
}

TEST_F(CalendarioTest, TypedYearAndMonth) {
    Calendario c(ctx);
    c.showDate(QDate(2024, 6, 15));
    const struct {
        const char* ano;
        const char* mes;
        int year, month;
    } cases[] = {
        {"1999", "6", 1999, 6},   {"1899", "12", 1999, 12}, {"2101", "marco", 1999, 3},
        {"abc", "Dez", 1999, 12}, {"2100", "13", 2100, 12}, {" 1900 ", "fev", 1900, 2},
        {"1950", "", 1950, 2},    {"1950", "xyz", 1950, 2},
    };
    // The cases run in order on one model, so a refused year keeps the previous one (1999 after
    // "1899", "2101", "abc") and an empty or unknown month keeps February. Years are trimmed,
    // months are taken by number, by name without accents or by abbreviation, and both texts are
    // rewritten to the accepted values.
    for (const auto& t : cases) {
        SCOPED_TRACE(std::string(t.ano) + "/" + t.mes);
        c.txtAno = QString::fromUtf8(t.ano);
        c.leaveTxtAno();
        c.txtMes = QString::fromUtf8(t.mes);
        c.leaveTxtMes();
        EXPECT_EQ(c.ano, t.year);
        EXPECT_EQ(c.mes, t.month);
        EXPECT_EQ(c.txtAno, QString::number(t.year));
        EXPECT_EQ(c.txtMes, Calendario::monthName(t.month));
    }
}

// load reads visibility and position from the settings. btnCalendario shows the calendar on
// today's date and stores "1", btnFecha stores "0", and moveTo stores left and top. A non-numeric
// left falls back to defaultLeft while the stored top is still used.
TEST_F(CalendarioTest, PlaceAndVisibilityLiveInTheSettings) {
    Calendario c(ctx);
    c.load();
    EXPECT_FALSE(c.visible);
    EXPECT_EQ(c.left, Calendario::defaultLeft);

    c.btnCalendario();
    EXPECT_TRUE(c.visible);
    EXPECT_EQ(setting("Calendario"), "1");
    EXPECT_EQ(QDate(c.ano, c.mes, c.dia), QDate::currentDate());
    c.moveTo(4500, 1200);
    EXPECT_EQ(setting("CalendarioLeft"), "4500");
    EXPECT_EQ(setting("CalendarioTop"), "1200");

    Calendario next(ctx);
    next.load();
    EXPECT_TRUE(next.visible);
    EXPECT_EQ(next.left, 4500);
    EXPECT_EQ(next.top, 1200);
    next.btnFecha();
    EXPECT_FALSE(next.visible);
    EXPECT_EQ(setting("Calendario"), "0");

    ctx.settings.SaveSetting("CalendarioLeft", "lixo");
    Calendario damaged(ctx);
    damaged.load();
    EXPECT_EQ(damaged.left, Calendario::defaultLeft);
    EXPECT_EQ(damaged.top, 1200);
}
