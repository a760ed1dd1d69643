/*
 * Edits the database location kept in the workstation's locator. load shows the stored path, or
 * the workstation's default database when none is stored. btnTestar parses the typed text and
 * tries a connection without saving anything. btnGravar validates the text, moves any MariaDB
 * password into the settings store, writes the locator and sets result to "OK". focus names the
 * field to return to after a validation failure.
 */
#include "shell/Config.h"

#include "context/AppContext.h"
#include "context/ConnectionTest.h"
#include "context/Prompter.h"
#include "store/ConnectionInfo.h"

namespace shell {

namespace {

const QString invalidServer = QStringLiteral("Endereço de servidor inválido: ");

} // namespace

Config::Config(context::AppContext& ctx)
    : lblVersao(QStringLiteral("TOLV Versão ") + QStringLiteral(TOLV_VERSION)), ctx_(ctx) {}

void Config::load() {
    const context::LocatorRecord record =
        context::Locator(ctx_.workstation.folder(), context::Locator::defaultAdminPassword()).read();
    // An empty locator path falls back to the default database file.
    txtCaminho = record.path.isEmpty() ? ctx_.workstation.defaultDatabasePath() : record.path;
    focus = QStringLiteral("TxtCaminho");
}

void Config::btnTestar() {
    // parse yields no value for text that is not a usable address; the message then repeats the
    // trimmed text.
    auto dbInfo = store::ConnectionInfo::parse(txtCaminho.trimmed());
    if (!dbInfo) {
        ctx_.prompter.critical(QStringLiteral("Não foi possível fazer a conexão!\n") + invalidServer +
                               txtCaminho.trimmed());
        return;
    }
    // A server typed without its password uses the one kept for the MariaDB parameters.
    if (dbInfo->isMariaDb() && dbInfo->password.isEmpty())
        dbInfo->password = ctx_.settings.GetSetting(QStringLiteral("SenhaMySQL"));
    // The test's text is shown either way, as information on success and as an error otherwise.
    const context::ConnectionTest::Result tested = context::ConnectionTest::run(*dbInfo, false);
    if (tested.ok)
        ctx_.prompter.info(tested.text);
    else
        ctx_.prompter.critical(tested.text);
}

bool Config::btnGravar() {
    QString path = txtCaminho.trimmed();
    if (path.isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("Favor informe o caminho do Banco de Dados!"));
        focus = QStringLiteral("TxtCaminho");
        return false;
    }
    const auto dbInfo = store::ConnectionInfo::parse(path);
    if (!dbInfo) {
        ctx_.prompter.warning(invalidServer + path);
        focus = QStringLiteral("TxtCaminho");
        return false;
    }
    if (dbInfo->isMariaDb()) {
        // The locator is no place for a password: one typed into the address moves to the
        // settings store, where the connection looks for it.
        if (!dbInfo->password.isEmpty() &&
            !ctx_.settings.SaveSetting(QStringLiteral("SenhaMySQL"), dbInfo->password)) {
            ctx_.prompter.critical(ctx_.settings.errorString());
            return false;
        }
        // From here on, path is the parsed form rather than the typed text; both the locator and
        // the field receive that form.
        path = dbInfo->toText();
    }
    QString error;
    if (!context::Locator(ctx_.workstation.folder(), context::Locator::defaultAdminPassword())
             .write(path, &error)) {
        ctx_.prompter.critical(error);
        return false;
    }
    txtCaminho = path;
    ctx_.prompter.info(QStringLiteral("Configuração gravada com sucesso!"));
    // TestaBD is set to "1" only after the locator has been written.
    ctx_.settings.SaveSetting(QStringLiteral("TestaBD"), QStringLiteral("1"));
    result = QStringLiteral("OK");
    return true;
}

} // namespace shell
