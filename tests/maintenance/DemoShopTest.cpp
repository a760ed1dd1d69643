// The sample shop of `tolv demo`: valid tax numbers and barcodes, stock and statistics that
// agree with the movements, sales whose cash rows and instalments agree with their value,
// the same shop for the same seed, the refusal of an existing database, and the command
// line with logins that work.
#include "maintenance/DemoShop.h"
#include "context/AdminPassword.h"
#include "context/AppContext.h"
#include "context/PasswordHash.h"
#include "finance/CreditLedger.h"
#include "maintenance/DemoNames.h"
#include "shell/Identifica.h"
#include "stock/SalesSlots.h"
#include "store/Database.h"
#include "store/Dates.h"
#include "store/TaxNumbers.h"
#include "support/RunTolv.h"
#include "support/ScriptedNavigator.h"
#include "support/ScriptedPrompter.h"
#include "support/SharedData.h"
#include "support/TestDatabase.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

using maintenance::DemoShop;

namespace {

const QDate handOver(2025, 3, 15);

// A new sample shop in a database of its own: a file in a temporary folder, or a new
// database on the test server when one is configured.
struct Shop {
    // The database is created before it is opened, and only a successful creation opens it, so
    // `db` stays null when `result.ok` is false; every user checks `result.ok` first.
    explicit Shop(quint64 seed, const QString& cepFile = {}) {
        // Only SQLite needs a file path; on MariaDB the connection from `dbInfo()` is used as it
        // is.
        if (!server.isMariaDb()) where.path = server.folder() + QStringLiteral("/demo.db");
        DemoShop::Options options;
        options.seed = seed;
        options.cepFile = cepFile;
        // A fixed working date keeps the shop independent of the day the tests run, which the
        // same-seed digest comparison depends on.
        options.workingDate = handOver;
        options.workstationFolder = server.folder();
        result = DemoShop::create(where, options);
        if (result.ok) db = store::Database::open(where);
    }

    // `server` is declared before `where` so that it already exists when `where` is initialised
    // from `server.dbInfo()`; members are initialised in declaration order.
    testing_support::TestDatabase server;
    store::ConnectionInfo where = server.dbInfo();
    DemoShop::Result result;
    std::unique_ptr<store::Database> db;
};

// The shop's data, less what a new hash salts differently each time (the passwords).
QByteArray digest(store::Database& db) {
    // Tables are hashed in this fixed order, each prefixed with its name, so equal rows under
    // different tables still change the digest, and an empty table still adds its name.
    static const char* const tables[] = {
        "Empresa",    "Vendedores",   "Grupos", "SubGrupos",    "Unidades",   "Locais",
        "FormaPgto",  "Ref1",         "Ref2",   "Fornecedores", "Clientes",   "Produtos",
        "Composicao", "PrecosCompra", "Lotes",  "IdMovimento",  "Movimentos", "OrdemEntrada",
        "OrdemSaida", "Plano",        "Caixa",  "ContasPagRec", "Confia"};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const char* table : tables) {
        QStringList rows;
        // Every column is read, by `SELECT *`, so a difference in any field of any row changes the
        // digest.
        for (const QSqlRecord& row : db.select(QStringLiteral("SELECT * FROM ") + QLatin1String(table))) {
            QStringList values;
            for (int i = 0; i < row.count(); ++i)
                if (row.fieldName(i) != QLatin1String("Senha")) values << row.value(i).toString();
            rows << values.join(QLatin1Char('|'));
        }
        // Sorting the joined rows makes the digest independent of the order the backend returns
        // them.
        rows.sort();
        hash.addData(QByteArray(table) + rows.join(QLatin1Char('\n')).toUtf8());
    }
    return hash.result();
}

// EAN-13 check: the first twelve digits are weighted 1,3,1,3,…, and the check digit brings the sum
// up to a multiple of ten. For 4006381333931 the weighted sum is 89, and (10 − 9) % 10 = 1 matches
// the last digit.
bool validEan13(const QString& code) {
    // The anchored pattern admits exactly thirteen ASCII digits, so `digitValue` below only ever
    // sees digits.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{13}$"));
    if (!digits.match(code).hasMatch()) return false;
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += code[i].digitValue() * (i % 2 == 0 ? 1 : 3);
    // The outer `% 10` turns a sum that is already a multiple of ten into check digit 0 rather
    // than 10.
    return (10 - sum % 10) % 10 == code[12].digitValue();
}

