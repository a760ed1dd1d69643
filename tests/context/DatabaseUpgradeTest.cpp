/*
 * Tests DatabaseUpgrade on a test database opened as a second connection inside an AppContext with
 * a scripted prompter and navigator. run asks first when the level is old and upgrades silently
 * from a recent level. MenuRefazAtuBD sets the level back so that the next run repeats the steps.
 * The upgrade also turns old scrambled passwords into hashes, including the one in the locator
 * file. Database snapshots taken before and after show that declining or repeating changes
 * nothing.
 */
#include "context/DatabaseUpgrade.h"
#include "context/AppContext.h"
#include "context/PasswordHash.h"
#include "context/Scramble.h"
#include "store/Cp1252.h"
#include "store/Schema.h"
#include "store/SchemaUpgrade.h"
#include "support/DatabaseSnapshot.h"
#include "support/ScriptedNavigator.h"
#include "support/ScriptedPrompter.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using context::DatabaseUpgrade;
using context::Prompter;
using store::SchemaUpgrade;
using testing_support::ScriptedPrompter;

namespace {

// The exact question run must ask before upgrading from an old level.
const QString question = QStringLiteral("O banco de dados precisa ser atualizado, deseja atualizá-lo agora?");

class DatabaseUpgradeTest : public ::testing::Test {
protected:
    // ctx.company is built on the same connection as ctx.database, so level() and the company
    // record read the same data.
    void SetUp() override {
        ctx.database = t.openAnother();
        ctx.company = std::make_unique<context::CompanyRecord>(*ctx.database);
    }
    store::Database& db() { return *ctx.database; }
    int level() { return SchemaUpgrade::level(db()); }

    testing_support::TestDatabase t;
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    testing_support::ScriptedNavigator navigator;
    // ctx is declared after the members it uses, since members are built in declaration order.
    context::AppContext ctx{context::Workstation(dir.path()), prompter, navigator};
};

} // namespace

TEST_F(DatabaseUpgradeTest, DecliningLeavesTheDatabaseAsItWas) {
    // createInitial gives a database at its starting level, old enough that run asks first.
    store::Schema::createInitial(db());
    const QStringList before = testing_support::databaseSnapshot(db());
    prompter.answer(false);
    EXPECT_FALSE(DatabaseUpgrade(ctx).run());
    ASSERT_EQ(prompter.asked().size(), 1);
    EXPECT_EQ(prompter.asked()[0].text, question);
    EXPECT_EQ(prompter.shown(),
              testing_support::OneMessage(
                  QStringLiteral("O banco de dados não será atualizado agora, mas isso poderá "
                                 "causar vários erros no sistema!"),
                  Prompter::Icon::Warning));
    // Declining also leaves every table as it was.
    EXPECT_EQ(testing_support::databaseSnapshot(db()), before);
}

