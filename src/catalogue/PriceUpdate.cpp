#include "catalogue/PriceUpdate.h"

#include "catalogue/ProductPricing.h"
#include "store/ChangeLog.h"
#include "store/Database.h"
#include "store/Dates.h"
#include "store/Rounding.h"
#include "store/Transaction.h"

#include <QSqlRecord>

namespace catalogue {

namespace {

const QString productsTable = QStringLiteral("Produtos");

// The products of a scope, with the columns the updates read, in code order. The code is
// always a bound value.
QList<QSqlRecord> productsOf(store::Database& db, PriceUpdate::Scope scope, const QString& code) {
    QString sql =
        QStringLiteral("SELECT Codigo, Descricao, Unidade, Pc, Pv, Acrescimo, UltimoPreco FROM Produtos");
    QVariantList params;
    switch (scope) {
    case PriceUpdate::Scope::Product:
        sql += QStringLiteral(" WHERE Codigo = ?");
        params << code;
        break;
    case PriceUpdate::Scope::Group:
        sql += QStringLiteral(" WHERE Grupo = ?");
        params << code;
        break;
    case PriceUpdate::Scope::SubGroup:
        sql += QStringLiteral(" WHERE SubGrupo = ?");
        params << code;
        break;
    case PriceUpdate::Scope::All:
        break;
    }
    sql += QStringLiteral(" ORDER BY Codigo") + db.dialect().forUpdate();
    return db.select(sql, params);
}

// Products written per statement. One UPDATE per product costs a round trip each, which on
// a server makes a whole catalogue take many seconds. The engine looks each product up in
// the CASE arms one after another, so a statement of hundreds costs more than it saves:
// fifty is about the fastest on both engines.
constexpr int batchRows = 50;

// Writes new values of some columns of many products, a batch of products per statement:
//   UPDATE Produtos SET Pv = CASE Codigo WHEN ? THEN ? ... END, ... WHERE Codigo IN (?, ...)
// Every code and value is bound. `fixed` columns take the same value on every product.
// `done` is called with each product's tag once the statement holding it has run.
class BatchedWrite {
public:
    BatchedWrite(store::Database& db, QStringList columns, QList<std::pair<QString, QVariant>> fixed,
                 std::function<void(int tag)> done)
        : db_(db), columns_(std::move(columns)), fixed_(std::move(fixed)), done_(std::move(done)) {}

    void add(const QString& code, const QVariantList& values, int tag) {
        // A code met twice (the column is not unique) goes into a later statement, so the
        // later values win as they would one product at a time.
        if (codes_.size() >= batchRows || (!codes_.isEmpty() && codes_.back() == code)) flush();
        codes_ << code;
        values_ << values;
        tags_ << tag;
    }

    bool pending() const { return !codes_.isEmpty(); }

