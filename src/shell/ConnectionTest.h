#pragma once

#include "store/ConnectionSpec.h"

#include <QString>

namespace shell {

class SettingsStore;

// Trying a connection without making it the working one: the database path typed in the
// configuration screen, the MariaDB parameters of the server screen, `tolv testar-conexao`.
class ConnectionTest {
public:
    struct Result {
        bool ok = false;
        QString text; // "Conexão efetuada com sucesso!" or the reason it failed
    };

    // Opens a separate connection (creating nothing); with readCompany the Empresa table
    // must also be readable, as it is for a server the shop is going to use.
    static Result run(const store::ConnectionSpec& spec, bool readCompany);

    // The server kept by the MariaDB parameters of this workstation: HostMySQL (localhost
    // when empty, "host:port" for another port), DatabaseMySQL ("Estoque"), UsuarioMySQL ("root") and
    // SenhaMySQL.
    static store::ConnectionSpec serverFromSettings(SettingsStore& settings);
};

} // namespace shell
