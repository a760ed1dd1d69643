/*
 * Turns Jet-style schema statements into SQLite or MariaDB SQL and builds small query fragments
 * that differ between the two engines. translate() first rewrites brackets as double quotes and
 * drops trailing semicolons, then hands CREATE and ALTER statements to translateCreate or
 * translateAlter. Those split the column list with splitTopLevel, read each piece into a JetColumn
 * with parseColumn, and write it back with columnDefinition for backend_. The static addedColumns
 * and addedAutoNumber use the same ALTER matcher to inspect a statement without translating it.
 * The other methods choose collation, LIKE, transaction, locking and index-avoiding text by
 * backend_.
 */
#include "store/Dialect.h"

#include "store/Collation.h"
#include "store/DbError.h"
#include "store/ForeignName.h"

#include <QRegularExpression>

namespace store {

namespace {

// Every pattern built here ignores letter case, and '.' also matches line breaks, so a statement
// written over several lines still matches as a whole.
QRegularExpression re(const QString& pattern) {
    return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption |
                                           QRegularExpression::DotMatchesEverythingOption);
}

// [Name] becomes "Name", outside quoted literals.
QString unbracket(const QString& sql) {
    QString out;
    out.reserve(sql.size());
    bool inLiteral = false;
    for (const QChar c : sql) {
        // Only single quotes open and close a literal. A doubled quote toggles twice and ends
        // where it began, so in 'it''s [x]' the brackets stay as written.
        if (c == QLatin1Char('\'')) inLiteral = !inLiteral;
        // Both bracket kinds become a double quote, so [Order Details] turns into "Order Details".
        if (!inLiteral && (c == QLatin1Char('[') || c == QLatin1Char(']')))
            out += QLatin1Char('"');
        else
            out += c;
    }
    return out;
}

// Splits at commas outside parentheses and quoted names.
QStringList splitTopLevel(const QString& text) {
    QStringList parts;
    int depth = 0;
    bool inName = false;
    QString current;
    for (const QChar c : text) {
        // Inside a double-quoted name, parentheses are not counted, so a name such as "a(b" does
        // not change the depth.
        if (c == QLatin1Char('"'))
            inName = !inName;
        else if (inName)
            ;
        else if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        // For Id INTEGER, Code DECIMAL(10, 2), "a,b" TEXT this gives three parts: the comma inside
        // the parentheses and the one inside the quoted name do not split.
        if (c == QLatin1Char(',') && depth == 0 && !inName) {
            parts << current.trimmed();
            current.clear();
        } else {
            current += c;
        }
    }
    // A blank piece after a final comma is dropped, but a blank piece between two commas is kept
    // as an empty string.
    if (!current.trimmed().isEmpty()) parts << current.trimmed();
    return parts;
}

// Removes one matching pair of double quotes or backticks after trimming. A single character or a
// mismatched pair is returned unchanged.
QString stripQuotes(QString name) {
    name = name.trimmed();
    if (name.size() >= 2 && ((name.front() == QLatin1Char('"') && name.back() == QLatin1Char('"')) ||
                             (name.front() == QLatin1Char('`') && name.back() == QLatin1Char('`'))))
        name = name.mid(1, name.size() - 2);
    return name;
}

// The pattern must stand as whole words, with the start or a blank before it and a blank or the
// end after it. Every match is replaced, and the result is collapsed to single blanks. Returns
// whether anything was removed.
bool removeWords(QString& text, const QString& pattern) {
    const QRegularExpression expression =
        re(QStringLiteral("(^|\\s)") + pattern + QStringLiteral("(?=\\s|$)"));
    if (!expression.match(text).hasMatch()) return false;
    text.replace(expression, QStringLiteral(" "));
    text = text.simplified();
    return true;
}

// MariaDB tables get InnoDB with a binary utf8mb4 collation. SQLite gets nothing appended.
QString tableOptions(Backend backend) {
    return backend == Backend::MariaDb
               ? QStringLiteral(" ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin")
               : QString();
}

} // namespace

