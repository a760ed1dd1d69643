// `tolv mudar-mes`: the month change run from the command line on the workstation's
// database.
#include "stock/SalesSlots.h"
#include "store/Database.h"

#include "support/RunTolv.h"

#include <QDate>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Outcome = testing_support::TolvRun;

// Each test gets its own empty temporary directory as the program's home, so every command works
// on a database that no other test touches; the directory and what it holds go when the fixture is
// destroyed.
class MudaMesCommandLineTest : public ::testing::Test {
protected:
    // Runs the built program with this home and the given arguments, returning its exit code and
    // what it wrote to standard output and standard error.
    Outcome tolv(const QStringList& arguments) { return testing_support::runTolv(home.path(), arguments); }
    // Opens a separate connection to the SQLite file Estoque.db in the home; callers keep it in an
    // inner block so it is closed before the next command runs.
    std::unique_ptr<store::Database> open() {
        return store::Database::open(
            store::ConnectionInfo::sqlite(home.filePath(QStringLiteral("Estoque.db"))));
    }

    QTemporaryDir home;
};

} // namespace

TEST_F(MudaMesCommandLineTest, ChangesTheMonthOfTheConfiguredDatabase) {
    // criar-bd must have made the database before UltMes and products can be written into it.
    ASSERT_EQ(tolv({QStringLiteral("criar-bd")}).code, 0);
    {
        auto db = open();
        // UltMes holds the working month as yyyymm; from 202311 to the date 10/02/2024 there are
        // three months to make: 12/2023, 01/2024 and 02/2024.
        db->exec(QStringLiteral("UPDATE Empresa SET UltMes = '202311'"));
    }

    // With the product table still empty the command must refuse, exit with 1 and give its reason
    // on standard error.
    const Outcome empty =
        tolv({QStringLiteral("mudar-mes"), QStringLiteral("--data"), QStringLiteral("10/02/2024")});
    EXPECT_EQ(empty.code, 1);
    EXPECT_EQ(empty.err, QStringLiteral("O arquivo de produtos encontra-se vazio!\nNão pode mudar o mês!\n"));

    {
        auto db = open();
        // One product whose sales of 9 sit in slot 24, with 9 also as the year's total.
        db->exec(QStringLiteral(
                     "INSERT INTO Produtos (Codigo, Imagem, Vendas, VendasAno) VALUES ('000001', '', ?, 9)"),
                 {stock::SalesSlots::withSlot(QString(), 24, 9)});
    }
    // The date is also taken in the --data=value form.
    const Outcome ok = tolv({QStringLiteral("mudar-mes"), QStringLiteral("--data=10/02/2024")});
    EXPECT_EQ(ok.code, 0) << ok.err.toStdString();
    EXPECT_EQ(ok.out, QStringLiteral("Mudando para o mês 12/2023 (1 de 3)...\n"
                                     "Mudando para o mês 01/2024 (2 de 3)...\n"
                                     "Mudando para o mês 02/2024 (3 de 3)...\n"
                                     "Mudança de mês concluída.\n"
                                     "Rotina de mudança de mês efetudada com sucesso !\n"));
    auto db = open();
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT UltMes FROM Empresa")).toString(), QStringLiteral("202402"));
    const auto row = db->selectOne(QStringLiteral("SELECT Vendas, VendasAno, VendasUltimoAno FROM Produtos"));
    ASSERT_TRUE(row);
    // Three months moved the 9 from slot 24 to slot 21, one place per month.
    EXPECT_DOUBLE_EQ(stock::SalesSlots::slot(row->value(0).toString(), 21), 9);
    // January was crossed once, so the year's 9 moved into VendasUltimoAno and VendasAno starts
    // again at 0.
    EXPECT_EQ(row->value(1).toDouble(), 0);
    EXPECT_EQ(row->value(2).toDouble(), 9);
}

TEST_F(MudaMesCommandLineTest, RefusesABadDateAndAMissingDatabase) {
    // 31/02/2024 is no calendar date: it exits with code 2, unlike the code 1 of the refusals that
    // come later.
    const Outcome badDate =
        tolv({QStringLiteral("mudar-mes"), QStringLiteral("--data"), QStringLiteral("31/02/2024")});
    EXPECT_EQ(badDate.code, 2);
    EXPECT_TRUE(badDate.err.startsWith(QStringLiteral("Data inválida: 31/02/2024")))
        << badDate.err.toStdString();

    // This test never ran criar-bd, so there is no database; the command must exit with 1 rather
    // than make one.
    const Outcome missing = tolv({QStringLiteral("mudar-mes")});
    EXPECT_EQ(missing.code, 1);
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("Estoque.db")))) << "no database is created";

    // The help text lists the command with its optional date.
    EXPECT_TRUE(
        tolv({QStringLiteral("--help")}).out.contains(QStringLiteral("mudar-mes [--data DD/MM/AAAA]")));
}

