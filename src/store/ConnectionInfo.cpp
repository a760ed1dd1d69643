#include "store/ConnectionInfo.h"

#include <QUrl>
#include <QUrlQuery>

namespace store {

ConnectionInfo ConnectionInfo::sqlite(const QString& path) {
    ConnectionInfo dbInfo;
    dbInfo.backend = Backend::Sqlite;
    dbInfo.path = path;
    return dbInfo;
}

ConnectionInfo ConnectionInfo::mariaDb(const QString& host, const QString& database, const QString& user,
                                       const QString& password, int port, const QString& socket) {
    ConnectionInfo dbInfo;
    dbInfo.backend = Backend::MariaDb;
    dbInfo.host = host;
    dbInfo.database = database;
    dbInfo.user = user;
    dbInfo.password = password;
    dbInfo.port = port;
    dbInfo.socket = socket;
    return dbInfo;
}

std::optional<ConnectionInfo> ConnectionInfo::parse(const QString& text) {
    const QString trimmed = text.trimmed();
    if (!trimmed.startsWith(QStringLiteral("mysql://"), Qt::CaseInsensitive) &&
        !trimmed.startsWith(QStringLiteral("mariadb://"), Qt::CaseInsensitive))
        return sqlite(text);

    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return std::nullopt;
    ConnectionInfo dbInfo;
    dbInfo.backend = Backend::MariaDb;
    dbInfo.host = url.host();
    dbInfo.port = url.port(0);
    dbInfo.user = url.userName(QUrl::FullyDecoded);
    dbInfo.password = url.password(QUrl::FullyDecoded);
    dbInfo.database = url.path(QUrl::FullyDecoded);
    if (dbInfo.database.startsWith(QLatin1Char('/'))) dbInfo.database.remove(0, 1);
    dbInfo.socket = QUrlQuery(url).queryItemValue(QStringLiteral("socket"), QUrl::FullyDecoded);
    return dbInfo;
}

QString ConnectionInfo::toText() const {
    if (!isMariaDb()) return path;
    QString text = QStringLiteral("mysql://");
    if (!user.isEmpty()) text += QString::fromUtf8(QUrl::toPercentEncoding(user)) + QLatin1Char('@');
    text += host;
    if (port > 0) text += QLatin1Char(':') + QString::number(port);
    text += QLatin1Char('/') + database;
    if (!socket.isEmpty()) text += QStringLiteral("?socket=") + socket;
    return text;
}

} // namespace store
