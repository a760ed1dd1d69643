// The checkout front and its closing screen: the sale written as the counter sale writes
// it, the commands that only work while no sale has value, the cash-book question for
// forms of payment that are not money, and the closing screen's checks and results.
#include "sales/FrenteCaixa.h"

#include "sales/Balcao.h"
#include "sales/FechaConta.h"

#include "SaleFixture.h"

#include <QSqlField>
#include <QSqlRecord>

using sales::Balcao;
using sales::FechaConta;
using sales::FrenteCaixa;

namespace {

class FrenteCaixaTest : public testing_support::SaleFixture {
protected:
    void SetUp() override {
        SaleFixture::SetUp();
        for (const char* form : {"DINHEIRO", "CARTÃO DÉBITO", "CARTÃO CRÉDITO", "CHEQUE"})
            ctx.db().exec(QStringLiteral("INSERT INTO FormaPgto (Codigo, Descricao) VALUES (?, ?)"),
                          {QString::fromUtf8(form).left(2), QString::fromUtf8(form)});
    }

    std::unique_ptr<FrenteCaixa> open() {
        auto till = std::make_unique<FrenteCaixa>(ctx);
        till->printer = [this](qint64 numero, const QString&) {
            printed << numero;
            return true;
        };
        till->closingDialog = [this](FechaConta& closing) {
            closing.overdueCheck = [](const QString&) { return true; };
            if (closingScreen) closingScreen(closing);
        };
        EXPECT_TRUE(till->load());
        return till;
    }

    // A code typed and included at the default quantity, or at `quant`.
    template <class Screen> static void ring(Screen& screen, const QString& code, const QString& quant = {}) {
        screen.txtCodigo = code;
        screen.leaveTxtCodigo();
        if (!quant.isEmpty()) screen.txtQuant = quant;
        EXPECT_TRUE(screen.btnIncluiMov()) << code.toStdString();
    }
    template <class Screen> static void ringTheSale(Screen& screen) {
        ring(screen, QStringLiteral("000001"), QStringLiteral("3"));
        ring(screen, QStringLiteral("000002"));
        ring(screen, QStringLiteral("000010")); // a kit: its components' lines and stock
        screen.txtDesconto = QStringLiteral("1");
        screen.btnDesconto();
    }

