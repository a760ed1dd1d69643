/*
 * Checks the list of closed exit sales three ways: ClosedSales builds its rows for a date range
 * and looks up the seller and customer names, ContasFechadas shows those rows and answers the
 * number of the chosen sale, and the tolv command prints the same rows as tab-separated text. The
 * headers added here go through all three, so a purchase or a sale still open must stay out of
 * each list. Numero follows insertion order, which is why the sales listed are numero, numero + 1
 * and numero + 3.
 */
#include "sales/ClosedSales.h"
#include "sales/ContasFechadas.h"
#include "sales/SalesFixture.h"
#include "store/Numbers.h"
#include "support/RunTolv.h"

#include <gtest/gtest.h>

using sales::ClosedSales;
using sales::ContasFechadas;

namespace {

class ClosedSalesTest : public testing_support::SalesFixture {
protected:
    void SetUp() override {
        SalesFixture::SetUp();
        addSales(db());
        db().exec(QStringLiteral("INSERT INTO Vendedores (Codigo, Nome) VALUES ('0001', 'ANA')"));
    }

public:
    // After the open counter sale of the fixture (JOANA's seller, no customer): a closed sale
    // of the administrator to JOANA, an exit document of an unknown seller to an unknown
    // customer, a purchase and a sale not closed (neither listed).
    static void addSales(store::Database& db) {
        // Each call adds one header with a fixed document and hour. Numero is left to the
        // database, so the four calls take consecutive numbers after the fixture's sale.
        const auto header = [&](const char* tipo, const char* sit, const char* vendedor, const char* cliente,
                                const char* data, int ordem, double valor) {
            db.insert(QStringLiteral("IdMovimento"),
                      {{QStringLiteral("TipoMov"), QLatin1String(tipo)},
                       {QStringLiteral("SitConta"), QLatin1String(sit)},
                       {QStringLiteral("Documento"), QStringLiteral("BALCAO")},
                       {QStringLiteral("Vendedor"), QLatin1String(vendedor)},
                       {QStringLiteral("Cliente"), QLatin1String(cliente)},
                       {QStringLiteral("DataEmissao"), QLatin1String(data)},
                       {QStringLiteral("HoraEmissao"), QStringLiteral("09:15:00")},
                       {QStringLiteral("Ordem"), ordem},
                       {QStringLiteral("ValorConta"), valor}});
        };
        // Seller 0000 shows as ADMINISTRADOR, and 0009, which is not in Vendedores, shows as NÃO
        // CADASTRADO. The 01 header and the one with SitConta A take numero + 2 and numero + 4 and
        // are never listed.
        header("20", "F", "0000", "000042", "20250203", 126, 1234.5);
        header("01", "F", "0001", "000042", "20250204", 0, 50);
        header("25", "F", "0009", "000077", "20250210", 127, 80);
        header("20", "A", "0001", "000042", "20250211", 128, 10);
    }
};

} // namespace

TEST_F(ClosedSalesTest, TheClosedExitsByNumberWithTheirNames) {
    const auto listed = [&](const QDate& de, const QDate& ate) {
        QStringList lines;
        for (const ClosedSales::Row& row : ClosedSales(db()).list(de, ate))
            lines << ClosedSales::texts(row, 2).join(QLatin1Char('|'));
        return lines;
    };
    // The fixture's sale has no hour, no customer and no value, so its row has an empty hour, NÃO
    // CADASTRADO and 0,00.
    const QString first = QStringLiteral("%1|000125|BALCAO|ANA|31/01/2025||NÃO CADASTRADO|0,00")
                              .arg(store::FormatCode(numero, 6));
    const QString second = QStringLiteral("%1|000126|BALCAO|ADMINISTRADOR|03/02/2025|09:15:00|JOANA|1.234,50")
                               .arg(store::FormatCode(numero + 1, 6));
    const QString third =
        QStringLiteral("%1|000127|BALCAO|NÃO CADASTRADO|10/02/2025|09:15:00|NÃO CADASTRADO|80,00")
            .arg(store::FormatCode(numero + 3, 6));
    // Empty dates leave both ends open. 01/02 to 03/02 keeps only the 03/02 sale, and a start of
    // 04/02 with no end keeps only the 10/02 one.
    EXPECT_EQ(listed({}, {}), (QStringList{first, second, third}));
    EXPECT_EQ(listed(QDate(2025, 2, 1), QDate(2025, 2, 3)), QStringList{second});
    EXPECT_EQ(listed(QDate(2025, 2, 4), {}), QStringList{third});
    EXPECT_EQ(ClosedSales::headings().size(), ClosedSales::widths().size());
}

