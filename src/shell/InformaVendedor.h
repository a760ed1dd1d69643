#pragma once

#include <QString>

namespace context {
struct AppContext;
}
namespace shell {

// The seller identification: whoever types a valid code and password becomes the current
// user, with his own cash register and permissions (the working date stays).
class InformaVendedor {
public:
    explicit InformaVendedor(context::AppContext& ctx) : ctx_(ctx) {}

    QString txtVendedor;
    QString txtSenha;
    QString focus;
    QString result; // "OK" or "CANCELAR"

    void leaveTxtVendedor();
    // True (result "OK") when the seller was accepted: the session now holds him.
    bool btnOK();
    void btnCancelar() { result = QStringLiteral("CANCELAR"); }

private:
    context::AppContext& ctx_;
};

} // namespace shell
