#pragma once

#include <QString>

namespace context {
struct AppContext;
}
namespace shell {

// A password prompt that only collects the text; the caller judges it.
class InfoSenha2 {
public:
    explicit InfoSenha2(context::AppContext&) {}

    QString txtSenha;
    QString result; // "OK" or "CANCELAR"

    // Result "OK"; txtSenha is the answer (never null, even when empty).
    void btnOK();
    void btnCancelar() { result = QStringLiteral("CANCELAR"); }
};

} // namespace shell
