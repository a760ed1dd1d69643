#include "shell/MsgSenha.h"

#include "shell/AdminPassword.h"
#include "shell/AppContext.h"

namespace shell {

MsgSenha::MsgSenha(AppContext& ctx) : lblSenha(AdminPassword::defaultPassword()), ctx_(ctx) {}

bool MsgSenha::wanted(AppContext& ctx) {
    return ctx.settings.GetSetting(QStringLiteral("OcultarSenha")) != QLatin1String("1");
}

void MsgSenha::close() {
    if (chkOcultarSenha) ctx_.settings.SaveSetting(QStringLiteral("OcultarSenha"), QStringLiteral("1"));
}

} // namespace shell
