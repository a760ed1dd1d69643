#pragma once

#include "store/Outcome.h"

#include <QString>

namespace store {

// The Brazilian tax numbers: CPF (a person, 11 digits) and CNPJ (a company, 14 digits),
// each ending in two check digits computed by the published modulo-11 rules. Only the
// digits of a text count, so "529.982.247-25" and "52998224725" are the same CPF.
class TaxNumbers {
public:
    // The digits of a text, in order ("11.222.333/0001-81" gives "11222333000181").
    static QString digits(const QString& text);

    // Exactly 11 digits with both check digits right. A run of one repeated digit
    // ("111.111.111-11") satisfies the arithmetic but is no one's number, so it fails.
    static bool validCpf(const QString& text);
    // Exactly 14 digits with both check digits right; "00.000.000/0000-00" (and any
    // other single repeated digit) fails.
    static bool validCnpj(const QString& text);

    // "000.000.000-00" from 11 digits and "00.000.000/0000-00" from 14; a text with
    // another number of digits comes back unchanged.
    static QString formatCpf(const QString& text);
    static QString formatCnpj(const QString& text);
    // As formatCpf for 11 digits, formatCnpj for 14, else unchanged.
    static QString format(const QString& text);

    // A typed CPF or CNPJ: the number as it is kept (formatted, see format), or refused with
    // the message to show: 11 digits are checked as a CPF ("CPF inválido!"), any other count
    // as a CNPJ ("CNPJ inválido!"). A blank text is accepted (as an empty number): the number
    // is optional where it is typed.
    static Outcome<QString> validateCpfOrCnpj(const QString& text);
};

} // namespace store
