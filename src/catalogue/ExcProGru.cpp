/*
 * Screen state for deleting every product of one group. load fills the group list, and btnExcluir
 * turns the choice into a three-digit code, asks for confirmation and deletes. It then either
 * stays open for another deletion or closes. deleted_ remembers that a deletion happened, so
 * leaving afterwards still reports OK.
 */
#include "catalogue/ExcProGru.h"

#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Prompter.h"
#include "store/Numbers.h"

namespace catalogue {

void ExcProGru::load() {
    cmbGrupoItems.clear();
    context::guarded(ctx_, [&] {
        for (const QSqlRecord& row :
             ctx_.db().select(QStringLiteral("SELECT Codigo, Descricao FROM Grupos ORDER BY Codigo")))
            cmbGrupoItems << row.value(0).toString() + QStringLiteral(" - ") + row.value(1).toString();
    });
    focus = QStringLiteral("CmbGrupo");
}

QString ExcProGru::groupCode(const QString& entry) {
    // The text before " - " is the code: "007 - BEBIDAS" gives "007", and a bare typed "7" becomes
    // "007".
    return store::FormatCode(entry.section(QStringLiteral(" - "), 0, 0).trimmed(), 3);
}

bool ExcProGru::btnExcluir() {
    const QString grupo = groupCode(cmbGrupo);
    if (grupo.isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("Selecione o grupo dos produtos a excluir!"));
        focus = QStringLiteral("CmbGrupo");
        return false;
    }
    if (!ctx_.prompter.question(QStringLiteral("Tem certeza que deseja excluir todos os produtos do grupo ") +
                                    grupo + QStringLiteral("?"),
                                true))
        return false;
    // If the delete fails the screen stays open with nothing marked as deleted.
    if (!context::guarded(
            ctx_, [&] { ctx_.db().exec(QStringLiteral("DELETE FROM Produtos WHERE Grupo = ?"), {grupo}); }))
        return false;
    deleted_ = true;
    if (ctx_.prompter.question(
            QStringLiteral("Produtos deletados com sucesso! Deseja fazer nova exclusão?"))) {
        // Another deletion wanted: the choice is cleared and the screen stays open.
        cmbGrupo.clear();
        focus = QStringLiteral("CmbGrupo");
        return false;
    }
    result = QStringLiteral("OK");
    return true;
}

void ExcProGru::btnSair() {
    result = deleted_ ? QStringLiteral("OK") : QStringLiteral("CANCELAR");
}

} // namespace catalogue
