#pragma once

#include <QSqlRecord>
#include <QString>
#include <optional>

namespace context {
struct AppContext;
class Session;
} // namespace context
namespace shell {

// The login screen: opens the database, prepares a new one for use, and identifies the
// user. The login values go into ctx.session only when the login succeeds.
class Identifica {
public:
    explicit Identifica(context::AppContext& ctx);
    virtual ~Identifica() = default;

    // The screen's controls.
    QString txtCodigo;
    QString txtSenha;
    QString txtData; // dd/mm/yyyy
    QString lblNome;
    bool chkCampos = false;
    bool chkShowSenha = false;
    // False when the workstation chose to hide the two check boxes.
    bool chkCamposVisible = true;
    bool chkShowSenhaVisible = true;

    // The control to focus after an event ("TxtCodigo", "TxtSenha"); empty to leave it.
    QString focus;
    // "OK", or the cancel result once cancelled.
    QString result;

    // Reads the workstation's choices, opens the database when it is not open yet (the
    // chosen path in place of the locator's when not empty) and prepares a new database.
    // False when the database could not be opened (the reason was shown).
    bool load(const QString& pathOverride = {});
    void leaveTxtCodigo();
    void enterTxtSenha();
    // Completes the typed date; "Data inválida!" for a date that does not exist (32/13/2026),
    // and the cursor stays in the box.
    bool leaveTxtData();
    // True when the user was identified: the session now holds the login.
    bool btnOK();
    void btnCancelar();

    // The login values of a user row: code, name, cash register, super-user flag and the
    // permission columns (a column the database lacks reads 0).
    static void loginUser(context::Session& session, const QSqlRecord& user);
    // The built-in administrator: "0000", "ADMINISTRADOR", cash register "001".
    static void loginAdministrator(context::Session& session);

protected:
    Identifica(context::AppContext& ctx, QString cancelResult);

private:
    bool lookUp();
    void prepareNewDatabase();

    context::AppContext& ctx_;
    QString cancelResult_;
    // The row of the user last looked up; none for the administrator.
    std::optional<QSqlRecord> user_;
};

} // namespace shell
