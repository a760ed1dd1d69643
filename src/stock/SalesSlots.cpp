/*
 * Reads and rewrites the 24 ten-character slots of a product's sales text. Each writer starts from
 * normalized, so what it returns is 240 characters long. slot only reads: on a short text, mid
 * gives a short or empty piece, which parse reads as blank. format writes a slot's text and parse
 * reads it back.
 */
#include "stock/SalesSlots.h"

#include "store/Rounding.h"

#include <cmath>

namespace stock {

QString SalesSlots::blank() {
    return QString(length, QLatin1Char(' '));
}

QString SalesSlots::normalized(const QString& vendas) {
    if (vendas.size() == length) return vendas;
    if (vendas.size() > length) return vendas.left(length);
    return vendas + QString(length - vendas.size(), QLatin1Char(' '));
}

double SalesSlots::slot(const QString& vendas, int n) {
    if (n < 1 || n > count) return 0;
    // Slot n starts at (n-1)*10, so slot 24 covers characters 230 to 239.
    return parse(vendas.mid((n - 1) * width, width));
}

QString SalesSlots::withSlot(const QString& vendas, int n, double quantity) {
    QString text = normalized(vendas);
    if (n < 1 || n > count) return text;
    text.replace((n - 1) * width, width, format(quantity));
    return text;
}

QString SalesSlots::addToCurrentMonth(const QString& vendas, double quantity, int decimals) {
    // With 2 decimals, a slot holding "1.25" plus 0.333 gives 1.583, which rounds to 1.58 and is
    // written as "1.58".
    const double total = store::Round(slot(vendas, currentMonth) + quantity, decimals);
    return withSlot(vendas, currentMonth, total);
}

QString SalesSlots::shifted(const QString& vendas) {
    // Slot 1's ten characters go, the rest move down and ten blanks become slot 24, so the length
    // stays 240.
    return normalized(vendas).mid(width) + QString(width, QLatin1Char(' '));
}

QString SalesSlots::format(double quantity) {
    if (!std::isfinite(quantity)) quantity = 0;
    QString text;
    // The fewest decimals that still show the value, as long as it fits the slot.
    for (int decimals = 10; decimals >= 0; --decimals) {
        // For 1234567.891 the trimmed text stays "1234567.891" (11 characters) down to 3 decimals;
        // at 2 decimals it becomes "1234567.89", which fits.
        text = QString::number(store::Round(quantity, decimals), 'f', decimals);
        if (text.contains(QLatin1Char('.'))) {
            while (text.endsWith(QLatin1Char('0')))
                text.chop(1);
            if (text.endsWith(QLatin1Char('.'))) text.chop(1);
        }
        // A negative value that rounds to zero prints as "-0" and is written as "0".
        if (text == QLatin1String("-0")) text = QStringLiteral("0");
        if (text.size() <= width) break;
    }
    // When even no decimals leave more than 10 characters, the text is cut to its first 10.
    return text.left(width).leftJustified(width, QLatin1Char(' '));
}

double SalesSlots::parse(const QString& text) {
    QString s = text.trimmed();
    if (s.isEmpty()) return 0;
    // A comma becomes the point only when there is no point: "2,5" reads 2.5, but "1.234,5" stops
    // at the comma and reads 1.234.
    if (!s.contains(QLatin1Char('.'))) s.replace(QLatin1Char(','), QLatin1Char('.'));
    // Read as much of a number as the text starts with, so a damaged slot gives what it can.
    qsizetype end = 0;
    if (end < s.size() && (s[end] == QLatin1Char('-') || s[end] == QLatin1Char('+'))) ++end;
    bool point = false;
    while (end < s.size() && (s[end].isDigit() || (!point && s[end] == QLatin1Char('.')))) {
        if (s[end] == QLatin1Char('.')) point = true;
        ++end;
    }
    bool ok = false;
    const double value = s.left(end).toDouble(&ok);
    return ok ? value : 0;
}

} // namespace stock
