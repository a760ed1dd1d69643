#pragma once

#include "store/ConnectionInfo.h"

#include <QString>

namespace context {
struct AppContext;
}
namespace shell {

// The MariaDB parameters of this workstation, kept in the settings store: the kind of
// station, the kind of connection, the server, database, user and password. The server can
// be tried, and made the working database.
class ConfigHost {
public:
    explicit ConfigHost(context::AppContext& ctx);

    bool opcServidor = false; // this station runs the server; false: a client station
    bool opcLocal = true;     // a local connection; false: remote
    QString txtHost; // "host", "host:port", or the path of a local socket ("/run/mysqld/mysqld.sock")
    QString txtDatabase, txtUsuario, txtSenha;
    QString result; // "OK" once the server became the working database
    QString focus;

    void load();
    // Stores the parameters; true when they were written.
    bool btnGravar();
    // Tries the typed parameters on the server, reading its Empresa table.
    void btnTestar();
    // "Usar este servidor como banco de dados": stores the parameters, tries them, and on
    // success writes the locator with the server's address (never its password).
    bool btnUsar();

    // The server the typed fields describe.
    store::ConnectionInfo serverInfo() const;

private:
    bool save();

    context::AppContext& ctx_;
};

} // namespace shell