    void flush() {
        if (codes_.isEmpty()) return;
        QString sql = QStringLiteral("UPDATE Produtos SET ");
        QVariantList params;
        const QString whens = QStringLiteral(" WHEN ? THEN ?").repeated(codes_.size());
        for (int c = 0; c < columns_.size(); ++c) {
            sql += db_.quote(columns_[c]) + QStringLiteral(" = CASE Codigo") + whens + QStringLiteral(" END, ");
            for (int i = 0; i < codes_.size(); ++i)
                params << codes_[i] << values_[i][c];
        }
        for (const auto& [column, value] : fixed_) {
            sql += db_.quote(column) + QStringLiteral(" = ?, ");
            params << value;
        }
        sql.chop(2);
        sql += QStringLiteral(" WHERE Codigo IN (?") + QStringLiteral(", ?").repeated(codes_.size() - 1) +
               QLatin1Char(')');
        for (const QString& code : codes_)
            params << code;
        db_.exec(sql, params);
        if (done_)
            for (int tag : std::as_const(tags_))
                done_(tag);
        codes_.clear();
        values_.clear();
        tags_.clear();
    }

private:
    store::Database& db_;
    const QStringList columns_;
    const QList<std::pair<QString, QVariant>> fixed_;
    const std::function<void(int tag)> done_;
    QStringList codes_;
    QList<QVariantList> values_;
    QList<int> tags_;
};

} // namespace

double PriceUpdate::apply(double value, const Request& request) {
    switch (request.kind) {
    case Kind::Percent:
        return request.raise ? value + value * request.amount / 100 : value - value * request.amount / 100;
    case Kind::AddValue:
        return request.raise ? value + request.amount : value - request.amount;
    case Kind::FixedValue:
        return request.amount;
    }
    return value;
}

QList<PriceUpdate::Change> PriceUpdate::update(store::Database& db, const Request& request, int casas,
                                               const QDate& today, const Progress& progress) {
    store::Transaction tx(db);
    const QList<QSqlRecord> rows = productsOf(db, request.scope, request.code);
    const QString dur = store::DateToDb(today);
    QList<Change> changes;
    QStringList codes;
    changes.reserve(rows.size());
    BatchedWrite writes(db, {QStringLiteral("UltimoPreco"), QStringLiteral("Pc"), QStringLiteral("Pv")},
                        {{QStringLiteral("Dur"), dur}}, [&](int done) {
                            if (progress) progress(done, int(rows.size()));
                        });
    for (const QSqlRecord& row : rows) {
        Change c;
        c.code = row.value(QStringLiteral("Codigo")).toString();
        c.description = row.value(QStringLiteral("Descricao")).toString();
        c.oldPv = row.value(QStringLiteral("Pv")).toDouble();
        c.oldPc = row.value(QStringLiteral("Pc")).toDouble();
        // Goods sold by the gram or millilitre keep four decimals, as on the product screen.
        const int decimals =
            ProductPricing::priceDecimals(row.value(QStringLiteral("Unidade")).toString(), casas);
        double pv = c.oldPv;
        double pc = c.oldPc;
        if (!request.onCost) {
            pv = apply(pv, request);
        } else {
            pc = apply(pc, request);
            const double markup = row.value(QStringLiteral("Acrescimo")).toDouble();
            if (markup != 0) pv = ProductPricing::priceWithMarkup(pc, markup, decimals);
        }
        c.newPv = store::Round(pv, decimals);
        c.newPc = pc;
        writes.add(c.code, {c.oldPv, c.newPc, c.newPv}, int(changes.size()) + 1);
        codes << c.code;
        changes << c;
    }
    writes.flush();
    store::ChangeLog::recordAll(db, productsTable, codes);
    tx.commit();
    return changes;
}

QList<PriceUpdate::Change> PriceUpdate::restore(store::Database& db, Scope scope, const QString& code,
                                                const Progress& progress) {
    store::Transaction tx(db);
    const QList<QSqlRecord> rows = productsOf(db, scope, code);
    QList<Change> changes;
    QStringList codes;
    int done = 0;
    // Each product is reported done once, in order: a changed one when its write has run,
    // and those left alone after it with the next one written (or at once when none waits).
    int reported = 0;
    const auto reportUpTo = [&](int last) {
        for (; reported < last; ++reported)
            if (progress) progress(reported + 1, int(rows.size()));
    };
    BatchedWrite writes(db, {QStringLiteral("Pv")}, {}, reportUpTo);
    for (const QSqlRecord& row : rows) {
        ++done;
        // A product that no update ever touched has no earlier price: putting 0 in its place
        // would lose the price, so it is left alone.
        const QVariant last = row.value(QStringLiteral("UltimoPreco"));
        if (!last.isNull()) {
            Change c;
            c.code = row.value(QStringLiteral("Codigo")).toString();
            c.description = row.value(QStringLiteral("Descricao")).toString();
            c.oldPv = row.value(QStringLiteral("Pv")).toDouble();
            c.oldPc = c.newPc = row.value(QStringLiteral("Pc")).toDouble();
            c.newPv = last.toDouble();
            writes.add(c.code, {c.newPv}, done);
            codes << c.code;
            changes << c;
        } else if (!writes.pending()) {
            reportUpTo(done);
        }
    }
    writes.flush();
    reportUpTo(done);
    store::ChangeLog::recordAll(db, productsTable, codes);
    tx.commit();
    return changes;
}

} // namespace catalogue
