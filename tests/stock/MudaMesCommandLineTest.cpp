// `tolv mudar-mes`: the month change run from the command line on the workstation's
// database.
#include "stock/SalesSlots.h"
#include "store/Database.h"

#include "support/RunTolv.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Outcome = testing_support::TolvRun;

class MudaMesCommandLineTest : public ::testing::Test {
protected:
    Outcome tolv(const QStringList& arguments) { return testing_support::runTolv(home.path(), arguments); }
    std::unique_ptr<store::Database> open() {
        return store::Database::open(
            store::ConnectionInfo::sqlite(home.filePath(QStringLiteral("Estoque.db"))));
    }

    QTemporaryDir home;
};

} // namespace

TEST_F(MudaMesCommandLineTest, ChangesTheMonthOfTheConfiguredDatabase) {
    ASSERT_EQ(tolv({QStringLiteral("criar-bd")}).code, 0);
    {
        auto db = open();
        db->exec(QStringLiteral("UPDATE Empresa SET UltMes = '202311'"));
    }

    const Outcome empty =
        tolv({QStringLiteral("mudar-mes"), QStringLiteral("--data"), QStringLiteral("10/02/2024")});
    EXPECT_EQ(empty.code, 1);
    EXPECT_EQ(empty.err, QStringLiteral("O arquivo de produtos encontra-se vazio!\nNão pode mudar o mês!\n"));

    {
        auto db = open();
        db->exec(QStringLiteral(
                     "INSERT INTO Produtos (Codigo, Imagem, Vendas, VendasAno) VALUES ('000001', '', ?, 9)"),
                 {stock::SalesSlots::withSlot(QString(), 24, 9)});
    }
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
    EXPECT_DOUBLE_EQ(stock::SalesSlots::slot(row->value(0).toString(), 21), 9);
    EXPECT_EQ(row->value(1).toDouble(), 0);
    EXPECT_EQ(row->value(2).toDouble(), 9);
}

TEST_F(MudaMesCommandLineTest, RefusesABadDateAndAMissingDatabase) {
    const Outcome badDate =
        tolv({QStringLiteral("mudar-mes"), QStringLiteral("--data"), QStringLiteral("31/02/2024")});
    EXPECT_EQ(badDate.code, 2);
    EXPECT_TRUE(badDate.err.startsWith(QStringLiteral("Data inválida: 31/02/2024")))
        << badDate.err.toStdString();

    const Outcome missing = tolv({QStringLiteral("mudar-mes")});
    EXPECT_EQ(missing.code, 1);
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("Estoque.db")))) << "no database is created";

    EXPECT_TRUE(
        tolv({QStringLiteral("--help")}).out.contains(QStringLiteral("mudar-mes [--data DD/MM/AAAA]")));
}
