/*
 * Checks store::Dialect, which turns Jet-style SQL into statements for the SQLite and MariaDB
 * backends, and the quoting helpers that check names before they reach SQL text. The first test is
 * table-driven: it feeds each Jet statement to a fresh Dialect for each backend and compares the
 * joined output with the expected text for that backend. The second test checks that
 * Dialect::quote, store::quoteForeignName and Dialect::translate throw store::DbError on names,
 * types or statements they cannot read.
 */
#include "store/Dialect.h"
#include "store/DbError.h"
#include "store/ForeignName.h"

#include <gtest/gtest.h>

using store::Backend;
using store::Dialect;

namespace {

// One Jet statement and the exact text expected from each backend. An expected text of "" is met
// when the translation joins to empty text, as for the column ALTER under SQLite.
struct Case {
    const char* jet;
    const char* sqlite;
    const char* mariadb;
};

} // namespace

// The cases show the translation rules. AUTOINCREMENT becomes INTEGER PRIMARY KEY AUTOINCREMENT on
// SQLite and INT NOT NULL AUTO_INCREMENT PRIMARY KEY on MariaDB. Each MariaDB CREATE TABLE gains
// the InnoDB and utf8mb4_bin suffix. A NOT NULL ADD gets DEFAULT '' for text or DEFAULT 0 for
// Short on SQLite, but no default on MariaDB. Bracketed names are double-quoted, while brackets
// inside a quoted literal such as '[x]' are left as they are.
TEST(Dialect, TranslatesJetStatementsForEachBackend) {
    const Case cases[] = {
        {"CREATE TABLE Ref1(Codigo VARCHAR(3) NOT NULL, Descricao VARCHAR(15) NOT NULL)",
         R"(CREATE TABLE "Ref1" ("Codigo" VARCHAR(3) NOT NULL, "Descricao" VARCHAR(15) NOT NULL))",
         R"(CREATE TABLE "Ref1" ("Codigo" VARCHAR(3) NOT NULL, "Descricao" VARCHAR(15) NOT NULL) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin)"},
        {"CREATE TABLE Frases (Sequencia AUTOINCREMENT PRIMARY KEY, Frase LONGCHAR, Autor VARCHAR(50))",
         R"(CREATE TABLE "Frases" ("Sequencia" INTEGER PRIMARY KEY AUTOINCREMENT, "Frase" TEXT, "Autor" VARCHAR(50)))",
         R"(CREATE TABLE "Frases" ("Sequencia" INT NOT NULL AUTO_INCREMENT PRIMARY KEY, "Frase" LONGTEXT, "Autor" VARCHAR(50)) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin)"},
        {"CREATE TABLE Plano (Codigo text(3), Descricao text, Natureza yes/no, Valor Double, Casas Short, "
         "Quando DateTime, Obs memo)",
         R"(CREATE TABLE "Plano" ("Codigo" VARCHAR(3), "Descricao" TEXT, "Natureza" BLOB NOT NULL DEFAULT 0, "Valor" DOUBLE, "Casas" SMALLINT, "Quando" TEXT, "Obs" TEXT))",
         R"(CREATE TABLE "Plano" ("Codigo" VARCHAR(3), "Descricao" LONGTEXT, "Natureza" SMALLINT NOT NULL DEFAULT 0, "Valor" DOUBLE, "Casas" SMALLINT, "Quando" DATETIME, "Obs" LONGTEXT) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin)"},
        {"ALTER TABLE Movimentos ADD Ref1 varchar(15) NOT NULL;",
         R"(ALTER TABLE "Movimentos" ADD COLUMN "Ref1" VARCHAR(15) NOT NULL DEFAULT '')",
         R"(ALTER TABLE "Movimentos" ADD COLUMN "Ref1" VARCHAR(15) NOT NULL)"},
        {"ALTER TABLE Empresa ADD COLUMN Ref Short NOT NULL",
         R"(ALTER TABLE "Empresa" ADD COLUMN "Ref" SMALLINT NOT NULL DEFAULT 0)",
         R"(ALTER TABLE "Empresa" ADD COLUMN "Ref" SMALLINT NOT NULL)"},
        {"ALTER TABLE Empresa ALTER Telefone varchar(50)", "",
         R"(ALTER TABLE "Empresa" MODIFY "Telefone" VARCHAR(50))"},
        {"ALTER TABLE Produtos DROP COLUMN CodTrib", R"(ALTER TABLE "Produtos" DROP COLUMN "CodTrib")",
         R"(ALTER TABLE "Produtos" DROP COLUMN "CodTrib")"},
        {"DROP TABLE Impostos", R"(DROP TABLE "Impostos")", R"(DROP TABLE "Impostos")"},
        {"Delete * From Produtos Where [Codigo] = ?", R"(DELETE FROM Produtos Where "Codigo" = ?)",
         R"(DELETE FROM Produtos Where "Codigo" = ?)"},
        {"SELECT '[x]' FROM [Empresa]", R"(SELECT '[x]' FROM "Empresa")", R"(SELECT '[x]' FROM "Empresa")"},
        // Names read from another database keep their blanks, accents, commas and parentheses.
        {"CREATE TABLE [Umsätze do mês] ([Preço (R$), total] DOUBLE, [Order ID] AUTOINCREMENT, Codigo "
         "text(5))",
         R"(CREATE TABLE "Umsätze do mês" ("Preço (R$), total" DOUBLE, "Order ID" INTEGER PRIMARY KEY AUTOINCREMENT, "Codigo" VARCHAR(5)))",
         R"(CREATE TABLE "Umsätze do mês" ("Preço (R$), total" DOUBLE, "Order ID" INT NOT NULL AUTO_INCREMENT PRIMARY KEY, "Codigo" VARCHAR(5)) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin)"},
    };
    // The result lists are joined with "; ", so a translation that yields several statements is
    // compared as one string. c.jet is streamed into each failure message to name the failing
    // case.
    for (const Case& c : cases) {
        const QStringList sqlite = Dialect(Backend::Sqlite).translate(QString::fromUtf8(c.jet));
        const QStringList maria = Dialect(Backend::MariaDb).translate(QString::fromUtf8(c.jet));
        EXPECT_EQ(sqlite.join(QStringLiteral("; ")).toStdString(), c.sqlite) << c.jet;
        EXPECT_EQ(maria.join(QStringLiteral("; ")).toStdString(), c.mariadb) << c.jet;
    }
}

