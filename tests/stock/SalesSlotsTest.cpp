/*
 * Checks the text that keeps monthly sales as 24 left-aligned slots of 10 characters, with slot
 * 24, the current month, at characters 230 to 239. The tests cover one slot's text (format and
 * parse), reading and writing single slots, adding to the current month and shifting every slot
 * one month back, and they expect written texts padded to the full 240 characters.
 */
#include "stock/SalesSlots.h"

#include <gtest/gtest.h>

using stock::SalesSlots;

namespace {

QString pad(const char* text) {
    // Right-pads with spaces to the slot width, so 5 is expected as "5" followed by nine spaces.
    return QString::fromLatin1(text).leftJustified(SalesSlots::width, QLatin1Char(' '));
}

} // namespace

TEST(SalesSlotsTest, FormatsPlainLeftAlignedDecimals) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {5, "5"},
        {2.5, "2.5"},
        {-3, "-3"},
        {0, "0"},
        {-0.0, "0"},
        {1.0 / 3, "0.33333333"},      // as many decimals as fit the slot
        {123456789.123, "123456789"}, // decimals give way to the whole part
        {0.1 + 0.2, "0.3"},           // no binary leftovers
    };
    // Each value must give both the expected text and exactly one slot's width; 123456789.123
    // keeps its nine whole digits and drops every decimal.
    for (const auto& c : cases) {
        const QString text = SalesSlots::format(c.value);
        EXPECT_EQ(text, pad(c.text)) << c.value;
        EXPECT_EQ(text.size(), SalesSlots::width);
    }
}

TEST(SalesSlotsTest, ParsesWhatSlotsHold) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"5         ", 5}, {"", 0},          {"          ", 0},
        {"2.5", 2.5},      {"-1.25", -1.25}, {"2,5", 2.5}, // a decimal comma written by another workstation
        {"12x", 12},       {"abc", 0},
    };
    // Blank and empty slots read as 0, a comma reads like a point, and text after a leading number
    // is ignored.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(SalesSlots::parse(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(SalesSlotsTest, ReadsAndWritesOneSlotLeavingTheOthers) {
    QString text = SalesSlots::blank();
    text = SalesSlots::withSlot(text, 1, 7);
    text = SalesSlots::withSlot(text, 24, 2.5);
    text = SalesSlots::withSlot(text, 12, 40);
    ASSERT_EQ(text.size(), SalesSlots::length);
    EXPECT_EQ(text.left(10), pad("7"));
    EXPECT_EQ(text.mid(110, 10), pad("40"));
    EXPECT_EQ(text.mid(230), pad("2.5"));
    EXPECT_DOUBLE_EQ(SalesSlots::slot(text, 1), 7);
    EXPECT_DOUBLE_EQ(SalesSlots::slot(text, 12), 40);
    EXPECT_DOUBLE_EQ(SalesSlots::slot(text, 24), 2.5);
    EXPECT_DOUBLE_EQ(SalesSlots::slot(text, 2), 0);
    // Slots outside 1 to 24 read as 0, and writing slot 25 gives back the text unchanged.
    EXPECT_DOUBLE_EQ(SalesSlots::slot(text, 0), 0);
    EXPECT_DOUBLE_EQ(SalesSlots::slot(text, 25), 0);
    EXPECT_EQ(SalesSlots::withSlot(text, 25, 1), text);

    // A short or missing text reads as blanks and is written out in full.
    EXPECT_DOUBLE_EQ(SalesSlots::slot(QString(), 24), 0);
    // "3" is taken as slot 1; slots 2 to 23 come out as 220 spaces and slot 24 holds the 1.
    EXPECT_EQ(SalesSlots::withSlot(QStringLiteral("3"), 24, 1),
              pad("3") + QString(220, QLatin1Char(' ')) + pad("1"));
}

TEST(SalesSlotsTest, SalesAddToTheCurrentMonth) {
    QString text = SalesSlots::blank();
    text = SalesSlots::addToCurrentMonth(text, 0.1, 2);
    text = SalesSlots::addToCurrentMonth(text, 0.2, 2);
    EXPECT_EQ(text.mid(230), pad("0.3"));
    // With 0 decimals the running 0.3 plus 1.005 ends as 1, and the reversal of −1 then brings it
    // to 0.
    text = SalesSlots::addToCurrentMonth(text, 1.005, 0); // rounded to the quantity decimals
    EXPECT_EQ(text.mid(230), pad("1"));
    text = SalesSlots::addToCurrentMonth(text, -1, 0); // a reversal
    EXPECT_EQ(text.mid(230), pad("0"));
    EXPECT_EQ(text.left(230), QString(230, QLatin1Char(' ')));
}

TEST(SalesSlotsTest, ShiftMovesEverySlotOneMonthBack) {
    QString text;
    for (int n = 1; n <= SalesSlots::count; ++n)
        text += pad(QString::number(n).toLatin1().constData());
    const QString moved = SalesSlots::shifted(text);
    ASSERT_EQ(moved.size(), SalesSlots::length);
    for (int n = 1; n < SalesSlots::count; ++n)
        EXPECT_DOUBLE_EQ(SalesSlots::slot(moved, n), n + 1) << n;
    EXPECT_EQ(moved.mid(230), QString(10, QLatin1Char(' ')));
    EXPECT_EQ(SalesSlots::shifted(QString()), SalesSlots::blank());
}
