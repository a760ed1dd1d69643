/*
 * Runs the product pickers' queries. Each one uses a fixed column list from Produtos, an optional
 * WHERE built by store::TextIndex, and an ORDER BY on the chosen column with Codigo breaking ties.
 * read() then copies each cursor row into a ProductRow. Whether the trigram index exists is asked
 * once per object and kept, and filter() records whether the index was used.
 */
#include "catalogue/ProductSearch.h"

#include "store/Database.h"
#include "store/TextIndex.h"

namespace catalogue {

namespace {

// read() takes these columns by position, 0 to 14, so any change here has to shift those indices
// too.
const QString selectRows = QStringLiteral(
    "SELECT Codigo, CodBarra, Descricao, NomeFornecedor, Local, Unidade, Referencia, Imagem, Pc, Pv, Pv2, "
    "Pv3, Pv4, QuantInicial, Quant FROM Produtos");

} // namespace

QString ProductSearch::column(int order) {
    switch (order) {
    case PorCodigo:
        return QStringLiteral("Codigo");
    case PorReferencia:
        return QStringLiteral("Referencia");
    case PorCodBarra:
        return QStringLiteral("CodBarra");
    default:
        return QStringLiteral("Descricao");
    }
}

QString ProductSearch::likePattern(const QString& text) {
    return store::Dialect::likeContaining(text.toUpper());
}

ProductSearch::ProductSearch(store::Database& db) : db_(db) {}

int ProductSearch::count() {
    return db_.scalar(QStringLiteral("SELECT COUNT(*) FROM Produtos")).toInt();
}

QList<ProductRow> ProductSearch::all(int order) {
    return read(QString(), {}, order);
}

bool ProductSearch::indexCanNarrow(const QString& text) {
    return store::TextIndex::products().canNarrow(text);
}

QList<ProductRow> ProductSearch::filter(int order, const QString& text) {
    // The last argument tells TextIndex whether the index table exists. The returned condition
    // carries its own SQL, its parameters and whether it used the index.
    const store::TextIndex::Condition condition =
        store::TextIndex::products().containing(db_, column(order), text, hasTextIndex());
    usedTextIndex_ = condition.usedIndex;
    return read(condition.sql, condition.params, order);
}

QList<ProductRow> ProductSearch::read(const QString& where, const QVariantList& params, int order) {
    const QString col = column(order);
    QString sql = selectRows;
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
    // Only the text columns go through the dialect's ordered form. Codigo and CodBarra sort as
    // stored.
    const bool text = col == QLatin1String("Descricao") || col == QLatin1String("Referencia");
    sql += QStringLiteral(" ORDER BY ") + (text ? db_.dialect().ordered(db_.quote(col)) : db_.quote(col));
    // Codigo breaks ties between equal values. Sorting by Codigo needs no second key.
    if (col != QLatin1String("Codigo")) sql += QStringLiteral(", Codigo");
    QList<ProductRow> rows;
    store::Cursor cursor = db_.cursor(sql, params);
    while (cursor.next()) {
        ProductRow row;
        row.codigo = cursor.value(0).toString();
        row.codBarra = cursor.value(1).toString();
        row.descricao = cursor.value(2).toString();
        row.nomeFornecedor = cursor.value(3).toString();
        row.local = cursor.value(4).toString();
        row.unidade = cursor.value(5).toString();
        row.referencia = cursor.value(6).toString();
        row.imagem = cursor.value(7).toString();
        row.pc = cursor.value(8).toDouble();
        row.pv = cursor.value(9).toDouble();
        row.pv2 = cursor.value(10).toDouble();
        row.pv3 = cursor.value(11).toDouble();
        row.pv4 = cursor.value(12).toDouble();
        row.estoque = cursor.value(13).toDouble() + cursor.value(14).toDouble();
        rows << row;
    }
    return rows;
}

bool ProductSearch::hasTextIndex() {
    // The optional stays empty until the first filter(), so the existence query runs at most once
    // per ProductSearch.
    if (!hasTextIndex_) hasTextIndex_ = store::TextIndex::products().exists(db_);
    return *hasTextIndex_;
}

} // namespace catalogue