// One shop, built with seed 1, is shared by every test of the suite. Tests therefore only read it;
// the refusal test checks by digest that it is left unchanged.
class DemoShopTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { shop = new Shop(1); }
    static void TearDownTestSuite() {
        delete shop;
        shop = nullptr;
    }
    // Stops each test with the creation error before `db()` could dereference a null database.
    void SetUp() override { ASSERT_TRUE(shop->result.ok) << shop->result.error.toStdString(); }

    static store::Database& db() { return *shop->db; }
    // Returns the first column of every row as text, in the order the query gives.
    static QStringList column(const QString& sql) {
        QStringList values;
        for (const QSqlRecord& row : db().select(sql))
            values << row.value(0).toString();
        return values;
    }

    static Shop* shop;
};

// Created in `SetUpTestSuite` and deleted in `TearDownTestSuite`.
Shop* DemoShopTest::shop = nullptr;

} // namespace

TEST_F(DemoShopTest, HasTheSmallScaleWithValidNumbersAndNoRepeatedCodes) {
    const DemoShop::Summary& summary = shop->result.summary;
    // The shop is built without a scale, so its counts are compared with the small scale's size.
    const DemoShop::Size size = DemoShop::size(DemoShop::Scale::Pequena);
    EXPECT_EQ(summary.products, size.products);
    EXPECT_EQ(summary.customers, size.customers);
    EXPECT_EQ(summary.suppliers, size.suppliers);
    // Integer tolerance of one twentieth: for 6000 expected lines, anything from 5700 to 6300
    // passes.
    EXPECT_NEAR(summary.lines, size.lines, size.lines / 20);
    EXPECT_GT(summary.services, 0);
    EXPECT_GT(summary.kits, 0);
    const struct {
        const char* sql;
        int rows;
    } counts[] = {
        {"SELECT COUNT(*) FROM Produtos", summary.products},
        {"SELECT COUNT(*) FROM Clientes", summary.customers},
        {"SELECT COUNT(*) FROM Fornecedores", summary.suppliers},
        {"SELECT COUNT(*) FROM Movimentos", summary.lines},
        {"SELECT COUNT(*) FROM IdMovimento WHERE TipoMov = '01'", summary.entries},
        {"SELECT COUNT(*) FROM IdMovimento WHERE TipoMov = '20'", summary.sales},
        {"SELECT COUNT(*) FROM Produtos WHERE PS = 'S' AND Estoque = 0", summary.services},
        {"SELECT COUNT(DISTINCT Codigo) FROM Composicao", summary.kits},
        {"SELECT COUNT(*) FROM Vendedores", 4},
        // Every document is closed with its order number.
        {"SELECT COUNT(*) FROM IdMovimento WHERE Ordem = 0 OR TipoVenda = 'CANCELADO'", 0},
    };
    // Each query's count must equal the figure the summary reported, so the summary cannot drift
    // from the data.
    for (const auto& c : counts)
        EXPECT_EQ(db().scalar(QString::fromLatin1(c.sql)).toInt(), c.rows) << c.sql;

    // Each query is paired with the check its values must pass.
    const struct {
        const char* sql;
        bool (*valid)(const QString&);
    } numbers[] = {
        {"SELECT CGC FROM Empresa", &store::TaxNumbers::validCnpj},
        {"SELECT CGC FROM Fornecedores", &store::TaxNumbers::validCnpj},
        {"SELECT CGC FROM Clientes WHERE Pessoa = 'False'", &store::TaxNumbers::validCnpj},
        {"SELECT CGC FROM Clientes WHERE Pessoa = 'True'", &store::TaxNumbers::validCpf},
        {"SELECT CodBarra FROM Produtos WHERE CodBarra <> ''", &validEan13},
    };
    for (const auto& n : numbers) {
        const QStringList values = column(QString::fromLatin1(n.sql));
        // An empty column would pass the loop below without checking anything, so each query must
        // return something.
        EXPECT_FALSE(values.isEmpty()) << n.sql;
        for (const QString& value : values)
            EXPECT_TRUE(n.valid(value)) << n.sql << " " << value.toStdString();
    }
    for (const QString& barcode :
         column(QStringLiteral("SELECT CodBarra FROM Produtos WHERE CodBarra <> ''")))
        EXPECT_TRUE(barcode.startsWith(QLatin1String("789"))) << barcode.toStdString();

    // Each key is split at the dot into table (%1) and column (%2). "Produtos.CodBarra" becomes
    // `SELECT CodBarra FROM Produtos WHERE CodBarra <> '' GROUP BY CodBarra HAVING COUNT(*) > 1`,
    // which must return no rows. Blank values are excluded, so many products may lack a barcode.
    for (const char* key : {"Produtos.Codigo", "Produtos.CodBarra", "Clientes.Codigo", "Fornecedores.Codigo",
                            "Vendedores.Codigo", "Clientes.CGC", "Fornecedores.CGC"}) {
        const QStringList parts = QString::fromLatin1(key).split(QLatin1Char('.'));
        EXPECT_EQ(column(QStringLiteral("SELECT %2 FROM %1 WHERE %2 <> '' GROUP BY %2 HAVING COUNT(*) > 1")
                             .arg(parts[0], parts[1])),
                  QStringList())
            << key;
    }

    // Addresses are in real cities, in the state they belong to.
    QSet<QString> cities;
    // The accepted set holds "name/UF" pairs, in the same form the query below builds with `||`.
    for (const auto& city : maintenance::DemoNames::cities())
        cities.insert(city.nome + QLatin1Char('/') + city.uf);
    for (const QString& city : column(QStringLiteral("SELECT Cidade || '/' || UF FROM Clientes UNION "
                                                     "SELECT Cidade || '/' || UF FROM Fornecedores")))
        EXPECT_TRUE(cities.contains(city)) << city.toStdString();
}

