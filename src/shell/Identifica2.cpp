/*
 * Reuses the whole login flow and changes only the text btnCancelar puts in result.
 */
#include "shell/Identifica2.h"

namespace shell {

Identifica2::Identifica2(context::AppContext& ctx) : Identifica(ctx, QStringLiteral("CANCELADO")) {}

} // namespace shell
