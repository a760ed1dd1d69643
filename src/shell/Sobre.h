#pragma once

#include <QString>

namespace shell {

struct AppContext;

// The about box: the program, its version, and what support asks first: which shop,
// which database and which workstation folder.
class Sobre {
public:
    static inline const QString caption = QStringLiteral("Sobre");

    explicit Sobre(AppContext& ctx) : ctx_(ctx) {}

    QString lblTitulo = QStringLiteral("TOLV");
    QString lblVersao; // "Versão 4.2.19"
    QString lblEmpresa;
    QString lblBanco; // the database file, or the server's address (never its password)
    QString lblPasta; // the workstation folder

    void load();

private:
    AppContext& ctx_;
};

} // namespace shell
