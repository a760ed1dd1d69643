/*
 * Turns a Codigo value into a name or a small struct, reading one row through the shared Database
 * via byCode. For a code with no row, the caller chooses through Missing whether the name becomes
 * NÃO CADASTRADO or empty text. In the structs, found tells a real name from that placeholder.
 */
#include "store/Lookups.h"

#include "store/Database.h"

namespace store {

// The table name is quoted by the database and the code is bound as a parameter, so neither is
// pasted into the SQL as typed.
std::optional<QSqlRecord> Lookups::byCode(const QString& table, const QString& code) {
    return db_.selectOne(
        QStringLiteral("SELECT * FROM ") + db_.quote(table) + QStringLiteral(" WHERE Codigo = ?"), {code});
}

Lookups::Supplier Lookups::supplierName(const QString& code, Missing missing) {
    Supplier result;
    if (const auto row = byCode(QStringLiteral("Fornecedores"), code)) {
        result.found = true;
        result.nome = row->value(QStringLiteral("Nome")).toString();
        result.fone = row->value(QStringLiteral("Fone")).toString();
    } else {
        // found stays false and fone empty, so only nome carries the text chosen by missing.
        result.nome = absent(missing);
    }
    return result;
}

Lookups::Customer Lookups::customerName(const QString& code, Missing missing) {
    Customer result;
    if (const auto row = byCode(QStringLiteral("Clientes"), code)) {
        result.found = true;
        result.nome = row->value(QStringLiteral("Nome")).toString();
        result.limite = row->value(QStringLiteral("Limite")).toDouble();
        result.fone = row->value(QStringLiteral("Fone")).toString();
    } else {
        result.nome = absent(missing);
    }
    return result;
}

Lookups::User Lookups::userName(const QString& code, Missing missing) {
    User result;
    if (const auto row = byCode(QStringLiteral("Vendedores"), code)) {
        result.found = true;
        result.nome = row->value(QStringLiteral("Nome")).toString();
        result.senha = row->value(QStringLiteral("Senha")).toString();
    } else {
        result.nome = absent(missing);
    }
    return result;
}

QString Lookups::vehicleText(const QString& code) {
    const auto row = byCode(QStringLiteral("Veiculos"), code);
    if (!row) return {};
    return row->value(QStringLiteral("Marca")).toString() + QLatin1Char(' ') +
           row->value(QStringLiteral("Modelo")).toString() + QLatin1Char(' ') +
           row->value(QStringLiteral("Placa")).toString();
}

QString Lookups::issuerName(const QString& code) {
    // Code 000 reads the trade name from Empresa instead of RazaoSocial, e.g. trade name ABC gives
    // 000-ABC.
    if (code == QLatin1String("000"))
        return QStringLiteral("000-") +
               db_.scalar(QStringLiteral("SELECT NomeFantasia FROM Empresa")).toString();
    const auto row = byCode(QStringLiteral("RazaoSocial"), code);
    // An unknown issuer still yields the code and the dash with nothing after it, e.g. 042-.
    return code + QLatin1Char('-') + (row ? row->value(QStringLiteral("Nome")).toString() : QString());
}

QString Lookups::productDescription(const QString& code, Missing missing) {
    const auto row = byCode(QStringLiteral("Produtos"), code);
    // Unlike vehicleText and issuerName, this lookup lets the caller choose the placeholder for an
    // unknown code.
    return row ? row->value(QStringLiteral("Descricao")).toString() : absent(missing);
}

std::optional<QSqlRecord> Lookups::customerData(const QString& code) {
    return byCode(QStringLiteral("Clientes"), code);
}

QString Lookups::customerNotFoundText(const QString& code) {
    return QStringLiteral("ObtemDadosCliente, Cliente não encontrado: ") + code;
}

} // namespace store