TEST_F(DemoShopTest, StockLotsAndMonthlySalesAgreeWithTheLines) {
    // The lines fill the twelve months before the hand-over, and the month changes have
    // brought the statistics to its month.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT MIN(DataMov) FROM Movimentos")).toString(),
              QStringLiteral("20240315"));
    // Dates are stored as YYYYMMDD text, so text order is date order. The last line must fall
    // between 1 and 14 March 2025, the day before `handOver`.
    EXPECT_LE(db().scalar(QStringLiteral("SELECT MAX(DataMov) FROM Movimentos")).toString(),
              QStringLiteral("20250314"));
    EXPECT_GE(db().scalar(QStringLiteral("SELECT MAX(DataMov) FROM Movimentos")).toString(),
              QStringLiteral("20250301"));
    // UltMes is compared as YYYYMM, the month of `handOver`.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT UltMes FROM Empresa")).toString(), QStringLiteral("202503"));

    // Per stock-controlled product: the signed sum of its lines, its lots, and its sales by
    // month as the lines date them.
    // A stock count's lines ("ACERTO ESTOQUE") move the stock but are no sale and leave the
    // lots alone.
    struct Moved {
        double balance = 0;
        double counted = 0; // what stock counts took out
        std::map<QString, double> soldByMonth;
        double soldIn2025 = 0, soldIn2024 = 0;
    };
    // Keyed by product code; `operator[]` starts each product at zero.
    std::map<QString, Moved> moved;
    // Only stock-controlled products are read, so services and kits do not reach the balances.
    for (const QSqlRecord& r :
         db().select(QStringLiteral("SELECT m.CodProd, m.NatMov, m.Quant, m.DataMov, m.Documento FROM "
                                    "Movimentos m JOIN Produtos p ON p.Codigo = m.CodProd WHERE p.Estoque = 1"))) {
        Moved& m = moved[r.value(0).toString()];
        const double quantity = r.value(2).toDouble();
        // Only NatMov "E" adds to stock. Every other line subtracts, and only lines outside stock
        // counts are booked as sales.
        if (r.value(1).toString() == QLatin1String("E")) {
            m.balance += quantity;
        } else if (r.value(4).toString() == QLatin1String("ACERTO ESTOQUE")) {
            m.balance -= quantity;
            m.counted += quantity;
        } else {
            m.balance -= quantity;
            const QString day = r.value(3).toString();
            // The first six characters give the month: "20241107" is booked under "202411".
            m.soldByMonth[day.left(6)] += quantity;
            (day.startsWith(QLatin1String("2025")) ? m.soldIn2025 : m.soldIn2024) += quantity;
        }
    }
    // Newest first, thirteen months from 202503 back to 202403, because the lines start on 15
    // March 2024 and run into March 2025. Entry k is compared with slot `currentMonth - k`.
    const QStringList months = {"202503", "202502", "202501", "202412", "202411", "202410", "202409",
                                "202408", "202407", "202406", "202405", "202404", "202403"};
    int checked = 0;
    for (const QSqlRecord& p : db().select(
             QStringLiteral("SELECT p.Codigo, p.Quant, p.Vendas, p.VendasAno, p.VendasUltimoAno, "
                            "(SELECT SUM(l.Quant) FROM Lotes l WHERE l.CodProd = p.Codigo) FROM Produtos p "
                            "WHERE p.Estoque = 1"))) {
        const QString code = p.value(0).toString();
        // A product with no lines gets a zero entry here, so its stock and statistics must all be
        // zero.
        const Moved& m = moved[code];
        const double quant = p.value(1).toDouble();
        EXPECT_NEAR(quant, m.balance, 1e-6) << code.toStdString();
        EXPECT_GE(quant, 0) << code.toStdString();
        // Lots add entries and lose sales but not stock counts. With 10 in, 3 sold and 2 counted
        // out, Quant is 5 and the lots hold 7 = 5 + 2.
        EXPECT_NEAR(p.value(5).toDouble(), quant + m.counted, 1e-6) << "lots of " << code.toStdString();
        const QString vendas = p.value(2).toString();
        for (int k = 0; k < months.size(); ++k) {
            const auto sold = m.soldByMonth.find(months[k]);
            EXPECT_NEAR(stock::SalesSlots::slot(vendas, stock::SalesSlots::currentMonth - k),
                        sold == m.soldByMonth.end() ? 0 : sold->second, 1e-6)
                << code.toStdString() << " " << months[k].toStdString();
        }
        EXPECT_NEAR(p.value(3).toDouble(), m.soldIn2025, 1e-6) << code.toStdString();
        EXPECT_NEAR(p.value(4).toDouble(), m.soldIn2024, 1e-6) << code.toStdString();
        ++checked;
    }
    // Guards against the loop passing over only a handful of products.
    EXPECT_GT(checked, 400);

    // Each sale is worth its listed lines (items less discounts), whatever was deleted
    // from it; a few had a line deleted, a few firms their discount.
    EXPECT_TRUE(column(QStringLiteral("SELECT i.Numero FROM IdMovimento i WHERE i.TipoMov = '20' AND "
                                      "ABS(i.ValorConta - (SELECT SUM(CASE WHEN m.Sinal = '-' THEN -m.PreTot "
                                      "ELSE m.PreTot END) FROM Movimentos m WHERE m.Numero = i.Numero AND "
                                      "m.Conta <> '777')) > 0.001"))
                    .isEmpty());
    // A gap in Sequencia marks a deleted line: sequences 1, 2, 4 give 4 − 1 + 1 = 4 > 3 lines.
    EXPECT_GT(db().scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT Numero FROM Movimentos m WHERE "
                                         "m.TipoMov = '20' GROUP BY Numero HAVING MAX(Sequencia) - "
                                         "MIN(Sequencia) + 1 > COUNT(*)) g"))
                  .toInt(),
              0);
    EXPECT_GT(
        db().scalar(QStringLiteral("SELECT COUNT(*) FROM Movimentos WHERE Sinal = '-' AND Unidade = 'DES' "
                                   "AND Descricao LIKE 'DESCONTO DE%'"))
            .toInt(),
        0);

    // A kit sold moved its components, through lines of their own.
    EXPECT_GT(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Movimentos WHERE Conta = 777")).toInt(), 0);
    // Products with a composition are never stock-controlled, so their stock only moves through
    // their components' lines.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Produtos WHERE Estoque = 1 AND Codigo IN "
                                         "(SELECT Codigo FROM Composicao)"))
                  .toInt(),
              0);
}