TEST_F(DatabaseUpgradeTest, RecentLevelsUpgradeWithoutTheQuestionAndRedoIsBounded) {
    DatabaseUpgrade::initialise(db(), {});
    // From level 100 the upgrade runs without asking and ends at 109.
    db().exec(QStringLiteral("UPDATE Empresa SET AtuBD = 100"));
    EXPECT_TRUE(DatabaseUpgrade(ctx).run()); // no question scripted: asking would throw
    EXPECT_EQ(level(), 109);
    EXPECT_TRUE(prompter.asked().isEmpty());

    // Some of the shop's data that a redo must not touch.
    db().exec(QStringLiteral("UPDATE Empresa SET NomePv1 = 'A VISTA', Moeda = 'US$'"));
    db().exec(QStringLiteral("INSERT INTO Confia (Natureza, DataVenda, DataRef, Cliente, Valor, Controle) "
                             "VALUES ('E', '20250101', '20250101', '000001', 30, 'N')"));
    db().exec(QStringLiteral(
        "INSERT INTO ContasPagRec (Tipo, Situacao, Valor, ValorLiquido, Juros, Desconto, ValorPago, "
        "Ordem, IdMov, CodTipoDoc, CodCenCus) VALUES ('R', 'A', 10, 10, 0, 0, 7, 3, 44, 1, 2)"));
    db().exec(QStringLiteral("INSERT INTO IdMovimento (TipoMov, TipoVenda, Ordem, NotaFiscal, Frete) "
                             "VALUES ('03', 'CANCELADO', 9, 0, 0)"));

    // Each input is refused with the range message and the level stays at 109; 36 and 99 sit just
    // outside 37 to 98.
    for (const char* refused : {"36", "99", "abc", ""}) {
        prompter.clear();
        prompter.type(QString::fromLatin1(refused));
        EXPECT_FALSE(DatabaseUpgrade(ctx).MenuRefazAtuBD()) << refused;
        EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("VAlores permitidos: 37 a 98!")}) << refused;
        EXPECT_EQ(level(), 109);
    }
    prompter.clear();
    // A cancelled prompt (nullopt) returns false without any message.
    prompter.type(std::nullopt);
    EXPECT_FALSE(DatabaseUpgrade(ctx).MenuRefazAtuBD());
    EXPECT_TRUE(prompter.shown().isEmpty());

    const QStringList before = testing_support::databaseSnapshot(db());
    prompter.type(QStringLiteral("37"));
    // 37 is accepted: it sets AtuBD to 37 and asks for a restart.
    EXPECT_TRUE(DatabaseUpgrade(ctx).MenuRefazAtuBD());
    EXPECT_EQ(prompter.lastText(),
              QStringLiteral("Para que a atualização do BD seja refeita, será necessário reiniciar o TOLV!"));
    EXPECT_EQ(level(), 37);
    EXPECT_EQ(ctx.company->integer(QStringLiteral("AtuBD")), 37);

    // The next start asks (37 is below 98) and runs 37 to 108 again without harm.
    prompter.clear();
    prompter.answer(true);
    EXPECT_TRUE(DatabaseUpgrade(ctx).run());
    EXPECT_EQ(level(), 109);
    // The snapshot matches the one taken before the redo, so repeating 37 to 108 left the shop's
    // rows and settings unchanged.
    EXPECT_EQ(testing_support::databaseSnapshot(db()), before);
}

TEST_F(DatabaseUpgradeTest, LegacyPasswordsBecomeHashes) {
    store::Schema::createInitial(db());
    db().exec(QStringLiteral("INSERT INTO Vendedores (Codigo, Nome, Senha) VALUES ('0001', 'ANA', 'abc')"));
    // An old locator with the administrator password in its scrambled field.
    const QString path = t.dbInfo().toText();
    // The locator is given the path and the legacy password as the upgrade would have read them
    // from the file.
    ctx.locator.path = path;
    ctx.locator.legacyPassword = QStringLiteral("Segredo");
    {
        QFile file(dir.filePath(QStringLiteral("Estoque.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is written as a 100-byte path field in Windows-1252, padded or cut with blanks,
        // followed by 10 scrambled password bytes.
        file.write(store::toCp1252(path).leftJustified(100, ' ', true) +
                   context::ScrambleBytes(QByteArray("SEGREDO").leftJustified(10, ' ')));
    }
    prompter.answer(true);
    ASSERT_TRUE(DatabaseUpgrade(ctx).run());

    const QString admin = db().scalar(QStringLiteral("SELECT SenhaADM FROM Empresa")).toString();
    // The administrator hash verifies against the password in lower case; the user's hash below
    // verifies against it in upper case.
    EXPECT_TRUE(context::PasswordHash::verify(admin, QStringLiteral("segredo")));
    EXPECT_FALSE(context::PasswordHash::verify(admin, QStringLiteral("MORVA")));
    const QString user =
        db().scalar(QStringLiteral("SELECT Senha FROM Vendedores WHERE Codigo = '0001'")).toString();
    EXPECT_TRUE(context::PasswordHash::verify(user, QStringLiteral("ABC")));

    // The locator keeps its path and loses the password.
    QFile file(dir.filePath(QStringLiteral("Estoque.ini")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file keeps its 110 bytes, and its password field is now blank.
    ASSERT_EQ(bytes.size(), 110);
    EXPECT_EQ(bytes.mid(100), QByteArray(10, ' '));
    // Decoding the first 100 bytes and trimming them gives back the path cut to 100 characters.
    EXPECT_EQ(store::fromCp1252(bytes.left(100)).trimmed(), path.left(100));

    // A database that came with the scrambled form in Empresa is converted too.
    db().exec(QStringLiteral("UPDATE Empresa SET SenhaADM = ?"),
              {context::Scramble(QStringLiteral("OUTRA     "))});
    DatabaseUpgrade::convertPasswords(db());
    EXPECT_TRUE(context::PasswordHash::verify(
        db().scalar(QStringLiteral("SELECT SenhaADM FROM Empresa")).toString(), QStringLiteral("outra")));
}
