// The text receipt of a sale, line by line: the heading, the customer, the payment and
// instalments, the columns (narrow and with the reference column), kit components left
// out, cut fields, commission, amount paid and change, delivery information, and the
// printer codes by model.
#include "sales/ReceiptPrinter.h"
#include "ReceiptFixture.h"

#include <gtest/gtest.h>

namespace {

// Builds receipts straight from ReceiptPrinter over the fixture's database, company and settings.
// It reads the layout from its file on every build, so setLayout and settings changes take effect
// on the next build.
class ReceiptPrinterTest : public testing_support::ReceiptFixture {
protected:
    store::Outcome<sales::TextReport> build(qint64 numero, const QString& delivery = {}) {
        return sales::ReceiptPrinter(ctx.db(), ctx.company.get(), ctx.settings,
                                     sales::ReceiptLayout::read(layoutPath()))
            .receipt(numero, true, delivery);
    }
    QStringList lines(qint64 numero, const QString& delivery = {}) {
        const auto built = build(numero, delivery);
        EXPECT_TRUE(built) << built.message.toStdString();
        // On failure it returns an empty list after the failed expectation, so the later
        // comparison fails rather than dereferencing an empty outcome.
        return built ? built->preview().lines() : QStringList();
    }
    void setLayout(const std::array<qint16, 10>& p) {
        // Reads the layout the fixture wrote and swaps only its ten values, so the closing message
        // and condensado stay as they were.
        sales::ReceiptLayout layout = sales::ReceiptLayout::read(layoutPath());
        layout.p = p;
        ASSERT_TRUE(layout.write(layoutPath()));
    }

    // Both helpers build lines of the narrow receipt: a one-space margin, then 44 characters.
    // Rules are dashes, and totals sit flush right.
    static QString dashes() { return QLatin1Char(' ') + QString(44, QLatin1Char('-')); }
    static QString right(const QString& text) { return QLatin1Char(' ') + text.rightJustified(44); }
};

// The heading as printed: accents dropped, the address with city and state joined on one line, the
// CGC field labelled CNPJ, and the name centred behind 18 spaces.
const QStringList shopHeading{
    QString(18, QLatin1Char(' ')) + QStringLiteral("LOJA DO ZE"),
    QStringLiteral(" RUA DA PAZ, 10-SAO PAULO(SP)"),
    QStringLiteral(" CNPJ: 12.345.678/0001-90"),
    QStringLiteral(" INSC. ESTADUAL: 110.042.490.114"),
    QStringLiteral(" Fone/Fax: (11) 5555-1234"),
};

} // namespace

TEST_F(ReceiptPrinterTest, ACashSaleListsItsLinesWithoutKitComponents) {
    const qint64 numero = addCashSale();
    // With no customer, the cash receipt prints CLIENTE before VENDEDOR; a sale to a registered
    // customer prints them the other way round. Descriptions are cut to 16 characters, and the
    // three-letter unit DES fills the gap after the quantity.
    const QStringList expected =
        shopHeading + QStringList{
                          QStringLiteral(" CLIENTE: NAO CADASTRADO"),
                          QStringLiteral(" VENDEDOR: ANA"),
                          QStringLiteral(" DADOS PGTO: DINHEIRO"),
                          QStringLiteral(" CUPOM: 1                 10/03/2025 14:05:09"),
                          dashes(),
                          QStringLiteral(" DESCRICAO         QTD UN   UNIT    TOTAL"),
                          dashes(),
                          // The product's description for a line without one; a long one cut to its
                          // column; "Nº" printed "N."; the discount signed.
                          QStringLiteral(" CAFE TORRADO     2,00 UN  12,50    25,00 "),
                          QStringLiteral(" CESTA BASICA N.  1,00 UN  80,00    80,00 "),
                          QStringLiteral(" DESCONTO DE 10,0 1,00DES  10,50    10,50-"),
                          dashes(),
                          right(QStringLiteral("TOTAL R$     94,50")),
                          dashes(),
                          QStringLiteral(" VOLTE SEMPRE!"),
                          QString(),
                          QString(),
                      };
    EXPECT_EQ(lines(numero), expected);

    // Asked for, the amount handed over and the change: the total plus the change.
    ctx.settings.SaveSetting(QStringLiteral("ValorPago"), QStringLiteral("1"));
    const QStringList printed = lines(numero);
    // Indexes 0 to 4 are the heading, 5 to 8 the customer, seller, payment and cupom lines, 9 to
    // 11 the column heading between rules, 12 to 14 the items and 15 a rule. So the total sits at
    // 16 and the paid line follows at 17: 94,50 plus 4,50 change is 99,00.
    EXPECT_EQ(printed.mid(16, 2),
              (QStringList{right(QStringLiteral("TOTAL R$     94,50")),
                           right(QStringLiteral("VALOR PAGO R$ 99,00   TROCO R$     4,50"))}));
}

