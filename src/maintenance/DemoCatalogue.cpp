/*
 * Builds the sample shop's derived random values on DemoRandom's raw draws: a normal deviate and
 * digit strings. It also makes CPF, CNPJ, EAN-13 and CEP numbers, whose check digits are computed
 * from the drawn bodies.
 */
#include "maintenance/DemoCatalogue.h"

#include <cmath>

namespace maintenance {

namespace {

// The modulo-11 check digit of CPF and CNPJ for digits weighted by `weights`.
int modulo11(const QString& digits, std::initializer_list<int> weights) {
    // Each weight multiplies the digit at the same position from the left. A rest of 0 or 1 gives
    // 0, any other rest gives 11 - rest: a sum of 100 leaves 1, so 0; a sum of 105 leaves 6, so 5.
    int sum = 0;
    int i = 0;
    for (const int weight : weights)
        sum += digits[i++].digitValue() * weight;
    const int rest = sum % 11;
    return rest < 2 ? 0 : 11 - rest;
}

// True when every digit equals the first. `digits` must not be empty, since digits[0] is read.
bool allSame(const QString& digits) {
    return digits.count(digits[0]) == digits.size();
}

} // namespace

double DemoRandom::normal() {
    const double u = 1.0 - unit(); // (0, 1]: the logarithm stays finite
    const double v = unit();
    // Uses one value of the Box-Muller pair, a standard normal with mean 0 and deviation 1. The
    // pair's second value is not kept.
    return std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * M_PI * v);
}

QString DemoRandom::digits(int count) {
    QString text;
    text.reserve(count);
    for (int i = 0; i < count; ++i)
        text += QChar(u'0' + below(10));
    return text;
}

namespace DemoNumbers {

QString cpf(DemoRandom& random) {
    QString digits;
    do {
        // Nine equal digits are drawn again.
        digits = random.digits(9);
    } while (allSame(digits));
    // The first check digit weighs the nine body digits from 10 down to 2. The second weighs those
    // nine and the first check digit from 11 down to 2.
    digits += QChar(u'0' + modulo11(digits, {10, 9, 8, 7, 6, 5, 4, 3, 2}));
    digits += QChar(u'0' + modulo11(digits, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
    return digits.left(3) + u'.' + digits.mid(3, 3) + u'.' + digits.mid(6, 3) + u'-' + digits.mid(9);
}

QString cnpj(DemoRandom& random) {
    QString digits;
    do {
        digits = random.digits(8);
    } while (allSame(digits));
    // Branch 0001 is fixed, so the twelve digits weighed below always end in it.
    digits += QStringLiteral("0001");
    digits += QChar(u'0' + modulo11(digits, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    digits += QChar(u'0' + modulo11(digits, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    return digits.left(2) + u'.' + digits.mid(2, 3) + u'.' + digits.mid(5, 3) + u'/' + digits.mid(8, 4) +
           u'-' + digits.mid(12);
}

QString ean13(const QString& twelveDigits) {
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += twelveDigits[i].digitValue() * (i % 2 == 0 ? 1 : 3);
    return twelveDigits + QChar(u'0' + (10 - sum % 10) % 10);
}

QString cep(int firstFive, int lastThree) {
    // firstFive 1310 pads to "01310", so with lastThree 100 the result is "01.310-100".
    const QString five = QStringLiteral("%1").arg(firstFive, 5, 10, QLatin1Char('0'));
    return five.left(2) + u'.' + five.mid(2) + u'-' +
           QStringLiteral("%1").arg(lastThree, 3, 10, QLatin1Char('0'));
}

} // namespace DemoNumbers

} // namespace maintenance
