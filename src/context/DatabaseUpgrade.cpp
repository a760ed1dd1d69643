/*
 * Runs the schema upgrade of the working database and its related one-off maintenance. run reads
 * the schema level and, when asked to, asks the user before upgrading below level 98. It then runs
 * store::SchemaUpgrade with inputs taken from the context, converts legacy passwords, blanks the
 * old locator's password and reloads the company record. initialise builds a newly created
 * database: the initial schema, the upgrade, the password conversion and the state list.
 * prepareFirstUse gives a nameless company its starting values and cash-book accounts in one
 * transaction. The two Menu commands lower the stored level or add a permission column.
 */
#include "context/DatabaseUpgrade.h"

#include "context/AppContext.h"
#include "context/CompanyRecord.h"
#include "context/Guarded.h"
#include "context/PasswordHash.h"
#include "context/Prompter.h"
#include "context/Scramble.h"
#include "store/Dates.h"
#include "store/Schema.h"
#include "store/SchemaUpgrade.h"
#include "store/Transaction.h"

namespace context {

namespace {

// The Brazilian states by their IBGE code, which the state lists of addresses follow.
struct State {
    int codigo;
    const char* sigla;
    const char* nome;
};
// One row per state, inserted by fillStates in this order.
constexpr State states[] = {
    {11, "RO", "Rondônia"},
    {12, "AC", "Acre"},
    {13, "AM", "Amazonas"},
    {14, "RR", "Roraima"},
    {15, "PA", "Pará"},
    {16, "AP", "Amapá"},
    {17, "TO", "Tocantins"},
    {21, "MA", "Maranhão"},
    {22, "PI", "Piauí"},
    {23, "CE", "Ceará"},
    {24, "RN", "Rio Grande do Norte"},
    {25, "PB", "Paraíba"},
    {26, "PE", "Pernambuco"},
    {27, "AL", "Alagoas"},
    {28, "SE", "Sergipe"},
    {29, "BA", "Bahia"},
    {31, "MG", "Minas Gerais"},
    {32, "ES", "Espírito Santo"},
    {33, "RJ", "Rio de Janeiro"},
    {35, "SP", "São Paulo"},
    {41, "PR", "Paraná"},
    {42, "SC", "Santa Catarina"},
    {43, "RS", "Rio Grande do Sul"},
    {50, "MS", "Mato Grosso do Sul"},
    {51, "MT", "Mato Grosso"},
    {52, "GO", "Goiás"},
    {53, "DF", "Distrito Federal"},
};

// A new database lists the states at once; the cities come from the postal-code import.
void fillStates(store::Database& db) {
    // Any row already in Estados means the list is there, so a repeated call inserts no
    // duplicates.
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM Estados")).toInt() > 0) return;
    for (const State& state : states)
        db.exec(
            QStringLiteral("INSERT INTO Estados (Codigo, Sigla, Nome) VALUES (?, ?, ?)"),
            {QString::number(state.codigo), QString::fromLatin1(state.sigla), QString::fromUtf8(state.nome)});
}

} // namespace

// A password hash is passed only while the locator still holds a legacy password. The working date
// falls back to today when the session has none.
store::UpgradeInputs DatabaseUpgrade::inputs(const Progress& progress) const {
    store::UpgradeInputs in;
    in.workstationFolder = ctx_.workstation.folder();
    if (!ctx_.locator.legacyPassword.isEmpty())
        in.adminPasswordHash = PasswordHash::hash(ctx_.locator.legacyPassword);
    in.workingDate = ctx_.session.workingDate().isEmpty() ? store::TodayText() : ctx_.session.workingDate();
    in.progress = progress;
    return in;
}

bool DatabaseUpgrade::run(const Progress& progress, bool ask) {
    store::Database& db = ctx_.db();
    // guarded shows a DbError with the critical icon and returns an empty optional, so
    // value_or(false) below treats a failure the same way as a declined question.
    const auto upgraded = guarded(ctx_, [&] {
        const int level = store::SchemaUpgrade::level(db);
        if (level < store::SchemaUpgrade::finalLevel) {
            // The user is asked only when ask is set and the level is below 98. Between 98 and the
            // final level the upgrade runs without a question.
            if (ask && level < 98 &&
                !ctx_.prompter.question(
                    QStringLiteral("O banco de dados precisa ser atualizado, deseja atualizá-lo agora?"))) {
                ctx_.prompter.warning(
                    QStringLiteral("O banco de dados não será atualizado agora, mas isso poderá "
                                   "causar vários erros no sistema!"));
                return false;
            }
            store::SchemaUpgrade(db, inputs(progress)).run();
        } else if (level > store::SchemaUpgrade::finalLevel) {
            store::SchemaUpgrade(db, inputs(progress)).run(); // says why it cannot go on
        } else {
            // Indexes added by a newer program reach a database already at the last level.
            store::SchemaUpgrade::ensureIndexes(db);
        }
        // Runs at every level, including the final one: values that are already hashes are
        // skipped, so repeating it changes nothing.
        convertPasswords(db);
        return true;
    });
    if (!upgraded.value_or(false)) return false;
    // The database now holds the administrator password as a hash: the old locator's copy
    // is no longer needed and is blanked.
    if (!ctx_.locator.legacyPassword.isEmpty()) {
        // The locator is rewritten with the same path and a blank password field. The legacy copy
        // is cleared from memory only when the write succeeds, so after a failed write the next
        // run tries again.
        Locator locator(ctx_.workstation.folder(), Locator::defaultAdminPassword());
        if (locator.write(ctx_.locator.path)) ctx_.locator.legacyPassword.clear();
    }
    // The record is reloaded so the in-memory company sees the new level and the hashed password.
    if (ctx_.company) ctx_.company->load();
    return true;
}

bool DatabaseUpgrade::MenuRefazAtuBD() {
    const auto typed = ctx_.prompter.input(QStringLiteral("Informe o número inicial da atualização"),
                                           QStringLiteral("Refazer atualização no banco de dados"));
    if (!typed) return false;
    bool ok = false;
    // Text that is not a whole number, or any level outside 37 to 98, is refused with a warning.
    const int level = typed->trimmed().toInt(&ok);
    if (!ok || level < 37 || level > 98) {
        ctx_.prompter.warning(QStringLiteral("VAlores permitidos: 37 a 98!"));
        return false;
    }
    // Only the stored level changes, in every Empresa row. The steps themselves run at the next
    // start, through run.
    if (!guarded(ctx_, [&] { ctx_.db().exec(QStringLiteral("UPDATE Empresa SET AtuBD = ?"), {level}); }))
        return false;
    if (ctx_.company) ctx_.company->load();
    ctx_.prompter.info(
        QStringLiteral("Para que a atualização do BD seja refeita, será necessário reiniciar o TOLV!"));
    return true;
}

void DatabaseUpgrade::MenuAtuBDMySQL() {
    store::Database& db = ctx_.db();
    try {
        // If the column already exists, the ALTER throws and the error is ignored. Repeating the
        // command then only runs the update below.
        db.execJet(QStringLiteral("ALTER TABLE Vendedores ADD ExcLanc integer"));
    } catch (const store::DbError&) {
        // Already there.
    }
    if (!guarded(ctx_, [&] {
            // Only users without a value get 0: a permission already given is kept.
            db.exec(QStringLiteral("UPDATE Vendedores SET ExcLanc = 0 WHERE ExcLanc IS NULL"));
        }))
        return;
    ctx_.prompter.info(QStringLiteral("Banco de dados atualizado!"));
}

void DatabaseUpgrade::initialise(store::Database& db, const store::UpgradeInputs& inputs) {
    // The order matters: the tables must exist before the upgrade runs, and the passwords and
    // states are written into the upgraded schema.
    store::Schema::createInitial(db);
    store::SchemaUpgrade(db, inputs).run();
    convertPasswords(db);
    fillStates(db);
}

void DatabaseUpgrade::convertPasswords(store::Database& db) {
    // The SenhaADM column may be missing. A stored value that is neither empty nor a hash is
    // unscrambled and trimmed; a blank result is stored as null, anything else as its hash.
    if (db.columnExists(QStringLiteral("Empresa"), QStringLiteral("SenhaADM"))) {
        const QString stored = db.scalar(QStringLiteral("SELECT SenhaADM FROM Empresa")).toString();
        if (!stored.isEmpty() && !PasswordHash::isHash(stored)) {
            const QString clear = Scramble(stored).trimmed();
            db.exec(QStringLiteral("UPDATE Empresa SET SenhaADM = ?"),
                    {clear.isEmpty() ? QString() : PasswordHash::hash(clear)});
        }
    }
    if (!db.tableExists(QStringLiteral("Vendedores"))) return;
    // The old password is part of the WHERE, so a row whose password changed since it was read is
    // left alone.
    for (const QSqlRecord& user : db.select(QStringLiteral("SELECT Codigo, Senha FROM Vendedores"))) {
        const QString senha = user.value(1).toString();
        if (senha.isEmpty() || PasswordHash::isHash(senha)) continue;
        db.exec(QStringLiteral("UPDATE Vendedores SET Senha = ? WHERE Codigo = ? AND Senha = ?"),
                {PasswordHash::hash(senha), user.value(0).toString(), senha});
    }
}

// What a first login gives a new database (its empty company named by nobody yet): the
// working month, the start date and the cash-book accounts.
void DatabaseUpgrade::prepareFirstUse(AppContext& ctx) {
    // Only an existing company with an empty Nome counts as first use, so once a name is set,
    // later calls do nothing.
    if (!ctx.company || !ctx.company->exists()) return;
    if (!ctx.company->text(QStringLiteral("Nome")).isEmpty()) return;
    // UltMes takes the first six characters of the stored date text.
    const QString today = store::DateToDb(QDate::currentDate());
    QVariantMap changes{{QStringLiteral("DataInicial"), today},
                        {QStringLiteral("UltMes"), today.left(6)},
                        {QStringLiteral("LotePro"), 1}};
    // AtuBD is the schema level: a database we created is already at the current one, so
    // 1 only marks a database that has none, and the upgrade never starts over.
    if (ctx.company->integer(QStringLiteral("AtuBD")) < 1) changes.insert(QStringLiteral("AtuBD"), 1);
    store::Database& db = ctx.db();
    // The company change and the account inserts are committed together at the end. An exception
    // before commit leaves the function without committing.
    store::Transaction transaction(db);
    ctx.company->update(changes);
    // The cash accounts are added only when Plano exists and is empty; an existing chart is kept.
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
        // Natureza holds entrada: true for the two entry accounts, false for the two exits.
        for (const auto& account : accounts)
            db.exec(QStringLiteral("INSERT INTO Plano (Codigo, Descricao, Natureza) VALUES (?, ?, ?)"),
                    {QString::fromLatin1(account.codigo), account.descricao, account.entrada});
    }
    transaction.commit();
}

} // namespace context
