/*
 * Holds the MariaDB parameters of this workstation in public fields that a screen edits, and moves
 * them to and from the settings store. load() fills the fields and supplies defaults. save()
 * writes them back, and btnGravar() and btnUsar() both begin with it, so a failed write stops
 * either one before anything else happens. btnTestar() and btnUsar() try the typed fields rather
 * than the stored ones. btnUsar() goes on to write the locator, mark TestaBD and set result to
 * "OK" only after the server has answered and its Empresa table has been read.
 */
#include "shell/ConfigHost.h"

#include "context/AppContext.h"
#include "context/ConnectionTest.h"
#include "context/Prompter.h"

namespace shell {

ConfigHost::ConfigHost(context::AppContext& ctx) : ctx_(ctx) {}

void ConfigHost::load() {
    context::SettingsStore& s = ctx_.settings;
    // Only the exact text "TRUE" marks a server station; an empty or any other value gives a
    // client station.
    opcServidor = s.GetSetting(QStringLiteral("Servidor")) == QLatin1String("TRUE");
    // Any value other than "REMOTA", including an empty one, means a local connection, so a
    // station that never saved this setting starts as local.
    opcLocal = s.GetSetting(QStringLiteral("Conexao")) != QLatin1String("REMOTA");
    txtHost = s.GetSetting(QStringLiteral("HostMySQL"));
    txtDatabase = s.GetSetting(QStringLiteral("DatabaseMySQL"));
    if (txtDatabase.isEmpty()) txtDatabase = QStringLiteral("Estoque");
    txtUsuario = s.GetSetting(QStringLiteral("UsuarioMySQL"));
    if (txtUsuario.isEmpty()) txtUsuario = QStringLiteral("root");
    txtSenha = s.GetSetting(QStringLiteral("SenhaMySQL"));
    // Every load points the focus back at the host field.
    focus = QStringLiteral("TxtHost");
}

bool ConfigHost::save() {
    context::SettingsStore& s = ctx_.settings;
    // The && chain stops at the first failed write, so the keys before it may already be stored
    // while the later ones keep their old values. The flags are written as the same words load()
    // reads back. The password is stored exactly as typed, while the other texts are trimmed.
    const bool saved = s.SaveSetting(QStringLiteral("Servidor"),
                                     opcServidor ? QStringLiteral("TRUE") : QStringLiteral("FALSE")) &&
                       s.SaveSetting(QStringLiteral("Conexao"),
                                     opcLocal ? QStringLiteral("LOCAL") : QStringLiteral("REMOTA")) &&
                       s.SaveSetting(QStringLiteral("HostMySQL"), txtHost.trimmed()) &&
                       s.SaveSetting(QStringLiteral("DatabaseMySQL"), txtDatabase.trimmed()) &&
                       s.SaveSetting(QStringLiteral("UsuarioMySQL"), txtUsuario.trimmed()) &&
                       s.SaveSetting(QStringLiteral("SenhaMySQL"), txtSenha);
    // The message is the settings store's own error text for the write that failed.
    if (!saved) ctx_.prompter.critical(s.errorString());
    return saved;
}

bool ConfigHost::btnGravar() {
    if (!save()) return false;
    ctx_.prompter.info(QStringLiteral("Configurações gravadas com sucesso!"));
    return true;
}

void ConfigHost::btnTestar() {
    // Passing true means the server must also let its Empresa table be read, not just accept the
    // login.
    const context::ConnectionTest::Result tested = context::ConnectionTest::run(serverInfo(), true);
    if (tested.ok)
        ctx_.prompter.info(tested.text);
    else
        ctx_.prompter.critical(tested.text);
}

bool ConfigHost::btnUsar() {
    if (!save()) return false;
    // The parameters are built once, so the server that gets tested is the same one written to the
    // locator.
    const store::ConnectionInfo dbInfo = serverInfo();
    // Only a server that answers and holds the shop's tables may become the working database:
    // the program could not start on anything else.
    const context::ConnectionTest::Result tested = context::ConnectionTest::run(dbInfo, true);
    if (!tested.ok) {
        ctx_.prompter.critical(tested.text);
        return false;
    }
    QString error;
    // The locator goes into the workstation folder, and write() fills error when it fails. In that
    // case TestaBD and result stay untouched.
    if (!context::Locator(ctx_.workstation.folder(), context::Locator::defaultAdminPassword())
             .write(dbInfo.toText(), &error)) {
        ctx_.prompter.critical(error);
        return false;
    }
    ctx_.settings.SaveSetting(QStringLiteral("TestaBD"), QStringLiteral("1"));
    ctx_.prompter.info(QStringLiteral("Configuração gravada com sucesso!"));
    // "OK" is set only here; btnGravar() stores the parameters without setting it.
    result = QStringLiteral("OK");
    return true;
}

store::ConnectionInfo ConfigHost::serverInfo() const {
    // The fields go through exactly as typed, without the trimming that save() applies.
    return context::ConnectionTest::serverInfo(txtHost, txtDatabase, txtUsuario, txtSenha);
}

} // namespace shell
