/*
 * Spells out an amount group by group. The whole part is split into six groups of three digits;
 * groupWords spells each group with its scale word, the groups are joined by ", " or " e ", and
 * the currency word follows. The cents go through this same function again and are joined with " e
 * ".
 */
#include "output/ValorExtenso.h"

#include <QStringList>
#include <cmath>

namespace output {

namespace {

const char* const units[] = {"",         "Um",     "Dois",      "Três",      "Quatro",  "Cinco",   "Seis",
                             "Sete",     "Oito",   "Nove",      "Dez",       "Onze",    "Doze",    "Treze",
                             "Quatorze", "Quinze", "Dezesseis", "Dezessete", "Dezoito", "Dezenove"};
const char* const tens[] = {"",          "",         "Vinte",   "Trinta",  "Quarenta",
                            "Cinqüenta", "Sessenta", "Setenta", "Oitenta", "Noventa"};
const char* const hundreds[] = {"",           "Cento",      "Duzentos",   "Trezentos",  "Quatrocentos",
                                "Quinhentos", "Seiscentos", "Setecentos", "Oitocentos", "Novecentos"};
// Thousands to quadrillions; the units group has no word.
const char* const scaleOne[] = {"", " Mil", " Milhão", " Bilhão", " Trilhão", " Quatrilhão"};
const char* const scaleMany[] = {"", " Mil", " Milhões", " Bilhões", " Trilhões", " Quatrilhões"};

QString word(const char* text) {
    return QString::fromUtf8(text);
}

// One group of three digits with its scale word.
QString groupWords(int t, int group) {
    // A group of exactly 1 takes the singular scale ("Um Milhão"); any other group takes the
    // plural, and exactly 100 is "Cem" rather than "Cento".
    if (t == 1) return word(units[1]) + word(scaleOne[group]);
    if (t == 100) return QStringLiteral("Cem") + word(scaleMany[group]);
    QString text = word(hundreds[t / 100]);
    int r = t % 100;
    if (r != 0) {
        if (!text.isEmpty()) text += QStringLiteral(" e ");
        if (r >= 20) {
            text += word(tens[r / 10]);
            r %= 10;
            if (r != 0) text += QStringLiteral(" e ");
        }
        text += word(units[r]);
    }
    return text + word(scaleMany[group]);
}

} // namespace

QString ValorExtenso(double value, const QString& plural, const QString& singular) {
    const bool negative = value < 0;
    const double amount = std::fabs(value);
    // This also catches NaN, since the comparison is false for it.
    if (!(amount < 1e18)) return {};
    const double whole = std::floor(amount);
    const auto integer = static_cast<long long>(whole);

    QString text;
    long long divisor = 1000000000000000LL; // the quadrillions' group
    for (int group = 5; group >= 0; --group, divisor /= 1000) {
        const int t = static_cast<int>((integer / divisor) % 1000);
        if (t == 0) continue;
        if (!text.isEmpty())
            text += group == 0 && (t < 100 || t % 100 == 0) ? QStringLiteral(" e ") : QStringLiteral(", ");
        text += groupWords(t, group);
    }
    if (!text.isEmpty()) {
        if (negative) text.prepend(QStringLiteral("Menos "));
        // The singular is used only when the whole part is exactly 1.
        text += QLatin1Char(' ') + (integer == 1 ? singular : plural);
    }

    // The + 0.1 absorbs binary rounding: 0.29 * 100 is just under 29, and adding 0.1 makes it
    // truncate to 29.
    const int cents = static_cast<int>((amount - whole) * 100 + 0.1);
    if (cents != 0) {
        // Cents are at most 99, so this call spells a single group and recurses no further.
        const QString centsText = ValorExtenso(cents, QStringLiteral("Centavos"), QStringLiteral("Centavo"));
        text += text.isEmpty() ? centsText : QStringLiteral(" e ") + centsText;
    }
    return text;
}

} // namespace output
