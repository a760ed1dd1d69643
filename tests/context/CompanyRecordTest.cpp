/*
 * Checks CompanyRecord against a fresh test database. The record mirrors the single Empresa row:
 * load reads it again, and exists is false both without the table and with an empty table. Columns
 * are read by name as text, integer or QVariant. update writes several named columns in one call
 * and throws store::DbError when there is no row or a name is not a column. numericCodes is
 * derived from the TipoCod text.
 */
#include "context/CompanyRecord.h"
#include "store/Database.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using context::CompanyRecord;
using testing_support::TestDatabase;

TEST(CompanyRecord, ReadsAndUpdatesTheSingleRow) {
    TestDatabase t;
    auto& db = t.db();
    CompanyRecord company(db);
    company.load();
    EXPECT_FALSE(company.exists()) << "no Empresa table yet";

    // execJet takes column types such as Short and memo.
    db.execJet(
        QStringLiteral("CREATE TABLE Empresa (Nome VARCHAR(70), NomeFantasia VARCHAR(70), AtuBD INTEGER, "
                       "Casas2 Short, Observacao memo)"));
    company.load();
    EXPECT_FALSE(company.exists()) << "an empty table has no company";
    // With no row, update throws instead of inserting one.
    EXPECT_THROW(company.update({{QStringLiteral("Nome"), QStringLiteral("X")}}), store::DbError);

    db.exec(QStringLiteral(
        "INSERT INTO Empresa (Nome, NomeFantasia, AtuBD, Casas2, Observacao) VALUES ('', '', 1, 2, '')"));
    company.load();
    ASSERT_TRUE(company.exists());
    EXPECT_EQ(company.text(QStringLiteral("Nome")), QString());
    EXPECT_EQ(company.integer(QStringLiteral("AtuBD")), 1);
    EXPECT_EQ(company.integer(QStringLiteral("Casas2")), 2);
    // An unknown column reads as an invalid QVariant.
    EXPECT_FALSE(company.value(QStringLiteral("NaoExiste")).isValid());

    // The quote and ampersand in the name must round-trip, and Observacao "0123" must stay text
    // with its leading zero.
    company.update({{QStringLiteral("Nome"), QStringLiteral("O'HARA & FILHOS LTDA")},
                    {QStringLiteral("AtuBD"), 109},
                    {QStringLiteral("Observacao"), QStringLiteral("0123")}});
    EXPECT_EQ(company.text(QStringLiteral("Nome")), QStringLiteral("O'HARA & FILHOS LTDA"));
    EXPECT_EQ(company.integer(QStringLiteral("AtuBD")), 109);
    // What another workstation reads is what was written.
    const auto station = t.openAnother();
    CompanyRecord other(*station);
    other.load();
    EXPECT_EQ(other.text(QStringLiteral("Observacao")), QStringLiteral("0123"));

    // A column that is not Empresa's is refused and changes nothing.
    EXPECT_THROW(company.update({{QStringLiteral("Nome"), QStringLiteral("Y")},
                                 {QStringLiteral("Nome = 'Z', AtuBD"), 1}}),
                 store::DbError);
    company.load();
    EXPECT_EQ(company.text(QStringLiteral("Nome")), QStringLiteral("O'HARA & FILHOS LTDA"));
}

TEST(CompanyRecord, NumericCodesFollowTheCodeKind) {
    TestDatabase t;
    auto& db = t.db();
    CompanyRecord company(db);
    company.load();
    // Without an Empresa table, numericCodes is false.
    EXPECT_FALSE(company.numericCodes()) << "no company, no numeric codes";
    db.execJet(QStringLiteral("CREATE TABLE Empresa (TipoCod VARCHAR(20))"));
    db.exec(QStringLiteral("INSERT INTO Empresa (TipoCod) VALUES ('')"));
    const struct {
        const char* kind;
        bool numeric;
    } cases[] = {
        {"Numérico", true},      {" NUMÉRICO ", true}, {"numérico", true},
        {"Alfanumérico", false}, {"Numerico", false},  {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        company.load();
        company.update({{QStringLiteral("TipoCod"), QString::fromUtf8(c.kind)}});
        EXPECT_EQ(company.numericCodes(), c.numeric);
    }
}
