/*
 * Tests a connection described by a store::ConnectionInfo and turns the outcome into a yes/no with
 * a message for the user, and builds MariaDB connection details from typed or stored parameters.
 * run opens the database read-only and can read Empresa. For a file database it also checks that
 * the file has tables and an Empresa table. Any store::DbError becomes a failure text.
 * serverFromSettings reads four workstation settings and passes them through serverInfo, which
 * fills in defaults and splits off a socket path or a trailing port.
 */
#include "context/ConnectionTest.h"

#include "context/SettingsStore.h"
#include "store/Database.h"
#include "store/ShownPath.h"

namespace context {

ConnectionTest::Result ConnectionTest::run(const store::ConnectionInfo& dbInfo, bool readCompany) {
    try {
        // A test only looks: it never changes the file or the server it is pointed at.
        auto db = store::Database::open(dbInfo, store::Database::OpenMode::ReadOnly);
        // The rows are thrown away: only whether the query throws matters, so a missing or
        // unreadable Empresa table ends in the catch below.
        if (readCompany) db->select(QStringLiteral("SELECT * FROM Empresa"));
        // For a file database, opening it does not show that it is one of this program's
        // databases. The empty check comes before the Empresa check so that an empty file gets its
        // own message.
        if (!dbInfo.isMariaDb()) {
            const QString shown = store::ShownPath(dbInfo.path);
            if (db->tables().isEmpty())
                return {
                    false,
                    QStringLiteral("O arquivo %1 está vazio: não é um banco de dados do TOLV.").arg(shown)};
            if (!db->tableExists(QStringLiteral("Empresa")))
                return {false,
                        QStringLiteral("O arquivo %1 é um banco de dados de outro programa, não do TOLV.")
                            .arg(shown)};
        }
        return {true, QStringLiteral("Conexão efetuada com sucesso!")};
    } catch (const store::DbError& e) {
        QString text = QStringLiteral("Não foi possível fazer a conexão!");
        // The error code line is added only when the driver gave a code; the driver's text always
        // follows on its own line.
        if (!e.code().isEmpty()) text += QStringLiteral("\nErro n. ") + e.code();
        text += QLatin1Char('\n') + e.text();
        return {false, text};
    }
}

store::ConnectionInfo ConnectionTest::serverInfo(const QString& host, const QString& database,
                                                 const QString& user, const QString& password) {
    // Blank or whitespace-only texts take the fallback, so a user typed as "  " becomes "root";
    // other texts are used trimmed.
    const auto orDefault = [](const QString& value, const QString& fallback) {
        const QString trimmed = value.trimmed();
        return trimmed.isEmpty() ? fallback : trimmed;
    };
    const QString name = orDefault(database, QStringLiteral("Estoque"));
    const QString login = orDefault(user, QStringLiteral("root"));
    QString server = orDefault(host, QStringLiteral("localhost"));
    // A server on this computer may be reached through its socket file.
    if (server.startsWith(QLatin1Char('/')))
        return store::ConnectionInfo::mariaDb(QStringLiteral("localhost"), name, login, password, 0, server);
    // The host may carry a port ("servidor:3307").
    int port = 0;
    // The last colon is taken, and colon > 0 means a text that starts with ':' is never split.
    // "servidor:3307" gives host "servidor" and port 3307; "servidor:abc" or "servidor:70000"
    // keeps the whole text as the host, with port 0.
    if (const qsizetype colon = server.lastIndexOf(QLatin1Char(':')); colon > 0) {
        bool ok = false;
        const int number = server.mid(colon + 1).toInt(&ok);
        if (ok && number > 0 && number < 65536) {
            port = number;
            server.truncate(colon);
        }
    }
    return store::ConnectionInfo::mariaDb(server, name, login, password, port);
}

store::ConnectionInfo ConnectionTest::serverFromSettings(SettingsStore& settings) {
    return serverInfo(settings.GetSetting(QStringLiteral("HostMySQL")),
                      settings.GetSetting(QStringLiteral("DatabaseMySQL")),
                      settings.GetSetting(QStringLiteral("UsuarioMySQL")),
                      settings.GetSetting(QStringLiteral("SenhaMySQL")));
}

} // namespace context
