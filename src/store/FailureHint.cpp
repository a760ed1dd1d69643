/*
 * Turns a failure reported by a database engine into a Portuguese hint, or an empty string when no
 * case fits. FailureHint chooses by connection kind. For MariaDB, the driver's numeric code goes
 * to serverHint. For SQLite, sqliteCode works out the primary result code from the numeric code
 * or, failing that, from the driver's English text, and sqliteHint builds the message; for an open
 * failure it also checks the file and folder on disk. NotADatabase reuses sqliteCode to separate a
 * damaged or foreign file from one that could not be reached.
 */
#include "store/FailureHint.h"

#include "store/ShownPath.h"

#include <QDir>
#include <QFileInfo>

namespace store {

namespace {

// SQLite's primary result codes.
enum SqliteCode {
    Busy = 5,
    Locked = 6,
    ReadOnly = 8,
    IoErr = 10,
    Corrupt = 11,
    Full = 13,
    CantOpen = 14,
    NotADb = 26
};

int sqliteCode(const QString& code, const QString& text) {
    bool ok = false;
    const int number = code.toInt(&ok);
    // Extended codes keep the primary code in their low byte: 1034 & 0xff = 10, which is IoErr.
    if (ok && number > 0) return number & 0xff; // an extended code carries the primary one
    // Used when there is no positive numeric code. The first entry whose text appears anywhere in
    // the message, ignoring case, wins.
    const struct {
        const char* text;
        int code;
    } known[] = {{"database is locked", Busy},
                 {"database table is locked", Locked},
                 {"attempt to write a readonly database", ReadOnly},
                 {"disk I/O error", IoErr},
                 {"database disk image is malformed", Corrupt},
                 {"database or disk is full", Full},
                 {"unable to open database file", CantOpen},
                 {"file is not a database", NotADb}};
    for (const auto& k : known)
        if (text.contains(QLatin1String(k.text), Qt::CaseInsensitive)) return k.code;
    // Zero stands for an unknown failure and leads to an empty hint.
    return 0;
}

// Tells a missing folder apart from one that exists but cannot be used.
QString folderProblem(const QString& folder) {
    const QString shown = ShownPath(folder);
    if (!QFileInfo::exists(folder))
        return QStringLiteral("A pasta %1 não existe. Verifique o caminho do banco de dados.").arg(shown);
    return QStringLiteral("Sem permissão para usar a pasta %1. Verifique o dono e as permissões da pasta.")
        .arg(shown);
}

QString sqliteHint(const QString& path, int code) {
    const QString shown = ShownPath(path);
    const QString folder = QFileInfo(path).absolutePath();
    switch (code) {
    // Busy and Locked share one message, because either means another writer holds the database.
    case Busy:
    case Locked:
        return QStringLiteral("Outra estação está gravando no banco de dados neste momento. Tente de novo em "
                              "instantes.");
    case ReadOnly:
        return QStringLiteral(
                   "Sem permissão para gravar no banco de dados %1. Verifique o dono e as permissões "
                   "do arquivo e da pasta %2.")
            .arg(shown, ShownPath(folder));
    case CantOpen:
        // An existing but unreadable file is blamed on its own permissions; any other open failure
        // is blamed on the folder.
        if (QFileInfo::exists(path) && !QFileInfo(path).isReadable())
            return QStringLiteral(
                       "Sem permissão para ler o banco de dados %1. Verifique o dono e as permissões "
                       "do arquivo.")
                .arg(shown);
        return folderProblem(folder);
    case NotADb:
        return QStringLiteral("O arquivo %1 não é um banco de dados do TOLV, ou está danificado.").arg(shown);
    case Corrupt:
        return QStringLiteral("O banco de dados %1 está danificado. Restaure a última cópia de segurança.")
            .arg(shown);
    case Full:
        return QStringLiteral(
                   "Não há espaço no disco para gravar no banco de dados %1. Libere espaço e tente "
                   "de novo.")
            .arg(shown);
    case IoErr:
        return QStringLiteral(
                   "Erro de leitura ou gravação no disco do banco de dados %1. Verifique o disco e "
                   "tente de novo.")
            .arg(shown);
    default:
        return {};
    }
}

QString serverHint(const ConnectionInfo& where, int code) {
    // A socket path, when set, names the server in place of the host.
    const QString server = where.socket.isEmpty() ? where.host : where.socket;
    switch (code) {
    case 2002: // no socket or no answer
    case 2003:
    case 2005: // unknown host
        return QStringLiteral(
                   "O servidor %1 não respondeu. Verifique se ele está ligado e acessível pela rede.")
            .arg(server);
    case 2006: // gone away
    case 2013: // lost during a query
        return QStringLiteral("A conexão com o servidor %1 caiu. Tente de novo.").arg(server);
    // MariaDB server error numbers follow; a non-numeric code becomes 0 and falls to the default.
    case 1045:
        return QStringLiteral("O servidor %1 recusou o usuário ou a senha. Verifique-os na configuração do "
                              "servidor.")
            .arg(server);
    case 1044:
    case 1142:
        return QStringLiteral("O usuário %1 não tem permissão para isso no banco de dados %2 do servidor.")
            .arg(where.user, where.database);
    case 1049:
        return QStringLiteral("O banco de dados %1 não existe no servidor %2.").arg(where.database, server);
    case 1040:
        return QStringLiteral("O servidor %1 está com conexões demais. Tente de novo em instantes.")
            .arg(server);
    case 1205: // lock wait timeout
    case 1213: // deadlock
        return QStringLiteral("Outra estação está gravando no banco de dados neste momento. Tente de novo em "
                              "instantes.");
    default:
        return {};
    }
}

} // namespace

bool NotADatabase(const QString& code, const QString& driverText) {
    const int primary = sqliteCode(code, driverText);
    // A damaged file counts too, not only a file of another kind.
    return primary == NotADb || primary == Corrupt;
}

QString FailureHint(const ConnectionInfo& where, const QString& code, const QString& driverText) {
    // The numeric code alone decides the MariaDB case; the driver text is not used.
    if (where.isMariaDb()) return serverHint(where, code.toInt());
    return sqliteHint(where.path, sqliteCode(code, driverText));
}

} // namespace store
