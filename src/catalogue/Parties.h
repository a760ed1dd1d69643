#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace context {
struct AppContext;
}
namespace store {
class Database;
}

namespace catalogue {

// What the customer and supplier registers share: their codes, the tax number, the
// address lists of states and cities, and the postal code.
class Parties {
public:
    static constexpr int codeWidth = 10;   // Clientes.Codigo, Fornecedores.Codigo
    static constexpr int numericWidth = 6; // numeric codes, zero-padded

    // Whether the company hands out numeric codes for the table ("Clientes": CodCliNum,
    // "Fornecedores": CodForNum, 1 = numeric).
    static bool numericCodes(const context::AppContext& ctx, const QString& table);
    // The code after the highest numeric one of the table, six digits; "000001" for none.
    // Throws store::DbError.
    static QString nextCode(store::Database& db, const QString& table);

    // The tax number kept as typed digits, formatted as a CPF (a person) or a CNPJ (a
    // company) when it has their number of digits; other digit counts stay bare digits.
    static QString formatTaxNumber(const QString& typed, bool person);
    // The same, by the number of digits alone (suppliers have no person option).
    static QString formatTaxNumber(const QString& typed);
    // The check of a typed tax number: 12 digits or more by the CNPJ rule, fewer by the
    // CPF rule; the message to show when it fails ("CNPJ inválido!", "CPF inválido!"),
    // nullopt when it passes or is empty.
    static std::optional<QString> taxNumberRefusal(const QString& typed);

    // A typed postal code as the registers show it, "00.000-000"; other texts trimmed.
    static QString formatCep(const QString& typed);

    // The states, by their code (`Sigla`). Throws store::DbError.
    static QStringList states(store::Database& db);
    // The cities of a state, by name. Throws store::DbError.
    static QStringList cities(store::Database& db, const QString& uf);
    // A city's postal code ("00.000-000") and municipality code; nullopt when the postal
    // table does not hold it. Throws store::DbError.
    struct Place {
        QString cep;
        QString codIbge;
    };
    static std::optional<Place> place(store::Database& db, const QString& uf, const QString& cidade);
};

} // namespace catalogue
