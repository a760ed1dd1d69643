#pragma once

#include <QString>

namespace output {

// An amount written out in Portuguese words with its currency unit, as on a promissory note:
// ValorExtenso(1250.5, "Reais", "Real") is "Um Mil, Duzentos e Cinqüenta Reais e Cinqüenta
// Centavos". The cents are written by the same routine with "Centavos" and "Centavo". A
// value of 0, and one of 10^18 or more (beyond the six groups of three digits), gives an
// empty text.
QString ValorExtenso(double value, const QString& plural, const QString& singular);

} // namespace output
