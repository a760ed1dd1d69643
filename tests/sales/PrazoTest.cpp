/*
 * Exercises the Prazo instalment screen that the counter sale opens. It covers how the screen
 * splits a total into dated instalments, how presets fill its fields, how it refuses incomplete
 * data, and how it records. open() gives every screen a fixed total, sale number, receipt 125,
 * customer and a computer date of 01/03/2025. Tests then drive the screen through its fields,
 * recompute(), changeTxtPrazo() and btnOK(). btnOK() asks one confirmation, which the scripted
 * prompter must have queued. Without a record hook the screen writes the receivables and the down
 * payment itself; with a hook it hands the plan over and keeps the sequences the hook returns.
 */
#include "sales/Prazo.h"
#include "context/Guarded.h"
#include "finance/InstalmentPlan.h"
#include "sales/SaleInstalments.h"
#include "sales/SalesFixture.h"
#include "store/DbError.h"
#include "store/Transaction.h"

#include <gtest/gtest.h>

using sales::Prazo;
using sales::SaleInstalments;
using sales::TermsPlan;
using testing_support::OneMessage;
using Icon = context::Prompter::Icon;

namespace {

// btnOK() asks this before writing anything, and a No must leave every table untouched.
const QString confirmation = QStringLiteral("Atenção! O valor da entrada (se houver) será\n"
                                            "lançado no caixa, e as parcelas em contas a receber!\n"
                                            "Tem certeza que deseja efetuar os lançamentos?");

class PrazoTest : public testing_support::SalesFixture {
protected:
    // The screen as the counter sale opens it for a sale of `total`, the computer's date
    // being 01/03/2025.
    std::unique_ptr<Prazo> open(double total) {
        // The fields are set before load() is called. today replaces the computer's clock, so
        // dates counted from the computer's date are fixed.
        auto screen = std::make_unique<Prazo>(ctx);
        screen->total = total;
        screen->numero = numero;
        screen->cupom = 125;
        screen->cliente = QStringLiteral("000042");
        screen->today = [] { return QDate(2025, 3, 1); };
        screen->load();
        return screen;
    }
    // Rows are compared against strings such as 1/3-125|20250331|33.34: the instalment number over
    // the count with the receipt number, the due date as yyyyMMdd, then the amount.
    QStringList receivables() {
        return rows(
            QStringLiteral("SELECT NumeroDoc, DataVencimento, Valor FROM ContasPagRec ORDER BY Sequencia"));
    }
};

} // namespace

