#pragma once

#include <QString>

namespace context {
struct AppContext;
}
namespace shell {

// A password prompt for a password the caller knows (as stored: a hash, or a legacy clear
// text). A wrong one is said and may be typed again.
class InfoSenha {
public:
    InfoSenha(context::AppContext& ctx, QString expected) : ctx_(ctx), expected_(std::move(expected)) {}

    QString txtSenha;
    QString focus;
    QString result; // "OK" or "CANCELAR"

    // True (result "OK") when the password matches.
    bool btnOK();
    void btnCancelar() { result = QStringLiteral("CANCELAR"); }

private:
    context::AppContext& ctx_;
    QString expected_;
};

} // namespace shell
