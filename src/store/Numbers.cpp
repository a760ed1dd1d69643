#include "store/Numbers.h"

#include "store/Rounding.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace store {

namespace {

bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// "1.234.567" as thousands groups: a first group of one to three digits that does not
// start with 0, then groups of exactly three.
bool isGrouped(const QString& s) {
    const QStringList groups = s.split(QLatin1Char('.'));
    if (groups.size() < 2) return false;
    const QString& first = groups.front();
    if (!AllDigits(first) || first.size() > 3 || first.front() == QLatin1Char('0')) return false;
    return std::all_of(groups.begin() + 1, groups.end(),
                       [](const QString& g) { return g.size() == 3 && AllDigits(g); });
}

// "1234567" -> "1.234.567".
QString groupThousands(const QString& digits) {
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += QLatin1Char('.');
        out += digits[i];
    }
    return out;
}

// Strips the currency sign: "R$ 10,00", "-R$ 10,00" and "R$ -10,00" are all accepted.
bool stripCurrency(QString& s) {
    if (!s.startsWith(QLatin1String("R$"), Qt::CaseInsensitive)) return false;
    s.remove(0, 2);
    return true;
}

} // namespace

QString FormatNumber(double value, int decimals) {
    if (!std::isfinite(value)) return QString();
    decimals = std::clamp(decimals, 0, 10);
    const double rounded = Round(value, decimals);
    // QString::number always writes the C form ("1234.50"); the rounded double is the one
    // nearest the decimal result, so printing it to `decimals` places gives that decimal back.
    const QString plain = QString::number(std::fabs(rounded), 'f', decimals);
    const qsizetype point = plain.indexOf(QLatin1Char('.'));
    QString text = groupThousands(point < 0 ? plain : plain.left(point));
    if (point >= 0) text += QLatin1Char(',') + plain.mid(point + 1);
    // Round never returns a negative zero, so a value that rounds away shows no sign.
    return rounded < 0 ? QLatin1Char('-') + text : text;
}

std::optional<double> ParseNumber(const QString& typed) {
    QString s;
    for (QChar c : typed)
        if (!c.isSpace()) // also the no-break space that copied currency texts carry
            s += c;
    bool negative = false;
    const bool currency = stripCurrency(s);
    if (s.startsWith(QLatin1Char('-')) || s.startsWith(QLatin1Char('+'))) {
        negative = s.front() == QLatin1Char('-');
        s.remove(0, 1);
        if (!currency) stripCurrency(s);
    }

    QString whole, fraction;
    const qsizetype comma = s.indexOf(QLatin1Char(','));
    if (comma >= 0) {
        whole = s.left(comma);
        fraction = s.mid(comma + 1);
        if (whole.contains(QLatin1Char('.'))) {
            if (!isGrouped(whole)) return std::nullopt;
            whole.remove(QLatin1Char('.'));
        }
    } else if (s.contains(QLatin1Char('.'))) {
        if (isGrouped(s)) {
            whole = s;
            whole.remove(QLatin1Char('.'));
        } else if (s.count(QLatin1Char('.')) == 1) {
            const qsizetype dot = s.indexOf(QLatin1Char('.'));
            whole = s.left(dot);
            fraction = s.mid(dot + 1);
        } else {
            return std::nullopt;
        }
    } else {
        whole = s;
    }
    if (whole.isEmpty() && fraction.isEmpty()) return std::nullopt;
    if ((!whole.isEmpty() && !AllDigits(whole)) || (!fraction.isEmpty() && !AllDigits(fraction)))
        return std::nullopt;

    // QString::toDouble reads the C form whatever the locale and rounds correctly.
    bool ok = false;
    const double value = QString(whole.isEmpty() ? QStringLiteral("0") : whole)
                             .append(QLatin1Char('.'))
                             .append(fraction.isEmpty() ? QStringLiteral("0") : fraction)
                             .toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    if (value == 0.0) return 0.0;
    return negative ? -value : value;
}

bool AllDigits(QStringView text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return isAsciiDigit(c); });
}

QString FormatCode(const QString& typed, int width) {
    const QString t = typed.trimmed();
    if (!AllDigits(t)) return t;
    // Worked on as text so that no run of digits can overflow.
    qsizetype first = 0;
    while (first < t.size() - 1 && t[first] == QLatin1Char('0'))
        ++first;
    return t.mid(first).rightJustified(std::max(width, 0), QLatin1Char('0'));
}

QString FormatCode(qint64 number, int width) {
    QString digits = QString::number(number);
    const bool negative = digits.startsWith(QLatin1Char('-'));
    if (negative) digits.remove(0, 1);
    digits = digits.rightJustified(std::max(width, 0), QLatin1Char('0'));
    return negative ? QLatin1Char('-') + digits : digits;
}

} // namespace store
