/*
 * Exercises the sale engine on the shop SaleFixture builds, driving it as the sale screen would
 * and checking both what the engine keeps and what the tables hold. Each test starts a sale on the
 * engine built in SetUp. It then includes, discounts, groups or removes lines, and either closes
 * the sale for cash or on terms or leaves it to be resumed or cancelled. Answers are queued before
 * the call that needs them: questions on the prompter, the administrator's on the navigator's
 * Permissao screen. Stored lines are read back through a second engine, and concurrency is tested
 * with two threads on their own connections.
 */
#include "sales/SaleEngine.h"

#include "SaleFixture.h"

#include <atomic>
#include <thread>

using sales::SaleEngine;
using sales::SaleLine;

namespace {

class SaleEngineTest : public testing_support::SaleFixture {
protected:
    void SetUp() override {
        SaleFixture::SetUp();
        // Built here rather than at construction, so the engine sees the products, customers and
        // session that SaleFixture::SetUp has just written.
        engine.emplace(ctx, options());
    }
    static SaleEngine::Options options() {
        SaleEngine::Options o;
        // The settings key the engine uses for its open sale; the cash closing test checks that it
        // is empty once the sale is closed.
        o.recoveryKey = QStringLiteral("VendaTeste");
        return o;
    }
    // Includes one item with true as the first flag. agrupar adds the item to an existing line of
    // the same code. tier picks the price list counting from 0. The result is the line's sequence,
    // or empty when a check refuses the item.
    std::optional<qint64> sell(const QString& code, double quant, double price, bool agrupar = false, int tier = 0) {
        SaleEngine::Item item;
        item.codigo = code;
        item.quant = quant;
        item.preco = price;
        item.tier = tier;
        return engine->include(item, true, agrupar);
    }
    // The listed lines as the database has them, for comparing with what the engine keeps.
    QList<SaleLine> storedLines() {
        // A second engine resumes the same sale by number, so its lines come from the database
        // rather than from the first engine's memory.
        SaleEngine fresh(ctx);
        fresh.resume(engine->numero());
        return fresh.lines();
    }

    std::optional<SaleEngine> engine;
};

} // namespace

TEST_F(SaleEngineTest, TheTotalIsTheScaledSumOfTheLinesInOrder) {
    engine->start();
    EXPECT_EQ(engine->total(), 0);
    // 10,00 less a typed 1,50 leaves 8,50, kept as 850 at a scale of 100.
    ASSERT_TRUE(sell(QStringLiteral("000002"), 1, 10));
    ASSERT_TRUE(engine->typedDiscount(1.5, false, QStringLiteral("R$")));
    EXPECT_EQ(engine->scaledTotal(), 850);
    EXPECT_EQ(engine->lines().last().descricao, QStringLiteral("DESCONTO DE R$ 1,50"));

    // Thirds of a cent: each step is rounded to an integer as it is added.
    ASSERT_TRUE(sell(QStringLiteral("000001"), 3, 0.333));
    // 3 × 0,333 adds 0,999, rounded to 100 as it is added, giving 950; the 10% is then taken on
    // 9,50, a line of 0,95, leaving 855.
    ASSERT_TRUE(engine->typedDiscount(10, true, QStringLiteral("R$")));
    EXPECT_EQ(engine->lines().last().descricao, QStringLiteral("DESCONTO DE 10,00%"));
    EXPECT_EQ(engine->lines().last().preTot, 0.95);
    EXPECT_EQ(engine->scaledTotal(), 855);
    // The static form, fed the stored lines and a scale of 100, must agree, so the rounding does
    // not depend on where the lines come from.
    EXPECT_EQ(SaleEngine::scaledTotal(storedLines(), 100), engine->scaledTotal());

    // The change: short of the total there is none; two amounts are summed.
    EXPECT_EQ(engine->change(5, 0), 0);
    // 5 + 5 received against 8,55 leaves 1,45, while 5 alone is short and gives 0 rather than a
    // negative amount.
    EXPECT_EQ(engine->change(5, 5), 1.45);
}

