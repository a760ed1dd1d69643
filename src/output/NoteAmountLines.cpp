/*
 * Splits the trimmed words into lines of 44 characters, then 43, breaking at blanks. filled pads
 * each line, and all-"*" lines are added until there are two.
 */
#include "output/NoteAmountLines.h"

namespace output {

namespace {

constexpr qsizetype firstLength = 44;
constexpr qsizetype nextLength = 43;

QString filled(const QString& words, qsizetype length) {
    if (words.isEmpty()) return QString(length, QLatin1Char('*'));
    // A text that fills its line exactly gets no "." and no "*"; one that is one character short
    // gets the "." alone.
    if (words.size() >= length) return words;
    return words + QLatin1Char('.') + QString(length - words.size() - 1, QLatin1Char('*'));
}

} // namespace

QStringList NoteAmountLines(const QString& words) {
    QStringList lines;
    QString rest = words.trimmed();
    while (!rest.isEmpty()) {
        const qsizetype length = lines.isEmpty() ? firstLength : nextLength;
        if (rest.size() <= length) {
            lines << filled(rest, length);
            break;
        }
        const qsizetype blank = rest.left(length).lastIndexOf(QLatin1Char(' '));
        // rest is trimmed, so it never starts with a blank; no blank means a hard cut at length.
        // mid(cut) starts at the blank, and trimmed drops it.
        const qsizetype cut = blank > 0 ? blank : length;
        lines << filled(rest.left(cut).trimmed(), length);
        rest = rest.mid(cut).trimmed();
    }
    while (lines.size() < 2)
        lines << filled(QString(), lines.isEmpty() ? firstLength : nextLength);
    return lines;
}

} // namespace output
