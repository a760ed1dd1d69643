#include "shell/Identifica2.h"

namespace shell {

Identifica2::Identifica2(AppContext& ctx) : Identifica(ctx, QStringLiteral("CANCELADO")) {}

} // namespace shell