TEST_F(ReceiptPrinterTest, AWideDescriptionColumnMakesRoomForTheReference) {
    const qint64 numero = addCashSale();
    // With this layout the description is no longer cut and the lines lose their leading space:
    // the description takes 50 columns, the reference 20, and the numbers follow.
    setLayout({24, 0, 0, 100, 70, 5, 3, 7, 0, 0});
    const QStringList printed = lines(numero);
    const qsizetype heading = printed.indexOf(QStringLiteral("DESCRICAO").leftJustified(50) +
                                              QStringLiteral("REFERENCIA").leftJustified(20) +
                                              QStringLiteral("  QTD UN   UNIT    TOTAL"));
    ASSERT_GE(heading, 0) << printed.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(printed.value(heading + 2), QStringLiteral("CAFE TORRADO").leftJustified(50) +
                                              QStringLiteral("REF-CAFE").leftJustified(20) +
                                              QStringLiteral(" 2,00 UN  12,50    25,00 "));
    EXPECT_EQ(printed.value(heading + 3),
              QStringLiteral("CESTA BASICA N. 1 COM ACAO DE GRACAS").leftJustified(50) +
                  QStringLiteral("KIT-1").leftJustified(20) + QStringLiteral(" 1,00 UN  80,00    80,00 "));
    EXPECT_EQ(printed.filter(QStringLiteral("COMPONENTE")), QStringList()) << "kit components never print";
}

TEST_F(ReceiptPrinterTest, ACreditSaleToACustomerWithCommissionAndDelivery) {
    // Turning commission on adds a SUB-TOTAL line and the seller's 5% of 100,00 as 5,00, giving
    // 105,00. PalavraCupom replaces the word CUPOM on the number line.
    ctx.company->update({{QStringLiteral("ComissaoVendedor"), 1}});
    ctx.settings.SaveSetting(QStringLiteral("PalavraCupom"), QStringLiteral("PEDIDO"));
    ctx.settings.SaveSetting(QStringLiteral("ValorPago"), QStringLiteral("1")); // nothing paid on credit
    // Four at 25,00 on credit with no change, so the expected receipt has no VALOR PAGO line.
    const qint64 numero = addSale({{{"000001", "", 4, 25}}, "000042", "A PRAZO", "CREDIARIO", "3X", 0});
    const struct {
        const char* numeroDoc;
        const char* vencimento;
        double valor;
    } instalments[] = {
        {"2/3-1", "20250510", 33.33}, {"1/3-1", "20250410", 33.34}, {"3/3-1", "20250610", 33.33}};
    // Inserted out of due order, yet the receipt lists the due dates ascending and shows as VALOR
    // PARCELA the 33,34 of the earliest.
    for (const auto& i : instalments)
        ctx.db().insert(QStringLiteral("ContasPagRec"),
                        {{QStringLiteral("IdMov"), numero},
                         {QStringLiteral("Tipo"), QStringLiteral("R")},
                         {QStringLiteral("NumeroDoc"), QLatin1String(i.numeroDoc)},
                         {QStringLiteral("DataVencimento"), QLatin1String(i.vencimento)},
                         {QStringLiteral("Valor"), i.valor}});
    const QStringList expected =
        shopHeading +
        QStringList{
            QStringLiteral(" VENDEDOR: ANA"),
            QStringLiteral(" CLIENTE: 000042-JOANA DA SILVA"),
            QStringLiteral(" CNPJ/CPF: 123.456.789-09     FONE: 3333-4444"),
            QStringLiteral(" ENDERECO: RUA DAS FLORES, 12, CENTRO - CAMPI"),
            QStringLiteral(" DADOS PGTO: CREDIARIO 3X"),
            QStringLiteral(" VALOR PARCELA: 33,34"),
            // The due dates go on under the first line rather than being cut off.
            QStringLiteral(" VENCIMENTOS: 10/04/2025, 10/05/2025,"),
            QStringLiteral("              10/06/2025"),
            QStringLiteral(" PEDIDO: 1                10/03/2025 14:05:09"),
            dashes(),
            QStringLiteral(" DESCRICAO         QTD UN   UNIT    TOTAL"),
            dashes(),
            QStringLiteral(" CAFE TORRADO     4,00 UN  25,00   100,00 "),
            right(QStringLiteral("SUB-TOTAL R$     100,00")),
            QStringLiteral(" 5% do vendedor") + QString(22, QLatin1Char(' ')) + QStringLiteral("5,00 "),
            dashes(),
            right(QStringLiteral("TOTAL R$     105,00")),
            dashes(),
            QStringLiteral(" VOLTE SEMPRE!"),
            QString(),
            QStringLiteral(" INFORMACOES SOBRE O CLIENTE:"),
            QString(),
            QStringLiteral(" JOANA DA SILVA"),
            // Cut to the receipt's width, narrower here than the usual 50 characters.
            QStringLiteral(" RUA DAS FLORES, 12 - APTO 3 DO BLOCO B DO CO"),
            QStringLiteral(" NDOMINIO"),
            QString(),
            QString(),
        };
    EXPECT_EQ(
        lines(numero, QStringLiteral("JOANA DA SILVA\nRUA DAS FLORES, 12 - APTO 3 DO BLOCO B DO CONDOMINIO")),
        expected);
}

