/*
 * Defines the three searchable-text indexes and, on SQLite, builds each one as an fts5 trigram
 * table with insert, delete and update triggers on its own table. ensure does the building; exists
 * then tells whether the index is there, and containing turns a search into a condition in which
 * the index proposes rowids and the folded LIKE decides, or the LIKE works alone. Each definition
 * is a function-local static, built once on first use.
 */
#include "store/TextIndex.h"

#include "store/Collation.h"
#include "store/Database.h"
#include "store/DbError.h"
#include "store/Log.h"
#include "store/Transaction.h"

namespace store {

namespace {

TextIndex make(const char* name, const char* table, QStringList columns, bool folded) {
    return TextIndex{QLatin1String(name), QLatin1String(table), std::move(columns), folded};
}

} // namespace

// Product texts stay unfolded in the index, so canNarrow refuses a product search whose text holds
// a character that can carry an accent.
const TextIndex& TextIndex::products() {
    static const TextIndex index = make("idx_Produtos_texto", "Produtos",
                                        {QStringLiteral("Codigo"), QStringLiteral("CodBarra"),
                                         QStringLiteral("Descricao"), QStringLiteral("Referencia")},
                                        false);
    return index;
}

const TextIndex& TextIndex::customers() {
    static const TextIndex index =
        make("idx_Clientes_texto", "Clientes", {QStringLiteral("Nome"), QStringLiteral("CGC")}, true);
    return index;
}

const TextIndex& TextIndex::suppliers() {
    static const TextIndex index =
        make("idx_Fornecedores_texto", "Fornecedores", {QStringLiteral("Nome")}, true);
    return index;
}

const QList<TextIndex>& TextIndex::all() {
    static const QList<TextIndex> list = {products(), customers(), suppliers()};
    return list;
}

bool TextIndex::canNarrow(const QString& text) const {
    // The length is counted on the folded text in code points (toUcs4), because the trigram index
    // needs three characters: "ab" can never be narrowed.
    const QString key = Collation::fold(text);
    if (key.toUcs4().size() < minimum) return false;
    if (folded) return true;
    // Stored texts keep their accents: a letter that may carry one could be missed.
    for (const QChar c : key)
        if (c.unicode() >= 0x80 || QStringLiteral("ACEINOUY").contains(c)) return false;
    // Digits and the ASCII characters outside that list pass, so a "7891" can be narrowed on the
    // products.
    return true;
}

bool TextIndex::exists(Database& db) const {
    // False on MariaDB, and also when ensure failed, because its transaction then left no virtual
    // table behind.
    return db.backend() == Backend::Sqlite && db.tableExists(name);
}

TextIndex::Condition TextIndex::containing(Database& db, const QString& column, const QString& text,
                                           bool indexThere) const {
    Condition c;
    c.sql = db.dialect().containsFolded(db.quote(column));
    const QString pattern = Dialect::likeFolded(text);
    // If the index cannot help for any reason (it is not there, the engine is not SQLite, the
    // column is not indexed, or the text is too short or prone to accents), the LIKE is used alone
    // with its single pattern.
    if (!indexThere || db.backend() != Backend::Sqlite || !columns.contains(column) || !canNarrow(text)) {
        c.params = {pattern};
        return c;
    }
    // One phrase of the trigram index, restricted to the column.
    const QString key = folded ? Collation::fold(text) : text.toUpper();
    // The phrase is a column filter plus a quoted string with inner quotes doubled: the text ab"c
    // in column Nome gives Nome : "ab""c".
    const QString phrase = column + QStringLiteral(" : \"") +
                           QString(key).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    const QString index = db.quote(name);
    // The MATCH comes first in the SQL, so the phrase is the first parameter and the LIKE pattern
    // the second.
    c.sql = QStringLiteral("rowid IN (SELECT rowid FROM %1 WHERE %1 MATCH ?) AND ").arg(index) + c.sql;
    c.params = {phrase, pattern};
    c.usedIndex = true;
    return c;
}

void TextIndex::ensure(Database& db) const {
    // Nothing is done when the engine is not SQLite or when the data table does not exist yet.
    if (db.backend() != Backend::Sqlite || !db.tableExists(table)) return;
    const QString index = db.quote(name);
    const QString quotedTable = db.quote(table);
    const QString texts = columns.join(QStringLiteral(", "));
    // What the index holds of a row: its texts, folded or as stored.
    const auto entries = [&](const QString& prefix) {
        QStringList values;
        for (const QString& column : columns)
            values << (folded ? Collation::sqliteFold + QLatin1Char('(') + prefix + column + QLatin1Char(')')
                              : prefix + column);
        return values.join(QStringLiteral(", "));
    };
    const QStringList names = {name + QStringLiteral("_inclusao"), name + QStringLiteral("_exclusao"),
                               name + QStringLiteral("_alteracao")};
    const QString newTexts = entries(QStringLiteral("new."));
    const QStringList triggers = {
        QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1 AFTER INSERT ON %5 BEGIN "
                       "INSERT INTO %2 (rowid, %3) VALUES (new.rowid, %4); END")
            .arg(db.quote(names[0]), index, texts, newTexts, quotedTable),
        QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1 AFTER DELETE ON %3 BEGIN "
                       "DELETE FROM %2 WHERE rowid = old.rowid; END")
            .arg(db.quote(names[1]), index, quotedTable),
        // Only a change of the texts touches the index, not every other update of the row.
        QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1 AFTER UPDATE OF %3 ON %5 BEGIN "
                       "DELETE FROM %2 WHERE rowid = old.rowid; "
                       "INSERT INTO %2 (rowid, %3) VALUES (new.rowid, %4); END")
            .arg(db.quote(names[2]), index, texts, newTexts, quotedTable),
    };
    try {
        // A later call finds the table and all three triggers, which are counted by name, and
        // returns at once.
        const bool existed = db.tableExists(name);
        const int triggersThere =
            db.scalar(QStringLiteral(
                          "SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' AND name IN (?, ?, ?)"),
                      {names[0], names[1], names[2]})
                .toInt();
        if (existed && triggersThere == triggers.size()) return;
        // Any failure below leaves commit unreached, so the Transaction's destructor rolls back
        // the table and triggers made so far.
        Transaction transaction(db);
        if (!existed)
            db.exec(QStringLiteral("CREATE VIRTUAL TABLE %1 USING fts5(%2, tokenize = 'trigram')")
                        .arg(index, texts));
        for (const QString& statement : triggers)
            db.exec(statement);
        // Filled when created, and again when its triggers were missing (the table rebuilt
        // without them): the entries may then be out of step with the rows.
        db.exec(QStringLiteral("DELETE FROM ") + index);
        // Each row is copied under its own rowid, the same key the triggers use.
        db.exec(QStringLiteral("INSERT INTO %1 (rowid, %2) SELECT rowid, %3 FROM %4")
                    .arg(index, texts, entries(QString()), quotedTable));
        transaction.commit();
    } catch (const DbError& e) {
        // An engine without the trigram tokenizer: searches read the table as it is.
        Log::write(QStringLiteral("Índices"), name + QStringLiteral(": ") + e.text());
    }
}

} // namespace store
