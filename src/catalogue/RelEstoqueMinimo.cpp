/*
 * Asks for a range of product groups and opens the ESTOQUEMINIMO report, telling it whether
 * minimum or maximum stock is wanted. load fills the group entries and presets the range to the
 * first and last group. btnOK reduces both fields to three-digit codes, rejects an empty or
 * reversed range and then opens the report.
 */
#include "catalogue/RelEstoqueMinimo.h"

#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Navigator.h"
#include "context/Prompter.h"
#include "store/Database.h"
#include "store/Numbers.h"

#include <QSqlRecord>

namespace catalogue {

RelEstoqueMinimo::RelEstoqueMinimo(context::AppContext& ctx, Tipo t)
    : tipo(t),
      caption(t == Tipo::Maximo ? QStringLiteral("Estoque máximo") : QStringLiteral("Estoque mínimo")),
      ctx_(ctx) {}

QString RelEstoqueMinimo::groupCode(const QString& text) {
    // Only the text before the first '-' counts, so "012-LIMPEZA" gives "012".
    return store::FormatCode(text.section(QLatin1Char('-'), 0, 0), 3);
}

void RelEstoqueMinimo::load() {
    grupos.clear();
    // If the query fails, grupos keeps what was read so far, possibly nothing.
    context::guarded(ctx_, [&] {
        for (const QSqlRecord& row :
             ctx_.db().select(QStringLiteral("SELECT Codigo, Descricao FROM Grupos ORDER BY Codigo")))
            grupos << row.value(0).toString().trimmed() + QLatin1Char('-') +
                          row.value(1).toString().trimmed();
    });
    // On an empty list both value calls return an empty string, so btnOK then asks for the range.
    txtGrupoDe = grupos.value(0);
    txtGrupoAte = grupos.value(grupos.size() - 1);
    focus = QStringLiteral("TxtGrupoDe");
}

bool RelEstoqueMinimo::btnOK() {
    const QString de = groupCode(txtGrupoDe);
    const QString ate = groupCode(txtGrupoAte);
    if (de.isEmpty() || ate.isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("Favor informar o intervalo de grupos!"));
        focus = de.isEmpty() ? QStringLiteral("TxtGrupoDe") : QStringLiteral("TxtGrupoAte");
        return false;
    }
    // The codes are compared as strings. At equal widths this orders them like numbers: "002"
    // comes before "010".
    if (de > ate) {
        ctx_.prompter.warning(QStringLiteral("O grupo inicial não pode ser maior que o grupo final!"));
        focus = QStringLiteral("TxtGrupoDe");
        return false;
    }
    ctx_.navigator.openReport(
        QStringLiteral("ESTOQUEMINIMO"),
        {{QStringLiteral("tipo"), tipo == Tipo::Maximo ? QStringLiteral("maximo") : QStringLiteral("minimo")},
         {QStringLiteral("grupoDe"), de},
         {QStringLiteral("grupoAte"), ate}});
    // Set only after the report has been opened; a rejected range leaves result as it was.
    result = QStringLiteral("OK");
    return true;
}

void RelEstoqueMinimo::btnCancelar() {
    result = QStringLiteral("CANCELAR");
}

} // namespace catalogue
