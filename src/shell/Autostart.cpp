/*
 * Manages the XDG autostart entry that starts the program with the desktop session. filePath picks
 * where the entry lives, and desktopEntry builds its UTF-8 text around an escaped Exec value.
 * enable creates the folder and writes the entry through QSaveFile, disable removes it, and
 * isEnabled only checks that the file exists.
 */
#include "shell/Autostart.h"
#include "store/FileProblem.h"
#include "store/ShownPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace shell {

namespace {

// The Exec key: the path as one double-quoted argument, in which `"`, `` ` ``, `$` and `\`
// take a backslash; "%" is doubled so it is not read as a field code. The key's value then
// follows the escapes of every string value, which double the backslashes once more and
// write control characters as \n, \t, \r.
QString execValue(const QString& programPath) {
    // The first pass quotes for the Exec argument. For example, /opt/a$b becomes /opt/a\$b, and a
    // path ending in 50% ends in 50%%.
    QString argument;
    for (const QChar c : programPath) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            argument += QLatin1Char('\\');
        if (c == QLatin1Char('%')) argument += QLatin1Char('%');
        argument += c;
    }
    const QString command = QLatin1Char('"') + argument + QLatin1Char('"');
    QString value;
    // The second pass applies the string escapes to the whole quoted command. The backslash added
    // above is doubled, so /opt/a$b ends up in the file as "/opt/a\\$b".
    for (const QChar c : command) {
        if (c == QLatin1Char('\\'))
            value += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            value += QStringLiteral("\\n");
        else if (c == QLatin1Char('\t'))
            value += QStringLiteral("\\t");
        else if (c == QLatin1Char('\r'))
            value += QStringLiteral("\\r");
        else
            value += c;
    }
    return value;
}

} // namespace

QString Autostart::filePath() {
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is treated like an empty one, and the entry goes under the home
    // folder's .config.
    if (config.isEmpty() || QDir::isRelativePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/autostart/tolv.desktop");
}

QByteArray Autostart::desktopEntry(const QString& programPath) {
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Version=1.0\n"
                                        "Name=TOLV\n"
                                        "Comment=Controle de estoque e vendas\n"
                                        "Exec=%1\n"
                                        "Terminal=false\n")
                             .arg(execValue(programPath));
    return text.toUtf8();
}

bool Autostart::enable(const QString& programPath, QString* error) {
    const QString path = filePath();
    // The autostart folder may not exist yet, so it is created with all its parents before the
    // write.
    if (!QDir().mkpath(QFileInfo(path).path())) {
        if (error) *error = QStringLiteral("Não foi possível criar a pasta %1.").arg(QFileInfo(path).path());
        return false;
    }
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the entry only on commit. An open, write
    // or commit failure therefore leaves any earlier entry as it was, and fills error when the
    // caller passed one.
    if (!file.open(QIODevice::WriteOnly) || file.write(desktopEntry(programPath)) < 0 || !file.commit()) {
        if (error)
            *error = QStringLiteral("Não foi possível gravar %1: %2")
                         .arg(store::ShownPath(path), store::FileProblem(path, true, file.errorString()));
        return false;
    }
    return true;
}

bool Autostart::disable(QString* error) {
    QFile file(filePath());
    // A missing file already counts as disabled, so disable returns true without touching
    // anything.
    if (!file.exists() || file.remove()) return true;
    if (error)
        *error = QStringLiteral("Não foi possível remover %1: %2")
                     .arg(store::ShownPath(file.fileName()),
                          store::FileProblem(file.fileName(), true, file.errorString()));
    return false;
}

bool Autostart::isEnabled() {
    return QFileInfo::exists(filePath());
}

} // namespace shell
