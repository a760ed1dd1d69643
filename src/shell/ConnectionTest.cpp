/*
 * Tries a database connection on its own and turns the outcome into a message, and it builds the
 * MariaDB server description from the workstation settings. run() opens the given spec and, when
 * asked, reads Empresa. A store::DbError becomes ok false with a text holding the error code when
 * there is one, then the error's own text. serverFromSettings() reads the four MySQL keys, falls
 * back on defaults for empty values, and splits a port number off the host.
 */
#include "shell/ConnectionTest.h"

#include "shell/SettingsStore.h"
#include "store/Database.h"

namespace shell {

ConnectionTest::Result ConnectionTest::run(const store::ConnectionSpec& spec, bool readCompany) {
    try {
        auto db = store::Database::open(spec);
        // When readCompany is set, a failing SELECT ends in the same catch as a failing open. Only
        // store::DbError is caught; any other exception leaves run().
        if (readCompany) db->select(QStringLiteral("SELECT * FROM Empresa"));
        return {true, QStringLiteral("Conexão efetuada com sucesso!")};
    } catch (const store::DbError& e) {
        QString text = QStringLiteral("Não foi possível fazer a conexão!");
        // For example, code "2002" gives "Não foi possível fazer a conexão!\nErro n. 2002\n"
        // followed by the error text; an empty code leaves out the middle line.
        if (!e.code().isEmpty()) text += QStringLiteral("\nErro n. ") + e.code();
        text += QLatin1Char('\n') + e.text();
        return {false, text};
    }
}

store::ConnectionSpec ConnectionTest::serverFromSettings(SettingsStore& settings) {
    // Values are trimmed first, so a value made only of spaces counts as empty and takes the
    // fallback.
    const auto orDefault = [&](const char* key, const QString& fallback) {
        const QString value = settings.GetSetting(QString::fromLatin1(key)).trimmed();
        return value.isEmpty() ? fallback : value;
    };
    // The host may carry a port ("servidor:3307").
    QString host = orDefault("HostMySQL", QStringLiteral("localhost"));
    int port = 0;
    // Requiring colon > 0 leaves a host with no colon (such as a socket path) or a leading colon
    // whole. "servidor:3307" becomes host "servidor" and port 3307, while "servidor:abc" or
    // "servidor:70000" stays as it is with port 0.
    if (const int colon = host.lastIndexOf(QLatin1Char(':')); colon > 0) {
        bool ok = false;
        const int number = host.mid(colon + 1).toInt(&ok);
        if (ok && number > 0 && number < 65536) {
            port = number;
            host.truncate(colon);
        }
    }
    // The password is read untrimmed and has no default, unlike the other three keys.
    return store::ConnectionSpec::mariaDb(host, orDefault("DatabaseMySQL", QStringLiteral("Estoque")),
                                          orDefault("UsuarioMySQL", QStringLiteral("root")),
                                          settings.GetSetting(QStringLiteral("SenhaMySQL")), port);
}

} // namespace shell
