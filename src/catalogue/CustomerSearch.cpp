/*
 * Answers the customer and supplier pickers' searches over one register chosen at construction.
 * Every search ends in read, which adds the given condition, orders by the requested column with
 * code as tiebreak, and copies five columns into CustomerRow values. The name and tax-number
 * searches first go through containing, which asks the register's TextIndex for that condition and
 * records whether it used the index. Whether the index exists is asked of the database once per
 * object and then kept.
 */
#include "catalogue/CustomerSearch.h"

#include "store/Database.h"
#include "store/TaxNumbers.h"
#include "store/TextIndex.h"

namespace catalogue {

CustomerSearch::CustomerSearch(store::Database& db, Register which) : db_(db), which_(which) {}

QString CustomerSearch::table() const {
    return which_ == Register::Clientes ? QStringLiteral("Clientes") : QStringLiteral("Fornecedores");
}

const store::TextIndex& CustomerSearch::index() const {
    return which_ == Register::Clientes ? store::TextIndex::customers() : store::TextIndex::suppliers();
}

int CustomerSearch::count() {
    return db_.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + db_.quote(table())).toInt();
}

QList<CustomerRow> CustomerSearch::all() {
    // No index is involved in listing every row, so the flag left by the previous search is reset.
    usedTextIndex_ = false;
    return read(QString(), {}, QStringLiteral("Nome"));
}

QList<CustomerRow> CustomerSearch::byName(const QString& text) {
    return containing(QStringLiteral("Nome"), text, QStringLiteral("Nome"));
}

QList<CustomerRow> CustomerSearch::byTaxNumber(const QString& text) {
    return containing(QStringLiteral("CGC"), text, QStringLiteral("CGC"));
}

QList<CustomerRow> CustomerSearch::find(const QString& text) {
    const QString digits = store::TaxNumbers::digits(text);
    // Only digits and the tax numbers' punctuation: a CPF or CNPJ, as it is stored.
    bool onlyNumber = !text.trimmed().isEmpty();
    for (const QChar c : text.trimmed())
        if (!c.isDigit() && c != QLatin1Char('.') && c != QLatin1Char('-') && c != QLatin1Char('/'))
            onlyNumber = false;
    // Example: "123.456.789-09" has only allowed characters and 11 digits, so it is searched as a
    // formatted CPF; "12345" or "Rua 11" go to the name search, as does an empty text.
    if (onlyNumber && (digits.size() == 11 || digits.size() == 14))
        return byTaxNumber(store::TaxNumbers::format(digits));
    return byName(text.trimmed());
}

QList<CustomerRow> CustomerSearch::containing(const QString& column, const QString& text,
                                              const QString& order) {
    const store::TextIndex::Condition condition = index().containing(db_, column, text, hasTextIndex());
    usedTextIndex_ = condition.usedIndex;
    return read(condition.sql, condition.params, order);
}

QList<CustomerRow> CustomerSearch::read(const QString& where, const QVariantList& params,
                                        const QString& order) {
    QString sql = QStringLiteral("SELECT Codigo, Nome, Cidade, UF, CGC FROM ") + db_.quote(table());
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
    const QString column = db_.quote(order);
    sql += QStringLiteral(" ORDER BY ") +
           (order == QLatin1String("Nome") ? db_.dialect().ordered(column) : column) +
           QStringLiteral(", Codigo");
    QList<CustomerRow> rows;
    store::Cursor cursor = db_.cursor(sql, params);
    while (cursor.next()) {
        CustomerRow row;
        row.codigo = cursor.value(0).toString();
        row.nome = cursor.value(1).toString();
        row.cidade = cursor.value(2).toString();
        row.uf = cursor.value(3).toString();
        row.cgc = cursor.value(4).toString();
        rows << row;
    }
    return rows;
}

bool CustomerSearch::hasTextIndex() {
    // The first answer is kept for the object's life, so an index created later is seen only by a
    // new CustomerSearch.
    if (!hasTextIndex_) hasTextIndex_ = index().exists(db_);
    return *hasTextIndex_;
}

} // namespace catalogue
