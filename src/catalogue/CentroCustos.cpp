/*
 * Implements the cost-centre register on top of `Cadastro`. `layout` describes the table
 * `CentroCustos`, keyed by the database number `Sequencia` (`keyWidth` 0). It has one required
 * description field of at most 30 characters, and deleting needs administrator permission.
 * `canAlter` and `canDelete` refuse centres 1 and 2 with a warning before `Cadastro` writes
 * anything.
 */
#include "catalogue/CentroCustos.h"

#include "context/AppContext.h"
#include "context/Prompter.h"

namespace catalogue {

namespace {

Register layout() {
    Register r;
    r.title = QStringLiteral("Cadastro de Centros de Custos");
    r.table = QStringLiteral("CentroCustos");
    r.key = QStringLiteral("Sequencia");
    // A key width of 0 makes `Cadastro` treat `Sequencia` as a database-assigned number: it is
    // shown, never typed or inserted.
    r.keyWidth = 0;
    r.fields = {
        {QStringLiteral("Descricao"), QStringLiteral("TxtDescricao"), QStringLiteral("Descrição:"), 30}};
    r.gridHeaders = {QStringLiteral("Seq"), QStringLiteral("Descrição")};
    r.gridWidths = {5, 0};
    r.gridColumns = {QStringLiteral("Sequencia"), QStringLiteral("Descricao")};
    r.required = QStringLiteral("Descricao");
    r.requiredMessage = QStringLiteral("Favor informar a descrição do centro de custos!");
    r.adminDeletion = true;
    return r;
}

// Non-numeric text converts to 0 and is not a system centre. For example, "2" and "1" are refused,
// while "3" passes.
bool systemCentre(const QString& sequencia) {
    const int n = sequencia.toInt();
    return n == 1 || n == 2;
}

} // namespace

CentroCustos::CentroCustos(context::AppContext& ctx) : Cadastro(ctx, layout()) {}

// `txtCodigo` holds the centre's sequence number, so the check reads it directly.
bool CentroCustos::canAlter() {
    if (!systemCentre(txtCodigo)) return true;
    ctx_.prompter.warning(QStringLiteral("Centro de custos padrão do sistema, não pode ser alterado!"));
    return false;
}

bool CentroCustos::canDelete() {
    if (!systemCentre(txtCodigo)) return true;
    ctx_.prompter.warning(QStringLiteral("Centro de custos padrão do sistema, não pode ser excluído!"));
    return false;
}

} // namespace catalogue
