/*
 * Drives the Balcao counter-sale screen the way a cashier does, by setting its text fields and
 * calling its handlers, on top of SaleFixture's context, prompter, rows() and stock() helpers.
 * open() builds a screen, swaps in a printer that records the sale number and returns printWorks,
 * and loads the screen. Answers to questions are queued on the prompter before the call that asks
 * them. The tests cover a cash sale, unknown codes, leaving with an open or empty sale, a receipt
 * that fails to print, a sale recovered on the next opening, and a sale on terms through the Prazo
 * dialog.
 */
#include "sales/Balcao.h"

#include "SaleFixture.h"

using sales::Balcao;

namespace {

class BalcaoTest : public testing_support::SaleFixture {
protected:
    void SetUp() override {
        SaleFixture::SetUp();
        // Saved before any open(), so every screen in these tests starts with this setting.
        ctx.settings.SaveSetting(QStringLiteral("CodBarra"), QStringLiteral("1"));
    }
    std::unique_ptr<Balcao> open() {
        auto screen = std::make_unique<Balcao>(ctx);
        // Stands in for the receipt printer. It records which sale was printed, and printWorks
        // decides whether printing succeeds.
        screen->printer = [this](qint64 numero, const QString&) {
            printed << numero;
            return printWorks;
        };
        // EXPECT rather than ASSERT, so a failed load is reported but the screen is still
        // returned.
        EXPECT_TRUE(screen->load());
        return screen;
    }
    // A barcode read and its Enter.
    static void scan(Balcao& screen, const QString& barcode) {
        // Filling the code and leaving the field plays the part of the Enter after a scan.
        screen.txtCodigo = barcode;
        screen.leaveTxtCodigo();
    }

    QList<qint64> printed;
    bool printWorks = true;
};

} // namespace

// The cashier's keys only: barcodes, quantities, the amount received, F9, No to a new sale.
TEST_F(BalcaoTest, AKeyboardSaleInCash) {
    // The pen starts with 10 in stock (lblQuant "10,00"). Three at 2,50 make 7,50, and the
    // notebook at 10,00 brings the total to 17,50. Receiving 20 leaves 2,50 in change, and the
    // pen's stock ends at 10 - 3 = 7.
    auto screen = open();
    EXPECT_EQ(screen->lblTotal, QStringLiteral("CX. LIVRE"));
    EXPECT_TRUE(screen->lblCupom.startsWith(QStringLiteral("CUPOM Nº ")));
    EXPECT_EQ(screen->txtQuant, QStringLiteral("1,00"));

    scan(*screen, QStringLiteral("7891000000011"));
    EXPECT_EQ(screen->txtDescricao, QStringLiteral("CANETA AZUL"));
    EXPECT_EQ(screen->txtPreco, QStringLiteral("2,50"));
    EXPECT_EQ(screen->lblQuant, QStringLiteral("10,00"));
    EXPECT_EQ(screen->focus, QStringLiteral("TxtQuant"));
    screen->txtQuant = QStringLiteral("3");
    ASSERT_TRUE(screen->btnIncluiMov());
    EXPECT_EQ(screen->focus, QStringLiteral("TxtCodigo"));
    EXPECT_EQ(screen->lblTotal, QStringLiteral("7,50"));

    // With PularQuant the item goes in as soon as it is read.
    ctx.settings.SaveSetting(QStringLiteral("PularQuant"), QStringLiteral("1"));
    scan(*screen, QStringLiteral("7891000000028"));
    EXPECT_EQ(screen->listChange, Balcao::ListChange::Appended);
    ASSERT_EQ(screen->lstSaidas.size(), 2);
    // mid(1) skips the first column of the list row and compares the rest.
    EXPECT_EQ(screen->lstSaidas[1].mid(1),
              (QStringList{"000002", "1,00", "UN", "CADERNO", "REF", "10,00", "10,00", " "}));
    EXPECT_EQ(screen->lblTotal, QStringLiteral("17,50"));
    EXPECT_EQ(screen->lblTotalItens, QStringLiteral("2"));

    screen->txtRecebido = QStringLiteral("20");
    screen->changeRecebido();
    EXPECT_EQ(screen->lblTroco, QStringLiteral("2,50"));
    const qint64 numero = screen->engine().numero();
    // Answering No to the new-sale question makes the screen ask to close, and queryClose then
    // lets it.
    prompter.answer(false); // no new sale
    ASSERT_TRUE(screen->btnOK());
    EXPECT_EQ(printed, QList<qint64>{numero});
    EXPECT_TRUE(screen->closeRequested);
    EXPECT_TRUE(screen->queryClose());
    EXPECT_EQ(prompter.asked().last().text, QStringLiteral("Cupom fechado!\nEfetuar uma nova venda?"));
    // The database keeps plain decimals with a point: 17.5 and 2.5.
    EXPECT_EQ(rows(QStringLiteral("SELECT TipoVenda, ValorConta, Troco FROM IdMovimento WHERE Numero = ?"), {numero}),
              QStringList{QStringLiteral("A VISTA|17.5|2.5")});
    EXPECT_EQ(stock(QStringLiteral("000001")), 7);
}

TEST_F(BalcaoTest, UnknownCodesAreSaidAndCleared) {
    auto screen = open();
    // The same unknown code is tried in barcode mode and in plain-code mode. Each mode has its own
    // message, and in both the field is cleared and focus goes back to it.
    for (const bool barcode : {true, false}) {
        prompter.clear();
        screen->changeChkCodBarra(barcode);
        scan(*screen, QStringLiteral("999"));
        EXPECT_EQ(prompter.texts(), QStringList{barcode ? QStringLiteral("Código de barra não cadastrado !")
                                                        : QStringLiteral("Código não cadastrado !")});
        EXPECT_TRUE(screen->txtCodigo.isEmpty());
        EXPECT_EQ(screen->focus, QStringLiteral("TxtCodigo"));
    }
}