TEST_F(DemoShopTest, TheCashBookAndTheReceivablesAgreeWithTheSales) {
    // Amounts become whole cents, so sums of many rows compare exactly: 19.9 becomes 1990.
    const auto money = [](const QVariant& v) { return std::llround(v.toDouble() * 100); };
    const auto count = [](const char* sql) { return db().scalar(QString::fromLatin1(sql)).toInt(); };
    // Cash sales went into the till, each with rows that add up to its value (what was
    // received less the change); sales on terms into instalments that, with the down
    // payment, add up to theirs; purchases on terms into instalments of their total.
    // A few lines were given back and refunded from the till ("ESTORNO: ..." rows).
    EXPECT_EQ(
        money(db().scalar(QStringLiteral("SELECT SUM(Valor) FROM Caixa WHERE Descricao LIKE 'CUPOM N%'"))) -
            money(db().scalar(QStringLiteral("SELECT SUM(Valor) FROM Caixa WHERE Descricao LIKE 'ESTORNO:%'"))),
        money(db().scalar(QStringLiteral(
            "SELECT SUM(ValorConta) FROM IdMovimento WHERE TipoMov = '20' AND TipoVenda = 'A VISTA'"))));
    EXPECT_GT(count("SELECT COUNT(*) FROM Caixa WHERE Descricao LIKE 'ESTORNO:%' AND Tipo = 'S'"), 0);
    // Per cash sale, the value must equal its receipt rows less its refund rows. With receipts of
    // 50 and a refund of 10, ValorConta must be 40. COALESCE makes a sale without till rows count
    // as zero, so that sale is listed.
    EXPECT_TRUE(column(QStringLiteral("SELECT i.Numero FROM IdMovimento i WHERE i.TipoMov = '20' AND "
                                      "i.TipoVenda = 'A VISTA' AND ABS(i.ValorConta - (SELECT "
                                      "COALESCE(SUM(c.Valor), 0) FROM Caixa c WHERE c.IdMov = i.Numero AND "
                                      "c.Descricao = 'CUPOM Nº ' || i.Ordem) + (SELECT COALESCE(SUM(c.Valor), 0) "
                                      "FROM Caixa c WHERE c.IdMov = i.Numero AND c.Descricao LIKE 'ESTORNO:%')) "
                                      "> 0.001"))
                    .isEmpty());
    // Some paid with notes and got change, some in two forms; the change left in cash.
    EXPECT_GT(count("SELECT COUNT(*) FROM IdMovimento WHERE TipoMov = '20' AND Troco > 0"), 0);
    // A "/" in TipoPgto marks a sale paid in two forms.
    EXPECT_GT(count("SELECT COUNT(*) FROM IdMovimento WHERE TipoMov = '20' AND TipoPgto LIKE '%/%'"), 0);
    // Every sale that gave change must have a DINHEIRO row in the till.
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM IdMovimento i WHERE i.TipoMov = '20' AND i.Troco > 0 AND NOT EXISTS "
              "(SELECT 1 FROM Caixa c WHERE c.IdMov = i.Numero AND c.TipoPgto = 'DINHEIRO')"),
        0);
    EXPECT_GT(db().scalar(QStringLiteral("SELECT COUNT(*) FROM ContasPagRec WHERE Tipo = 'R'")).toInt(), 0);
    // For a sale on terms, the value must equal its instalments plus any down-payment rows
    // ("ENTRADA REF.").
    EXPECT_TRUE(
        column(QStringLiteral("SELECT i.Numero FROM IdMovimento i WHERE i.TipoVenda = 'A PRAZO' AND "
                              "ABS(i.ValorConta - (SELECT SUM(c.Valor) FROM ContasPagRec c WHERE "
                              "c.IdMov = i.Numero) - (SELECT COALESCE(SUM(x.Valor), 0) FROM Caixa x "
                              "WHERE x.IdMov = i.Numero AND x.Descricao LIKE 'ENTRADA REF.%')) > 0.001"))
            .isEmpty());
    EXPECT_GT(count("SELECT COUNT(*) FROM Caixa WHERE Descricao LIKE 'ENTRADA REF. VENDA A PRAZO CUPOM%'"),
              0);
    // Some sales on terms had no down payment and left no till row at all.
    EXPECT_GT(
        count("SELECT COUNT(*) FROM IdMovimento i WHERE i.TipoMov = '20' AND i.TipoVenda = 'A PRAZO' AND "
              "NOT EXISTS (SELECT 1 FROM Caixa x WHERE x.IdMov = i.Numero)"),
        0);
    // Purchases on terms owe their suppliers; every instalment a customer paid has its cash
    // row (suppliers are paid at the bank); every closing takes the day's balance, so the
    // balance is nothing after it.
    EXPECT_GT(db().scalar(QStringLiteral("SELECT COUNT(*) FROM ContasPagRec WHERE Tipo = 'P'")).toInt(), 0);
    // Each paid receivable instalment has exactly one PARCELA row, so the two counts must agree.
    EXPECT_EQ(
        db().scalar(QStringLiteral("SELECT COUNT(*) FROM ContasPagRec WHERE Tipo = 'R' AND Situacao = 'B'"))
            .toInt(),
        db().scalar(QStringLiteral("SELECT COUNT(*) FROM Caixa WHERE Descricao LIKE 'PARCELA%'")).toInt());
    // Runs through till 001 in Sequencia order. "E" rows add and others subtract. A closing row
    // must carry the running balance and then bring it to zero: after entries of 100 and 30 and an
    // exit of 20, the closing row must be 110.
    double balance = 0;
    for (const QSqlRecord& row :
         db().select(QStringLiteral("SELECT Tipo, Descricao, Valor FROM Caixa WHERE Numero = "
                                    "'001' ORDER BY Sequencia"))) {
        const double valor = row.value(2).toDouble();
        const bool closing = row.value(1).toString() == QStringLiteral("FECHAMENTO DE CAIXA");
        if (closing) {
            // Checked before the closing row itself is applied to the balance.
            EXPECT_NEAR(valor, balance, 0.001);
        }
        balance += row.value(0).toString() == QStringLiteral("E") ? valor : -valor;
        if (closing) {
            EXPECT_NEAR(balance, 0, 0.001);
        }
    }
}