// Accepts an ASCII letter or underscore followed by up to 63 letters, digits or underscores, so 1
// to 64 characters in all. Names with blanks or accents go through isForeignName instead.
bool Dialect::isIdentifier(const QString& identifier) {
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,63}$"));
    return valid.match(identifier).hasMatch();
}

// Refuses a bad name by throwing rather than escaping it, so only names that pass isIdentifier are
// written into SQL here.
QString Dialect::quote(const QString& identifier) const {
    if (!isIdentifier(identifier))
        throw DbError(QStringLiteral("Nome inválido de tabela ou coluna: ") + identifier);
    return QLatin1Char('"') + identifier + QLatin1Char('"');
}

JetColumn Dialect::parseColumn(const QString& definition) {
    // The name, plain or in quotes (a name with blanks or accents, see ForeignName.h), then the type.
    const QString text = definition.trimmed();
    JetColumn column;
    QString rest;
    // A quoted name ends at the next double quote and is checked with the looser isForeignName
    // rule.
    if (text.startsWith(QLatin1Char('"'))) {
        const int close = text.indexOf(QLatin1Char('"'), 1);
        if (close < 0) throw DbError(QStringLiteral("Definição de coluna incompleta: ") + definition);
        column.name = text.mid(1, close - 1);
        if (!isForeignName(column.name))
            throw DbError(QStringLiteral("Nome inválido de tabela ou coluna: ") + column.name);
        rest = text.mid(close + 1).simplified();
    } else {
        const QString trimmed = text.simplified();
        const int space = trimmed.indexOf(QLatin1Char(' '));
        if (space <= 0) throw DbError(QStringLiteral("Definição de coluna incompleta: ") + definition);
        // A backtick-quoted name is unwrapped here and must still be a plain identifier.
        column.name = stripQuotes(trimmed.left(space));
        if (!isIdentifier(column.name))
            throw DbError(QStringLiteral("Nome inválido de tabela ou coluna: ") + column.name);
        rest = trimmed.mid(space + 1);
    }
    // A quoted name with nothing after it, such as "Name" alone, has no type and throws.
    if (rest.isEmpty()) throw DbError(QStringLiteral("Definição de coluna incompleta: ") + definition);

    // The text is lowered so the word lists below, which are all lower case, can be matched
    // directly.
    QString type = rest.toLower();
    // "not null" must be removed before "null"; otherwise "null" would match inside it and leave a
    // stray "not".
    column.notNull = removeWords(type, QStringLiteral("not\\s+null"));
    // A bare NULL is removed and has no effect.
    removeWords(type, QStringLiteral("null"));
    column.primaryKey = removeWords(type, QStringLiteral("primary\\s+key"));
    bool autoNumber = false;
    // The removeWords call comes first in the expression, so every marker is stripped even after
    // an earlier one was found. For example, "counter identity" loses both words.
    for (const char* word :
         {"autoincrement", "auto_increment", "counter", "automatic\\s+number", "autonumber", "identity"})
        autoNumber = removeWords(type, QString::fromLatin1(word)) || autoNumber;

    // Matches a type word of letters, underscores, slashes and blanks, then an optional "(n)" or
    // "(n, m)"; only n is captured. "decimal(10,2)" gives the word "decimal" and width 10.
    // Leftover text containing digits or other signs, such as "default 0", fails the match and
    // throws.
    static const QRegularExpression typeForm(
        QStringLiteral("^([a-z_/ ]*?)\\s*(?:\\(\\s*(\\d+)\\s*(?:,\\s*\\d+\\s*)?\\))?$"));
    const auto match = typeForm.match(type);
    if (!match.hasMatch()) throw DbError(QStringLiteral("Tipo de coluna desconhecido: ") + definition);
    const QString word = match.captured(1).simplified();
    // With no "(n)" the capture is empty and toInt gives 0.
    const int width = match.captured(2).toInt();
    column.width = width;

    using Kind = JetColumn::Kind;
    static const QStringList textWords = {"varchar",  "text",  "char",  "character",
                                          "nvarchar", "nchar", "string"};
    static const QStringList memoWords = {"memo", "longchar", "longtext", "note", "ntext", "mediumtext"};
    static const QStringList doubleWords = {"double", "float",  "real",    "number",  "currency",
                                            "money",  "single", "decimal", "numeric", "double precision"};
    static const QStringList integerWords = {"integer", "int", "long", "int4", "integer4"};
    static const QStringList shortWords = {"short", "smallint", "int2", "integer2", "byte", "tinyint"};
    static const QStringList yesNoWords = {"yes/no", "yesno", "bit", "logical", "boolean", "bool"};
    static const QStringList dateWords = {"datetime", "date", "time", "timestamp"};
    static const QStringList binaryWords = {"binary", "varbinary", "longbinary",
                                            "image",  "oleobject", "blob"};

    // The type word may be absent, as in "Id COUNTER", or an integer word, as in "Id INTEGER
    // IDENTITY". "Id TEXT COUNTER" throws. An auto-number column is always made the primary key
    // and not null.
    if (autoNumber) {
        if (!word.isEmpty() && !integerWords.contains(word))
            throw DbError(QStringLiteral("Tipo de coluna desconhecido: ") + definition);
        column.kind = Kind::AutoNumber;
        column.primaryKey = true;
        column.notNull = true;
    } else if (textWords.contains(word)) {
        // Jet's TEXT without a width is unlimited text; VARCHAR without one is 255 wide.
        if (width > 0)
            column.kind = Kind::Text;
        else if (word == QLatin1String("text"))
            column.kind = Kind::Memo;
        else {
            // For example, "Code CHAR" becomes a Text column of width 255.
            column.kind = Kind::Text;
            column.width = 255;
        }
    } else if (memoWords.contains(word)) {
        column.kind = Kind::Memo;
    } else if (doubleWords.contains(word)) {
        column.kind = Kind::Double;
    } else if (integerWords.contains(word)) {
        column.kind = Kind::Integer;
    } else if (shortWords.contains(word)) {
        column.kind = Kind::Short;
    } else if (yesNoWords.contains(word)) {
        column.kind = Kind::YesNo;
    } else if (dateWords.contains(word)) {
        column.kind = Kind::DateTime;
    } else if (binaryWords.contains(word)) {
        column.kind = Kind::Binary;
    } else {
        throw DbError(QStringLiteral("Tipo de coluna desconhecido: ") + definition);
    }
    return column;
}

