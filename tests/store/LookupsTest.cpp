/*
 * Checks store::Lookups, which fetches names and details for codes from the store's tables. A
 * fixture creates seven small tables on a TestDatabase and gives each one row. The tests then look
 * up codes that are present and codes that are missing, and compare the returned fields. For
 * missing codes they also check the fallback text chosen through Lookups::Missing.
 */
#include "store/Lookups.h"
#include "store/Database.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using store::Lookups;
using testing_support::TestDatabase;

namespace {

// gtest builds a new fixture for each TEST_F, so every test gets its own TestDatabase with the
// same tables and rows.
class LookupsTest : public ::testing::Test {
protected:
    // Tables are created with execJet, so the Jet types go through the Dialect; the rows are
    // inserted with plain exec. Each lookup under test has exactly one matching row.
    void SetUp() override {
        auto& db = t.db();
        db.execJet(QStringLiteral(
            "CREATE TABLE Fornecedores (Codigo VARCHAR(10), Nome VARCHAR(70), Fone VARCHAR(50))"));
        db.execJet(
            QStringLiteral("CREATE TABLE Clientes (Codigo VARCHAR(10), Nome VARCHAR(70), Fone VARCHAR(50), "
                           "Limite DOUBLE, CGC VARCHAR(18), Endereco VARCHAR(60))"));
        db.execJet(QStringLiteral(
            "CREATE TABLE Vendedores (Codigo VARCHAR(4), Nome VARCHAR(35), Senha VARCHAR(120))"));
        db.execJet(
            QStringLiteral("CREATE TABLE Veiculos (Codigo VARCHAR(6), Marca VARCHAR(20), Modelo VARCHAR(20), "
                           "Placa VARCHAR(8))"));
        db.execJet(QStringLiteral("CREATE TABLE RazaoSocial (Codigo VARCHAR(3), Nome VARCHAR(70))"));
        db.execJet(QStringLiteral("CREATE TABLE Produtos (Codigo VARCHAR(10), Descricao VARCHAR(100))"));
        // Empresa holds one row; its NomeFantasia is what issuerName shows for code "000".
        db.execJet(QStringLiteral("CREATE TABLE Empresa (Nome VARCHAR(70), NomeFantasia VARCHAR(70))"));
        db.exec(QStringLiteral(
            "INSERT INTO Fornecedores VALUES ('000010', 'DISTRIBUIDORA SUL', '(51) 3333-0000')"));
        db.exec(QStringLiteral("INSERT INTO Clientes VALUES ('000007', 'JOÃO DA SILVA', '9999-1234', 350.5, "
                               "'123.456.789-09', 'RUA A, 10')"));
        db.exec(QStringLiteral("INSERT INTO Vendedores VALUES ('0001', 'ANA', 'segredo')"));
        db.exec(QStringLiteral("INSERT INTO Veiculos VALUES ('000001', 'FIAT', 'UNO', 'ABC1D23')"));
        db.exec(QStringLiteral("INSERT INTO RazaoSocial VALUES ('001', 'FILIAL CENTRO LTDA')"));
        // This is the only product row, so "000124" in the tests is a missing code.
        db.exec(QStringLiteral("INSERT INTO Produtos VALUES ('000123', 'PARAFUSO 3/8')"));
        db.exec(QStringLiteral("INSERT INTO Empresa VALUES ('LOJA MODELO LTDA', 'LOJA MODELO')"));
    }

    // As a member, t is constructed before SetUp runs and destroyed after the test, and it owns
    // the database for that whole span.
    TestDatabase t;
};

} // namespace

