#pragma once

#include "store/ConnectionInfo.h"

#include <QString>

namespace context {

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
    static Result run(const store::ConnectionInfo& dbInfo, bool readCompany);

    // A server from the texts of the MariaDB parameters: the host (localhost when empty,
    // "host:port" for another port, or the path of a local server's socket), the database
    // ("Estoque" when empty), the user ("root" when empty) and the password.
    static store::ConnectionInfo serverInfo(const QString& host, const QString& database, const QString& user,
                                            const QString& password);
    // The same from this workstation's settings: HostMySQL, DatabaseMySQL, UsuarioMySQL, SenhaMySQL.
    static store::ConnectionInfo serverFromSettings(SettingsStore& settings);
};

} // namespace context
