/*
 * Resolves the customer box of the credit ledger screens into a six-digit code and the customer's
 * trimmed name, either from what was typed or from the customer list screen. pick only fills in
 * the chosen code and hands it to leave, so both paths share one lookup and one warning.
 */
#include "finance/LedgerCustomer.h"

#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Navigator.h"
#include "context/Prompter.h"
#include "store/Lookups.h"
#include "store/Numbers.h"

namespace finance {

bool LedgerCustomer::leave(context::AppContext& ctx, QString& codigo, QString& nome) {
    nome.clear();
    // Blanks count as empty: the box is cleared and false comes back with no message, the name
    // having been cleared just above.
    if (codigo.trimmed().isEmpty()) {
        codigo.clear();
        return false;
    }
    codigo = store::FormatCode(codigo, 6);
    const auto customer = context::guarded(
        ctx, [&] { return store::Lookups(ctx.db()).customerName(codigo, store::Lookups::Missing::Empty); });
    if (!customer) return false;
    if (!customer->found) {
        ctx.prompter.warning(QStringLiteral("Cliente não cadastrado!"));
        return false;
    }
    nome = customer->nome.trimmed();
    return true;
}

bool LedgerCustomer::pick(context::AppContext& ctx, QString& codigo, QString& nome) {
    const QString chosen = ctx.navigator.openScreen(QStringLiteral("ListaClientes")).trimmed();
    if (chosen.isEmpty()) return false;
    codigo = chosen;
    return leave(ctx, codigo, nome);
}

bool LedgerCustomer::canPick(context::AppContext& ctx) {
    return ctx.navigator.hasScreen(QStringLiteral("ListaClientes"));
}

} // namespace finance
