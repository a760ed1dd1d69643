#include "store/SchemaUpgrade.h"

#include "store/Database.h"
#include "store/Log.h"
#include "store/Transaction.h"
#include "store/UpgradeSteps.h"

#include <optional>

namespace store {

SchemaUpgrade::SchemaUpgrade(Database& db, UpgradeInputs inputs) : db_(db), inputs_(std::move(inputs)) {}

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
    db_.exec(QStringLiteral("UPDATE Empresa SET AtuBD = ?"), {level});
}

void SchemaUpgrade::run() {
    int current = level(db_);
    if (current > finalLevel)
        throw DbError(QStringLiteral("Este banco de dados foi atualizado por uma versão mais nova do TOLV "
                                     "(nível %1); atualize o programa.")
                          .arg(current));
    const qlonglong rows = db_.scalar(QStringLiteral("SELECT count(*) FROM Empresa")).toLongLong();
    if (rows > 1)
        Log::write(QStringLiteral("Atualização do banco de dados"),
                   QStringLiteral("a tabela Empresa tem %1 registros; todos são atualizados").arg(rows));
    if (current >= finalLevel) return;

    ensurePlainIndexes(db_);
    for (const UpgradeStep& step : UpgradeSteps::all()) {
        const bool due = step.number == 1 ? current < 2 : current == step.number;
        if (!due) continue;
        runStep(step);
        current = step.number + 1;
    }
    ensureIndexes(db_);
}

bool SchemaUpgrade::addsExistingColumns(const QString& statement) {
    const auto added = Dialect::addedColumns(statement);
    if (!added || added->second.isEmpty()) return false;
    const QStringList existing = db_.columns(added->first);
    for (const QString& column : added->second)
        if (!existing.contains(column, Qt::CaseInsensitive)) return false;
    return true;
}

void SchemaUpgrade::runStep(const UpgradeStep& step) {
    UpgradeContext ctx(db_, inputs_, step.number);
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
            if (record) ctx.statementOk << ok;
        }
    };

    // SQLite changes its schema inside transactions: the whole step is one.
    std::optional<Transaction> whole;
    if (sqlite) whole.emplace(db_);

    const QStringList& statements =
        !sqlite && !step.mariaDbStatements.isEmpty() ? step.mariaDbStatements : step.statements;
    if (!step.statementsWanted || step.statementsWanted(db_)) runStatements(statements, true);
    {
        Transaction conversions(db_);
        if (step.convert) step.convert(ctx);
        if (!step.levelAfterStatements) setLevel(step.number + 1);
        conversions.commit();
    }
    runStatements(step.after, false);
    if (step.levelAfterStatements) {
        Transaction levelUpdate(db_);
        setLevel(step.number + 1);
        levelUpdate.commit();
    }
    if (whole) whole->commit();
}

void SchemaUpgrade::ensureIndexes(Database& db) {
    ensurePlainIndexes(db);
    ensureProductTextIndex(db);
}

bool SchemaUpgrade::isIndexTable(const QString& table) {
    return table.startsWith(productTextIndex, Qt::CaseInsensitive);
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
        if (!db.tableExists(table)) continue;
        QStringList quoted;
        for (const QString& column : columns)
            quoted << db.quote(column);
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

void SchemaUpgrade::ensureProductTextIndex(Database& db) {
    const QString products = QStringLiteral("Produtos");
    if (db.backend() != Backend::Sqlite || !db.tableExists(products)) return;
    const QString index = db.quote(productTextIndex);
    const QString texts = QStringLiteral("Codigo, CodBarra, Descricao, Referencia");
    const QStringList names = {productTextIndex + QStringLiteral("_inclusao"),
                               productTextIndex + QStringLiteral("_exclusao"),
                               productTextIndex + QStringLiteral("_alteracao")};
    const QString newTexts = QStringLiteral("new.Codigo, new.CodBarra, new.Descricao, new.Referencia");
    const QStringList triggers = {
        QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1 AFTER INSERT ON Produtos BEGIN "
                       "INSERT INTO %2 (rowid, %3) VALUES (new.rowid, %4); END")
            .arg(db.quote(names[0]), index, texts, newTexts),
        QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1 AFTER DELETE ON Produtos BEGIN "
                       "DELETE FROM %2 WHERE rowid = old.rowid; END")
            .arg(db.quote(names[1]), index),
        // Only a change of the texts touches the index, not every stock or price update.
        QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1 AFTER UPDATE OF %3 ON Produtos BEGIN "
                       "DELETE FROM %2 WHERE rowid = old.rowid; "
                       "INSERT INTO %2 (rowid, %3) VALUES (new.rowid, %4); END")
            .arg(db.quote(names[2]), index, texts, newTexts),
    };
    try {
        const bool existed = db.tableExists(productTextIndex);
        const int triggersThere =
            db.scalar(QStringLiteral(
                          "SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' AND name IN (?, ?, ?)"),
                      {names[0], names[1], names[2]})
                .toInt();
        if (existed && triggersThere == triggers.size()) return;
        Transaction transaction(db);
        if (!existed)
            db.exec(QStringLiteral("CREATE VIRTUAL TABLE %1 USING fts5(%2, tokenize = 'trigram')")
                        .arg(index, texts));
        for (const QString& statement : triggers)
            db.exec(statement);
        // Filled when created, and again when its triggers were missing (Produtos rebuilt
        // without them): the entries may then be out of step with the rows.
        db.exec(QStringLiteral("DELETE FROM ") + index);
        db.exec(
            QStringLiteral("INSERT INTO %1 (rowid, %2) SELECT rowid, %2 FROM Produtos").arg(index, texts));
        transaction.commit();
    } catch (const DbError& e) {
        // An engine without the trigram tokenizer: searches read Produtos as they are.
        Log::write(QStringLiteral("Índices"), productTextIndex + QStringLiteral(": ") + e.text());
    }
}

} // namespace store
