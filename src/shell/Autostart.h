#pragma once

#include <QString>

namespace shell {

// "Executar o TOLV ao iniciar a sessão": the program starts with the user's desktop
// session through an XDG autostart entry, $XDG_CONFIG_HOME/autostart/tolv.desktop
// (~/.config/autostart/tolv.desktop when the variable is unset or not absolute).
class Autostart {
public:
    static QString filePath();

    // Writes the entry that runs programPath; false with the reason on failure.
    static bool enable(const QString& programPath, QString* error = nullptr);
    // Removes the entry; having none is fine.
    static bool disable(QString* error = nullptr);
    static bool isEnabled();

    // The entry's text: a Desktop Entry of Type=Application whose Exec holds the path
    // quoted and escaped as the Desktop Entry rules ask, whatever characters it has.
    static QByteArray desktopEntry(const QString& programPath);
};

} // namespace shell
