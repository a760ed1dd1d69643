/*
 * Decides from OcultarSenha whether the built-in password notice appears at start. When the notice
 * closes, it stores "1" only if the box is ticked, so an unticked close never clears an earlier
 * choice.
 */
#include "shell/MsgSenha.h"

#include "context/AdminPassword.h"
#include "context/AppContext.h"

namespace shell {

MsgSenha::MsgSenha(context::AppContext& ctx)
    : lblSenha(context::AdminPassword::defaultPassword()), ctx_(ctx) {}

bool MsgSenha::wanted(context::AppContext& ctx) {
    return ctx.settings.GetSetting(QStringLiteral("OcultarSenha")) != QLatin1String("1");
}

void MsgSenha::close() {
    if (chkOcultarSenha) ctx_.settings.SaveSetting(QStringLiteral("OcultarSenha"), QStringLiteral("1"));
}

} // namespace shell