TEST_F(DemoShopTest, HasChequesReceivedAndIssuedSomeOfThemSettled) {
    // Takes the WHERE condition to append to a count over Cheques.
    const auto count = [](const char* where) {
        return db()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM Cheques WHERE ") + QLatin1String(where))
            .toInt();
    };
    EXPECT_GT(count("Tipo = 'R' AND Situacao = 'A'"), 0);
    EXPECT_GT(count("Tipo = 'R' AND Situacao = 'B'"), 0);
    EXPECT_GT(count("Tipo = 'P'"), 0);
    // Active cheques carry no settlement; settled ones their date and where they went.
    EXPECT_EQ(count("Situacao = 'A' AND (DataBaixa <> '99999999' OR Destino <> '')"), 0);
    EXPECT_EQ(count("Situacao = 'B' AND (DataBaixa = '99999999' OR Destino = '')"), 0);
    // Each names its customer or supplier as the registers do.
    EXPECT_EQ(count("Tipo = 'R' AND NomeCliFor <> (SELECT Nome FROM Clientes c WHERE c.Codigo = Cliente)"),
              0);
    EXPECT_EQ(
        count("Tipo = 'P' AND NomeCliFor <> (SELECT Nome FROM Fornecedores f WHERE f.Codigo = Cliente)"), 0);
}

