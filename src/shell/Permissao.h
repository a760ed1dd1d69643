#pragma once

#include <QSqlRecord>
#include <QString>
#include <optional>

namespace context {
struct AppContext;
}
namespace shell {

// The administrator guard ("Verifica permissão de acesso") in front of the administrator's
// commands and of deletions and corrections: the administrator, or a super user with his
// own code and password, confirms. The login is not changed.
class Permissao {
public:
    static inline const QString caption = QStringLiteral("Verifica permissão de acesso");

    explicit Permissao(context::AppContext& ctx) : ctx_(ctx) {}

    QString txtCodigo;
    QString txtSenha;
    QString lblNome;
    QString focus;
    QString result = QStringLiteral("CANCELAR"); // "OK" once confirmed

    void leaveTxtCodigo();
    void enterTxtSenha();
    // True (result "OK") when confirmed: the view closes.
    bool btnOK();
    void btnCancelar();

private:
    bool lookUp();

    context::AppContext& ctx_;
    std::optional<QSqlRecord> user_;
};

} // namespace shell
