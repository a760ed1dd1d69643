/*
 * Lists the active expiry lots whose date falls within a typed number of days, and closes the lots
 * the user marks. btnListar checks txtDias, reads the active rows of Validade joined to their
 * product, keeps those due and replaces `lots` with them. btnBaixar sets Ativo to 'N' for each
 * marked lot inside one transaction and then calls btnListar again. gridRows turns `lots` into the
 * grid's text. The view edits the `marked` flags directly in the public `lots` list.
 */
#include "stock/Validade.h"

#include "context/AppContext.h"
#include "context/CompanyRecord.h"
#include "context/Guarded.h"
#include "context/Prompter.h"
#include "store/Database.h"
#include "store/Dates.h"
#include "store/Numbers.h"
#include "store/Transaction.h"

#include <algorithm>

namespace stock {

Validade::Validade(context::AppContext& ctx) : ctx_(ctx) {}

bool Validade::btnListar(const QDate& today) {
    const QString typed = txtDias.trimmed();
    bool ok = false;
    // A value passes only when toInt parses it and store::AllDigits also accepts the trimmed text.
    const int dias = typed.toInt(&ok);
    if (!ok || !store::AllDigits(typed)) {
        ctx_.prompter.warning(QStringLiteral("Informe o número de dias!"));
        focus = QStringLiteral("TxtDias");
        return false;
    }
    QList<Lot> found;
    const bool read = context::guarded(ctx_, [&] {
        const auto rows = ctx_.db().select(QStringLiteral(
            "SELECT v.Lote, v.CodProd, p.Descricao, v.Quant, v.DataInclusao, v.DataValidade, v.Local "
            "FROM Validade v LEFT JOIN Produtos p ON p.Codigo = v.CodProd "
            "WHERE v.Ativo = 'S' ORDER BY v.Lote"));
        for (const auto& row : rows) {
            const QDate validade = store::DateFromDb(row.value(5).toString());
            // A lot without a readable expiry date cannot be due.
            if (!validade.isValid() || today.daysTo(validade) > dias) continue;
            found.append({row.value(0).toInt(), row.value(1).toString(), row.value(2).toString(),
                          row.value(3).toDouble(), store::DateFromDb(row.value(4).toString()), validade,
                          row.value(6).toString()});
        }
    });
    // When the read fails, `lots` keeps its earlier contents and marks, so the grid is left as it
    // was.
    if (!read) return false;
    lots = found;
    return true;
}

bool Validade::btnBaixar(const QDate& today) {
    // With nothing marked, no question is asked and false is returned.
    if (std::none_of(lots.cbegin(), lots.cend(), [](const Lot& l) { return l.marked; })) return false;
    if (!ctx_.prompter.question(QStringLiteral("Tem certeza que deseja baixar os lotes marcados?"), true))
        return false;
    const bool done = context::guarded(ctx_, [&] {
        // The commit is reached only after the update of every marked lot has run.
        store::Transaction transaction(ctx_.db());
        for (const Lot& lot : lots)
            if (lot.marked)
                ctx_.db().exec(QStringLiteral("UPDATE Validade SET Ativo = 'N' WHERE Lote = ?"), {lot.lote});
        transaction.commit();
    });
    // The list is read again whether or not the closing worked. The new Lot values start unmarked,
    // so every mark is cleared. An invalid txtDias shows its warning here too.
    btnListar(today);
    return done;
}

QStringList Validade::columns() {
    return {QStringLiteral("Lote"),     QStringLiteral("Produto"),  QStringLiteral("Quant."),
            QStringLiteral("Inclusão"), QStringLiteral("Validade"), QStringLiteral("Local")};
}

QList<QStringList> Validade::gridRows() const {
    // The quantity's decimals come from the company's "Casas", clamped to 0..6, and are 2 when
    // there is no company record.
    const int casas = ctx_.company ? std::clamp(ctx_.company->integer(QStringLiteral("Casas")), 0, 6) : 2;
    QList<QStringList> rows;
    for (const Lot& l : lots)
        rows.append({QStringLiteral("%1").arg(l.lote, 5, 10, QLatin1Char('0')),
                     l.codProd + QStringLiteral(" - ") + l.descricao, store::FormatNumber(l.quant, casas),
                     store::FormatDate(l.inclusao), store::FormatDate(l.validade), l.local});
    return rows;
}

} // namespace stock