TEST_F(DemoShopTest, AFewPeopleBuyOnTrustAndPayPartOfIt) {
    // People, not firms, with what they owe; the notes crossed out are covered by payments.
    const QStringList people = column(QStringLiteral(
        "SELECT DISTINCT f.Cliente FROM Confia f JOIN Clientes c ON c.Codigo = f.Cliente WHERE c.Pessoa = "
        "'True' ORDER BY f.Cliente"));
    // Exactly five customers, all people, hold trust accounts.
    EXPECT_EQ(people.size(), 5);
    // Equal to the people list, both ordered by Cliente, so no firm has a Confia row.
    EXPECT_EQ(column(QStringLiteral("SELECT DISTINCT Cliente FROM Confia ORDER BY Cliente")), people);
    finance::CreditLedger ledger(db());
    for (const QString& cliente : people) {
        SCOPED_TRACE(cliente.toStdString());
        double debits = 0, payments = 0, settled = 0;
        // The statement is read through `CreditLedger`, as the application reads it, rather than
        // straight from Confia.
        for (const finance::CreditLedger::Entry& e : ledger.statement(cliente)) {
            (e.debit() ? debits : payments) += e.valor;
            if (e.settled()) settled += e.valor;
            // Every trust purchase is dated before `handOver`.
            EXPECT_LT(store::ParseDateText(e.dataVenda), handOver);
        }
        EXPECT_GT(debits, 0);
        // Nobody has paid more than they owe (within a tenth of a cent), no more has been crossed
        // out than was paid, and the ledger's balance is exactly the debits less the payments.
        EXPECT_GE(debits - payments, -0.001);
        EXPECT_LE(settled, payments + 0.001);
        EXPECT_NEAR(ledger.saldo(cliente), debits - payments, 0.001);
    }
    EXPECT_GT(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Confia WHERE Natureza = 'S'")).toInt(), 0);
    EXPECT_GT(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Confia WHERE Controle = 'S'")).toInt(), 0);
}

TEST_F(DemoShopTest, TheSameSeedGivesTheSameShop) {
    // Two more shops take half a minute on a server; what makes them equal is not the
    // backend's business.
    if (shop->server.isMariaDb()) GTEST_SKIP() << "run on SQLite";
    // The suite's shop (seed 1) is compared with a fresh seed-1 shop, which must match, and a
    // seed-2 shop, which must differ. Each is built in its own test database.
    const QByteArray first = digest(db());
    Shop again(1);
    ASSERT_TRUE(again.result.ok) << again.result.error.toStdString();
    EXPECT_EQ(digest(*again.db), first);
    Shop other(2);
    ASSERT_TRUE(other.result.ok) << other.result.error.toStdString();
    EXPECT_NE(digest(*other.db), first);
}

TEST_F(DemoShopTest, RefusesADatabaseThatExists) {
    // The digest is taken before and after, so the refused attempt must write nothing to the
    // existing shop.
    const QByteArray before = digest(db());
    DemoShop::Options options;
    options.workingDate = handOver;
    options.workstationFolder = shop->server.folder();
    const DemoShop::Result refused = DemoShop::create(shop->where, options);
    EXPECT_FALSE(refused.ok);
    // The refusal is recognised by the start of its message; the database name follows it.
    EXPECT_TRUE(refused.error.startsWith(QStringLiteral("O banco de dados já existe: ")))
        << refused.error.toStdString();
    EXPECT_EQ(digest(db()), before);

    // The rest only applies to SQLite, where the database is a file.
    if (shop->server.isMariaDb()) return;
    // Any file in the way is left as it is.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notas.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("anotações");
    file.close();
    // A plain text file at the database path must be refused, and its bytes must stay untouched.
    EXPECT_FALSE(DemoShop::create(store::ConnectionInfo::sqlite(path), options).ok);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("anotações"));
}

TEST(DemoShopCommandLineTest, CreatesTheShopAndItsUsersCanLogIn) {
    QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("loja.db"));
    // Runs the tolv command line from the temporary home folder, returning its exit code, standard
    // output and standard error.
    const auto run = [&](const QStringList& arguments) {
        return testing_support::runTolv(home.path(), arguments);
    };
    // Seed 3 and the same working date as the fixture, given on the command line as DD/MM/YYYY.
    const auto created =
        run({QStringLiteral("--banco"), path, QStringLiteral("demo"), QStringLiteral("--semente"),
             QStringLiteral("3"), QStringLiteral("--data"), QStringLiteral("15/03/2025")});
    ASSERT_EQ(created.code, 0) << created.err.toStdString();
    EXPECT_TRUE(created.out.contains(QStringLiteral("Loja de demonstração criada: ") + path));
    EXPECT_TRUE(created.out.contains(QStringLiteral("500 produtos"))) << created.out.toStdString();
    // "  0001  NOME DO GERENTE   SENHA  Gerente"
    const QRegularExpression manager(QStringLiteral("^  0001  .+  ([A-Z0-9]{6}) +Gerente$"),
                                     QRegularExpression::MultilineOption);
    const QRegularExpressionMatch found = manager.match(created.out);
    ASSERT_TRUE(found.hasMatch()) << created.out.toStdString();
    const QString senha = found.captured(1);
    EXPECT_TRUE(created.out.contains(QStringLiteral("  0000  ADMINISTRADOR")));
    EXPECT_TRUE(created.out.contains(QStringLiteral("Operador")));

    testing_support::ScriptedPrompter prompter;
    testing_support::ScriptedNavigator navigator;
    context::AppContext ctx{context::Workstation(home.path()), prompter, navigator};
    // Opens the new database and loads the company the way the application does before its login
    // screen.
    ctx.database = store::Database::open(store::ConnectionInfo::sqlite(path));
    ctx.company = std::make_unique<context::CompanyRecord>(*ctx.database);
    ctx.company->load();
    // Only a hash is stored for the manager, and it must verify against the password printed on
    // creation.
    EXPECT_TRUE(context::PasswordHash::verify(
        ctx.db().scalar(QStringLiteral("SELECT Senha FROM Vendedores WHERE Codigo = '0001'")).toString(),
        senha));
    const struct {
        const char* codigo;
        QString senha;
    } logins[] = {{"0", context::AdminPassword::defaultPassword()}, {"1", senha.toLower()}};
    for (const auto& login : logins) {
        shell::Identifica screen(ctx);
        ASSERT_TRUE(screen.load());
        // Calls go in the order a user's actions would make them: type the code, leave the field,
        // enter the password field, type it, press OK.
        screen.txtCodigo = QString::fromLatin1(login.codigo);
        screen.leaveTxtCodigo();
        screen.enterTxtSenha();
        screen.txtSenha = login.senha;
        EXPECT_TRUE(screen.btnOK()) << login.codigo;
    }
    // No message was shown during either login.
    EXPECT_TRUE(prompter.shown().isEmpty());

    // A second run on the same file exits with 1 and the refusal message; an unknown scale exits
    // with 2.
    const auto again = run({QStringLiteral("--banco"), path, QStringLiteral("demo")});
    EXPECT_EQ(again.code, 1);
    EXPECT_TRUE(again.err.contains(QStringLiteral("O banco de dados já existe"))) << again.err.toStdString();
    const auto wrongScale = run({QStringLiteral("--banco"), path, QStringLiteral("demo"),
                                 QStringLiteral("--escala"), QStringLiteral("enorme")});
    EXPECT_EQ(wrongScale.code, 2);
    EXPECT_TRUE(wrongScale.err.contains(QStringLiteral("Escala inválida: enorme")));
    EXPECT_TRUE(run({QStringLiteral("--help")}).out.contains(QStringLiteral("demo [--escala")));
}

