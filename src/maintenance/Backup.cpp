/*
 * Drives the backup and restore screen: each button asks for confirmation first. The chosen file
 * is then copied out through DatabaseBackup::backup, or put back through DatabaseBackup::restore,
 * while lblAguarde shows the wait text. The connection info and the moment are captured at
 * construction, so the connection can be reopened after it was closed and every file name comes
 * from one time. A successful copy drops the program's connection before ending; a restore drops
 * it before touching the database and reopens it on failure. Ending means showing the closing
 * notice and setting result to FECHAR for the caller to read.
 */
#include "maintenance/Backup.h"

#include "context/AppContext.h"
#include "context/Prompter.h"
#include "maintenance/DocumentsFolder.h"
#include "store/DbError.h"
#include "store/Log.h"

#include <QDir>
#include <QFileInfo>

namespace maintenance {

// working_ is copied here while the connection is still open, because closeConnection drops
// ctx_.database and reopenConnection must still know where to connect.
Backup::Backup(context::AppContext& ctx)
    : now(QDateTime::currentDateTime()), ctx_(ctx), working_(ctx.db().dbInfo()) {}

QString Backup::defaultPath() const {
    return QDir(documentsFolder()).filePath(DatabaseBackup::defaultFileName(now));
}

// Every path that ends the screen comes through here: the notice is shown first, then result
// becomes FECHAR for the caller to act on.
void Backup::close() {
    ctx_.prompter.info(fechar);
    result = QStringLiteral("FECHAR");
}

void Backup::closeConnection() {
    // The company record is released before the database it was built over.
    ctx_.company.reset();
    ctx_.database.reset();
}

// Opens the saved connection again and loads the company record; only when both succeed are they
// stored into ctx_. A DbError leaves both empty, is reported, and gives false; retornar does not
// look at this result.
bool Backup::reopenConnection() {
    try {
        auto db = store::Database::open(working_);
        auto company = std::make_unique<context::CompanyRecord>(*db);
        company->load();
        ctx_.company = std::move(company);
        ctx_.database = std::move(db);
        return true;
    } catch (const store::DbError& e) {
        ctx_.prompter.critical(QStringLiteral("Erro na conexão com o banco de dados!\n") + e.text());
        return false;
    }
}

bool Backup::btnEfetuar() {
    // A Yes answer returns true at once so the caller opens the save dialog; any other answer is
    // reported and still ends the program through close.
    if (ctx_.prompter.question(
            QStringLiteral("Tem certeza que deseja efetuar o backup?\n"
                           "Essa operação copiará o banco de dados para a pasta informada!"),
            true))
        return true;
    ctx_.prompter.info(QStringLiteral("O Backup não foi efetuado!"));
    close();
    return false;
}

bool Backup::efetuar(const QString& file, const Progress& progress) {
    // A blank name means the dialog was closed without a file: nothing is copied and the program
    // keeps running on its connection.
    if (file.trimmed().isEmpty()) {
        ctx_.prompter.warning(backupFalhou);
        return false;
    }
    lblAguarde = aguarde;
    // (0, 0) tells the receiver the copy has begun but its size is not yet known.
    if (progress) progress(0, 0);
    const auto copy = DatabaseBackup::backup(ctx_.db(), file, progress);
    lblAguarde.clear();
    // A failed copy is logged and shown with its reason, and the connection stays open so the
    // program goes on.
    if (!copy.ok()) {
        store::Log::write(QStringLiteral("Backup"), copy.problem);
        ctx_.prompter.warning(backupFalhou + QLatin1Char('\n') + copy.problem);
        return false;
    }
    // Only after the copy is confirmed is the program's connection dropped, then the success
    // message and the end.
    closeConnection();
    ctx_.prompter.info(QStringLiteral("Backup efetuado com sucesso!"));
    close();
    return true;
}

bool Backup::btnRetornar() {
    if (ctx_.prompter.question(
            QStringLiteral(
                "Atenção! Para retornar o backup, o programa não pode estar em uso em nenhum terminal, "
                "pois caso contrário ocorrerá um erro!!!\n"
                "Tem certeza que deseja retornar o backup?\n"
                "Essa operação retornará os arquivos do backup e sobreporá os arquivos do TOLV atuais!\n"
                "Isso irá apagar todos os dados atuais e restaurará a situação do TOLV na data do backup!"),
            true))
        return true;
    ctx_.prompter.info(QStringLiteral("O Backup não foi retornado!"));
    close();
    return false;
}

QString Backup::restoreFailure() const {
    // For a server database the connection text and the workstation folder are named; for a file,
    // its name and folder, e.g. a path /loja/x.db gives x.db and /loja.
    const QString name = working_.isMariaDb() ? working_.toText() : QFileInfo(working_.path).fileName();
    const QString folder = working_.isMariaDb()
                               ? ctx_.workstation.folder()
                               : QDir::toNativeSeparators(QFileInfo(working_.path).absolutePath());
    return QStringLiteral("Não foi possível sobrepor o arquivo %1!\n"
                          "Esse erro pode ter ocorrido por um dos seguintes motivos:\n"
                          "- O banco de dados está em uso por outro programa ou TOLV em outro terminal\n"
                          "- O banco de dados está em uma pasta que você não tem permissão para escrita\n"
                          "- O banco de dados está configurado como somente leitura\n"
                          "Tente copiar o backup para a pasta de trabalho do TOLV manualmente\n"
                          "Pasta de trabalho do TOLV: ")
               .arg(name) +
           folder;
}

bool Backup::retornar(const QString& file, const Progress& progress) {
    // A blank name shows the failure message but returns before the connection is closed, so
    // nothing needs reopening.
    if (file.trimmed().isEmpty()) {
        ctx_.prompter.warning(restoreFailure());
        return false;
    }
    // The connection is closed before DatabaseBackup replaces the file or the server tables it
    // uses.
    closeConnection();
    lblAguarde = aguarde;
    if (progress) progress(0, 0);
    const auto restored = DatabaseBackup(working_, ctx_.workstation.folder(), now).restore(file, progress);
    lblAguarde.clear();
    if (!restored.ok()) {
        // A file that is no backup of this program was refused before anything was touched;
        // otherwise the database could not be replaced. Either way the program goes on.
        ctx_.prompter.warning(restored.checked
                                  ? restoreFailure()
                                  : QStringLiteral("O backup não foi retornado. Nada foi alterado.\n") +
                                        restored.problem);
        reopenConnection();
        return false;
    }
    ctx_.prompter.info(QStringLiteral("Backup retornado com sucesso!"));
    close();
    return true;
}

} // namespace maintenance