TEST_F(SaleEngineTest, AnItemPassesEveryCheckInOrder) {
    engine->start();
    engine->setCustomer(QStringLiteral("000002"), false); // limit 30
    // Each case expects only the first message: 0 items, 1001 items, the limit (20 × 2,50 = 50
    // against 30), an unknown code, a product out of stock, a kit whose rubber is out, a zero
    // price, and last 2 × 2,50, which passes every check.
    const struct {
        const char* code;
        double quant, price;
        std::vector<bool> questions; // answers to the stock question
        std::vector<bool> admin;     // answers of the administrator guard
        const char* message;         // the first message, empty when included
    } cases[] = {
        {"000001", 0, 2.5, {}, {}, "Favor informe a quantidade de itens!"},
        {"000001", 1001, 0.01, {}, {false}, "Quantidade muito alta! É necessário permissão do administrador!"},
        {"000001", 20, 2.5, {}, {false}, "Limite do cliente foi excedido!\nLiberação permitida somente com senha de administrador!"},
        {"000999", 1, 2.5, {}, {}, "Código não cadastrado !"},
        {"000003", 1, 1.5, {false}, {}, "A quantidade deste produto está esgotada!\nDeseja efetuar a venda assim mesmo?\nNeste caso, o estoque ficará negativo..."},
        {"000010", 1, 6, {false}, {}, "O item BORRACHA da composição deste produto está esgotado!\nDeseja efetuar a venda assim mesmo?\nNeste caso, o estoque ficará negativo..."},
        {"000004", 1, 0, {}, {}, "Não pode efetuar a venda, o preço do produto está com valor zero!"},
        {"000001", 2, 2.5, {}, {}, ""},
    };
    for (const auto& c : cases) {
        // Answers are queued afresh for each case, so one case's unused answer cannot be taken by
        // the next.
        prompter.clear();
        for (const bool yes : c.questions)
            prompter.answer(yes);
        for (const bool yes : c.admin)
            navigator.answer(QStringLiteral("Permissao"), yes);
        const bool included = sell(QString::fromLatin1(c.code), c.quant, c.price).has_value();
        const QString message = QString::fromUtf8(c.message);
        EXPECT_EQ(included, message.isEmpty()) << c.code;
        // The first message is the first plain text shown, or else the first question asked, since
        // the stock checks ask rather than tell.
        const QString said = !prompter.texts().isEmpty() ? prompter.texts().first()
                             : prompter.asked().isEmpty() ? QString()
                                                          : prompter.asked().first().text;
        EXPECT_EQ(said, message) << c.code;
        // Every queued answer must be used, so a guard that is skipped or never reached fails the
        // case.
        EXPECT_TRUE(prompter.scriptDone() && navigator.scriptDone()) << c.code;
    }
    // Only the last case left a line, so each refusal left nothing behind.
    EXPECT_EQ(engine->lines().size(), 1);

    // Released by the administrator, the limit stays released for the rest of the sale.
    prompter.clear();
    // With 5,00 already sold, 3 × 10 brings the sale to 35, over the limit of 30. The
    // administrator releases it once, and the next 10 passes without asking. A single text is
    // shown, and the total is 5 + 30 + 10 = 45.
    navigator.answer(QStringLiteral("Permissao"), true);
    ASSERT_TRUE(sell(QStringLiteral("000002"), 3, 10));
    ASSERT_TRUE(sell(QStringLiteral("000002"), 1, 10));
    EXPECT_EQ(prompter.texts().size(), 1);
    EXPECT_EQ(engine->total(), 45);
}