// Plain names are quoted, but Dialect::quote refuses anything else: the loop shows an embedded
// quote, a separator followed by more SQL, an empty name, a leading digit and a blank.
TEST(Dialect, RefusesNamesAndTypesItCannotRead) {
    const Dialect dialect(Backend::Sqlite);
    EXPECT_EQ(dialect.quote(QStringLiteral("DataMov")), QStringLiteral("\"DataMov\""));
    for (const char* name : {"a\"b", "x; DROP TABLE y", "", "1abc", "a b"})
        EXPECT_THROW(dialect.quote(QString::fromUtf8(name)), store::DbError) << name;
    // quoteForeignName is the laxer check. A blank inside the name is kept, but it refuses quotes,
    // backticks, brackets, leading or trailing blanks, empty text and line breaks.
    EXPECT_EQ(store::quoteForeignName(QStringLiteral("Order Details")), QStringLiteral("\"Order Details\""));
    for (const char* name : {"a\"b", "a`b", "[a]", " a", "a ", "", "a\nb"})
        EXPECT_THROW(store::quoteForeignName(QString::fromUtf8(name)), store::DbError) << name;
    // A 65-character name is refused, so foreign names are limited in length as well as in
    // content.
    EXPECT_THROW(store::quoteForeignName(QString(65, QLatin1Char('x'))), store::DbError);
    // Translation also throws for a tab inside a bracketed name, for an unknown column type and
    // for an ADD that names no column.
    EXPECT_THROW(dialect.translate(QStringLiteral("CREATE TABLE T ([Codigo\tX] text(3))")), store::DbError);
    EXPECT_THROW(dialect.translate(QStringLiteral("CREATE TABLE T (Codigo Flubber)")), store::DbError);
    EXPECT_THROW(dialect.translate(QStringLiteral("ALTER TABLE T ADD")), store::DbError);
    // SQLite cannot add a key column in place; the database object rebuilds the table.
    EXPECT_THROW(
        dialect.translate(QStringLiteral("ALTER TABLE Orcamento ADD Codigo AUTOINCREMENT PRIMARY KEY")),
        store::DbError);
    // addedAutoNumber is static and returns true for the same statement that translate refuses, so
    // a caller can tell the case apart without a Dialect.
    EXPECT_TRUE(Dialect::addedAutoNumber(
        QStringLiteral("ALTER TABLE Orcamento ADD Codigo AUTOINCREMENT PRIMARY KEY")));
}
