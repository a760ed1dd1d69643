/*
 * Static helpers shared by the customer and supplier registers. They read whether the company
 * numbers its codes and work out the next numeric code. They normalise tax numbers and postal
 * codes as typed, and read the state list, a state's cities and one city's postal data from the
 * database. Each call stands alone and keeps nothing between calls; the database ones read only
 * through the store::Database they are given.
 */
#include "catalogue/Parties.h"

#include "context/AppContext.h"
#include "store/Numbers.h"
#include "store/TaxNumbers.h"

#include <QSqlRecord>

namespace catalogue {

bool Parties::numericCodes(const context::AppContext& ctx, const QString& table) {
    // With no company record loaded, codes are treated as free text, not numeric.
    if (!ctx.company) return false;
    // Any table other than "Fornecedores" reads the customer flag.
    const QString column =
        table == QLatin1String("Fornecedores") ? QStringLiteral("CodForNum") : QStringLiteral("CodCliNum");
    return ctx.company->integer(column) == 1;
}

QString Parties::nextCode(store::Database& db, const QString& table) {
    // Codes typed by hand may be longer or hold letters; only codes of digits count.
    qint64 highest = 0;
    for (const QSqlRecord& row : db.select(QStringLiteral("SELECT Codigo FROM %1").arg(db.quote(table)))) {
        const QString code = row.value(0).toString().trimmed();
        // Codes with a non-digit, or longer than 18 digits, are skipped, so toLongLong stays
        // within qint64.
        if (!store::AllDigits(code) || code.size() > 18) continue;
        highest = std::max(highest, code.toLongLong());
    }
    // Example: codes "000041", "A7" and "120" give a highest of 120, so the result is 121
    // formatted to numericWidth digits.
    return store::FormatCode(highest + 1, numericWidth);
}

QString Parties::formatTaxNumber(const QString& typed, bool person) {
    const QString digits = store::TaxNumbers::digits(typed);
    // Example: "123.456.789-09" has 11 digits and is formatted as a CPF for a person; the same
    // digits for a company come back bare.
    if (person && digits.size() == 11) return store::TaxNumbers::formatCpf(digits);
    if (!person && digits.size() == 14) return store::TaxNumbers::formatCnpj(digits);
    return digits;
}

QString Parties::formatTaxNumber(const QString& typed) {
    return store::TaxNumbers::format(store::TaxNumbers::digits(typed));
}

std::optional<QString> Parties::taxNumberRefusal(const QString& typed) {
    const QString digits = store::TaxNumbers::digits(typed);
    // Blank input passes as no tax number before any rule is tried.
    if (typed.trimmed().isEmpty()) return std::nullopt;
    // Twelve or thirteen digits also go to the CNPJ rule, so a CPF typed with an extra digit is
    // refused as a CNPJ.
    if (digits.size() >= 12)
        return store::TaxNumbers::validCnpj(digits)
                   ? std::nullopt
                   : std::optional<QString>(QStringLiteral("CNPJ inválido!"));
    return store::TaxNumbers::validCpf(digits) ? std::nullopt
                                               : std::optional<QString>(QStringLiteral("CPF inválido!"));
}

QString Parties::formatCep(const QString& typed) {
    const QString digits = store::TaxNumbers::digits(typed);
    // Example: "12345-678" has eight digits and becomes "12.345-678"; any other count comes back
    // trimmed as typed, punctuation kept.
    if (digits.size() != 8) return typed.trimmed();
    return digits.left(2) + QLatin1Char('.') + digits.mid(2, 3) + QLatin1Char('-') + digits.mid(5);
}

QStringList Parties::states(store::Database& db) {
    QStringList list;
    for (const QSqlRecord& row : db.select(QStringLiteral("SELECT Sigla FROM Estados ORDER BY Codigo")))
        list << row.value(0).toString().trimmed();
    return list;
}

QStringList Parties::cities(store::Database& db, const QString& uf) {
    QStringList list;
    for (const QSqlRecord& row : db.select(QStringLiteral("SELECT Cidade FROM CEP WHERE UF = ? ORDER BY ") +
                                               db.dialect().ordered(QStringLiteral("Cidade")),
                                           {uf}))
        list << row.value(0).toString().trimmed();
    return list;
}

std::optional<Parties::Place> Parties::place(store::Database& db, const QString& uf, const QString& cidade) {
    // A city's name alone is not unique across states; the state chosen tells them apart.
    const auto row = db.selectOne(QStringLiteral("SELECT CEP, CodIBGE FROM CEP WHERE Cidade = ? AND UF = ?"),
                                  {cidade, uf});
    if (!row) return std::nullopt;
    // The stored CEP passes through formatCep, so eight stored digits show with the mask and
    // anything else only trimmed.
    return Place{formatCep(row->value(0).toString()), row->value(1).toString().trimmed()};
}

} // namespace catalogue
