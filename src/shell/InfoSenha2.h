#pragma once

#include <QString>

namespace shell {

struct AppContext;

// A password prompt that only collects the text; the caller judges it.
class InfoSenha2 {
public:
    explicit InfoSenha2(AppContext&) {}

    QString txtSenha;
    QString result; // "OK" or "CANCELAR"

    // The typed text (never null, even when empty).
    QString btnOK();
    void btnCancelar() { result = QStringLiteral("CANCELAR"); }
};

} // namespace shell