TEST_F(LookupsTest, NamesFoundAndMissing) {
    Lookups lookups(t.db());
    using M = Lookups::Missing;

    // supplierName returns found, nome and fone together from one lookup of the code.
    const auto supplier = lookups.supplierName(QStringLiteral("000010"));
    EXPECT_TRUE(supplier.found);
    EXPECT_EQ(supplier.nome, QStringLiteral("DISTRIBUIDORA SUL"));
    EXPECT_EQ(supplier.fone, QStringLiteral("(51) 3333-0000"));

    // customerName also carries the Limite value as a double, here 350.5.
    const auto customer = lookups.customerName(QStringLiteral("000007"));
    EXPECT_EQ(customer.nome, QStringLiteral("JOÃO DA SILVA"));
    EXPECT_DOUBLE_EQ(customer.limite, 350.5);
    EXPECT_EQ(customer.fone, QStringLiteral("9999-1234"));

    // userName returns the stored Senha value along with the name.
    const auto user = lookups.userName(QStringLiteral("0001"));
    EXPECT_EQ(user.nome, QStringLiteral("ANA"));
    EXPECT_EQ(user.senha, QStringLiteral("segredo"));

    // Unknown codes: "NÃO CADASTRADO" or an empty text, as the caller asks; no side values.
    const auto noCustomer = lookups.customerName(QStringLiteral("999999"));
    // For a missing code, found is false, nome is the default text, limite is 0 and fone stays
    // empty.
    EXPECT_FALSE(noCustomer.found);
    EXPECT_EQ(noCustomer.nome, QStringLiteral("NÃO CADASTRADO"));
    EXPECT_DOUBLE_EQ(noCustomer.limite, 0);
    EXPECT_TRUE(noCustomer.fone.isEmpty());
    // Passing M::Empty swaps the default text for an empty QString.
    EXPECT_EQ(lookups.customerName(QStringLiteral("999999"), M::Empty).nome, QString());
    // A code carrying quote characters and an OR clause still finds nothing, so the code is
    // matched as a value and not pasted into the SQL text.
    EXPECT_EQ(lookups.supplierName(QStringLiteral("x' OR '1'='1")).nome, QStringLiteral("NÃO CADASTRADO"));
    EXPECT_EQ(lookups.userName(QStringLiteral("0002"), M::Empty).nome, QString());
    // productDescription returns a plain QString, and the same Missing choice applies to it.
    EXPECT_EQ(lookups.productDescription(QStringLiteral("000123")), QStringLiteral("PARAFUSO 3/8"));
    EXPECT_EQ(lookups.productDescription(QStringLiteral("000124")), QStringLiteral("NÃO CADASTRADO"));
    EXPECT_EQ(lookups.productDescription(QStringLiteral("000124"), M::Empty), QString());
}

TEST_F(LookupsTest, VehicleIssuerAndCustomerData) {
    Lookups lookups(t.db());
    // vehicleText joins Marca, Modelo and Placa with single spaces. For an unknown vehicle it
    // gives empty text, not the default text.
    EXPECT_EQ(lookups.vehicleText(QStringLiteral("000001")), QStringLiteral("FIAT UNO ABC1D23"));
    EXPECT_EQ(lookups.vehicleText(QStringLiteral("000002")), QString());

    // Code "000" takes Empresa.NomeFantasia, while other codes take RazaoSocial.Nome. In both
    // cases the name is prefixed by the code and a hyphen.
    EXPECT_EQ(lookups.issuerName(QStringLiteral("000")), QStringLiteral("000-LOJA MODELO"));
    EXPECT_EQ(lookups.issuerName(QStringLiteral("001")), QStringLiteral("001-FILIAL CENTRO LTDA"));

    // customerData returns an optional whole record, so any column, such as CGC or Endereco, can
    // be read by name. An unknown code gives an empty optional.
    const auto data = lookups.customerData(QStringLiteral("000007"));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->value(QStringLiteral("CGC")).toString(), QStringLiteral("123.456.789-09"));
    EXPECT_EQ(data->value(QStringLiteral("Endereco")).toString(), QStringLiteral("RUA A, 10"));
    EXPECT_FALSE(lookups.customerData(QStringLiteral("000008")));
    // customerNotFoundText is static and builds the message from the code alone, without touching
    // the database.
    EXPECT_EQ(Lookups::customerNotFoundText(QStringLiteral("000008")),
              QStringLiteral("ObtemDadosCliente, Cliente não encontrado: 000008"));
}
