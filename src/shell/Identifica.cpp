#include "shell/Identifica.h"
#include "shell/UserLookup.h"

#include "shell/AdminPassword.h"
#include "shell/AppContext.h"
#include "shell/OpenDatabase.h"
#include "shell/Prompter.h"
#include "shell/Session.h"
#include "store/Dates.h"
#include "store/Numbers.h"
#include "store/Transaction.h"

namespace shell {

namespace {

const QString& administratorCode = UserLookup::administratorCode;

QVariant column(const QSqlRecord& row, const QString& name) {
    const int index = row.indexOf(name);
    return index < 0 ? QVariant() : row.value(index);
}

// Super users and the administrator may do everything, but are never confined to the
// checkout front.
void grantAll(Session& session) {
    for (const QString& permission : Session::permissionColumns())
        session.setPermission(permission, permission == QLatin1String("FrenteCaixa") ? 0 : 1);
}

} // namespace

Identifica::Identifica(AppContext& ctx) : Identifica(ctx, QStringLiteral("CANCELAR")) {}

Identifica::Identifica(AppContext& ctx, QString cancelResult)
    : ctx_(ctx), cancelResult_(std::move(cancelResult)) {}

bool Identifica::load(const QString& pathOverride) {
    const bool hide = ctx_.settings.GetSetting(QStringLiteral("Campos")) == QLatin1String("1");
    chkCamposVisible = !hide;
    chkShowSenhaVisible = !hide;
    if (!ctx_.database && !OpenDatabase(ctx_, {pathOverride, true})) return false;
    prepareNewDatabase();
    txtData = store::TodayText();
    return true;
}

void Identifica::prepareNewDatabase() {
    if (!ctx_.company || !ctx_.company->exists()) return;
    if (!ctx_.company->text(QStringLiteral("Nome")).isEmpty()) return;
    const QString today = store::DateToDb(store::TodayText());
    QVariantMap changes{{QStringLiteral("DataInicial"), today},
                        {QStringLiteral("UltMes"), today.left(6)},
                        {QStringLiteral("LotePro"), 1}};
    // AtuBD is the schema level: a database we created is already at the current one, so
    // 1 only marks a database that has none, and the upgrade never starts over.
    if (ctx_.company->integer(QStringLiteral("AtuBD")) < 1) changes.insert(QStringLiteral("AtuBD"), 1);
    store::Database& db = ctx_.db();
    try {
        store::Transaction transaction(db);
        ctx_.company->update(changes);
        if (db.tableExists(QStringLiteral("Plano")) &&
            db.scalar(QStringLiteral("SELECT COUNT(*) FROM Plano")).toInt() == 0) {
            const struct {
                const char* codigo;
                QString descricao;
                bool entrada;
            } accounts[] = {
                {"001", QStringLiteral("ABERTURA DE CAIXA"), true},
                {"002", QStringLiteral("ENTRADA NO CAIXA"), true},
                {"003", QStringLiteral("SAÍDA DE CAIXA"), false},
                {"004", QStringLiteral("FECHAMENTO DE CAIXA"), false},
            };
            for (const auto& account : accounts)
                db.exec(QStringLiteral("INSERT INTO Plano (Codigo, Descricao, Natureza) VALUES (?, ?, ?)"),
                        {QString::fromLatin1(account.codigo), account.descricao, account.entrada});
        }
        transaction.commit();
    } catch (const store::DbError& e) {
        ctx_.prompter.critical(e.text());
        ctx_.company->load();
    }
}

void Identifica::leaveTxtCodigo() {
    txtCodigo = store::FormatCode(txtCodigo, 4);
}

bool Identifica::lookUp() {
    return UserLookup::find(ctx_, txtCodigo, lblNome, focus, user_);
}

void Identifica::enterTxtSenha() {
    focus.clear();
    lookUp();
}

bool Identifica::leaveTxtData() {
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
    const bool administrator = txtCodigo == administratorCode;
    const bool accepted =
        administrator ? AdminPassword::matches(ctx_, txtSenha)
                      : StoredPasswordMatches(column(*user_, QStringLiteral("Senha")).toString(), txtSenha);
    if (!accepted) {
        ctx_.prompter.critical(QStringLiteral("Senha incorreta!"));
        txtSenha.clear();
        focus = QStringLiteral("TxtSenha");
        return false;
    }
    Session session;
    session.setWorkingDate(store::NormalizeDate(txtData));
    if (administrator)
        loginAdministrator(session);
    else
        loginUser(session, *user_);
    if (chkCampos) ctx_.settings.SaveSetting(QStringLiteral("Campos"), QStringLiteral("1"));
    ctx_.session = session;
    txtSenha.clear();
    result = QStringLiteral("OK");
    return true;
}

void Identifica::btnCancelar() {
    result = cancelResult_;
}

void Identifica::loginUser(Session& session, const QSqlRecord& user) {
    session.setUser(column(user, QStringLiteral("Codigo")).toString(),
                    column(user, QStringLiteral("Nome")).toString(),
                    column(user, QStringLiteral("Caixa")).toString());
    const bool superUser = column(user, QStringLiteral("SuperUsuario")).toInt() != 0;
    session.setSuperUser(superUser);
    if (superUser) {
        grantAll(session);
        return;
    }
    for (const QString& permission : Session::permissionColumns())
        session.setPermission(permission, column(user, permission).toInt() != 0 ? 1 : 0);
}

void Identifica::loginAdministrator(Session& session) {
    session.setUser(administratorCode, QStringLiteral("ADMINISTRADOR"), QStringLiteral("001"));
    session.setSuperUser(true);
    grantAll(session);
}

} // namespace shell
