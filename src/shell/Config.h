#pragma once

#include <QString>

namespace context {
struct AppContext;
}
namespace shell {

// Where this workstation's database is: a database file (.db), or a MariaDB server
// written as mysql://user@host[:port]/database whose password stays in the settings store.
class Config {
public:
    explicit Config(context::AppContext& ctx);

    QString txtCaminho;
    QString lblVersao; // "TOLV Versão 4.2.19"
    QString result;    // "OK" once saved, "CANCELAR" when cancelled
    QString focus;

    // The path in the locator; the workstation's own database file when there is none.
    void load();
    // Tries the typed path without making it the working database.
    void btnTestar();
    // Writes the locator; true when the screen closes with "OK".
    bool btnGravar();
    void btnCancelar() { result = QStringLiteral("CANCELAR"); }

private:
    context::AppContext& ctx_;
};

} // namespace shell