TEST_F(ReceiptPrinterTest, DeliveryInformationIsCutIntoLinesAndStopsAtItsEndMark) {
    using sales::ReceiptPrinter;
    // deliveryLines cuts at 50 characters, whatever the layout: 49 stay one line, and 120 become
    // 50, 50 and 20.
    EXPECT_EQ(ReceiptPrinter::deliveryLines(QString(49, QLatin1Char('A'))),
              QStringList{QString(49, QLatin1Char('A'))});
    EXPECT_EQ(ReceiptPrinter::deliveryLines(QString(120, QLatin1Char('B'))),
              (QStringList{QString(50, QLatin1Char('B')), QString(50, QLatin1Char('B')),
                           QString(20, QLatin1Char('B'))}));
    // Lines end at each newline, and the line holding the end mark is dropped along with
    // everything after it.
    EXPECT_EQ(ReceiptPrinter::deliveryLines(QStringLiteral("NOME\nRUA\nfim #$* daqui\nDEPOIS")),
              (QStringList{QStringLiteral("NOME"), QStringLiteral("RUA")}));
    // 2000 characters would make 40 lines of 50, but only 20 come back.
    EXPECT_EQ(ReceiptPrinter::deliveryLines(QString(2000, QLatin1Char('C'))).size(), 20);
}

TEST_F(ReceiptPrinterTest, PrinterModelDecidesTheBoldAndCondensedCodes) {
    const qint64 numero = addCashSale();
    sales::ReceiptLayout layout = sales::ReceiptLayout::read(layoutPath());
    // condensado is set, so the model alone decides whether the condensed code is sent.
    layout.condensado = 1;
    ASSERT_TRUE(layout.write(layoutPath()));
    ctx.settings.SaveSetting(QStringLiteral("Destacar"), QStringLiteral("1")); // the name and total in bold
    const struct {
        const char* modelo;
        bool condensed, bold;
    } cases[] = {{"", true, true}, {"MECAF TÉRMICA", false, true}, {"BEMATECH", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.modelo);
        ctx.company->update({{QStringLiteral("Modelo"), QString::fromUtf8(c.modelo)}});
        const auto built = build(numero);
        ASSERT_TRUE(built);
        const QByteArray& bytes = built->bytes();
        // A condensed receipt starts with the 0x0F byte, before anything else.
        EXPECT_EQ(bytes.startsWith('\x0f'), c.condensed);
        // After the margin, the name centred on the line.
        const QByteArray name = QByteArray(17, ' ') + "LOJA DO ZE";
        EXPECT_EQ(bytes.contains(" \x1b"
                                 "E" +
                                 name +
                                 "\x1b"
                                 "F\r\n"),
                  c.bold);
        EXPECT_EQ(bytes.contains(" " + name + "\r\n"), !c.bold);
        // Bold is an ESC E and ESC F pair around the name and another around the total, so 4
        // escapes with bold and none without.
        EXPECT_EQ(bytes.count("\x1b"), c.bold ? 4 : 0) << "the name and the total only";
    }
}

TEST_F(ReceiptPrinterTest, ASaleThatIsNotThereOrHasNoLinesIsRefused) {
    // The fixture writes no sale in this test, so 999 isn't there.
    EXPECT_EQ(build(999).message, sales::ReceiptPrinter::notFound);
    stock::MovementWriter writer(ctx.db());
    // A movement opened but never given lines or closed; its receipt is refused with noLines
    // rather than printed empty.
    const qint64 empty = writer.open({QStringLiteral("20"), QStringLiteral("BALCAO"), QStringLiteral("0001"),
                                      QString(), QDate(2025, 3, 10)});
    EXPECT_EQ(build(empty).message, sales::ReceiptPrinter::noLines);
}
