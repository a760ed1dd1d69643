#pragma once

#include <QSqlRecord>
#include <QString>
#include <optional>

namespace store {

class Database;

// The small lookups that turn a code into a name, used across the program.
class Lookups {
public:
    static inline const QString NaoCadastrado = QStringLiteral("NÃO CADASTRADO");
    // What a search list shows when the search found nothing.
    static inline const QString NenhumRegistro = QStringLiteral("Nenhum registro encontrado");

    // What a caller wants back for a code that is not in the table.
    enum class Missing { NaoCadastrado, Empty };

    struct Supplier {
        bool found = false;
        QString nome;
        QString fone;
    };
    struct Customer {
        bool found = false;
        QString nome;
        double limite = 0; // credit limit
        QString fone;
    };
    struct User {
        bool found = false;
        QString nome;
        QString senha;
    };

    explicit Lookups(Database& db) : db_(db) {}

    Supplier supplierName(const QString& code, Missing missing = Missing::NaoCadastrado);
    Customer customerName(const QString& code, Missing missing = Missing::NaoCadastrado);
    User userName(const QString& code, Missing missing = Missing::NaoCadastrado);
    // Marca, Modelo and Placa joined with single blanks; empty when the vehicle is unknown.
    QString vehicleText(const QString& code);
    // "000-" and the shop's trade name for code 000; otherwise the code, "-" and the name.
    QString issuerName(const QString& code);
    QString productDescription(const QString& code, Missing missing = Missing::NaoCadastrado);
    // The whole customer row; nullopt when the code is unknown (the caller shows
    // customerNotFoundText).
    std::optional<QSqlRecord> customerData(const QString& code);
    static QString customerNotFoundText(const QString& code);

private:
    QString absent(Missing missing) const { return missing == Missing::Empty ? QString() : NaoCadastrado; }
    std::optional<QSqlRecord> byCode(const QString& table, const QString& code);

    Database& db_;
};

} // namespace store
