/*
 * Checks the instalment calculations: amounts takes the down payment off the total, adds the
 * interest as a percentage and splits the result into equal instalments to the cent, keeping the
 * leftover cents as diferenca. values puts those cents on the first instalment. dueDates steps
 * either by months or by a day count from a start date, and presets name fixed schedules that
 * supply that start and step.
 */
#include "finance/InstalmentPlan.h"

#include <gtest/gtest.h>

using finance::InstalmentPlan;

TEST(InstalmentPlan, TheFirstInstalmentCarriesTheCents) {
    // E.g. 100 in 3 gives 33,33 each with 0,01 left, so the first is 33,34; 100 − 10 = 90 plus 10%
    // = 99, which splits evenly; 200 in 6 leaves 0,02.
    const struct {
        double total, entrada, juros;
        int parcelas;
        double comJuros, parcela, diferenca;
        QList<double> values;
    } cases[] = {
        {100, 0, 0, 3, 100, 33.33, 0.01, {33.34, 33.33, 33.33}},
        {100, 10, 10, 2, 99, 49.5, 0, {49.5, 49.5}},
        {100, 10, 10, 3, 99, 33, 0, {33, 33, 33}},
        {10, 0, 0, 3, 10, 3.33, 0.01, {3.34, 3.33, 3.33}},
        {200, 0, 0, 6, 200, 33.33, 0.02, {33.35, 33.33, 33.33, 33.33, 33.33, 33.33}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        const auto a = InstalmentPlan::amounts(c.total, c.entrada, c.juros, c.parcelas);
        EXPECT_DOUBLE_EQ(a.comJuros, c.comJuros);
        EXPECT_DOUBLE_EQ(a.parcela, c.parcela);
        EXPECT_DOUBLE_EQ(a.diferenca, c.diferenca);
        EXPECT_EQ(InstalmentPlan::values(a, c.parcelas), c.values);
    }
    EXPECT_DOUBLE_EQ(InstalmentPlan::amounts(100, 0, 0, 0).parcela, 0) << "no instalments, no division";
}

TEST(InstalmentPlan, DueDatesAndPresets) {
    // Monthly steps from the same start day, cut to the month's end: from 31/01 come 28/02, then
    // 31/03 again, then 30/04.
    EXPECT_EQ(InstalmentPlan::dueDates(QDate(2025, 1, 31), 3, true, 0),
              (QList<QDate>{QDate(2025, 2, 28), QDate(2025, 3, 31), QDate(2025, 4, 30)}));
    EXPECT_EQ(InstalmentPlan::dueDates(QDate(2025, 1, 10), 3, true, 0),
              (QList<QDate>{QDate(2025, 2, 10), QDate(2025, 3, 10), QDate(2025, 4, 10)}));

    const QDate today(2025, 3, 1);
    const struct {
        const char* name;
        QList<QDate> due;
    } cases[] = {
        {"28/35/42", {QDate(2025, 3, 29), QDate(2025, 4, 5), QDate(2025, 4, 12)}},
        {"30/45/60", {QDate(2025, 3, 31), QDate(2025, 4, 15), QDate(2025, 4, 30)}},
        {"60/90/120", {QDate(2025, 5, 1), QDate(2025, 5, 31), QDate(2025, 6, 30)}},
        {"90/120/150", {QDate(2025, 5, 31), QDate(2025, 6, 30), QDate(2025, 7, 30)}},
        {"150", {QDate(2025, 7, 29)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto p = InstalmentPlan::preset(QString::fromLatin1(c.name));
        ASSERT_TRUE(p);
        // With presets the start comes from start(today) and the steps use the preset's day count;
        // "28/35/42" gives today plus 28, 35 and 42 days.
        EXPECT_EQ(InstalmentPlan::dueDates(p->start(today), p->parcelas, false, p->days), c.due);
    }
    // The manual choice has no preset; it heads the list of 17.
    EXPECT_FALSE(InstalmentPlan::preset(InstalmentPlan::manual));
    EXPECT_EQ(InstalmentPlan::presets().size(), 17);
    EXPECT_EQ(InstalmentPlan::presets().front().name, QStringLiteral("CONFIGURAR MANUALMENTE"));
}