// The reprint's list: the newest sale is current when it opens; the answer is the chosen
// sale's number.
TEST_F(ClosedSalesTest, ChoosingASaleAnswersItsNumber) {
    ContasFechadas screen(ctx);
    screen.load();
    ASSERT_EQ(screen.grdLst.size(), 3);
    EXPECT_EQ(screen.grdLst[1][3], QStringLiteral("ADMINISTRADOR"));
    // The last row, the newest, is current on loading, and the answer stays CANCELAR until a row
    // is confirmed.
    EXPECT_EQ(screen.current, 2);
    EXPECT_EQ(screen.result, QStringLiteral("CANCELAR"));
    screen.clickGrdLst(1);
    ASSERT_TRUE(screen.btnOK());
    EXPECT_EQ(screen.result, QString::number(numero + 1));
    EXPECT_TRUE(screen.chooseGrdLst(0));
    EXPECT_EQ(screen.result, QString::number(numero));
    // Index 3 is past the three rows, so the choice is refused.
    EXPECT_FALSE(screen.chooseGrdLst(3));
    screen.btnCancelar();
    EXPECT_EQ(screen.result, QStringLiteral("CANCELAR"));

    // An empty list chooses nothing.
    db().exec(QStringLiteral("DELETE FROM IdMovimento"));
    screen.load();
    EXPECT_FALSE(screen.btnOK());
    EXPECT_EQ(screen.result, QStringLiteral("CANCELAR"));
}

TEST(ClosedSalesCommandLine, ListsTheClosedSalesOfAPeriod) {
    QTemporaryDir home;
    const auto tolv = [&](const QStringList& args) { return testing_support::runTolv(home.path(), args); };
    // A fresh database has no fixture sale and no ANA, so the same headers number from 000001 and
    // the purchase takes 000002.
    ASSERT_EQ(tolv({QStringLiteral("criar-bd")}).code, 0);
    {
        auto db =
            store::Database::open(store::ConnectionInfo::sqlite(home.filePath(QStringLiteral("Estoque.db"))));
        db->exec(QStringLiteral("INSERT INTO Clientes (Codigo, Nome) VALUES ('000042', 'JOANA')"));
        ClosedSalesTest::addSales(*db);
    }
    const QString header =
        QStringLiteral("Nº Id\tOrdem\tDocumento\tVendedor\tData\tHora\tCliente\tValor Conta\n");
    const QString second =
        QStringLiteral("000001\t000126\tBALCAO\tADMINISTRADOR\t03/02/2025\t09:15:00\tJOANA\t1.234,50\n");
    const QString third = QStringLiteral(
        "000003\t000127\tBALCAO\tNÃO CADASTRADO\t10/02/2025\t09:15:00\tNÃO CADASTRADO\t80,00\n");
    const QStringList vendas{QStringLiteral("vendas"), QStringLiteral("fechadas")};
    const auto all = tolv(vendas);
    EXPECT_EQ(all.code, 0) << all.err.toStdString();
    EXPECT_EQ(all.out, header + second + third);
    // Dates may be typed without leading zeros. 04/02 to 28/02 leaves only the 10/02 sale.
    const auto period = tolv(vendas + QStringList{QStringLiteral("--de"), QStringLiteral("4/2/2025"),
                                                  QStringLiteral("--ate"), QStringLiteral("28/02/2025")});
    EXPECT_EQ(period.out, header + third);

    // A missing subcommand or option value gives the usage text, and an impossible date gives a
    // message naming that date. Each ends with code 2, the message on stderr and nothing on
    // stdout.
    for (const auto& [args, says] :
         {std::pair{QStringList{QStringLiteral("vendas")}, QStringLiteral("Uso: tolv vendas fechadas")},
          std::pair{vendas + QStringList{QStringLiteral("--de")},
                    QStringLiteral("Uso: tolv vendas fechadas")},
          std::pair{vendas + QStringList{QStringLiteral("--ate"), QStringLiteral("31/02/2025")},
                    QStringLiteral("Data inválida: 31/02/2025")}}) {
        SCOPED_TRACE(args.join(QLatin1Char(' ')).toStdString());
        const auto refused = tolv(args);
        EXPECT_EQ(refused.code, 2);
        EXPECT_TRUE(refused.err.startsWith(says)) << refused.err.toStdString();
        EXPECT_TRUE(refused.out.isEmpty());
    }
}
