#pragma once

#include <QList>
#include <QString>
#include <QVariantList>
#include <optional>

namespace store {
class Database;
struct TextIndex;
} // namespace store

namespace catalogue {

// One customer or supplier as the pickers and the command line show it.
struct CustomerRow {
    QString codigo, nome, cidade, uf, cgc;
};

// The customer and supplier pickers' queries: every row in name order, the rows whose name
// contains a typed text, and (customers) the rows whose tax number contains a typed one.
//
// Names are found without regard to accents or case ("joao" finds JOÃO), in Portuguese
// alphabetical order, the same on both engines. On SQLite a text of three characters or
// more takes its candidate rows from the folded trigram index of the register
// (store::TextIndex::customers, ::suppliers), kept current by triggers on the table, and the
// plain comparison decides among them: the rows are exactly those of the plain query, and a
// register of a hundred thousand customers answers as fast as the product search does.
class CustomerSearch {
public:
    enum class Register { Clientes, Fornecedores };

    explicit CustomerSearch(store::Database& db, Register which = Register::Clientes);

    // "Clientes" or "Fornecedores".
    QString table() const;
    int count();
    // Every row, by name (equal names by code).
    QList<CustomerRow> all();
    // The rows whose name contains the text, by name.
    QList<CustomerRow> byName(const QString& text);
    // The rows whose tax number (stored formatted) contains the text, by tax number.
    QList<CustomerRow> byTaxNumber(const QString& text);
    // What the command line looks for: a text of 11 or 14 digits, with or without the
    // punctuation, is a CPF or CNPJ (searched formatted); anything else a piece of name.
    QList<CustomerRow> find(const QString& text);
    // Whether the last search took its candidates from the text index.
    bool usedTextIndex() const { return usedTextIndex_; }

private:
    const store::TextIndex& index() const;
    QList<CustomerRow> read(const QString& where, const QVariantList& params, const QString& order);
    QList<CustomerRow> containing(const QString& column, const QString& text, const QString& order);
    bool hasTextIndex();

    store::Database& db_;
    Register which_;
    std::optional<bool> hasTextIndex_;
    bool usedTextIndex_ = false;
};

} // namespace catalogue