TEST(DemoShopCitiesTest, AddressesSpreadOverTheImportedMunicipalities) {
    const QString municipios = testing_support::sharedDataFile(QStringLiteral("municipios/municipios.csv"));
    // Without the shared municipality file, the test is skipped rather than failed.
    if (municipios.isEmpty()) GTEST_SKIP() << "the shared municipality file is not on this machine";
    Shop shop(5, municipios);
    ASSERT_TRUE(shop.result.ok) << shop.result.error.toStdString();
    QSet<QString> builtIn;
    for (const auto& city : maintenance::DemoNames::cities())
        builtIn.insert(city.nome + QLatin1Char('/') + city.uf);
    int elsewhere = 0;
    for (const QSqlRecord& row : shop.db->select(QStringLiteral(
             "SELECT c.Cidade || '/' || c.UF, (SELECT COUNT(*) FROM CEP e WHERE e.Cidade = c.Cidade AND "
             "e.UF = c.UF AND e.CodIBGE = c.CodMun) FROM Clientes c"))) {
        EXPECT_EQ(row.value(1).toInt(), 1) << row.value(0).toString().toStdString();
        elsewhere += builtIn.contains(row.value(0).toString()) ? 0 : 1;
    }
    // At least one customer lives in a city outside the built-in list, so the imported file was
    // really used.
    EXPECT_GT(elsewhere, 0);
}