QString Dialect::columnDefinition(const JetColumn& column, bool forAlterAdd) const {
    using Kind = JetColumn::Kind;
    const bool maria = backend_ == Backend::MariaDb;
    QString type;
    // Decides the default that SQLite needs when a NOT NULL column is added: 0 for numeric kinds,
    // '' for text, date and binary kinds.
    bool numeric = true;
    switch (column.kind) {
    case Kind::Text:
        // A width of 0 falls back to 255, the same value parseColumn gives a width-less VARCHAR.
        type = QStringLiteral("VARCHAR(%1)").arg(column.width > 0 ? column.width : 255);
        numeric = false;
        break;
    case Kind::Memo:
        // TEXT affinity on SQLite: a memo holding "0123" must keep its leading zero.
        type = maria ? QStringLiteral("LONGTEXT") : QStringLiteral("TEXT");
        numeric = false;
        break;
    case Kind::Double:
        type = QStringLiteral("DOUBLE");
        break;
    case Kind::Integer:
        type = maria ? QStringLiteral("INT") : QStringLiteral("INTEGER");
        break;
    case Kind::Short:
        type = QStringLiteral("SMALLINT");
        break;
    case Kind::YesNo:
        // Jet keeps yes/no fields never empty and false by default. On SQLite a declared
        // type such as BOOLEAN would get NUMERIC affinity and rewrite "0123" as 123; a BLOB
        // declaration stores every value exactly as it was bound.
        type =
            maria ? QStringLiteral("SMALLINT NOT NULL DEFAULT 0") : QStringLiteral("BLOB NOT NULL DEFAULT 0");
        // Returns early, so the column's notNull and primaryKey flags are not appended; the type
        // text already carries NOT NULL.
        return quoteForeignName(column.name) + QLatin1Char(' ') + type;
    case Kind::DateTime:
        // On SQLite, dates are declared TEXT.
        type = maria ? QStringLiteral("DATETIME") : QStringLiteral("TEXT");
        numeric = false;
        break;
    case Kind::AutoNumber:
        // Width and flags are ignored here. SQLite accepts AUTOINCREMENT only on a column declared
        // exactly INTEGER PRIMARY KEY.
        return quoteForeignName(column.name) +
               (maria ? QStringLiteral(" INT NOT NULL AUTO_INCREMENT PRIMARY KEY")
                      : QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT"));
    case Kind::Binary:
        type = maria ? QStringLiteral("LONGBLOB") : QStringLiteral("BLOB");
        numeric = false;
        break;
    }
    // The name goes through quoteForeignName, so blanks and accents are allowed, but quote
    // characters and brackets throw.
    QString sql = quoteForeignName(column.name) + QLatin1Char(' ') + type;
    // For example, a not-null Text column of width 10 added on SQLite gives "Code" VARCHAR(10) NOT
    // NULL DEFAULT ''.
    if (column.notNull) {
        sql += QStringLiteral(" NOT NULL");
        // SQLite cannot add a NOT NULL column without a default for the rows already there;
        // MariaDB fills them with the same empty values by itself.
        if (forAlterAdd && !maria)
            sql += numeric ? QStringLiteral(" DEFAULT 0") : QStringLiteral(" DEFAULT ''");
    }
    if (column.primaryKey) sql += QStringLiteral(" PRIMARY KEY");
    return sql;
}

QStringList Dialect::translate(const QString& jetStatement) const {
    // Brackets are rewritten before any pattern runs, so every form below sees double-quoted
    // names.
    QString statement = unbracket(jetStatement).trimmed();
    while (statement.endsWith(QLatin1Char(';')))
        statement.chop(1);
    statement = statement.trimmed();
    // A statement made only of semicolons and blanks translates to no statements at all.
    if (statement.isEmpty()) return {};

    if (re(QStringLiteral("^CREATE\\s+TABLE\\s")).match(statement).hasMatch())
        return translateCreate(statement);
    if (re(QStringLiteral("^ALTER\\s+TABLE\\s")).match(statement).hasMatch())
        return translateAlter(statement);

    // The name must be a single token that quote() accepts. A name containing a blank fails the
    // \S+ and falls through unchanged to the last return.
    static const QRegularExpression dropTable = re(QStringLiteral("^DROP\\s+TABLE\\s+(\\S+)$"));
    if (const auto m = dropTable.match(statement); m.hasMatch())
        return {QStringLiteral("DROP TABLE ") + quote(stripQuotes(m.captured(1)))};

    // "Delete * From t" becomes "DELETE FROM t"; the rest of the text is kept as written.
    static const QRegularExpression deleteAll = re(QStringLiteral("^DELETE\\s+\\*\\s+FROM\\s+(.+)$"));
    if (const auto m = deleteAll.match(statement); m.hasMatch())
        return {QStringLiteral("DELETE FROM ") + m.captured(1)};

    // Any other statement is returned after unbracketing and semicolon removal only.
    return {statement};
}

QStringList Dialect::translateCreate(const QString& statement) const {
    // Groups: 1 is IF NOT EXISTS, 2 is the table name (quoted, possibly with blanks, or a single
    // token), and 3 is everything between the first parenthesis and the final one.
    static const QRegularExpression form = re(
        QStringLiteral("^CREATE\\s+TABLE\\s+(IF\\s+NOT\\s+EXISTS\\s+)?(\"[^\"]*\"|[^\\s(]+)\\s*\\((.*)\\)$"));
    const auto m = form.match(statement);
    if (!m.hasMatch()) throw DbError(QStringLiteral("Comando CREATE TABLE não reconhecido: ") + statement);
    QStringList definitions;
    for (const QString& part : splitTopLevel(m.captured(3))) {
        // The \b keeps a column such as UniqueCode from counting as a UNIQUE constraint.
        static const QRegularExpression constraint =
            re(QStringLiteral("^(PRIMARY\\s+KEY|UNIQUE|CONSTRAINT)\\b"));
        // Table-level constraints are copied as written; only column definitions are rewritten.
        if (constraint.match(part).hasMatch())
            definitions << part;
        else
            definitions << columnDefinition(parseColumn(part));
    }
    QString sql = QStringLiteral("CREATE TABLE ");
    if (!m.captured(1).isEmpty()) sql += QStringLiteral("IF NOT EXISTS ");
    const QString table = m.captured(2);
    // A quoted table name may hold blanks and accents; an unquoted one must be a plain identifier.
    sql += (table.startsWith(QLatin1Char('"')) ? quoteForeignName(stripQuotes(table))
                                               : quote(stripQuotes(table))) +
           QStringLiteral(" (") + definitions.join(QStringLiteral(", ")) + QLatin1Char(')') +
           tableOptions(backend_);
    return {sql};
}

namespace {
// Groups: 1 is the table as one token, 2 is the action, and 3 is the rest without trailing
// semicolons; the word COLUMN is optional. Unbracketing happens here because the static callers
// pass raw Jet text.
QRegularExpressionMatch matchAlter(const QString& statement) {
    static const QRegularExpression form =
        re(QStringLiteral("^ALTER\\s+TABLE\\s+(\\S+)\\s+(ADD|ALTER|DROP|MODIFY)\\s+(?:COLUMN\\s+)?(.+?);*$"));
    return form.match(unbracket(statement).trimmed());
}
} // namespace

std::optional<std::pair<QString, JetColumn>> Dialect::addedAutoNumber(const QString& jetStatement) {
    const auto m = matchAlter(jetStatement);
    // Only an ADD of exactly one definition qualifies. A definition that cannot be read makes
    // parseColumn throw instead of returning nullopt.
    if (!m.hasMatch() || m.captured(2).toUpper() != QLatin1String("ADD")) return std::nullopt;
    const QStringList definitions = splitTopLevel(m.captured(3));
    if (definitions.size() != 1) return std::nullopt;
    const JetColumn column = parseColumn(definitions.front());
    if (column.kind != JetColumn::Kind::AutoNumber) return std::nullopt;
    // The table name is returned unquoted and is not checked here.
    return std::make_pair(stripQuotes(m.captured(1)), column);
}

// Every added definition is parsed, so one unreadable definition throws for the whole statement.
std::optional<std::pair<QString, QStringList>> Dialect::addedColumns(const QString& jetStatement) {
    const auto m = matchAlter(jetStatement);
    if (!m.hasMatch() || m.captured(2).toUpper() != QLatin1String("ADD")) return std::nullopt;
    QStringList names;
    for (const QString& definition : splitTopLevel(m.captured(3)))
        names << parseColumn(definition).name;
    return std::make_pair(stripQuotes(m.captured(1)), names);
}

QStringList Dialect::translateAlter(const QString& statement) const {
    const auto m = matchAlter(statement);
    if (!m.hasMatch()) throw DbError(QStringLiteral("Comando ALTER TABLE não reconhecido: ") + statement);
    // The table must be a plain identifier, because quote() throws otherwise.
    const QString table = quote(stripQuotes(m.captured(1)));
    const QString action = m.captured(2).toUpper();
    const QString rest = m.captured(3).trimmed();
    QStringList out;
    // Each dropped name becomes a statement of its own: "ALTER TABLE t DROP a, b" gives two
    // statements.
    if (action == QLatin1String("DROP")) {
        for (const QString& name : splitTopLevel(rest))
            out << QStringLiteral("ALTER TABLE ") + table + QStringLiteral(" DROP COLUMN ") +
                       quote(stripQuotes(name));
        return out;
    }
    for (const QString& definition : splitTopLevel(rest)) {
        const JetColumn column = parseColumn(definition);
        if (action == QLatin1String("ADD")) {
            // On SQLite this throws instead of producing a statement.
            if (column.kind == JetColumn::Kind::AutoNumber && backend_ == Backend::Sqlite)
                throw DbError(QStringLiteral("Chave automática exige reconstruir a tabela: ") + statement);
            // Passing true makes columnDefinition add the SQLite default that a NOT NULL column
            // needs.
            out << QStringLiteral("ALTER TABLE ") + table + QStringLiteral(" ADD COLUMN ") +
                       columnDefinition(column, true);
        } else if (backend_ == Backend::MariaDb) {
            // Changing a column's type or width; SQLite keeps any value in any column.
            out << QStringLiteral("ALTER TABLE ") + table + QStringLiteral(" MODIFY ") +
                       columnDefinition(column);
        }
    }
    // May be empty, for example for ALTER or MODIFY on SQLite.
    return out;
}

// Appends the backend's collation name from Collation, so both engines sort the same way.
QString Dialect::ordered(const QString& expression) const {
    return expression + QStringLiteral(" COLLATE ") +
           (backend_ == Backend::Sqlite ? Collation::sqliteCollation : Collation::mariaDbCollation);
}

// Both forms bind one '?' for the pattern from likeFolded and treat backslash as the escape,
// matching likeContaining. SQLite applies Collation::sqliteFold to the column; MariaDB applies its
// collation instead.
QString Dialect::containsFolded(const QString& expression) const {
    if (backend_ == Backend::Sqlite)
        return Collation::sqliteFold + QLatin1Char('(') + expression + QStringLiteral(") LIKE ? ESCAPE '\\'");
    return expression + QStringLiteral(" COLLATE ") + Collation::mariaDbCollation +
           QStringLiteral(" LIKE ? ESCAPE '\\'");
}

// The text is folded first so it compares with the folded column on SQLite.
QString Dialect::likeFolded(const QString& text) {
    return likeContaining(Collation::fold(text));
}

// LIKE wildcards and the escape sign are escaped, and the pattern is wrapped in %. For example,
// 50%_a becomes %50\%\_a%. Empty text gives %%, which matches any non-null value.
QString Dialect::likeContaining(const QString& text) {
    QString pattern = QStringLiteral("%");
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            pattern += QLatin1Char('\\');
        pattern += c;
    }
    return pattern + QLatin1Char('%');
}

// BEGIN IMMEDIATE takes SQLite's write lock at the start of the transaction instead of at the
// first write.
QString Dialect::beginTransaction() const {
    return backend_ == Backend::Sqlite ? QStringLiteral("BEGIN IMMEDIATE")
                                       : QStringLiteral("START TRANSACTION");
}

// The column must pass quote(), which throws otherwise.
QString Dialect::unindexed(const QString& column) const {
    const QString quoted = quote(column);
    return backend_ == Backend::MariaDb ? quoted + QStringLiteral(" || ''") : QLatin1Char('+') + quoted;
}

// Returns an empty string on SQLite, so it can always be appended.
QString Dialect::forUpdate() const {
    return backend_ == Backend::MariaDb ? QStringLiteral(" FOR UPDATE") : QString();
}

} // namespace store