TEST_F(SaleEngineTest, AKitMovesItsComponentsAndGoesWithThemWhenDeleted) {
    engine->start();
    prompter.answer(true); // the rubber is out of stock
    const auto kit = sell(QStringLiteral("000010"), 2, 6);
    ASSERT_TRUE(kit);
    // Two kits make one line of 12,00 but move their parts: 4 pens take 10 down to 6, 2 rubbers
    // take 0 down to -2, and the kit's own stock stays 0.
    EXPECT_EQ(engine->lines().size(), 1);
    EXPECT_EQ(engine->total(), 12);
    EXPECT_EQ(stock(QStringLiteral("000001")), 6);
    EXPECT_EQ(stock(QStringLiteral("000003")), -2);
    EXPECT_EQ(stock(QStringLiteral("000010")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Movimentos WHERE Conta = '777'")), 2);

    prompter.answer(true); // are you sure
    // Removing the kit's line gives both parts back and leaves no Movimentos row at all.
    ASSERT_TRUE(engine->remove(*kit, false));
    EXPECT_EQ(stock(QStringLiteral("000001")), 10);
    EXPECT_EQ(stock(QStringLiteral("000003")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Movimentos")), 0);
    EXPECT_EQ(engine->total(), 0);
}

TEST_F(SaleEngineTest, GroupingAddsToTheLineAtTheCurrentTierPrice) {
    engine->start();
    // With grouping on, the third call adds 2 to the first line, making 3. The whole line is
    // repriced at the tier-1 price of 2,00, so 6,00 plus 10,00 makes 16, and stock drops by 3 to
    // 7.
    ASSERT_TRUE(sell(QStringLiteral("000001"), 1, 2.5, true));
    ASSERT_TRUE(sell(QStringLiteral("000002"), 1, 10, true));
    ASSERT_TRUE(sell(QStringLiteral("000001"), 2, 2.5, true, 1)); // tier 2: 2,00
    ASSERT_EQ(engine->lines().size(), 2);
    EXPECT_EQ(engine->lines()[0].quant, 3);
    EXPECT_EQ(engine->lines()[0].preUnit, 2);
    EXPECT_EQ(engine->lines()[0].preTot, 6);
    EXPECT_EQ(engine->total(), 16);
    EXPECT_EQ(stock(QStringLiteral("000001")), 7);
    EXPECT_EQ(SaleEngine::scaledTotal(storedLines(), 100), 1600);
}

TEST_F(SaleEngineTest, DeletingNeedsThePermissionAndTheConfirmation) {
    engine->start();
    const auto line = sell(QStringLiteral("000001"), 1, 2.5);
    ASSERT_TRUE(line);
    // The confirmation is refused first; its question names the sequence padded with zeros to five
    // digits.
    prompter.answer(false);
    EXPECT_FALSE(engine->remove(*line, false));
    EXPECT_EQ(prompter.asked().last().text,
              QStringLiteral("Tem certeza que deseja excluir o lançamento de sequência '%1'?")
                  .arg(*line, 5, 10, QLatin1Char('0')));
    navigator.answer(QStringLiteral("Permissao"), false);
    // With true the engine goes to the Permissao screen, refused here; with ExcLanc at 0 it
    // refuses with a message instead.
    EXPECT_FALSE(engine->remove(*line, true));
    ctx.session.setPermission(QStringLiteral("ExcLanc"), 0);
    EXPECT_FALSE(engine->remove(*line, false));
    EXPECT_EQ(prompter.texts().last(), QStringLiteral("Usuário não possui permissão para exclusão de lançamentos!"));
    // After three refusals the line is still there and the pen's stock is still 10 less 1.
    EXPECT_EQ(engine->lines().size(), 1);
    EXPECT_EQ(stock(QStringLiteral("000001")), 9);
}

TEST_F(SaleEngineTest, CashClosingWritesHeaderCupomAndOneCashRowPerForm) {
    openRegister();
    engine->start();
    engine->setCustomer(QStringLiteral("000001"), true); // her seller is 0002
    EXPECT_EQ(engine->seller(), QStringLiteral("0002"));
    ASSERT_TRUE(sell(QStringLiteral("000002"), 2, 10));
    ASSERT_TRUE(engine->customerDiscount()); // 5 %
    EXPECT_EQ(engine->lines().last().descricao, QStringLiteral("DESCONTO DE 5%"));
    // 2 × 10,00 less 5% is 19,00.
    EXPECT_EQ(engine->total(), 19);

    SaleEngine::CashPayment p;
    p.tipoPgto = QStringLiteral("CARTÃO DÉBITO");
    p.recebido = 10;
    p.tipoPgto2 = QStringLiteral("DINHEIRO");
    p.recebido2 = 20;
    p.dadosPgto = QStringLiteral("MESA 4");
    // 30 received against 19 leaves 11 in Troco, and the header joins both payment types with a
    // slash.
    ASSERT_TRUE(engine->checkCash(p, true));
    const auto cupom = engine->closeCash(p, true);
    ASSERT_TRUE(cupom);
    EXPECT_EQ(rows(QStringLiteral("SELECT Ordem, TipoVenda, TipoPgto, DadosPgto, ValorConta, Troco, Cliente, "
                                  "Vendedor FROM IdMovimento WHERE Numero = ?"),
                   {engine->numero()}),
              QStringList{QStringLiteral("%1|A VISTA|CARTÃO DÉBITO/DINHEIRO|MESA 4|19|11|000001|0002").arg(*cupom)});
    // One Caixa row per form: the card's row holds its 10, and the cash row only the 9 still due,
    // not the 20 handed over.
    EXPECT_EQ(rows(QStringLiteral("SELECT Numero, Tipo, Conta, Descricao, Valor, TipoPgto, IdMov FROM Caixa "
                                  "WHERE IdMov <> 0 ORDER BY Sequencia")),
              (QStringList{QStringLiteral("001|E|002|CUPOM Nº %1|10|CARTÃO DÉBITO|%2").arg(*cupom).arg(engine->numero()),
                           QStringLiteral("001|E|002|CUPOM Nº %1|9|DINHEIRO|%2").arg(*cupom).arg(engine->numero())}));
    // Every product movement carries the customer and the seller taken from that customer.
    EXPECT_EQ(rows(QStringLiteral("SELECT DISTINCT Cliente, Vendedor FROM Movimentos WHERE CodProd <> '000000'")),
              QStringList{QStringLiteral("000001|0002")});
    // A closed sale is never offered again on this workstation.
    SaleEngine later(ctx, options());
    // A new engine on the same key finds nothing to offer, and the key is left empty.
    EXPECT_FALSE(later.interrupted());
    EXPECT_EQ(ctx.settings.GetSetting(QStringLiteral("VendaTeste")), QString());
}

TEST_F(SaleEngineTest, CashClosingChecks) {
    engine->start();
    SaleEngine::CashPayment p;
    // The checks come in this order: a zero total; no amount received when one is required, with
    // focus set to the field to fix; too little received; then a second amount without its type.
    EXPECT_FALSE(engine->checkCash(p, false));
    EXPECT_EQ(prompter.texts().last(), QStringLiteral("Não pode fechar com valor zero!"));
    ASSERT_TRUE(sell(QStringLiteral("000002"), 1, 10));
    QString focus;
    EXPECT_FALSE(engine->checkCash(p, true, &focus));
    EXPECT_EQ(prompter.texts().last(), QStringLiteral("Favor informar o(s) valor(es) recebido(s)!"));
    EXPECT_EQ(focus, QStringLiteral("TxtRecebido"));
    p.recebido = 9.99;
    EXPECT_FALSE(engine->checkCash(p, true));
    EXPECT_EQ(prompter.texts().last(),
              QStringLiteral("Valor(es) recebido(s) não pode ser menor que o valor total do cupom!"));
    p.recebido = 0;
    p.recebido2 = 5;
    EXPECT_FALSE(engine->checkCash(p, false));
    EXPECT_EQ(prompter.texts().last(), QStringLiteral("Informe o tipo de pagamento 2!"));
    // Received 0 and not required: the total was received and there is no change.
    p.recebido2 = 0;
    ASSERT_TRUE(engine->checkCash(p, false));
    EXPECT_EQ(p.recebido, 10);
    EXPECT_EQ(engine->change(p.recebido, p.recebido2), 0);
}

// The program dies (or loses its connection) with a sale half rung up: the next opening
// finds it, and either goes on with it or gives everything back.
TEST_F(SaleEngineTest, AnInterruptedSaleIsContinuedOrCancelled) {
    qint64 numero = 0;
    {
        // A second context with its own connection and company record, sharing the session, so the
        // sale is written through a connection other than the one checked afterwards.
        context::AppContext other(ctx.workstation, prompter, navigator);
        other.database = database.openAnother();
        other.company = std::make_unique<context::CompanyRecord>(*other.database);
        other.company->load();
        other.session = ctx.session;
        SaleEngine dying(other, options());
        numero = dying.start();
        SaleEngine::Item item{QStringLiteral("000001"), 2, 2.5};
        ASSERT_TRUE(dying.include(item, false, false));
        prompter.answer(true);
        ASSERT_TRUE(dying.include({QStringLiteral("000010"), 1, 6}, true, false));
    } // the connection drops here, without closing or cancelling
    // 10 pens less 2 sold and 2 in the kit leave 6, so stock moved before the sale was closed.
    EXPECT_EQ(stock(QStringLiteral("000001")), 6);

    // The summary counts both lines: 2 × 2,50 + 6,00 = 11.
    const auto left = engine->interrupted();
    ASSERT_TRUE(left);
    EXPECT_EQ(left->numero, numero);
    EXPECT_EQ(left->itens, 2);
    EXPECT_EQ(left->total, 11);
    engine->resume(numero);
    EXPECT_EQ(engine->lines().size(), 2);
    EXPECT_EQ(engine->total(), 11);

    // Cancelling gives all the stock back, deletes the movements and stamps the header, after
    // which nothing is offered.
    engine->cancelInterrupted(numero);
    EXPECT_FALSE(engine->interrupted());
    EXPECT_EQ(stock(QStringLiteral("000001")), 10);
    EXPECT_EQ(stock(QStringLiteral("000003")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Movimentos")), 0);
    EXPECT_EQ(rows(QStringLiteral("SELECT TipoVenda, TipoPgto FROM IdMovimento WHERE Numero = ?"), {numero}),
              QStringList{QStringLiteral("CANCELADO|CUPOM CANCELADO")});

    // A sale left without lines is only stamped, nothing is offered.
    const qint64 empty = engine->start();
    // The started sale gets no items; the check runs through a new engine on the same key.
    SaleEngine later(ctx, options());
    EXPECT_FALSE(later.interrupted());
    EXPECT_EQ(rows(QStringLiteral("SELECT TipoPgto FROM IdMovimento WHERE Numero = ?"), {empty}),
              QStringList{QStringLiteral("CUPOM CANCELADO")});
}

TEST_F(SaleEngineTest, AnEmptySaleLeftIsStampedCancelled) {
    const qint64 numero = engine->start();
    // cancelEmpty stamps the header but keeps its single row, and it refuses once the sale has a
    // line.
    ASSERT_TRUE(engine->cancelEmpty());
    EXPECT_EQ(rows(QStringLiteral("SELECT TipoVenda, TipoPgto, DadosPgto, ValorConta FROM IdMovimento")),
              QStringList{QStringLiteral("CANCELADO|CUPOM CANCELADO|CUPOM CANCELADO|0")});
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM IdMovimento WHERE Numero = ?"), {numero}), 1);
    engine->start();
    ASSERT_TRUE(sell(QStringLiteral("000001"), 1, 2.5));
    EXPECT_FALSE(engine->cancelEmpty());
}

// Two workstations sell the same product at once: every unit is counted and every sale
// gets its own cupom number.
TEST_F(SaleEngineTest, TwoWorkstationsSellingAtOnceLoseNothing) {
    // 1000 pens, so the 2 × 15 × 4 = 120 units sold never run out and 880 must remain.
    ctx.db().exec(QStringLiteral("UPDATE Produtos SET Quant = 1000 WHERE Codigo = '000001'"));
    constexpr int sales = 15;
    constexpr int items = 4;
    std::atomic<int> failures{0};
    QList<int> cupons[2];
    // Each thread builds its own context, connection, prompter and navigator. The threads share
    // only the atomic counter, and each writes only its own cupons entry. Any exception counts as
    // a failure.
    auto workstation = [&](int which) {
        testing_support::ScriptedPrompter quiet;
        testing_support::ScriptedNavigator nav;
        context::AppContext own(ctx.workstation, quiet, nav);
        own.database = database.openAnother();
        own.company = std::make_unique<context::CompanyRecord>(*own.database);
        own.company->load();
        own.session = ctx.session;
        try {
            SaleEngine seller(own);
            for (int s = 0; s < sales; ++s) {
                seller.start();
                for (int i = 0; i < items; ++i)
                    if (!seller.include({QStringLiteral("000001"), 1, 2.5}, false, false)) ++failures;
                SaleEngine::CashPayment p;
                if (!seller.checkCash(p, false)) ++failures;
                if (const auto cupom = seller.closeCash(p, false))
                    cupons[which] << *cupom;
                else
                    ++failures;
            }
        } catch (...) {
            ++failures;
        }
    };
    std::thread a(workstation, 0);
    std::thread b(workstation, 1);
    a.join();
    b.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(stock(QStringLiteral("000001")), 1000 - 2 * sales * items);
    QSet<int> distinct;
    for (const auto& list : cupons)
        for (const int c : list)
            distinct.insert(c);
    // 30 distinct numbers, so no cupom number was given to both workstations.
    EXPECT_EQ(distinct.size(), 2 * sales);
}

TEST_F(SaleEngineTest, TermsClosingWritesHeaderDownPaymentAndInstalmentsTogether) {
    openRegister();
    engine->start();
    engine->setCustomer(QStringLiteral("000001"), false);
    ASSERT_TRUE(sell(QStringLiteral("000002"), 5, 10)); // 50,00
    sales::TermsPlan plan;
    plan.entrada = 10;
    plan.tipoPgto = QStringLiteral("CHEQUE");
    plan.dataInicial = QDate(2025, 3, 4);
    // 10,00 down plus 20,01 and 19,99 make the 50,00 sold, with the odd cents kept in each
    // instalment.
    plan.parcelas = {{20.01, QDate(2025, 4, 4)}, {19.99, QDate(2025, 5, 4)}};
    const auto written = engine->closeOnTerms(plan, QStringLiteral("ENTREGAR"));
    ASSERT_TRUE(written);
    ASSERT_EQ(written->size(), 2);
    // cupomTaken gives the number the closing took, which the instalments carry as 1/2 and 2/2 and
    // in their description.
    const int cupom = engine->cupomTaken();
    EXPECT_EQ(rows(QStringLiteral("SELECT TipoVenda, TipoPgto, DadosPgto, ValorConta, Troco, Cliente FROM IdMovimento "
                                  "WHERE Numero = ?"),
                   {engine->numero()}),
              QStringList{QStringLiteral("A PRAZO|CHEQUE|ENTREGAR|50|0|000001")});
    EXPECT_EQ(rows(QStringLiteral("SELECT IdMov, Tipo, Situacao, CodTipoDoc, TipoDoc, NumeroDoc, CodCenCus, "
                                  "CentroCustos, RazaoSocial, Emissor, Descricao, Valor, ValorLiquido, DataEmissao, "
                                  "DataVencimento, Pago FROM ContasPagRec ORDER BY Sequencia")),
              (QStringList{QStringLiteral("%1|R|A|0|PARCELA|1/2-%2|2|VENDAS|000|000001|PARCELA REF. VENDA CUPOM "
                                          "%2|20.01|20.01|20250304|20250404|N")
                               .arg(engine->numero())
                               .arg(cupom),
                           QStringLiteral("%1|R|A|0|PARCELA|2/2-%2|2|VENDAS|000|000001|PARCELA REF. VENDA CUPOM "
                                          "%2|19.99|19.99|20250304|20250504|N")
                               .arg(engine->numero())
                               .arg(cupom)}));
    // Only the down payment reaches the cash book, with its payment type; the instalments stay
    // receivable with Pago set to N.
    EXPECT_EQ(rows(QStringLiteral("SELECT Descricao, Valor, TipoPgto FROM Caixa WHERE IdMov = ?"), {engine->numero()}),
              QStringList{QStringLiteral("ENTRADA REF. VENDA A PRAZO CUPOM Nº %1|10|CHEQUE").arg(cupom)});
}
