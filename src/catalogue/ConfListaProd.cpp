/*
 * Keeps the product pickers' column layout in the one Configuracoes row. `widths` reads that row,
 * adding it first when the table is empty. `load` turns each width into a tick and a width for the
 * screen. `btnOK` writes the ticks and widths back as one UPDATE. `campos()` fixes both the set
 * and the order of the columns, and `titulo` names each one, taking the sale-price names from the
 * company record when one is given.
 */
#include "catalogue/ConfListaProd.h"

#include "context/AppContext.h"
#include "context/CompanyRecord.h"
#include "context/Guarded.h"
#include "context/Prompter.h"
#include "store/Database.h"

#include <algorithm>

namespace catalogue {

namespace {

const QString table = QStringLiteral("Configuracoes");

} // namespace

const QStringList& ConfListaProd::campos() {
    static const QStringList list = {
        QStringLiteral("Codigo"),     QStringLiteral("CodBarra"),    QStringLiteral("Descricao"),
        QStringLiteral("Fornecedor"), QStringLiteral("Local"),       QStringLiteral("UN"),
        QStringLiteral("Referencia"), QStringLiteral("PrecoCompra"), QStringLiteral("PrecoVenda"),
        QStringLiteral("Preco1"),     QStringLiteral("Preco2"),      QStringLiteral("Preco3"),
        QStringLiteral("Quant"),
    };
    return list;
}

// The name is trimmed, so a blank-only NomePv reads as empty. A null company always gives the
// default: tier 1 with no name gives "Preço 2".
QString ConfListaProd::nomePreco(int tier, const context::CompanyRecord* company) {
    const QString name =
        company ? company->text(QStringLiteral("NomePv%1").arg(tier + 1)).trimmed() : QString();
    return name.isEmpty() ? QStringLiteral("Preço %1").arg(tier + 1) : name;
}

QString ConfListaProd::titulo(const QString& campo, const context::CompanyRecord* company) {
    static const QHash<QString, QString> fixed = {
        {QStringLiteral("Codigo"), QStringLiteral("Cód.")},
        {QStringLiteral("CodBarra"), QStringLiteral("Cód. Barra")},
        {QStringLiteral("Descricao"), QStringLiteral("Descrição")},
        {QStringLiteral("Fornecedor"), QStringLiteral("Fornecedor")},
        {QStringLiteral("Local"), QStringLiteral("Local")},
        {QStringLiteral("UN"), QStringLiteral("UN")},
        {QStringLiteral("Referencia"), QStringLiteral("Referência")},
        {QStringLiteral("PrecoCompra"), QStringLiteral("Preço compra")},
        {QStringLiteral("Quant"), QStringLiteral("Quant.")},
    };
    // The fixed names come first, so PrecoCompra never reaches the generic Preco branch below.
    if (const auto it = fixed.constFind(campo); it != fixed.cend()) return *it;
    if (campo == QLatin1String("PrecoVenda")) return nomePreco(0, company);
    // "Preco2" gives tier 2, that is NomePv3 or "Preço 3"; PrecoVenda is tier 0.
    if (campo.startsWith(QLatin1String("Preco"))) return nomePreco(campo.mid(5).toInt(), company);
    return campo;
}

void ConfListaProd::ensureRow(store::Database& db) {
    // A missing table is left alone, and a table that already has a row is never touched again.
    if (!db.tableExists(table) || db.scalar(QStringLiteral("SELECT COUNT(*) FROM Configuracoes")).toInt() > 0)
        return;
    store::Database::ColumnValues values;
    for (const QString& column : db.columns(table))
        values.append({column, 1});
    db.insert(table, values);
}

QHash<QString, int> ConfListaProd::widths(store::Database& db) {
    ensureRow(db);
    QHash<QString, int> result;
    // Every column starts at 0, so a missing row or a column this database lacks reads as hidden.
    for (const QString& campo : campos())
        result.insert(campo, 0);
    const auto row = db.selectOne(QStringLiteral("SELECT * FROM Configuracoes"));
    if (!row) return result;
    for (const QString& campo : campos())
        if (row->indexOf(campo) >= 0) result.insert(campo, row->value(campo).toInt());
    return result;
}

ConfListaProd::ConfListaProd(context::AppContext& ctx) : ctx_(ctx) {}

void ConfListaProd::load() {
    colunas.clear();
    QHash<QString, int> stored;
    // When the read fails, `stored` stays empty and every column loads unticked with width 0.
    context::guarded(ctx_, [&] { stored = widths(ctx_.db()); });
    for (const QString& campo : campos()) {
        const int width = stored.value(campo);
        // A stored width of 0 or less reads as unticked, and a negative one is shown as 0.
        colunas << Coluna{campo, titulo(campo, ctx_.company.get()), width > 0, std::max(width, 0)};
    }
    focus = QStringLiteral("Chk") + campos().first();
}

bool ConfListaProd::btnOK() {
    store::Database& db = ctx_.db();
    if (!context::guarded(ctx_, [&] {
            // The UPDATE below has no WHERE and changes only existing rows, so the row is made
            // sure of first.
            ensureRow(db);
            const QStringList existing = db.columns(table);
            QStringList sets;
            QVariantList values;
            for (const Coluna& coluna : colunas) {
                // Columns this database lacks are skipped. When none exist, nothing is written,
                // yet the result is still OK.
                if (!existing.contains(coluna.campo, Qt::CaseInsensitive)) continue;
                sets << db.quote(coluna.campo) + QStringLiteral(" = ?");
                // A ticked width of 0 is written as 1 and 40000 as 32767; an unticked column is
                // written as 0 whatever its width.
                values << (coluna.chk ? std::clamp(coluna.txt, 1, maxWidth) : 0);
            }
            if (!sets.isEmpty())
                db.exec(QStringLiteral("UPDATE Configuracoes SET ") + sets.join(QStringLiteral(", ")),
                        values);
        }))
        return false;
    result = QStringLiteral("OK");
    return true;
}

} // namespace catalogue
