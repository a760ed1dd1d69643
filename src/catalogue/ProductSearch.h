#pragma once

#include "store/TextIndex.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <optional>

namespace store {
class Database;
}

namespace catalogue {

// One product as the pickers show it.
struct ProductRow {
    QString codigo, codBarra, descricao, nomeFornecedor, local, unidade, referencia, imagem;
    double pc = 0, pv = 0, pv2 = 0, pv3 = 0, pv4 = 0;
    double estoque = 0; // QuantInicial + Quant
};

// The product pickers' queries: every product in the order of a column, or those whose
// column contains a typed text.
//
// The typed text is found without regard to accents or letter case ("facao" finds FACÃO,
// "Água" finds AGUA): the rows are those a plain LIKE of the text finds, plus those that
// differ from them only in accents. Both engines give the same rows (store::Collation), and
// descriptions and references come in Portuguese alphabetical order.
//
// On SQLite a text of three characters or more none of whose letters can carry an accent
// (digits, most codes and barcodes) first takes its candidate rows from the trigram index
// of the product texts (store::TextIndex::products), then the same comparison decides among
// them, so the rows are exactly those of the plain query. The index holds the texts as
// stored, accents included, so it cannot narrow the other searches.
class ProductSearch {
public:
    // The sort and search columns, numbered as the option TipoListProd keeps them.
    enum Order { PorDescricao = 0, PorCodigo = 1, PorReferencia = 2, PorCodBarra = 3 };
    // "Descricao", "Codigo", "Referencia" or "CodBarra"; Descricao for anything else.
    static QString column(int order);
    // The bound pattern: "%" + the text upper-cased, with \, % and _ escaped by \, + "%".
    static QString likePattern(const QString& text);
    // Whether the trigram index can narrow a search for this text: no letter of it has an
    // accented form.
    static bool indexCanNarrow(const QString& text);
    // The fewest characters the trigram index can look for.
    static constexpr int indexMinimum = store::TextIndex::minimum;

    explicit ProductSearch(store::Database& db);

    int count();
    // Every product, ordered by the column (equal ones by code).
    QList<ProductRow> all(int order);
    // The products whose column contains the text, in the same order.
    QList<ProductRow> filter(int order, const QString& text);
    // Whether the last filter() took its candidates from the trigram index.
    bool usedTextIndex() const { return usedTextIndex_; }

private:
    QList<ProductRow> read(const QString& where, const QVariantList& params, int order);
    bool hasTextIndex();

    store::Database& db_;
    std::optional<bool> hasTextIndex_;
    bool usedTextIndex_ = false;
};

} // namespace catalogue
