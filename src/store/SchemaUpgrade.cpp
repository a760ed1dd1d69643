/*
 * Raises a shop database from the level kept in Empresa.AtuBD to finalLevel by running the steps
 * of UpgradeSteps::all that are due. Each step runs in the order runStep fixes: main statements,
 * then conversion, then after statements, then the level update. A DDL statement that fails is
 * logged and passed over. An ALTER that only adds columns already present is passed over without a
 * log line. Plain indexes are built before the steps and again, together with the text indexes,
 * after them; an index whose column does not exist yet is logged and comes on the later pass.
 */
#include "store/SchemaUpgrade.h"

#include "store/Database.h"
#include "store/Log.h"
#include "store/TextIndex.h"
#include "store/Transaction.h"
#include "store/UpgradeSteps.h"

#include <optional>

namespace store {

SchemaUpgrade::SchemaUpgrade(Database& db, UpgradeInputs inputs) : db_(db), inputs_(std::move(inputs)) {}

// A missing Empresa table and an empty one give the same DbError. Otherwise the row selectOne
// returns supplies the level.
int SchemaUpgrade::level(Database& db) {
    std::optional<QSqlRecord> row;
    if (db.tableExists(QStringLiteral("Empresa")))
        row = db.selectOne(QStringLiteral("SELECT AtuBD FROM Empresa"));
    if (!row)
        throw DbError(QStringLiteral("O cadastro da empresa não foi encontrado no banco de dados; "
                                     "ele não pode ser atualizado."));
    return row->value(0).toInt();
}

void SchemaUpgrade::setLevel(int level) {
    // There is no WHERE clause, so every Empresa row gets the new level. This is why run only logs
    // a table with several rows.
    db_.exec(QStringLiteral("UPDATE Empresa SET AtuBD = ?"), {level});
}

void SchemaUpgrade::run() {
    int current = level(db_);
    if (current > finalLevel)
        throw DbError(QStringLiteral("Este banco de dados foi atualizado por uma versão mais nova do TOLV "
                                     "(nível %1); atualize o programa.")
                          .arg(current));
    // These checks run before the early return, so a too-new or multi-row database is reported
    // even when it is already up to date.
    const qlonglong rows = db_.scalar(QStringLiteral("SELECT count(*) FROM Empresa")).toLongLong();
    if (rows > 1)
        Log::write(QStringLiteral("Atualização do banco de dados"),
                   QStringLiteral("a tabela Empresa tem %1 registros; todos são atualizados").arg(rows));
    if (current >= finalLevel) return;

    ensurePlainIndexes(db_);
    for (const UpgradeStep& step : UpgradeSteps::all()) {
        // Step 1 is due at any level below 2, and every other step only when the level equals its
        // number. current is advanced locally instead of re-reading AtuBD, e.g. from level 40 step
        // 40 runs, current becomes 41, and a step 41 later in the list is then due.
        const bool due = step.number == 1 ? current < 2 : current == step.number;
        if (!due) continue;
        runStep(step);
        current = step.number + 1;
    }
    ensureIndexes(db_);
}

bool SchemaUpgrade::addsExistingColumns(const QString& statement) {
    const auto added = Dialect::addedColumns(statement);
    // A statement that is not an ADD of columns, or names none, is run normally.
    if (!added || added->second.isEmpty()) return false;
    const QStringList existing = db_.columns(added->first);
    for (const QString& column : added->second)
        if (!existing.contains(column, Qt::CaseInsensitive)) return false;
    return true;
}

void SchemaUpgrade::runStep(const UpgradeStep& step) {
    UpgradeContext ctx(db_, inputs_, step.number);
    // Steps up to 38 show their number; later steps show a generic wait text.
    ctx.progress(step.number <= 38 ? QStringLiteral("Atualizando banco de dados: %1").arg(step.number)
                                   : QStringLiteral("Atualizando banco de dados, aguarde..."));
    const bool sqlite = db_.backend() == Backend::Sqlite;
    const auto runStatements = [&](const QStringList& statements, bool record) {
        for (const QString& statement : statements) {
            bool ok = true;
            // A column some earlier step already added (a database created at the current
            // level meets these every time) would only fail as the step expects: it is not
            // run, so no error is logged for it.
            if (addsExistingColumns(statement)) {
                ok = false;
            } else {
                try {
                    db_.execJet(statement);
                } catch (const DbError& e) {
                    ok = false;
                    ctx.log(QStringLiteral("comando ignorado: ") + statement + QStringLiteral(" | ") +
                            e.text().replace(QLatin1Char('\n'), QLatin1Char(' ')));
                }
            }
            // statementOk gets one flag per main statement, in order, so the conversion can see
            // through ctx which ones ran. After statements are not recorded.
            if (record) ctx.statementOk << ok;
        }
    };

    // SQLite changes its schema inside transactions: the whole step is one.
    std::optional<Transaction> whole;
    // On SQLite nothing of the step is committed until the end. If anything throws, whole is left
    // uncommitted.
    if (sqlite) whole.emplace(db_);

    const QStringList& statements =
        !sqlite && !step.mariaDbStatements.isEmpty() ? step.mariaDbStatements : step.statements;
    // statementsWanted, when set, can skip the main statements, but the conversion below still
    // runs.
    if (!step.statementsWanted || step.statementsWanted(db_)) runStatements(statements, true);
    {
        Transaction conversions(db_);
        if (step.convert) step.convert(ctx);
        // Normally the level is raised in the same commit as the conversion, so on MariaDB a
        // stored level means its conversion was kept as well.
        if (!step.levelAfterStatements) setLevel(step.number + 1);
        conversions.commit();
    }
    runStatements(step.after, false);
    // For these steps the level rises only after the after statements ran, so an interruption
    // before that leaves the step due again.
    if (step.levelAfterStatements) {
        Transaction levelUpdate(db_);
        setLevel(step.number + 1);
        levelUpdate.commit();
    }
    if (whole) whole->commit();
}

void SchemaUpgrade::ensureIndexes(Database& db) {
    ensurePlainIndexes(db);
    for (const TextIndex& index : TextIndex::all())
        index.ensure(db);
}

bool SchemaUpgrade::isIndexTable(const QString& table) {
    for (const TextIndex& index : TextIndex::all())
        if (table.startsWith(index.name, Qt::CaseInsensitive)) return true;
    return false;
}

void SchemaUpgrade::ensurePlainIndexes(Database& db) {
    const struct {
        const char* table;
        const char* columns;
    } indexes[] = {
        {"Produtos", "Codigo"},     {"Produtos", "CodBarra"},    {"Movimentos", "CodProd,DataMov"},
        {"Movimentos", "Numero"},   {"Movimentos", "DataMov"},   {"IdMovimento", "DataEmissao"},
        {"ContasPagRec", "IdMov"},  {"ContasPagRec", "Emissor"}, {"Caixa", "Numero,Sequencia"},
        {"Clientes", "Codigo"},     {"Fornecedores", "Codigo"},  {"Vendedores", "Codigo"},
        {"MovOrc", "Numero"},       {"Orcamento", "Numero"},     {"Composicao", "Codigo"},
        {"Lotes", "CodProd"},       {"PrecosCompra", "CodPro"},  {"OrdemEntrada", "IdMov"},
        {"OrdemSaida", "IdMov"},    {"CEP", "Cidade"},           {"Produtos", "Descricao"},
        {"Produtos", "Referencia"},
    };
    for (const auto& index : indexes) {
        const QString table = QString::fromLatin1(index.table);
        const QStringList columns = QString::fromLatin1(index.columns).split(QLatin1Char(','));
        // Tables this level does not have yet are skipped without a log line.
        if (!db.tableExists(table)) continue;
        QStringList quoted;
        for (const QString& column : columns)
            quoted << db.quote(column);
        // E.g. Movimentos with CodProd,DataMov gives idx_Movimentos_CodProd_DataMov. IF NOT EXISTS
        // lets the second pass leave existing indexes alone.
        const QString name =
            QStringLiteral("idx_") + table + QLatin1Char('_') + columns.join(QLatin1Char('_'));
        try {
            db.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS ") + db.quote(name) + QStringLiteral(" ON ") +
                    db.quote(table) + QStringLiteral(" (") + quoted.join(QStringLiteral(", ")) +
                    QLatin1Char(')'));
        } catch (const DbError& e) {
            // A column that this level does not have yet; the index comes on a later pass.
            Log::write(QStringLiteral("Índices"), name + QStringLiteral(": ") + e.text());
        }
    }
}

} // namespace store
