#include "store/ConnectionSpec.h"

#include <QUrl>
#include <QUrlQuery>

namespace store {

ConnectionSpec ConnectionSpec::sqlite(const QString& path) {
    ConnectionSpec dbSpec;
    dbSpec.backend = Backend::Sqlite;
    dbSpec.path = path;
    return dbSpec;
}

ConnectionSpec ConnectionSpec::mariaDb(const QString& host, const QString& database, const QString& user,
                                       const QString& password, int port, const QString& socket) {
    ConnectionSpec dbSpec;
    dbSpec.backend = Backend::MariaDb;
    dbSpec.host = host;
    dbSpec.database = database;
    dbSpec.user = user;
    dbSpec.password = password;
    dbSpec.port = port;
    dbSpec.socket = socket;
    return dbSpec;
}

std::optional<ConnectionSpec> ConnectionSpec::parse(const QString& text) {
    const QString trimmed = text.trimmed();
    if (!trimmed.startsWith(QStringLiteral("mysql://"), Qt::CaseInsensitive) &&
        !trimmed.startsWith(QStringLiteral("mariadb://"), Qt::CaseInsensitive))
        return sqlite(text);

    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return std::nullopt;
    ConnectionSpec dbSpec;
    dbSpec.backend = Backend::MariaDb;
    dbSpec.host = url.host();
    dbSpec.port = url.port(0);
    dbSpec.user = url.userName(QUrl::FullyDecoded);
    dbSpec.password = url.password(QUrl::FullyDecoded);
    dbSpec.database = url.path(QUrl::FullyDecoded);
    if (dbSpec.database.startsWith(QLatin1Char('/'))) dbSpec.database.remove(0, 1);
    dbSpec.socket = QUrlQuery(url).queryItemValue(QStringLiteral("socket"), QUrl::FullyDecoded);
    return dbSpec;
}

QString ConnectionSpec::toText() const {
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