    // The rows a sale wrote, without what differs from sale to sale by nature: the numbers
    // the database and the cupom give, and the times.
    QStringList written(const QString& table, const QString& key, qint64 numero) {
        static const QStringList volatileColumns{"Numero",   "Ordem",   "Sequencia", "IdMov",    "HoraEmissao",
                                                 "HoraSaida", "Hora",   "Descricao"};
        QStringList out;
        for (const QSqlRecord& r :
             ctx.db().select(QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY %3")
                                 .arg(table, key, table == QLatin1String("IdMovimento") ? "Numero" : "Sequencia"),
                             {numero})) {
            QStringList cells;
            for (int i = 0; i < r.count(); ++i) {
                const QString name = r.fieldName(i);
                // A line's description is the product's: only the cash entry's carries the cupom.
                if (volatileColumns.contains(name, Qt::CaseInsensitive) &&
                    !(name.compare(QLatin1String("Descricao"), Qt::CaseInsensitive) == 0 &&
                      table == QLatin1String("Movimentos")))
                    continue;
                cells << name + QLatin1Char('=') + r.value(i).toString().trimmed();
            }
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    QStringList products() {
        return rows(QStringLiteral("SELECT Codigo, Quant, VendasAno FROM Produtos ORDER BY Codigo"));
    }

    QList<qint64> printed;
    std::function<void(FechaConta&)> closingScreen;
};

} // namespace

// The same items rung up and paid the same way write the same header, lines, stock and cash
// entries through the counter sale and through the checkout front.
TEST_F(FrenteCaixaTest, TheSameSaleWritesWhatTheCounterSaleWrites) {
    openRegister();
    const QStringList before = products();

    Balcao counter(ctx);
    counter.printer = [](qint64, const QString&) { return true; };
    ASSERT_TRUE(counter.load());
    ringTheSale(counter);
    counter.txtCliente = QStringLiteral("000001");
    counter.leaveTxtCliente();
    counter.txtTipoPgto = QStringLiteral("DINHEIRO");
    counter.txtRecebido = QStringLiteral("20");
    counter.txtTipoPgto2 = QStringLiteral("CARTÃO DÉBITO");
    counter.txtRecebido2 = QStringLiteral("10");
    const qint64 first = counter.engine().numero();
    if (ctx.company->flag(QStringLiteral("LancarCaixa"))) prompter.answer(true); // the counter sale asks to post
    prompter.answer(false); // no new sale
    ASSERT_TRUE(counter.btnOK());
    const QStringList afterCounter = products();

    auto till = open();
    ringTheSale(*till);
    EXPECT_EQ(till->lblTotal, QStringLiteral("22,50"));
    closingScreen = [](FechaConta& closing) {
        EXPECT_EQ(closing.lblTotal, QStringLiteral("22,50"));
        EXPECT_EQ(closing.lblTotalCaption, QStringLiteral("Total R$:"));
        EXPECT_TRUE(closing.lblCupom.startsWith(QStringLiteral("CUPOM Nº ")));
        closing.txtCliente = QStringLiteral("000001");
        closing.leaveTxtCliente();
        EXPECT_EQ(closing.lblCliente, QStringLiteral("ANA COMPRADORA"));
        closing.txtRecebido = QStringLiteral("20");
        closing.txtTipoPgto2 = QStringLiteral("CARTÃO DÉBITO");
        closing.txtRecebido2 = QStringLiteral("10");
        closing.changeRecebido();
        EXPECT_EQ(closing.lblTroco, QStringLiteral("7,50"));
        EXPECT_TRUE(closing.btnOK());
    };
    const qint64 second = till->engine().numero();
    prompter.answer(false); // no new sale
    ASSERT_TRUE(till->btnOK());
    EXPECT_TRUE(till->closeRequested);
    EXPECT_EQ(printed, QList<qint64>{second});
    EXPECT_EQ(prompter.asked().last().text, QStringLiteral("Cupom fechado!\nEfetuar uma nova venda?"));

    for (const auto& [table, key] : {std::pair{"IdMovimento", "Numero"}, std::pair{"Movimentos", "Numero"},
                                     std::pair{"Caixa", "IdMov"}}) {
        const QStringList a = written(QLatin1String(table), QLatin1String(key), first);
        EXPECT_FALSE(a.isEmpty()) << table;
        EXPECT_EQ(written(QLatin1String(table), QLatin1String(key), second), a) << table;
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT TipoPgto, Valor FROM Caixa WHERE IdMov = ? ORDER BY Sequencia"), {second}),
              (QStringList{"DINHEIRO|12.5", "CARTÃO DÉBITO|10"}));
    // Each sale took the same out of stock.
    const QStringList afterTill = products();
    for (qsizetype i = 0; i < before.size(); ++i) {
        const QStringList b = before[i].split('|'), c = afterCounter[i].split('|'), t = afterTill[i].split('|');
        EXPECT_DOUBLE_EQ(b[1].toDouble() - c[1].toDouble(), c[1].toDouble() - t[1].toDouble()) << b[0].toStdString();
        EXPECT_DOUBLE_EQ(c[2].toDouble() - b[2].toDouble(), t[2].toDouble() - c[2].toDouble()) << b[0].toStdString();
    }
    EXPECT_NE(count(QStringLiteral("SELECT Ordem FROM IdMovimento WHERE Numero = ?"), {first}),
              count(QStringLiteral("SELECT Ordem FROM IdMovimento WHERE Numero = ?"), {second}));
}

// F5, F6 and F7 only warn while the sale has value; emptied, they go on.
TEST_F(FrenteCaixaTest, ExchangeAndAccountsOnlyWithNoSaleOpen) {
    for (const char* permission : {"Troca", "Pagar", "Receber"})
        ctx.session.setPermission(QLatin1String(permission), 1);
    const struct {
        void (FrenteCaixa::*key)();
        const char* open;   // the warning while the sale has value
        const char* screen; // what opens once it has none
    } cases[] = {
        {&FrenteCaixa::troca, "Não pode acessar troca de mercadoria com o cupom atual em aberto!", ""},
        {&FrenteCaixa::contasPagar, "Não pode acessar contas a pagar com o cupom atual em aberto!", "CadContasPagar"},
        {&FrenteCaixa::contasReceber, "Não pode acessar contas a receber com o cupom atual em aberto!",
         "CadContasReceber"},
    };
    auto till = open();
    ring(*till, QStringLiteral("000001"));
    for (const auto& c : cases) {
        prompter.clear();
        (till.get()->*c.key)();
        EXPECT_EQ(prompter.texts(),
                  QStringList{QString::fromUtf8(c.open) + QStringLiteral("\nFeche o cupom atual e tente novamente!")});
    }
    EXPECT_TRUE(navigator.opened().isEmpty());

    prompter.answer(true);
    till->btnExcluiItem(0);
    for (const auto& c : cases) {
        prompter.clear();
        (till.get()->*c.key)();
        if (*c.screen) {
            EXPECT_TRUE(prompter.shown().isEmpty()) << c.screen;
            EXPECT_EQ(navigator.opened().last(), QLatin1String(c.screen));
        } else {
            // The exchange's own screen is not in this program yet: it says so.
            ASSERT_EQ(prompter.texts().size(), 1);
            EXPECT_TRUE(prompter.texts()[0].startsWith(QStringLiteral("A troca de mercadoria ainda não está disponível")));
        }
    }

    // Without the permission, nothing but the refusal.
    for (const char* permission : {"Troca", "Pagar", "Receber", "FluxoCaixa"})
        ctx.session.setPermission(QLatin1String(permission), 0);
    const qsizetype opened = navigator.opened().size();
    prompter.clear();
    for (const auto& c : cases)
        (till.get()->*c.key)();
    till->btnFluxoCaixa();
    EXPECT_EQ(prompter.texts(), QStringList(4, QStringLiteral("Permissão de acesso negada!")));
    EXPECT_EQ(navigator.opened().size(), opened);
    ctx.session.setPermission(QStringLiteral("FluxoCaixa"), 1);
    till->btnFluxoCaixa();
    EXPECT_EQ(navigator.opened().last(), QStringLiteral("Caixa"));
}

// With the cash book in use, money, debit card, cheque and bank debit are posted at once;
// another form is posted only when the operator says so.
TEST_F(FrenteCaixaTest, ANonCashFormAsksBeforeTheCashBook) {
    openRegister();
    const struct {
        const char* form;
        std::optional<bool> answer; // the question's answer; none: not asked
        int entries;
    } cases[] = {
        {"DINHEIRO", std::nullopt, 1},
        {"CARTÃO DÉBITO", std::nullopt, 1},
        {"CHEQUE", std::nullopt, 1},
        {"CARTÃO CRÉDITO", false, 0},
        {"CARTÃO CRÉDITO", true, 1},
    };
    auto till = open();
    for (const auto& c : cases) {
        const QString form = QString::fromUtf8(c.form);
        ring(*till, QStringLiteral("000002"));
        closingScreen = [form](FechaConta& closing) {
            closing.txtTipoPgto = form;
            EXPECT_TRUE(closing.btnOK());
        };
        prompter.clear();
        if (c.answer) prompter.answer(*c.answer);
        prompter.answer(true); // a new sale
        const qint64 numero = till->engine().numero();
        ASSERT_TRUE(till->btnOK()) << c.form;
        EXPECT_TRUE(prompter.scriptDone()) << c.form;
        EXPECT_EQ(prompter.asked().size(), c.answer ? 2 : 1) << c.form;
        if (c.answer) {
            EXPECT_EQ(prompter.asked().first().text,
                      QStringLiteral("O tipo de pagamento não é em dinheiro.\nDeseja lançar o valor da conta no caixa?"));
        }
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Caixa WHERE IdMov = ?"), {numero}), c.entries) << c.form;
        EXPECT_EQ(rows(QStringLiteral("SELECT TipoVenda, TipoPgto FROM IdMovimento WHERE Numero = ?"), {numero}),
                  QStringList{QStringLiteral("A VISTA|") + form});
        EXPECT_EQ(till->lblTotal, QStringLiteral("CX. LIVRE"));
    }

    // Without the cash book nothing is asked nor posted.
    ctx.company->update({{QStringLiteral("FluxoCaixa"), 0}});
    ring(*till, QStringLiteral("000002"));
    const qint64 numero = till->engine().numero();
    prompter.clear();
    prompter.answer(true); // a new sale
    ASSERT_TRUE(till->btnOK());
    EXPECT_EQ(prompter.asked().size(), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Caixa WHERE IdMov = ?"), {numero}), 0);
}

TEST_F(FrenteCaixaTest, TheClosingScreensChecksAndResults) {
    ctx.settings.SaveSetting(QStringLiteral("ValorRecebido"), QStringLiteral("1"));
    auto till = open();
    // Nothing to close: said before any screen opens.
    closingScreen = [](FechaConta&) { ADD_FAILURE() << "the closing screen opened"; };
    EXPECT_FALSE(till->btnOK());
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Não pode fechar com valor zero!")});

    ring(*till, QStringLiteral("000002"));
    const qint64 numero = till->engine().numero();
    const struct {
        const char* recebido;
        const char* tipo2;
        const char* recebido2;
        const char* message;
        const char* focus;
    } refused[] = {
        {"0", "", "0", "Favor informar o(s) valor(es) recebido(s)!", "TxtRecebido"},
        {"5", "", "0", "Valor(es) recebido(s) não pode ser menor que o valor total do cupom!", "TxtRecebido"},
        {"5", "", "5", "Informe o tipo de pagamento 2!", "TxtTipoPgto2"},
    };
    closingScreen = [&](FechaConta& closing) {
        for (const auto& c : refused) {
            prompter.clear();
            closing.txtRecebido = QLatin1String(c.recebido);
            closing.txtTipoPgto2 = QLatin1String(c.tipo2);
            closing.txtRecebido2 = QLatin1String(c.recebido2);
            EXPECT_FALSE(closing.btnOK()) << c.message;
            EXPECT_EQ(prompter.texts(), QStringList{QString::fromUtf8(c.message)});
            EXPECT_EQ(closing.focus, QLatin1String(c.focus));
            EXPECT_EQ(closing.result, QStringLiteral("CANCELAR"));
        }
        // On terms needs a customer.
        prompter.clear();
        EXPECT_FALSE(closing.btnPrazo());
        EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Favor informar o cliente!")});
        closing.btnCancelar();
    };
    EXPECT_FALSE(till->btnOK());
    // Cancelled: back to the sale, open, with its cupom number and the clock running.
    EXPECT_TRUE(till->timersRunning);
    EXPECT_EQ(till->lblTotal, QStringLiteral("10,00"));
    EXPECT_EQ(till->engine().numero(), numero);
    EXPECT_TRUE(till->lblCupom.startsWith(QStringLiteral("CUPOM Nº ")));
    EXPECT_EQ(rows(QStringLiteral("SELECT TipoVenda FROM IdMovimento WHERE Numero = ?"), {numero}),
              QStringList{QStringLiteral("CANCELADO")});
    EXPECT_TRUE(printed.isEmpty());

    // On terms: the customer (its seller taking the sale), the instalment screen recording
    // the sale's closing, and "PRAZO" back to the till, which prints and goes on.
    ctx.settings.SaveSetting(QStringLiteral("VendedorCliente"), QStringLiteral("1"));
    closingScreen = [&](FechaConta& closing) {
        closing.txtCliente = QStringLiteral("000001");
        closing.leaveTxtCliente();
        EXPECT_EQ(closing.lblVendedor, QStringLiteral("JOÃO"));
        closing.termsDialog = [&](sales::Prazo& prazo) {
            EXPECT_EQ(prazo.total, 10);
            prazo.txtParcelas = QStringLiteral("2");
            prazo.recompute();
            prompter.answer(true); // make the entries
            EXPECT_TRUE(prazo.btnOK());
        };
        EXPECT_TRUE(closing.btnPrazo());
        EXPECT_EQ(closing.result, QStringLiteral("PRAZO"));
    };
    prompter.clear();
    prompter.answer(true); // a new sale
    ASSERT_TRUE(till->btnOK());
    EXPECT_EQ(printed, QList<qint64>{numero});
    EXPECT_EQ(rows(QStringLiteral("SELECT TipoVenda, Cliente, Vendedor FROM IdMovimento WHERE Numero = ?"), {numero}),
              QStringList{QStringLiteral("A PRAZO|000001|0002")});
    EXPECT_EQ(rows(QStringLiteral("SELECT Vendedor, Cliente FROM Movimentos WHERE Numero = ?"), {numero}),
              QStringList{QStringLiteral("0002|000001")});
    EXPECT_EQ(rows(QStringLiteral("SELECT Valor FROM ContasPagRec WHERE IdMov = ? ORDER BY Sequencia"), {numero}),
              (QStringList{"5", "5"}));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Caixa WHERE IdMov = ?"), {numero}), 0);
    EXPECT_NE(till->engine().numero(), numero);
    EXPECT_EQ(till->lblVendedor, QStringLiteral("MARIA"));
}

TEST_F(FrenteCaixaTest, TheClosingScreensCustomerPrinterTypeAndDrawer) {
    ctx.settings.SaveSetting(QStringLiteral("TipoImpressora"), QStringLiteral("03 - Impressora de cupom Térmica/Gráfica"));
    auto till = open();
    ring(*till, QStringLiteral("000002"));
    ASSERT_TRUE(till->engine().cupom());
    FechaConta closing(ctx, till->engine());
    int drawer = 0;
    closing.drawer = [&] { return ++drawer, true; };
    closing.overdueCheck = [](const QString& cliente) { return cliente != QLatin1String("000002"); };
    ASSERT_TRUE(closing.load());
    EXPECT_FALSE(closing.cmbImpressoraVisible);
    EXPECT_EQ(closing.txtTipoPgto, QStringLiteral("DINHEIRO"));
    EXPECT_TRUE(closing.txtTipoPgto2.isEmpty());

    // The workstation may choose the printer: the stored type is preset, a new one stored.
    ctx.settings.SaveSetting(QStringLiteral("PermTipoImp"), QStringLiteral("1"));
    ASSERT_TRUE(closing.load());
    EXPECT_TRUE(closing.cmbImpressoraVisible);
    EXPECT_EQ(FechaConta::printerTypes().size(), 6);
    EXPECT_EQ(closing.cmbImpressora, 2);
    closing.changeCmbImpressora(0);
    EXPECT_EQ(ctx.settings.GetSetting(QStringLiteral("TipoImpressora")), QStringLiteral("01 - Matricial em LPT1, LPT2, ..."));

    // A customer refused by the overdue check is cleared; an accepted one goes onto the sale.
    closing.txtCliente = QStringLiteral("000002");
    closing.leaveTxtCliente();
    EXPECT_TRUE(closing.txtCliente.isEmpty());
    EXPECT_TRUE(till->engine().customer().isEmpty());
    EXPECT_EQ(closing.focus, QStringLiteral("TxtCliente"));
    navigator.answerScreen(QStringLiteral("ListaClientes"), QStringLiteral("000001"));
    closing.btnLocCli();
    EXPECT_EQ(closing.lblCliente, QStringLiteral("ANA COMPRADORA"));
    EXPECT_EQ(till->engine().customer(), QStringLiteral("000001"));

    // The drawer opens only when confirmed.
    prompter.answer(false);
    prompter.answer(true);
    closing.btnAbrirGaveta();
    closing.btnAbrirGaveta();
    EXPECT_EQ(drawer, 1);
    EXPECT_EQ(prompter.asked().last().text, QStringLiteral("Tem certeza que deseja abrir a gaveta?"));

    // OK fills the received amount with the total and hands back the payment; nothing is written.
    EXPECT_TRUE(closing.btnOK());
    EXPECT_EQ(closing.result, QStringLiteral("OK"));
    EXPECT_EQ(closing.payment.recebido, 10);
    EXPECT_EQ(closing.payment.tipoPgto, QStringLiteral("DINHEIRO"));
    EXPECT_EQ(rows(QStringLiteral("SELECT TipoVenda FROM IdMovimento WHERE Numero = ?"), {till->engine().numero()}),
              QStringList{QStringLiteral("CANCELADO")});
}

// F9 with delivery information on: the delivery screen comes before the closing screen.
TEST_F(FrenteCaixaTest, DeliveryInformationComesBeforeTheClosingScreen) {
    ctx.settings.SaveSetting(QStringLiteral("InfoDelivery"), QStringLiteral("1"));
    auto till = open();
    ring(*till, QStringLiteral("000001"));
    bool closingShown = false;
    closingScreen = [&](FechaConta& closing) {
        closingShown = true;
        EXPECT_EQ(navigator.opened(), QStringList{QStringLiteral("InfoDelivery")});
        closing.btnCancelar();
    };
    EXPECT_FALSE(till->btnOK());
    EXPECT_TRUE(closingShown);
}

// A sale left open on the till is offered again on its next opening; the counter sale's
// is its own.
TEST_F(FrenteCaixaTest, ASaleLeftOpenIsOfferedAgainOnTheTill) {
    qint64 numero = 0;
    {
        auto first = open();
        numero = first->engine().numero();
        ring(*first, QStringLiteral("000001"));
    }
    EXPECT_EQ(ctx.settings.GetSetting(FrenteCaixa::recoveryKey), QString::number(numero));
    EXPECT_TRUE(ctx.settings.GetSetting(Balcao::recoveryKey).isEmpty());
    prompter.answer(true);
    auto again = open();
    EXPECT_EQ(again->engine().numero(), numero);
    EXPECT_EQ(again->lstSaidas.size(), 1);
    EXPECT_EQ(again->lblTotal, QStringLiteral("2,50"));
    EXPECT_EQ(again->lblUltimoItem, QStringLiteral("CANETA AZUL\n1,00 x 2,50 = 2,50"));
}
