#pragma once

#include <QString>

namespace output {

// A date written out in Portuguese words, as on a promissory note: "10/03/2008" is "Dez de
// Março de Dois mil e oito", and the first day is "Hum". Years from 2000 to 2099 are
// written in words; any other year in figures. A text that is no date gives an empty text.
QString DataExtenso(const QString& ddmmyyyy);

} // namespace output
