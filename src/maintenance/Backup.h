#pragma once

#include "maintenance/DatabaseBackup.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace context {
struct AppContext;
}
namespace maintenance {

// The backup screen: a checked copy of the whole database into a file the user chooses
// (BtnEfetuar), or such a copy put back in place of the database (BtnRetornar). Both end
// the program, also when the user answers No, so that every workstation starts again on
// the copied or restored database; a copy that fails leaves it running on its database.
//
// The backup is taken through a connection of its own while the program's stays open (the
// copy is consistent without closing it); the program's connection is closed once the copy
// is checked. For a restore the program's connection is closed before the database is
// touched, and opened again when the restore fails, so the program goes on as before.
class Backup {
public:
    static inline const QString dialogTitle = QStringLiteral("Pasta do Backup");
    // The save and open dialogs' filter: only .db files.
    static inline const QString dialogFilter =
        QStringLiteral("Informe a pasta e nome do arquivo de Backup (*.db)");
    static inline const QString fechar = QStringLiteral(
        "Atenção! O TOLV será fechado, Após isso, ele poderá ser reiniciado em todos os terminais!");
    static inline const QString backupFalhou = QStringLiteral("Não foi possível efetuar o backup!");
    static inline const QString aguarde = QStringLiteral("Aguarde, copiando o banco de dados...");

    using Progress = std::function<void(qint64 done, qint64 total)>;

    explicit Backup(context::AppContext& ctx);

    // The file the dialog proposes: Estoque-AAAAMMDD-HHMM.db in the documents folder (the
    // home folder where there is none).
    QString defaultPath() const;

    QString lblAguarde; // the progress text while the database is copied
    // "FECHAR" once the program is to end; empty while the screen stays.
    QString result;

    // Asks whether to make the backup; true when the save dialog is to be shown. No says so
    // and ends the program.
    bool btnEfetuar();
    // The file chosen in the save dialog (empty when it was closed without one): writes the
    // checked copy and says how it went. True when written; the program then ends.
    bool efetuar(const QString& file, const Progress& progress = {});

    // Asks whether to put a backup back; true when the open dialog is to be shown. No says
    // so and ends the program.
    bool btnRetornar();
    // The file chosen in the open dialog (empty when none): checks it, then puts it in place
    // of the database. True when done; the program then ends.
    bool retornar(const QString& file, const Progress& progress = {});

    // For tests: the moment the file names are made from.
    QDateTime now;

private:
    void close();
    void closeConnection();
    bool reopenConnection();
    QString restoreFailure() const;

    context::AppContext& ctx_;
    store::ConnectionInfo working_;
};

} // namespace maintenance