TEST_F(MudaMesCommandLineTest, MistypedDatesAndLongRunsChangeNothing) {
    ASSERT_EQ(tolv({QStringLiteral("criar-bd")}).code, 0);
    const QString sold = stock::SalesSlots::withSlot(QString(), 24, 9);
    {
        auto db = open();
        db->exec(QStringLiteral("UPDATE Empresa SET UltMes = '202311'"));
        db->exec(QStringLiteral("INSERT INTO Produtos (Codigo, Imagem, Vendas) VALUES ('000001', '', ?)"),
                 {sold});
    }
    // Taken from the real clock, so it is one day after the day the test runs.
    const QString tomorrow = QDate::currentDate().addDays(1).toString(QStringLiteral("dd/MM/yyyy"));
    // Each refused date must leave UltMes at 202311 and the product's slots as they were. "1/1/1"
    // is read as 01/01/2001 and refused because 11/2023 is later. The empty expected text is
    // contained in any error output, so the last case checks only the exit code and the unchanged
    // rows.
    const struct {
        QString date;
        int code;
        const char* says;
    } refused[] = {
        {QStringLiteral("15/06/2205"), 2, "Data inválida: 15/06/2205"},
        {QStringLiteral("01/01/0000"), 2, "Data inválida: 01/01/0000"},
        {QStringLiteral("1/1/1"), 1, "O mês de trabalho já é 11/2023, posterior ao da data 01/01/2001"},
        {tomorrow, 1, "é posterior a hoje"},
        // More than a year at once, with nobody to confirm it.
        {QStringLiteral("10/02/2025"), 1, ""},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.date.toStdString());
        const Outcome out = tolv({QStringLiteral("mudar-mes"), QStringLiteral("--data"), c.date});
        EXPECT_EQ(out.code, c.code);
        EXPECT_TRUE(out.err.contains(QString::fromUtf8(c.says))) << out.err.toStdString();
        auto db = open();
        EXPECT_EQ(db->scalar(QStringLiteral("SELECT UltMes FROM Empresa")).toString(),
                  QStringLiteral("202311"));
        EXPECT_EQ(db->scalar(QStringLiteral("SELECT Vendas FROM Produtos")).toString(), sold);
    }
    // Without --sim the same date prints the question; 11/2023 to 02/2025 is 15 months, December
    // 2023 through February 2025.
    const Outcome asked =
        tolv({QStringLiteral("mudar-mes"), QStringLiteral("--data"), QStringLiteral("10/02/2025")});
    EXPECT_TRUE(asked.out.contains(QStringLiteral("Serão mudados 15 meses, de 11/2023 até 02/2025")))
        << asked.out.toStdString();

    // --sim answers the question, so this run goes through to 202502.
    const Outcome yes = tolv({QStringLiteral("mudar-mes"), QStringLiteral("--data"),
                              QStringLiteral("10/02/2025"), QStringLiteral("--sim")});
    EXPECT_EQ(yes.code, 0) << yes.err.toStdString();
    EXPECT_EQ(open()->scalar(QStringLiteral("SELECT UltMes FROM Empresa")).toString(),
              QStringLiteral("202502"));
}

TEST_F(MudaMesCommandLineTest, TwoChangesAtOnceMoveEachMonthOnce) {
    ASSERT_EQ(tolv({QStringLiteral("criar-bd")}).code, 0);
    {
        auto db = open();
        db->exec(QStringLiteral("UPDATE Empresa SET UltMes = '202401'"));
        // 200 products, each with 9 in slot 24, under the working month 01/2024.
        for (int i = 1; i <= 200; ++i)
            db->exec(QStringLiteral("INSERT INTO Produtos (Codigo, Imagem, Vendas) VALUES (?, '', ?)"),
                     {QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')),
                      stock::SalesSlots::withSlot(QString(), 24, 9)});
    }
    // These processes are started directly rather than through runTolv, so the home reaches them
    // through TOLV_HOME set here.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TOLV_HOME"), home.path());
    QProcess first, second;
    // Both are started before either is waited on, so the two changes run at the same time on the
    // same file.
    for (QProcess* p : {&first, &second}) {
        p->setProcessEnvironment(env);
        p->start(QStringLiteral(TOLV_BINARY), {QStringLiteral("mudar-mes"), QStringLiteral("--data"),
                                               QStringLiteral("15/12/2024"), QStringLiteral("--sim")});
    }
    for (QProcess* p : {&first, &second})
        ASSERT_TRUE(p->waitForFinished(120000));
    // The test accepts either run failing, as long as one succeeds and the final rows below show
    // each month moved only once.
    EXPECT_TRUE(first.exitCode() == 0 || second.exitCode() == 0);
    auto db = open();
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT UltMes FROM Empresa")).toString(), QStringLiteral("202412"));
    // Eleven months on: the sale of January stands eleven places back, in every product.
    const auto rows = db->select(QStringLiteral("SELECT Vendas FROM Produtos"));
    ASSERT_EQ(rows.size(), 200);
    for (const auto& row : rows) {
        // Slot 13 is 24 minus 11; a month moved twice would have put the 9 in slot 12, and slot 24
        // must be empty again.
        EXPECT_EQ(stock::SalesSlots::slot(row.value(0).toString(), 13), 9);
        EXPECT_EQ(stock::SalesSlots::slot(row.value(0).toString(), 24), 0);
    }
}
