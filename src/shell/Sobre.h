#pragma once

#include <QString>

namespace context {
struct AppContext;
}
namespace shell {

// The about box: the program, its version, and what support asks first: which shop,
// which database and which workstation folder.
class Sobre {
public:
    static inline const QString caption = QStringLiteral("Sobre");

    explicit Sobre(context::AppContext& ctx) : ctx_(ctx) {}

    QString lblTitulo = QStringLiteral("TOLV");
    QString lblVersao; // "Versão 4.2.19"
    QString lblEmpresa;
    QString lblBanco; // the database file, or the server's address (never its password)
    QString lblPasta; // the workstation folder

    void load();

private:
    context::AppContext& ctx_;
};

} // namespace shell