// The amounts, the cents remainder and the due dates, as the screen records them.
TEST_F(PrazoTest, InstalmentsAsRecorded) {
    struct Typed {
        QString entrada, juros, prazo, parcelas, dataInicial;
        bool mensal = false;
    };
    struct Shown {
        QString valorParcelar, comJuros, valorParcela;
    };
    struct Case {
        const char* name;
        double total;
        Typed typed;
        Shown shown;
        QStringList written;
    };
    // With 100 in 3, each instalment is 33,33 and the first takes the leftover cent (33,34), so
    // the sum is 100,00. A 10,00 down payment leaves 90,00; 10% interest makes 99,00, paid as two
    // of 49,50. With monthly unticked and a 30-day interval from 01/03/2025, the dates are 31/03,
    // 30/04 and 30/05.
    const QList<Case> cases{
        {"the first instalment carries the cents",
         100,
         {"", "", "", "3", "01/03/2025"},
         {"100,00", "100,00", "33,33"},
         {"1/3-125|20250331|33.34", "2/3-125|20250430|33.33", "3/3-125|20250530|33.33"}},
        {"down payment, then one simple interest on the rest",
         100,
         {"10,00", "10", "", "2", "01/03/2025"},
         {"90,00", "99,00", "49,50"},
         {"1/2-125|20250331|49.5", "2/2-125|20250430|49.5"}},
        {"28/35/42 starts 21 days on",
         100,
         {"", "", "28/35/42", "", ""},
         {"100,00", "100,00", "33,33"},
         {"1/3-125|20250329|33.34", "2/3-125|20250405|33.33", "3/3-125|20250412|33.33"}},
        {"30/45/60 falls due on day 30 first",
         90,
         {"", "", "30/45/60", "", ""},
         {"90,00", "90,00", "30,00"},
         {"1/3-125|20250331|30", "2/3-125|20250415|30", "3/3-125|20250430|30"}},
        {"monthly from the 31st, as far as the calendar allows",
         90,
         {"", "", "", "3", "31/01/2025", true},
         {"90,00", "90,00", "30,00"},
         {"1/3-125|20250228|30", "2/3-125|20250331|30", "3/3-125|20250430|30"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case checks only its own rows, so the previous case's receivables are deleted
        // first.
        db().exec(QStringLiteral("DELETE FROM ContasPagRec"));
        auto screen = open(c.total);
        screen->txtEntrada = c.typed.entrada;
        screen->txtJuros = c.typed.juros;
        // A preset fills the count, interval and first date itself. For 28/35/42 the first date is
        // 22/03, 21 days after 01/03, and the step is 7 days, giving 29/03, 05/04 and 12/04. For
        // 30/45/60 it starts at 16/03 with 15-day steps. Monthly from 31/01 falls back to each
        // month's last day: 28/02, 31/03, 30/04.
        if (!c.typed.prazo.isEmpty()) {
            screen->txtPrazo = c.typed.prazo;
            screen->changeTxtPrazo();
        } else {
            screen->txtParcelas = c.typed.parcelas;
            screen->txtDataInicial = c.typed.dataInicial;
            // Instalments typed by hand need an interval, and every hand-typed case uses 30 days.
            screen->txtVencimento = QStringLiteral("30");
            screen->chkMensal = c.typed.mensal;
        }
        // The labels are read after recompute(), and OK is pressed only after it has run.
        screen->recompute();
        EXPECT_EQ(screen->lblValorParcelar, c.shown.valorParcelar);
        EXPECT_EQ(screen->lblJuros, c.shown.comJuros);
        EXPECT_EQ(screen->txtValorParcela, c.shown.valorParcela);
        EXPECT_EQ(screen->grdParcelas.size(), c.written.size());
        // btnOK() asks the confirmation, so the Yes is queued before pressing it.
        prompter.answer(true);
        ASSERT_TRUE(screen->btnOK());
        EXPECT_EQ(receivables(), c.written);
    }
}

// Every preset but the first unticks monthly; those that start later count from the
// computer's date, the others keep the working date.
TEST_F(PrazoTest, Presets) {
    auto screen = open(100);
    // There are 17 presets, and the first one is the entry for typing by hand.
    EXPECT_EQ(screen->prazos.size(), 17);
    EXPECT_EQ(screen->prazos.first(), finance::InstalmentPlan::manual);
    EXPECT_EQ(screen->lblEntradaCaption, QStringLiteral("Entrada R$:"));
    EXPECT_EQ(screen->lblValorParcelarCaption, QStringLiteral("Valor a parcelar R$:"));
    EXPECT_EQ(screen->lblValorParcelaCaption, QStringLiteral("Valor de cada parcela R$:"));
    EXPECT_EQ(screen->txtTipoPgto, QStringLiteral("DINHEIRO"));
    struct Case {
        QString prazo, parcelas, vencimento, dataInicial;
    };
    // 28/42 gives 2 instalments 14 days apart, starting 15/03/2025, which is 14 days after the
    // computer's 01/03/2025. 30/45/60/75/90 starts 15 days on, at 16/03. 60/90/120 and 90/120/150
    // start one and two months on. 30/60 and 150 keep the working date 31/01/2025.
    for (const Case& c : QList<Case>{{"30/60", "2", "30", "31/01/2025"},
                                     {"60/90/120", "3", "30", "01/04/2025"},
                                     {"90/120/150", "3", "30", "01/05/2025"},
                                     {"28/42", "2", "14", "15/03/2025"},
                                     {"30/45/60/75/90", "5", "15", "16/03/2025"},
                                     {"150", "1", "150", "31/01/2025"}}) {
        SCOPED_TRACE(c.prazo.toStdString());
        // Monthly is ticked before each preset, so its unticking is seen every time.
        screen->chkMensal = true;
        screen->txtPrazo = c.prazo;
        screen->changeTxtPrazo();
        EXPECT_FALSE(screen->chkMensal);
        EXPECT_EQ(screen->txtParcelas, c.parcelas);
        EXPECT_EQ(screen->txtVencimento, c.vencimento);
        EXPECT_EQ(screen->txtDataInicial, c.dataInicial);
    }
    // Back to typing by hand: the working date, the number and interval as they were.
    screen->chkMensal = true;
    screen->txtPrazo = finance::InstalmentPlan::manual;
    screen->changeTxtPrazo();
    EXPECT_TRUE(screen->chkMensal);
    // 1 is the count that the last preset, 150, left behind.
    EXPECT_EQ(screen->txtParcelas, QStringLiteral("1"));
    EXPECT_EQ(screen->txtDataInicial, QStringLiteral("31/01/2025"));
    EXPECT_EQ(screen->focus, QStringLiteral("TxtDataInicial"));
}

// Incomplete data is refused before the question; No to the question writes nothing either
// and puts the preset back to typing by hand.
TEST_F(PrazoTest, RefusedOrNotConfirmedWritesNothing) {
    auto screen = open(100);
    struct Case {
        const char* name;
        QString entrada, parcelas, dataInicial;
    };
    // Each case fails the check before the question is reached: an empty or zero count, a down
    // payment of 100 or more (leaving nothing or less to split), a down payment that is not a
    // number, or an empty first date.
    for (const Case& c : QList<Case>{{"no instalments", "", "", "31/01/2025"},
                                     {"zero instalments", "", "0", "31/01/2025"},
                                     {"nothing left to split", "100,00", "2", "31/01/2025"},
                                     {"a down payment above the total", "150,00", "2", "31/01/2025"},
                                     {"a down payment that is no number", "dez", "2", "31/01/2025"},
                                     {"no first date", "", "2", ""}}) {
        SCOPED_TRACE(c.name);
        // The screen is reused, so the previous case's messages are cleared first, and the
        // question list must stay empty each time.
        prompter.clear();
        screen->txtEntrada = c.entrada;
        screen->txtParcelas = c.parcelas;
        screen->txtDataInicial = c.dataInicial;
        screen->recompute();
        EXPECT_FALSE(screen->btnOK());
        EXPECT_EQ(prompter.shown(),
                  OneMessage(QStringLiteral("Dados incompletos, verifique!"), Icon::Warning));
        EXPECT_TRUE(prompter.asked().isEmpty());
    }

    prompter.clear();
    screen->txtEntrada = QStringLiteral("10,00");
    // A valid down payment with a preset passes the checks, so this time the question is reached.
    screen->txtPrazo = QStringLiteral("30/60");
    screen->changeTxtPrazo();
    prompter.answer(false);
    EXPECT_FALSE(screen->btnOK());
    ASSERT_EQ(prompter.asked().size(), 1);
    EXPECT_EQ(prompter.asked().front().text, confirmation);
    EXPECT_EQ(screen->txtPrazo, finance::InstalmentPlan::manual);
    EXPECT_FALSE(screen->recorded);
    // Cancelling before anything is recorded gives CANCELAR. The counts then show that neither
    // table was touched, and no report screen was opened.
    screen->btnCancelar();
    EXPECT_EQ(screen->result, QStringLiteral("CANCELAR"));
    EXPECT_EQ(count(QStringLiteral("ContasPagRec")), 0);
    EXPECT_EQ(count(QStringLiteral("Caixa")), 0);
    EXPECT_TRUE(navigator.opened().isEmpty());
}

// Recorded alone (no hook): the receivables and the down payment in one go; then the screen
// locks and prints the notes and the booklet of exactly those instalments.
TEST_F(PrazoTest, RecordingLocksAndPrintsTheInstalmentsJustWritten) {
    // An earlier account, so the sequences of this sale are not simply 1..N.
    db().exec(QStringLiteral("INSERT INTO ContasPagRec (Tipo, Situacao, Valor) VALUES ('R', 'A', 5)"));
    auto screen = open(100);
    screen->txtEntrada = QStringLiteral("20,00");
    screen->txtTipoPgto = QStringLiteral("PIX");
    // 100 − 20 = 80, split into two payments of 40. 30/60 keeps the working date 31/01/2025, so
    // the first instalment falls 30 days on at 02/03 and the second 30 days later at 01/04.
    screen->txtPrazo = QStringLiteral("30/60");
    screen->changeTxtPrazo();
    prompter.answer(true);
    ASSERT_TRUE(screen->btnOK());
    EXPECT_TRUE(prompter.shown().isEmpty());
    EXPECT_TRUE(screen->recorded);
    EXPECT_EQ(screen->result, QStringLiteral("OK"));
    EXPECT_EQ(screen->focus, QStringLiteral("BtnSair"));
    EXPECT_EQ(screen->plan.tipoPgto, QStringLiteral("PIX"));
    EXPECT_EQ(screen->plan.dataInicial, QDate(2025, 1, 31));
    // The account inserted first holds sequence 1, so this sale's sequences are 2 and 3; mid(1)
    // skips that first account.
    EXPECT_EQ(screen->written, (QList<qint64>{2, 3}));
    EXPECT_EQ(receivables().mid(1), (QStringList{"1/2-125|20250302|40", "2/2-125|20250401|40"}));
    // The down payment goes in on the computer's date, to the seller's register.
    EXPECT_EQ(rows(QStringLiteral("SELECT Numero, Tipo, Data, Valor, TipoPgto FROM Caixa")),
              QStringList{"002|E|20250301|20|PIX"});

    // Recorded once only; cancelling no longer undoes the answer.
    EXPECT_FALSE(screen->btnOK());
    screen->btnCancelar();
    EXPECT_EQ(screen->result, QStringLiteral("OK"));
    // The earlier account plus the two instalments; the refused second OK wrote nothing.
    EXPECT_EQ(count(QStringLiteral("ContasPagRec")), 3);

    // Both reports receive the sequences held in written, so only this sale's instalments are
    // printed.
    screen->btnNP();
    screen->btnCarne();
    EXPECT_EQ(navigator.opened(), (QStringList{"Relatorios:RELNP", "Relatorios:RELCARNE"}));
    EXPECT_EQ(navigator.lastReportParams().value(QStringLiteral("sequencias")).toString(),
              QStringLiteral("2,3"));
}

// With the sale's closing as the hook, the screen hands it the plan and writes nothing
// itself; a closing that fails takes the down payment and the instalments back with it.
TEST_F(PrazoTest, TheSalesClosingRecordsThePlan) {
    auto screen = open(100);
    QList<TermsPlan> handed;
    bool failing = true;
    // The hook plays the sale's closing. Inside one transaction it marks the sale, writes the
    // instalments and the down payment, and throws before commit while failing is set. The DbError
    // goes through context::guarded, and btnOK() then returns false.
    screen->record = [&](const TermsPlan& plan) -> std::optional<QList<qint64>> {
        handed << plan;
        return context::guarded(ctx, [&] {
            store::Transaction closing(db());
            db().exec(QStringLiteral("UPDATE IdMovimento SET TipoVenda = 'A PRAZO' WHERE Numero = ?"),
                      {numero});
            const QList<qint64> written =
                SaleInstalments(db()).write(numero, 125, QStringLiteral("000042"), plan,
                                            SaleInstalments::downPayment(ctx, QDate(2025, 3, 1)));
            // The throw comes after both writes, so the checks below show those writes were
            // undone, not merely skipped.
            if (failing) throw store::DbError(QStringLiteral("disco cheio"));
            closing.commit();
            return written;
        });
    };
    screen->txtEntrada = QStringLiteral("10,00");
    screen->txtParcelas = QStringLiteral("3");
    // Typed by hand: 10,00 down and 3 instalments, with the options the screen opened with.
    screen->recompute();
    prompter.answer(true);
    EXPECT_FALSE(screen->btnOK());
    EXPECT_FALSE(screen->recorded);
    EXPECT_EQ(screen->result, QStringLiteral("CANCELAR"));
    EXPECT_EQ(count(QStringLiteral("ContasPagRec")), 0);
    EXPECT_EQ(count(QStringLiteral("Caixa")), 0);
    // The UPDATE to 'A PRAZO' did not survive the failed closing.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT TipoVenda FROM IdMovimento")).toString(),
              QStringLiteral("CANCELADO"));

    // Still open: the next try goes through.
    failing = false;
    prompter.answer(true);
    ASSERT_TRUE(screen->btnOK());
    // The hook runs once for each OK, including the failed try.
    ASSERT_EQ(handed.size(), 2);
    const TermsPlan& plan = handed.last();
    EXPECT_EQ(plan.entrada, 10);
    EXPECT_EQ(plan.tipoPgto, QStringLiteral("DINHEIRO"));
    EXPECT_EQ(plan.dataInicial, QDate(2025, 1, 31));
    ASSERT_EQ(plan.parcelas.size(), 3);
    // (100 − 10) / 3 = 30 per instalment. The third date, 30/04/2025, matches counting months from
    // 31/01/2025, as in the monthly case: 28/02, 31/03, 30/04.
    EXPECT_EQ(plan.parcelas[0].valor, 30);
    EXPECT_EQ(plan.parcelas[2].vencimento, QDate(2025, 4, 30));
    QList<qint64> stored;
    for (const QString& sequencia :
         rows(QStringLiteral("SELECT Sequencia FROM ContasPagRec ORDER BY Sequencia")))
        stored << sequencia.toLongLong();
    // The screen keeps exactly the sequences the hook returned, and they are read back here from
    // the table.
    EXPECT_EQ(screen->written, stored);
    EXPECT_EQ(stored.size(), 3);
    EXPECT_EQ(count(QStringLiteral("Caixa")), 1);
}
