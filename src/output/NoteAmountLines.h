#pragma once

#include <QStringList>

namespace output {

// The amount in words as a promissory note prints it, in lines that leave no room to add
// anything: the first line holds 44 characters, each following one 43. A text longer than
// its line is broken at the last blank within the line's characters and continued on the
// next; every line is then filled out to its length with one "." after the words and "*"
// after that, and a line with no words is all "*". There are always at least two lines.
// "Cem Reais" gives
//   Cem Reais.**********************************    (44 characters)
//   *******************************************     (43)
// and a longer amount
//   Um Mil, Duzentos e Trinta e Quatro Reais e.*    (44)
//   Cinqüenta Centavos.************************     (43)
// A word longer than a whole line (none of the amount words is) is cut at the line's end.
QStringList NoteAmountLines(const QString& words);

} // namespace output
