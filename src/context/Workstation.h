#pragma once

#include <QString>

namespace context {

// The workstation folder: where this computer keeps its own files (the database locator,
// the settings store, icon and note positions, the log, the embedded database).
class Workstation {
public:
    // $TOLV_HOME, else $XDG_DATA_HOME/tolv, else ~/.local/share/tolv.
    static QString defaultFolder();

    explicit Workstation(const QString& folder = defaultFolder());

    const QString& folder() const { return folder_; }
    QString file(const QString& name) const;
    QString settingsFile() const { return file(QStringLiteral("Tolv.arq")); }
    // The embedded database a new workstation starts with.
    QString defaultDatabasePath() const { return file(QStringLiteral("Estoque.db")); }

    // Creates the folder (private to the user) when missing; false with a message on failure.
    bool ensureExists(QString* error = nullptr) const;

private:
    QString folder_;
};

} // namespace context
