/*
 * Drives the login screen. load reads the Campos choice, opens the database if needed and prepares
 * it. The code, password and date boxes then fill the user lookup. btnOK checks the date, looks
 * the user up again and checks the password against either the administrator password or the
 * user's stored one. It builds a fresh Session and copies it into ctx_.session only on success, so
 * a failed attempt leaves the current login as it was.
 */
#include "shell/Identifica.h"

#include "context/DatabaseUpgrade.h"
#include "context/Guarded.h"
#include "context/UserLookup.h"

#include "context/AdminPassword.h"
#include "context/AppContext.h"
#include "context/OpenDatabase.h"
#include "context/Prompter.h"
#include "context/Session.h"
#include "store/Dates.h"
#include "store/Numbers.h"
#include "store/Transaction.h"

namespace shell {

namespace {

const QString& administratorCode = context::UserLookup::administratorCode;

// A column the row lacks gives a null QVariant, which reads as 0 or an empty string; this is how a
// permission missing from the database becomes "not granted".
QVariant column(const QSqlRecord& row, const QString& name) {
    const int index = row.indexOf(name);
    return index < 0 ? QVariant() : row.value(index);
}

// Super users and the administrator may do everything, but are never confined to the
// checkout front.
void grantAll(context::Session& session) {
    for (const QString& permission : context::Session::permissionColumns())
        session.setPermission(permission, permission == QLatin1String("FrenteCaixa") ? 0 : 1);
}

} // namespace

// The plain login screen answers "CANCELAR" on cancel; subclasses pass their own text through the
// protected constructor.
Identifica::Identifica(context::AppContext& ctx) : Identifica(ctx, QStringLiteral("CANCELAR")) {}

Identifica::Identifica(context::AppContext& ctx, QString cancelResult)
    : ctx_(ctx), cancelResult_(std::move(cancelResult)) {}

bool Identifica::load(const QString& pathOverride) {
    // Only the exact value "1" hides the two check boxes; an unset or other value shows them.
    const bool hide = ctx_.settings.GetSetting(QStringLiteral("Campos")) == QLatin1String("1");
    chkCamposVisible = !hide;
    chkShowSenhaVisible = !hide;
    // The database is opened only when none is open, so a re-login reuses the open one.
    if (!ctx_.database && !context::OpenDatabase(ctx_, {pathOverride, true})) return false;
    prepareNewDatabase();
    txtData = store::TodayText();
    return true;
}

void Identifica::prepareNewDatabase() {
    if (!context::guarded(ctx_, [&] { context::DatabaseUpgrade::prepareFirstUse(ctx_); })) {
        ctx_.company->load();
    }
}

void Identifica::leaveTxtCodigo() {
    txtCodigo = store::FormatCode(txtCodigo, 4);
}

bool Identifica::lookUp() {
    // UserLookup::find fills lblNome, focus and user_ and returns whether the code was accepted.
    return context::UserLookup::find(ctx_, txtCodigo, lblNome, focus, user_);
}

void Identifica::enterTxtSenha() {
    // Focus is cleared first, so afterwards it holds only the control the lookup chose.
    focus.clear();
    lookUp();
}

bool Identifica::leaveTxtData() {
    // On failure txtData keeps the text as typed; only a valid date is replaced by its normalized
    // form.
    const QString date = store::NormalizeDate(txtData);
    if (!store::ParseDateText(date).isValid()) {
        ctx_.prompter.warning(QStringLiteral("Data inválida!"));
        focus = QStringLiteral("TxtData");
        return false;
    }
    txtData = date;
    return true;
}

bool Identifica::btnOK() {
    focus.clear();
    // The working date is checked first: every document of the session takes it.
    if (!leaveTxtData()) return false;
    // The user is read again, so a click on OK straight from the code box works too.
    if (!lookUp()) return false;
    // The administrator is told apart by code alone; user_ is then not read.
    const bool administrator = txtCodigo == administratorCode;
    const bool accepted =
        administrator
            ? context::AdminPassword::matches(ctx_, txtSenha)
            : context::StoredPasswordMatches(column(*user_, QStringLiteral("Senha")).toString(), txtSenha);
    if (!accepted) {
        ctx_.prompter.critical(QStringLiteral("Senha incorreta!"));
        txtSenha.clear();
        focus = QStringLiteral("TxtSenha");
        return false;
    }
    // A local session, so ctx_.session changes only after every check below has passed.
    context::Session session;
    session.setWorkingDate(store::NormalizeDate(txtData));
    if (administrator)
        loginAdministrator(session);
    else
        loginUser(session, *user_);
    // Only ever writes "1"; leaving the box unticked does not clear an earlier choice to hide the
    // check boxes.
    if (chkCampos) ctx_.settings.SaveSetting(QStringLiteral("Campos"), QStringLiteral("1"));
    ctx_.session = session;
    // The password is cleared on success as well as on failure, so it does not stay in the form.
    txtSenha.clear();
    result = QStringLiteral("OK");
    return true;
}

void Identifica::btnCancelar() {
    result = cancelResult_;
}

void Identifica::loginUser(context::Session& session, const QSqlRecord& user) {
    session.setUser(column(user, QStringLiteral("Codigo")).toString(),
                    column(user, QStringLiteral("Nome")).toString(),
                    column(user, QStringLiteral("Caixa")).toString());
    // A super user skips the per-column copy below: grantAll decides every permission.
    const bool superUser = column(user, QStringLiteral("SuperUsuario")).toInt() != 0;
    session.setSuperUser(superUser);
    if (superUser) {
        grantAll(session);
        return;
    }
    for (const QString& permission : context::Session::permissionColumns())
        session.setPermission(permission, column(user, permission).toInt() != 0 ? 1 : 0);
}

void Identifica::loginAdministrator(context::Session& session) {
    // Fixed values, since the administrator has no row in the database.
    session.setUser(administratorCode, QStringLiteral("ADMINISTRADOR"), QStringLiteral("001"));
    session.setSuperUser(true);
    grantAll(session);
}

} // namespace shell
