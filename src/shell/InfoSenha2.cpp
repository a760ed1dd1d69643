#include "shell/InfoSenha2.h"

namespace shell {

void InfoSenha2::btnOK() {
    result = QStringLiteral("OK");
    // A null text is how the navigator tells a cancelled prompt.
    if (txtSenha.isNull()) txtSenha = QStringLiteral("");
}

} // namespace shell
