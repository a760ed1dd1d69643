#pragma once

#include <QString>

namespace context {
struct AppContext;
}
namespace shell {

// Changing the administrator password. The new one is kept only as a hash in the company
// record; the locator's old password field is blanked.
class MudaSenha {
public:
    explicit MudaSenha(context::AppContext& ctx) : ctx_(ctx) {}

    QString txtSenha;
    QString txtConfirma;
    QString focus;
    QString result; // "OK" once written, "CANCELAR" when closed without it

    // True (result "OK") when the new password was written.
    bool btnOK();
    void btnCancelar() { result = QStringLiteral("CANCELAR"); }

private:
    context::AppContext& ctx_;
};

} // namespace shell