TEST_F(BalcaoTest, LeavingWithAnOpenSaleIsRefusedAndAnEmptyOneIsCancelled) {
    auto screen = open();
    scan(*screen, QStringLiteral("7891000000011"));
    ASSERT_TRUE(screen->btnIncluiMov());
    EXPECT_FALSE(screen->queryClose());
    // Confirms the removal of the sale's only item. The empty sale is then cancelled on closing,
    // and the pen's stock is back at 10.
    prompter.answer(true);
    screen->btnExcluiItem(0);
    EXPECT_EQ(screen->lblTotal, QStringLiteral("CX. LIVRE"));
    EXPECT_TRUE(screen->queryClose());
    EXPECT_EQ(rows(QStringLiteral("SELECT TipoVenda, TipoPgto FROM IdMovimento")),
              QStringList{QStringLiteral("CANCELADO|CUPOM CANCELADO")});
    EXPECT_EQ(stock(QStringLiteral("000001")), 10);
}

// The receipt could not be printed: the sale stays closed, no new sale is offered, and
// nothing more can go into the closed sale.
TEST_F(BalcaoTest, AFailedReceiptLeavesTheSaleClosed) {
    // With printing failing, btnOK still returns true, but nothing is asked, the screen does not
    // ask to close, and a new sale number is started. The closed sale stays recorded as A VISTA.
    printWorks = false;
    auto screen = open();
    scan(*screen, QStringLiteral("7891000000011"));
    ASSERT_TRUE(screen->btnIncluiMov());
    const qint64 closed = screen->engine().numero();
    ASSERT_TRUE(screen->btnOK());
    EXPECT_TRUE(prompter.asked().isEmpty());
    EXPECT_FALSE(screen->closeRequested);
    EXPECT_NE(screen->engine().numero(), closed);
    EXPECT_EQ(rows(QStringLiteral("SELECT TipoVenda FROM IdMovimento WHERE Numero = ?"), {closed}),
              QStringList{QStringLiteral("A VISTA")});
}

TEST_F(BalcaoTest, ASaleLeftOpenIsOfferedOnTheNextOpening) {
    qint64 numero = 0;
    {
        auto first = open();
        numero = first->engine().numero();
        scan(*first, QStringLiteral("7891000000011"));
        ASSERT_TRUE(first->btnIncluiMov());
    } // the program dies here
    prompter.answer(true); // continue it
    auto again = open();
    EXPECT_TRUE(prompter.asked().last().text.startsWith(
        QStringLiteral("Esta estação tem uma venda que não foi concluída (Nº %1, 1 item(ns), total R$ 2,50).")
            .arg(numero, 6, 10, QLatin1Char('0'))));
    EXPECT_EQ(again->engine().numero(), numero);
    EXPECT_EQ(again->lstSaidas.size(), 1);
    EXPECT_EQ(again->lblTotal, QStringLiteral("2,50"));
}

// F7: a customer, the instalment screen, and the sale closed on terms with its receipt.
TEST_F(BalcaoTest, ASaleOnTermsGoesThroughTheInstalmentScreen) {
    auto screen = open();
    screen->btnPrazo();
    EXPECT_EQ(prompter.lastText(), QStringLiteral("Favor informar o cliente!"));
    // The company update below is made before leaving the field, so "1" is read back padded to
    // "000001".
    screen->txtCliente = QStringLiteral("1"); // padded when the shop numbers its customers
    ctx.company->update({{QStringLiteral("CodCliNum"), 1}});
    screen->leaveTxtCliente();
    EXPECT_EQ(screen->lblCliente, QStringLiteral("ANA COMPRADORA"));
    scan(*screen, QStringLiteral("7891000000028"));
    ASSERT_TRUE(screen->btnIncluiMov());

    bool cancel = true;
    // Replaces the instalment dialog. The first time it cancels, so btnPrazo returns false and the
    // sale stays open. The second time it asks for three instalments and confirms the entries.
    screen->termsDialog = [&](sales::Prazo& prazo) {
        EXPECT_EQ(prazo.total, 10);
        EXPECT_EQ(prazo.cliente, QStringLiteral("000001"));
        if (cancel) return prazo.btnCancelar();
        prazo.txtParcelas = QStringLiteral("3");
        prazo.recompute();
        prompter.answer(true); // the entries are to be made
        EXPECT_TRUE(prazo.btnOK());
    };
    EXPECT_FALSE(screen->btnPrazo());
    EXPECT_EQ(screen->lblTotal, QStringLiteral("10,00")); // still open
    cancel = false;
    const qint64 numero = screen->engine().numero();
    prompter.answer(true); // a new sale
    ASSERT_TRUE(screen->btnPrazo());
    EXPECT_EQ(printed, QList<qint64>{numero});
    EXPECT_EQ(screen->lblTotal, QStringLiteral("CX. LIVRE"));
    EXPECT_EQ(rows(QStringLiteral("SELECT TipoVenda, Cliente FROM IdMovimento WHERE Numero = ?"), {numero}),
              QStringList{QStringLiteral("A PRAZO|000001")});
    EXPECT_EQ(rows(QStringLiteral("SELECT Valor FROM ContasPagRec WHERE IdMov = ? ORDER BY Sequencia"), {numero}),
              (QStringList{"3.34", "3.33", "3.33"}));
}
