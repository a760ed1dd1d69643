/*
 * Rewrites supplier codes to a fixed width given as a mask of zeros, across suppliers, products
 * and entry movements. btnIniciar checks the mask and asks for confirmation, then runs reformat
 * once per table and column inside a single transaction. While it runs, lblCont carries the
 * current step, and the optional progress callback receives each update.
 */
#include "stock/AcertosDiversos.h"

#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Prompter.h"
#include "store/Database.h"
#include "store/Numbers.h"
#include "store/Transaction.h"

#include <QRegularExpression>

namespace stock {

AcertosDiversos::AcertosDiversos(context::AppContext& ctx) : ctx_(ctx) {}

bool AcertosDiversos::btnIniciar(const Progress& progress) {
    const QString mask = txtFormato.trimmed();
    // The code columns hold ten characters at most.
    static const QRegularExpression zeros(QStringLiteral("^0{1,10}$"));
    if (!zeros.match(mask).hasMatch()) {
        ctx_.prompter.warning(QStringLiteral("Informe o formato dos códigos com zeros, por exemplo 000000!"));
        focus = QStringLiteral("TxtFormato");
        return false;
    }
    if (!ctx_.prompter.question(
            QStringLiteral("Tem certeza que deseja executar a rotina de acerto de códigos?")))
        return false;
    const int width = static_cast<int>(mask.size());
    // The commit is reached only after all four passes return, so codes are never left changed in
    // just some of the tables.
    const bool done = context::guarded(ctx_, [&] {
        store::Transaction transaction(ctx_.db());
        reformat(QStringLiteral("Fornecedores"), QStringLiteral("Codigo"), QStringLiteral("1 = 1"),
                 QStringLiteral("Atualizando fornecedor "), width, progress);
        reformat(QStringLiteral("Produtos"), QStringLiteral("Fornecedor"), QStringLiteral("1 = 1"),
                 QStringLiteral("Atualizando cad. produtos "), width, progress);
        // Only entry documents name a supplier; exits name a customer.
        reformat(QStringLiteral("IdMovimento"), QStringLiteral("Cliente"), QStringLiteral("TipoMov < '20'"),
                 QStringLiteral("Atualizando Id. Mov. "), width, progress);
        reformat(QStringLiteral("Movimentos"), QStringLiteral("Cliente"), QStringLiteral("TipoMov < '20'"),
                 QStringLiteral("Atualizando Movimentos "), width, progress);
        transaction.commit();
    });
    if (!done) return false;
    lblCont = QStringLiteral("Concluído!");
    // The callback is optional, so it is checked before each call, here and in reformat.
    if (progress) progress(lblCont);
    ctx_.prompter.info(QStringLiteral("Rotina concluída com sucesso!"));
    return true;
}

void AcertosDiversos::reformat(const QString& table, const QString& column, const QString& where,
                               const QString& label, int width, const Progress& progress) {
    store::Database& db = ctx_.db();
    // Value by value: the mask gives each old code one new code, and a code already in
    // the new form is left alone, so no row is rewritten twice.
    const auto values =
        db.select(QStringLiteral("SELECT DISTINCT ") + column + QStringLiteral(" FROM ") + table +
                  QStringLiteral(" WHERE ") + column + QStringLiteral(" IS NOT NULL AND ") + where);
    for (const auto& row : values) {
        const QString old = row.value(0).toString();
        const QString formatted = store::FormatCode(old, width);
        lblCont = label + old;
        // Progress is reported for every value, including those skipped below.
        if (progress) progress(lblCont);
        // Values already at the new width and blank codes are left alone.
        if (formatted == old || old.trimmed().isEmpty()) continue;
        // The UPDATE repeats the same filter, so for movements only the entry rows holding the old
        // code are changed. The codes themselves are passed as bound parameters.
        db.exec(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + column +
                    QStringLiteral(" = ? WHERE ") + column + QStringLiteral(" = ? AND ") + where,
                {formatted, old});
    }
}

} // namespace stock
