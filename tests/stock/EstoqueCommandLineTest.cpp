// `tolv estoque corrigir` and `tolv estoque acertar`: the quantity correction and the
// stock adjustment run from the command line on the workstation's database.
#include "store/Database.h"

#include "support/RunTolv.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Outcome = testing_support::TolvRun;

// Each test runs the `tolv` executable on a new temporary home and checks its database with its
// own connections.
class EstoqueCommandLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // `criar-bd` must create the database in the home before anything is inserted.
        ASSERT_EQ(tolv({QStringLiteral("criar-bd")}).code, 0);
        auto db = open();
        db->exec(QStringLiteral("UPDATE Empresa SET TipoCod = 'Numérico', Casas = 0"));
        // ARROZ is stored with Quant 3 and FEIJAO with 2. The correction below replaces both.
        db->exec(
            QStringLiteral("INSERT INTO Produtos (Codigo, Descricao, Imagem, Estoque, QuantInicial, Quant) "
                           "VALUES ('000001', 'ARROZ', '', 1, 5, 3), ('000002', 'FEIJAO', '', 1, 0, 2)"));
        // The one movement: an entry of 7 ARROZ.
        db->exec(
            QStringLiteral("INSERT INTO Movimentos (Numero, NatMov, Sinal, TipoMov, CodProd, Quant, DataMov) "
                           "VALUES (1, 'E', '+', '01', '000001', 7, '20240105')"));
    }
    Outcome tolv(const QStringList& arguments) { return testing_support::runTolv(home.path(), arguments); }
    std::unique_ptr<store::Database> open() {
        return store::Database::open(
            store::ConnectionInfo::sqlite(home.filePath(QStringLiteral("Estoque.db"))));
    }
    // A new connection per read sees what the separate process wrote.
    double quant(const QString& code) {
        return open()
            ->scalar(QStringLiteral("SELECT Quant FROM Produtos WHERE Codigo = ?"), {code})
            .toDouble();
    }

    QTemporaryDir home;
};

} // namespace

TEST_F(EstoqueCommandLineTest, CorrigirAsksFirstAndListsWhatItChanged) {
    // Nobody at the keyboard answers No: nothing changes.
    const Outcome declined = tolv({QStringLiteral("estoque"), QStringLiteral("corrigir")});
    EXPECT_EQ(declined.code, 1);
    EXPECT_TRUE(declined.out.contains(QStringLiteral("Tem certeza que deseja executar esta rotina? Não")))
        << declined.out.toStdString();
    EXPECT_EQ(quant(QStringLiteral("000001")), 3);

    const Outcome ok = tolv({QStringLiteral("estoque"), QStringLiteral("corrigir"), QStringLiteral("--sim")});
    EXPECT_EQ(ok.code, 0) << ok.err.toStdString();
    // Each changed product prints as code, name, old and new quantity: ARROZ 3 → 7, FEIJAO 2 → 0.
    EXPECT_EQ(ok.out, QStringLiteral("Quantidades em estoque corrigidas com sucesso!\n"
                                     "000001\tARROZ\t3\t7\n"
                                     "000002\tFEIJAO\t2\t0\n"
                                     "2 de 2 produtos corrigidos.\n"));
    EXPECT_EQ(quant(QStringLiteral("000001")), 7);
    EXPECT_EQ(quant(QStringLiteral("000002")), 0);
}

TEST_F(EstoqueCommandLineTest, AcertarSetsTheStockToTheCount) {
    // Code "1" finds '000001'. The output pairs 8 with the count 10, and the difference, 2, is
    // written as an entry "ACERTO ESTOQUE", while the stored Quant goes from 3 to 5.
    const Outcome ok = tolv(
        {QStringLiteral("estoque"), QStringLiteral("acertar"), QStringLiteral("1"), QStringLiteral("10")});
    EXPECT_EQ(ok.code, 0) << ok.err.toStdString();
    EXPECT_EQ(ok.out, QStringLiteral("000001\tARROZ\t8\t10\nAcerto efetuado com sucesso!\n"));
    EXPECT_EQ(quant(QStringLiteral("000001")), 5);
    EXPECT_EQ(
        open()
            ->scalar(QStringLiteral("SELECT COUNT(*) FROM Movimentos WHERE Documento = 'ACERTO ESTOQUE' "
                                    "AND NatMov = 'E' AND Quant = 2"))
            .toInt(),
        1);

    const Outcome missing = tolv(
        {QStringLiteral("estoque"), QStringLiteral("acertar"), QStringLiteral("99"), QStringLiteral("1")});
    // An unknown code exits with 1 and the message on stderr.
    EXPECT_EQ(missing.code, 1);
    EXPECT_EQ(missing.err, QStringLiteral("Código não cadastrado !\n"));

    const Outcome badNumber = tolv(
        {QStringLiteral("estoque"), QStringLiteral("acertar"), QStringLiteral("1"), QStringLiteral("dez")});
    // A count that is not a number exits with 2 and changes nothing.
    EXPECT_EQ(badNumber.code, 2);
    EXPECT_EQ(quant(QStringLiteral("000001")), 5);
    // A missing subcommand also exits with 2.
    EXPECT_EQ(tolv({QStringLiteral("estoque")}).code, 2);
}
