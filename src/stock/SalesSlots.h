#pragma once

#include <QString>

namespace stock {

// The monthly sales text of a product (`Vendas` of Produtos): 240 characters, 24 slots of
// 10. Slot 24 is the current month, slot 23 the month before, back to slot 1, 23 months
// earlier. A slot holds the quantity sold in its month as a plain decimal number ("."
// before the decimals), left-aligned and blank-padded; a blank slot means nothing sold.
// Texts shorter than 240 characters (an old or damaged row) read as blank-padded.
class SalesSlots {
public:
    static constexpr int count = 24;
    static constexpr int width = 10;
    static constexpr int length = count * width;
    static constexpr int currentMonth = count;

    // 240 blanks: a product that never sold.
    static QString blank();
    // The text padded with blanks or cut to 240 characters.
    static QString normalized(const QString& vendas);

    // The quantity of slot n (1..24); blank or unreadable gives 0, as does a slot outside 1..24.
    static double slot(const QString& vendas, int n);
    // The text with slot n (1..24) rewritten to hold `quantity`; the other slots unchanged.
    static QString withSlot(const QString& vendas, int n, double quantity);
    // The current month's slot plus `quantity` (a sale; negative for a reversal), rounded
    // to `decimals` places.
    static QString addToCurrentMonth(const QString& vendas, double quantity, int decimals);
    // One month later: every slot moves one place towards the start (the oldest is lost)
    // and the current month starts blank.
    static QString shifted(const QString& vendas);

    // A quantity as a slot holds it: "5", "2.5", "-3", blank-padded to 10 characters. A
    // value that needs more than 10 characters loses decimals until it fits.
    static QString format(double quantity);
    // A slot's text read back; blanks give 0. A decimal comma (as some Windows
    // workstations wrote it) reads like the point.
    static double parse(const QString& text);
};

} // namespace stock