TEST(DemoShopCommandLineTest, AShopIsTakenOnlyWhenComplete) {
    QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("loja.db"));
    // It breaks off after the database was made: nothing that looks like a shop is left.
    const auto failed = testing_support::runTolv(
        home.path(), {QStringLiteral("--banco"), path, QStringLiteral("demo"), QStringLiteral("--cep"),
                      home.filePath(QStringLiteral("nao-existe.csv"))});
    EXPECT_EQ(failed.code, 1);
    EXPECT_FALSE(QFile::exists(path));
    // Lists every file, hidden ones included, whose name starts with "loja.db", so any side file
    // left next to the database shows up.
    const auto leftovers = [&] {
        return QDir(home.path()).entryList({QStringLiteral("loja.db*")}, QDir::Files | QDir::Hidden);
    };
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(QLatin1Char(' ')).toStdString();

    const auto made =
        testing_support::runTolv(home.path(), {QStringLiteral("--banco"), path, QStringLiteral("demo")});
    ASSERT_EQ(made.code, 0) << made.err.toStdString();
    // A successful run leaves only the database file itself, with no side files.
    EXPECT_EQ(leftovers(), QStringList{QStringLiteral("loja.db")}) << "the whole shop is in the one file";
    // The created file cannot be read by its group or by others.
    EXPECT_EQ(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions{});
}
