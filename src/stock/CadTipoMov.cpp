/*
 * Keeps the movement-type register as two columns of 16 rows: entry codes "01" to "16" and exit
 * codes "20" to "35", fixed in the constructor. load() may first rewrite the standard types, then
 * fills descriptions and values by code. btnGravar() writes the filled rows back inside one
 * transaction.
 */
#include "stock/CadTipoMov.h"

#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Prompter.h"
#include "context/SettingsStore.h"
#include "store/Database.h"
#include "store/Transaction.h"

#include <QHash>
#include <QSqlRecord>

namespace stock {

namespace {

const QString optionKey = QStringLiteral("CorrigirDuplicados");

struct Standard {
    const char* codigo;
    const char* descricao;
    const char* valor;
};
// The eight standard types written by correctDuplicates(); "X" marks the two whose documents carry
// money.
const Standard standardTypes[] = {
    {"01", "COMPRAS", "X"},
    {"02", "TRANSFERÊNCIA ENTRE LOJAS", ""},
    {"03", "DEVOLUÇÃO DE MERCADORIA", ""},
    {"04", "CONSIGNAÇÃO", ""},
    {"20", "VENDAS", "X"},
    {"21", "TRANSFERÊNCIA ENTRE LOJAS", ""},
    {"22", "EXTRAVIO DE MERCADORIA", ""},
    {"23", "CONSIGNAÇÃO", ""},
};

// Two-digit, zero-padded code: 3 gives "03", 35 gives "35".
QString code(int number) {
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

} // namespace

CadTipoMov::CadTipoMov(context::AppContext& ctx) : ctx_(ctx) {
    // Row i gets entry code i+1 and exit code i+20, so row 0 is "01"/"20" and row 15 is "16"/"35".
    for (int i = 0; i < rows; ++i) {
        txtCodEntra << code(i + 1);
        txtCodSai << code(i + 20);
    }
    // The other lists get 16 empty strings so load() and btnGravar() can index every row.
    for (QStringList* column : {&txtDescEntra, &txtValorEnt, &txtDescSai, &txtValorSai})
        *column = QStringList(rows);
}

void CadTipoMov::correctDuplicates() {
    store::Database& db = ctx_.db();
    store::Transaction tx(db);
    // Clears "01" to "04" and "20" to "23" by text comparison, duplicates included, before one row
    // per code is inserted; codes outside these ranges are kept.
    for (const auto& [from, to] : {std::pair{"01", "04"}, std::pair{"20", "23"}})
        db.exec(QStringLiteral("DELETE FROM TipoMovimentos WHERE Codigo >= ? AND Codigo <= ?"),
                {QLatin1String(from), QLatin1String(to)});
    for (const Standard& type : standardTypes)
        db.exec(QStringLiteral("INSERT INTO TipoMovimentos (Codigo, Descricao, Valor) VALUES (?, ?, ?)"),
                {QString::fromUtf8(type.codigo), QString::fromUtf8(type.descricao),
                 QString::fromUtf8(type.valor)});
    // The option is saved only after the commit, so if saving it fails the rewrite runs again at
    // the next load().
    tx.commit();
    if (!ctx_.settings.SaveSetting(optionKey, QStringLiteral("1")))
        ctx_.prompter.critical(ctx_.settings.errorString());
}

void CadTipoMov::load() {
    context::guarded(ctx_, [&] {
        // An unset option trims to empty and toInt() gives 0, so the first opening rewrites.
        if (ctx_.settings.GetSetting(optionKey).trimmed().toInt() == 0) correctDuplicates();
        QHash<QString, QSqlRecord> byCode;
        for (const QSqlRecord& row : ctx_.db().select(
                 QStringLiteral("SELECT Codigo, Descricao, Valor FROM TipoMovimentos ORDER BY Codigo")))
            byCode.insert(row.value(0).toString().trimmed(), row);
        const auto fill = [&](const QStringList& codes, QStringList& descricao, QStringList& valor) {
            for (int i = 0; i < rows; ++i) {
                // A code missing from the table gives an empty record, so its row shows an empty
                // description and value.
                const QSqlRecord row = byCode.value(codes[i]);
                descricao[i] = row.value(1).toString().trimmed();
                valor[i] = row.value(2).toString().trimmed();
            }
        };
        fill(txtCodEntra, txtDescEntra, txtValorEnt);
        fill(txtCodSai, txtDescSai, txtValorSai);
    });
}

bool CadTipoMov::btnGravar() {
    store::Database& db = ctx_.db();
    if (!context::guarded(ctx_, [&] {
            store::Transaction tx(db);
            const auto write = [&](const QStringList& codes, const QStringList& descricao,
                                   const QStringList& valor) {
                for (int i = 0; i < rows; ++i) {
                    // Trimmed and cut to 30 characters; an empty description skips the row, so
                    // clearing one leaves the stored row unchanged.
                    const QString text = descricao.value(i).trimmed().left(30);
                    if (text.isEmpty()) continue;
                    // Upper-cased and cut to one character: "x " becomes "X".
                    const QString v = valor.value(i).trimmed().toUpper().left(1);
                    if (db.selectOne(QStringLiteral("SELECT Codigo FROM TipoMovimentos WHERE Codigo = ?"),
                                     {codes[i]}))
                        db.exec(QStringLiteral(
                                    "UPDATE TipoMovimentos SET Descricao = ?, Valor = ? WHERE Codigo = ?"),
                                {text, v, codes[i]});
                    else
                        db.exec(QStringLiteral(
                                    "INSERT INTO TipoMovimentos (Codigo, Descricao, Valor) VALUES (?, ?, ?)"),
                                {codes[i], text, v});
                }
            };
            write(txtCodEntra, txtDescEntra, txtValorEnt);
            write(txtCodSai, txtDescSai, txtValorSai);
            tx.commit();
        }))
        return false;
    result = QStringLiteral("OK");
    return true;
}

} // namespace stock
