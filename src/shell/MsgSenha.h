#pragma once

#include <QString>

namespace context {
struct AppContext;
}
namespace shell {

// The notice that tells a new shop its administrator code and built-in password, shown
// at start until the user asks not to see it again.
class MsgSenha {
public:
    static inline const QString caption = QStringLiteral("TOLV - Aviso importante");

    explicit MsgSenha(context::AppContext& ctx);

    // Whether the main window shows the notice at start.
    static bool wanted(context::AppContext& ctx);

    QString lblAviso = QStringLiteral("ATENÇÃO: A senha de administrador é");
    QString lblSenha; // the built-in password
    QString lblCodigo = QStringLiteral("Código de administrador: 0 (zero)");
    QString lblAlterar = QStringLiteral("Esta senha poderá ser alterada posteriormente acessando no menu do "
                                        "Tolv as opções: Arquivo >> Alterar senha de administrador");
    bool chkOcultarSenha = false;

    // The notice is closed (by its button or the window's close box).
    void close();

private:
    context::AppContext& ctx_;
};

} // namespace shell
