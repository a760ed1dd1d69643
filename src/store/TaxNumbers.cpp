/*
 * Validates and formats Brazilian CPF (11 digits) and CNPJ (14 digits) numbers. Each public
 * function first reduces its text to its ASCII digits, so dots, dashes, slashes and blanks do not
 * matter. validateCpfOrCnpj joins the parts: it chooses CPF or CNPJ by digit count, checks both
 * check digits and returns either the formatted text or a refusal message.
 */
#include "store/TaxNumbers.h"

#include <span>

namespace store {

namespace {

// One check digit: the weighted sum of the digits before it, modulo 11; a remainder
// below 2 gives 0, any other r gives 11 - r.
int checkDigit(const QString& digits, std::span<const int> weights) {
    // Reads only as many digits as there are weights; callers have already checked the length.
    int sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i)
        sum += digits.at(qsizetype(i)).digitValue() * weights[i];
    // E.g. for 111.444.777-35 the first nine digits weigh to 162, and 162 % 11 = 8 gives 3. The
    // ten digits weigh to 204, remainder 6, which gives 5.
    const int remainder = sum % 11;
    return remainder < 2 ? 0 : 11 - remainder;
}

bool allSame(const QString& digits) {
    // A number of one repeated digit, such as all zeros, satisfies the check-digit arithmetic, so
    // it is rejected before it.
    return digits.count(digits.front()) == digits.size();
}

} // namespace

QString TaxNumbers::digits(const QString& text) {
    QString result;
    for (const QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) result += c;
    return result;
}

bool TaxNumbers::validCpf(const QString& text) {
    const QString d = digits(text);
    if (d.size() != 11 || allSame(d)) return false;
    static constexpr int first[] = {10, 9, 8, 7, 6, 5, 4, 3, 2};
    static constexpr int second[] = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    return checkDigit(d, first) == d.at(9).digitValue() && checkDigit(d, second) == d.at(10).digitValue();
}

bool TaxNumbers::validCnpj(const QString& text) {
    const QString d = digits(text);
    if (d.size() != 14 || allSame(d)) return false;
    static constexpr int first[] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    static constexpr int second[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    return checkDigit(d, first) == d.at(12).digitValue() && checkDigit(d, second) == d.at(13).digitValue();
}

QString TaxNumbers::formatCpf(const QString& text) {
    const QString d = digits(text);
    // Text with any other digit count comes back exactly as given, not reduced to digits.
    if (d.size() != 11) return text;
    return d.mid(0, 3) + QLatin1Char('.') + d.mid(3, 3) + QLatin1Char('.') + d.mid(6, 3) + QLatin1Char('-') +
           d.mid(9, 2);
}

QString TaxNumbers::formatCnpj(const QString& text) {
    const QString d = digits(text);
    if (d.size() != 14) return text;
    return d.mid(0, 2) + QLatin1Char('.') + d.mid(2, 3) + QLatin1Char('.') + d.mid(5, 3) + QLatin1Char('/') +
           d.mid(8, 4) + QLatin1Char('-') + d.mid(12, 2);
}

QString TaxNumbers::format(const QString& text) {
    const qsizetype count = digits(text).size();
    if (count == 11) return formatCpf(text);
    if (count == 14) return formatCnpj(text);
    return text;
}

Outcome<QString> TaxNumbers::validateCpfOrCnpj(const QString& text) {
    const QString typed = text.trimmed();
    // Blank input is accepted as an empty value with no message, so the field may stay unfilled.
    if (typed.isEmpty()) return {QString(), {}};
    // Any count other than 11 is checked as a CNPJ, so e.g. 12 digits gives CNPJ inválido.
    if (digits(typed).size() == 11)
        return validCpf(typed) ? Outcome<QString>{format(typed), {}}
                               : Outcome<QString>::refused(QStringLiteral("CPF inválido!"));
    return validCnpj(typed) ? Outcome<QString>{format(typed), {}}
                            : Outcome<QString>::refused(QStringLiteral("CNPJ inválido!"));
}

} // namespace store
