/*
 * The cash chart-of-accounts register. It builds the layout the generic Cadastro base works from,
 * a description plus an entry or exit option, and turns each row into the grid's three columns. It
 * refuses to delete codes at or below four.
 */
#include "catalogue/Plano.h"

#include "context/AppContext.h"
#include "context/Prompter.h"

namespace catalogue {

namespace {

Register layout() {
    Register r;
    r.title = QStringLiteral("Cadastro de Plano de Contas p/ Caixa");
    r.table = QStringLiteral("Plano");
    r.fields = {
        {QStringLiteral("Descricao"), QStringLiteral("TxtDescricao"), QStringLiteral("Descrição:"), 50},
        {QStringLiteral("Natureza"),
         QStringLiteral("OptEntrada"),
         QStringLiteral("Natureza:"),
         0,
         RegisterField::Kind::Option,
         {},
         {QStringLiteral("Entrada"), QStringLiteral("Saída")}}};
    r.gridHeaders = {QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Natureza")};
    r.gridWidths = {6, 0, 9};
    r.required = QStringLiteral("Descricao");
    r.requiredMessage = QStringLiteral("Favor informar a descrição do plano de contas!");
    return r;
}

} // namespace

Plano::Plano(context::AppContext& ctx) : Cadastro(ctx, layout()) {}

QStringList Plano::gridRow(const QSqlRecord& row) {
    return {row.value(QStringLiteral("Codigo")).toString(), row.value(QStringLiteral("Descricao")).toString(),
            row.value(QStringLiteral("Natureza")).toBool() ? QStringLiteral("Entrada")
                                                           : QStringLiteral("Saída")};
}

bool Plano::canDelete() {
    // Any code whose integer value is at or below 4 is refused with a warning, and the delete does
    // not go on.
    if (txtCodigo.toInt() <= 4) {
        ctx_.prompter.warning(
            QStringLiteral("Os 4 primeiros códigos são padrões do sistema e não podem ser excluídos!"));
        return false;
    }
    return true;
}

} // namespace catalogue
