#include "store/ConnectionSpec.h"

#include <QUrl>
#include <QUrlQuery>

namespace store {

ConnectionSpec ConnectionSpec::sqlite(const QString& path) {
    ConnectionSpec spec;
    spec.backend = Backend::Sqlite;
    spec.path = path;
    return spec;
}

ConnectionSpec ConnectionSpec::mariaDb(const QString& host, const QString& database, const QString& user,
                                       const QString& password, int port, const QString& socket) {
    ConnectionSpec spec;
    spec.backend = Backend::MariaDb;
    spec.host = host;
    spec.database = database;
    spec.user = user;
    spec.password = password;
    spec.port = port;
    spec.socket = socket;
    return spec;
}

std::optional<ConnectionSpec> ConnectionSpec::parse(const QString& text) {
    const QString trimmed = text.trimmed();
    if (!trimmed.startsWith(QStringLiteral("mysql://"), Qt::CaseInsensitive) &&
        !trimmed.startsWith(QStringLiteral("mariadb://"), Qt::CaseInsensitive))
        return sqlite(text);

    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return std::nullopt;
    ConnectionSpec spec;
    spec.backend = Backend::MariaDb;
    spec.host = url.host();
    spec.port = url.port(0);
    spec.user = url.userName(QUrl::FullyDecoded);
    spec.password = url.password(QUrl::FullyDecoded);
    spec.database = url.path(QUrl::FullyDecoded);
    if (spec.database.startsWith(QLatin1Char('/'))) spec.database.remove(0, 1);
    spec.socket = QUrlQuery(url).queryItemValue(QStringLiteral("socket"), QUrl::FullyDecoded);
    return spec;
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
