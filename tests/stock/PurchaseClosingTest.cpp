// Closing a purchase: the header, the cash exit and the payables, written together or
// not at all; a reopened document is corrected without being settled twice.
#include "stock/PurchaseClosing.h"

#include "PurchaseFixture.h"
#include "store/DbError.h"

#include <gtest/gtest.h>

using stock::PurchaseClosing;
using stock::PurchasePayment;

namespace {

// A fixed clock for the closings, so their dates read 20250110.
const QDateTime afternoon(QDate(2025, 1, 10), QTime(15, 30));

class PurchaseClosingTest : public testing_support::PurchaseFixture {
protected:
    // The lambda is the time PurchaseClosing is given; the result carries the order number on
    // success and a message on refusal.
    store::Outcome<int> close(double total, const PurchasePayment& payment, QDateTime when = afternoon) {
        return PurchaseClosing(ctx, [when] { return when; }).close(numero, total, payment);
    }
    // rows() gives one string per row with the columns joined by "|"; value(0) is the first row,
    // or an empty string when there is none.
    QString header() {
        return rows(QStringLiteral("SELECT TipoVenda, TipoPgto, DadosPgto, ValorConta, DataSaida, Ordem "
                                   "FROM IdMovimento WHERE Numero = ?"),
                    {numero})
            .value(0);
    }
    // The cash exits (the opening of the register left out).
    QStringList exits() {
        // Only rows of Tipo 'S'; the register opening is left out.
        return rows(
            QStringLiteral("SELECT Numero, Tipo, Conta, Descricao, Valor, TipoPgto, IdMov, Data FROM Caixa "
                           "WHERE Tipo = 'S' ORDER BY Sequencia"));
    }
    QStringList payables() {
        return rows(QStringLiteral("SELECT IdMov, Tipo, CodTipoDoc, TipoDoc, NumeroDoc, CodCenCus, "
                                   "CentroCustos, RazaoSocial, Emissor, "
                                   "Descricao, Valor, ValorLiquido, Imposto, DataEmissao, DataVencimento, "
                                   "Situacao, DataBaixa, Pago, "
                                   "Ordem FROM ContasPagRec ORDER BY Sequencia"));
    }
    // tipoPgto is never set here, yet the expected header reads DINHEIRO, and "nf 881" comes back
    // upper-cased as NF 881.
    static PurchasePayment aVista(bool caixa) {
        PurchasePayment p;
        p.tipoVenda = PurchasePayment::aVista;
        p.dadosPgto = QStringLiteral("nf 881");
        p.caixa = caixa;
        return p;
    }
    // CHEQUE with the cash book asked for, starting 10/01/2025; mensal gives monthly due dates,
    // otherwise they fall every intervalo days.
    static PurchasePayment aPrazo(double entrada, int parcelas, double valor, bool mensal, int intervalo) {
        PurchasePayment p;
        p.tipoVenda = PurchasePayment::aPrazo;
        p.tipoPgto = QStringLiteral("CHEQUE");
        p.caixa = true;
        p.entrada = entrada;
        p.parcelas = parcelas;
        p.valorParcela = valor;
        p.dataInicial = QDate(2025, 1, 10);
        p.mensal = mensal;
        p.intervalo = intervalo;
        return p;
    }
};

} // namespace

// Each case closes a document of its own: "{n}" in the rows is its number, "{o}" its order.
TEST_F(PurchaseClosingTest, WritesTheHeaderTheCashExitAndThePayables) {
    struct Case {
        const char* name;
        int fluxoCaixa;
        double total;
        PurchasePayment payment;
        QString header;
        QStringList exits;
        QStringList payables;
    };
    // An expected payable of 33 for instalment numeroDoc, issued 20250110 and due on vencimento,
    // still open (A) and unpaid (N).
    const auto parcela = [](const QString& numeroDoc, const QString& vencimento) {
        return QStringLiteral("{n}|P|0|PARCELA|") + numeroDoc +
               QStringLiteral("|1|COMPRAS|000|000007|PARCELA REF. COMPRA ORDEM Nº {o}|33|33|0|20250110|") +
               vencimento + QStringLiteral("|A||N|{o}");
    };
    // A cash exit is written only when fluxoCaixa is 1, the cash book is asked for and there is an
    // amount to post: the total in cash, the down payment on terms. Payables are written whatever
    // the cash flow. Monthly instalments fall due on 10/02, 10/03 and 10/04; every 15 days gives
    // 25/01 and 09/02.
    const QList<Case> cases{
        {"in cash, posted where the company keeps a cash flow",
         1,
         150,
         aVista(true),
         "A VISTA|DINHEIRO|NF 881|150|20250110|{o}",
         {"002|S|003|SAÍDA REF. COMPRAS ORDEM Nº {o}|150|DINHEIRO|{n}|20250110"},
         {}},
        {"in cash, no cash flow kept",
         0,
         150,
         aVista(true),
         "A VISTA|DINHEIRO|NF 881|150|20250110|{o}",
         {},
         {}},
        {"in cash, the cash book not asked for",
         1,
         150,
         aVista(false),
         "A VISTA|DINHEIRO|NF 881|150|20250110|{o}",
         {},
         {}},
        {"on terms: the down payment, then three monthly instalments, the first a month after the start",
         1,
         100,
         aPrazo(10, 3, 33, true, 30),
         "A PRAZO|CHEQUE||100|20250110|{o}",
         {"002|S|003|SAÍDA REF. COMPRA A PRAZO ORDEM Nº {o}|10|CHEQUE|{n}|20250110"},
         {parcela("001/003-{o}", "20250210"), parcela("002/003-{o}", "20250310"),
          parcela("003/003-{o}", "20250410")}},
        {"on terms every 15 days, without down payment",
         1,
         66,
         aPrazo(0, 2, 33, false, 15),
         "A PRAZO|CHEQUE||66|20250110|{o}",
         {},
         {parcela("001/002-{o}", "20250125"), parcela("002/002-{o}", "20250209")}},
        {"on terms with a down payment, no cash flow kept",
         0,
         76,
         aPrazo(10, 2, 33, true, 30),
         "A PRAZO|CHEQUE||76|20250110|{o}",
         {},
         {parcela("001/002-{o}", "20250210"), parcela("002/002-{o}", "20250310")}},
    };
    // The register is opened once; clearing only Tipo 'S' rows keeps that opening from case to
    // case.
    openRegister();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db().exec(QStringLiteral("DELETE FROM Caixa WHERE Tipo = 'S'"));
        db().exec(QStringLiteral("DELETE FROM ContasPagRec"));
        setFluxoCaixa(c.fluxoCaixa);
        // Each case closes a fresh document.
        numero = openDocument();
        const auto closed = close(c.total, c.payment);
        ASSERT_TRUE(closed) << closed.message.toStdString();
        // Replaces {n} with the document number and {o} with the order number the closing
        // returned.
        const auto fill = [&](QStringList list) {
            for (QString& row : list)
                row.replace(QLatin1String("{n}"), QString::number(numero))
                    .replace(QLatin1String("{o}"), QString::number(*closed));
            return list;
        };
        EXPECT_EQ(header(), fill({c.header}).value(0));
        EXPECT_EQ(exits(), fill(c.exits));
        EXPECT_EQ(payables(), fill(c.payables));
    }
}

// A refused or failed closing leaves the document open, without an order number, a cash
// exit or a payable; it can be closed once the cause is put right.
TEST_F(PurchaseClosingTest, AFailingStepLeavesNothing) {
    // A document never closed reads CANCELADO with no payment, value or date and order 0, and
    // there is nothing in OrdemEntrada, the cash exits or the payables.
    const auto nothingWritten = [this] {
        EXPECT_EQ(header(), QStringLiteral("CANCELADO|||0||0"));
        EXPECT_EQ(count(QStringLiteral("OrdemEntrada")), 0);
        EXPECT_EQ(exits(), QStringList{});
        EXPECT_EQ(count(QStringLiteral("ContasPagRec")), 0);
    };
    struct Refusal {
        const char* name;
        PurchasePayment payment;
        QString message;
    };
    // Each refusal comes back as a failed result with its message, not an exception. The register
    // is still closed here, so the down payment of 10 cannot be posted; the other five give
    // incomplete instalment data.
    const QList<Refusal> refusals{
        {"a cash exit on a closed register", aPrazo(10, 3, 33, true, 30),
         "Favor efetuar a abertura do caixa antes de efetuar compras/entradas!"},
        {"no instalments", aPrazo(0, 0, 33, true, 30), "Dados incompletos, verifique!"},
        {"a hundred instalments", aPrazo(0, 100, 1, true, 30), "Dados incompletos, verifique!"},
        {"no instalment value", aPrazo(0, 3, 0, true, 30), "Dados incompletos, verifique!"},
        {"no start date",
         [] {
             auto p = aPrazo(0, 3, 33, true, 30);
             p.dataInicial = QDate();
             return p;
         }(),
         "Dados incompletos, verifique!"},
        {"no interval", aPrazo(0, 3, 33, false, 0), "Dados incompletos, verifique!"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        const auto closed = close(100, r.payment);
        EXPECT_FALSE(closed);
        EXPECT_EQ(closed.message, r.message);
        nothingWritten();
    }

    // An exit document is no purchase to close.
    const qint64 exit = stock::MovementWriter(db()).open({QStringLiteral("20"), QStringLiteral("BALCAO")});
    const auto wrong = PurchaseClosing(ctx).close(exit, 100, aVista(false));
    EXPECT_EQ(wrong.message, QStringLiteral("Documento não encontrado!"));

    // The database refuses the last payable, after the header and the down payment were written.
    openRegister();
    // The trigger refuses only the third instalment's payable, whose number starts with 003/, so
    // the header, the cash exit and two payables are written before it.
    if (database.isMariaDb())
        db().exec(QStringLiteral("CREATE TRIGGER RecusaConta BEFORE INSERT ON ContasPagRec FOR EACH ROW "
                                 "IF NEW.NumeroDoc LIKE '003/%' THEN "
                                 "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'disco cheio'; END IF"));
    else
        db().exec(
            QStringLiteral("CREATE TRIGGER RecusaConta BEFORE INSERT ON ContasPagRec "
                           "WHEN NEW.NumeroDoc LIKE '003/%' BEGIN SELECT RAISE(ABORT, 'disco cheio'); END"));
    // A database failure comes out as a thrown DbError, not a failed result, and nothing written
    // before it remains.
    EXPECT_THROW(close(100, aPrazo(10, 3, 33, true, 30)), store::DbError);
    nothingWritten();

    db().exec(QStringLiteral("DROP TRIGGER RecusaConta"));
    // Once the trigger is gone, the same closing goes through with one exit and three payables.
    const auto closed = close(100, aPrazo(10, 3, 33, true, 30));
    ASSERT_TRUE(closed);
    EXPECT_EQ(exits().size(), 1);
    EXPECT_EQ(count(QStringLiteral("ContasPagRec")), 3);
}

// Closed once on terms, reopened and closed again in cash with a new total: the header takes
// the new value and payment type, keeps its order number, closing date and settlement kind,
// and no second cash exit or payable is written.
TEST_F(PurchaseClosingTest, AReopenedDocumentIsOnlyCorrected) {
    openRegister();
    ASSERT_TRUE(close(100, aPrazo(10, 3, 33, true, 30)));
    const QStringList exits = this->exits();
    const QStringList payables = this->payables();
    ASSERT_EQ(exits.size(), 1);
    ASSERT_EQ(payables.size(), 3);

    PurchasePayment again = aVista(true);
    again.tipoPgto = QStringLiteral("NOTA");
    // The same document, ten days later, in cash, for 120 with NOTA.
    const auto closed = close(120, again, QDateTime(QDate(2025, 1, 20), QTime(9, 0)));
    ASSERT_TRUE(closed);
    // The order number stays 1.
    EXPECT_EQ(*closed, 1);
    // The header keeps A PRAZO and 20250110 and takes NOTA, NF 881 and 120.
    EXPECT_EQ(header(), QStringLiteral("A PRAZO|NOTA|NF 881|120|20250110|1"));
    EXPECT_EQ(count(QStringLiteral("OrdemEntrada")), 1);
    // The first exit and the three payables stay exactly as first written.
    EXPECT_EQ(this->exits(), exits);
    EXPECT_EQ(this->payables(), payables);
}

// 100.00 in three: with the financed amount known the first instalment carries the cent the
// split leaves over; an instalment value typed by hand is written as typed.
TEST_F(PurchaseClosingTest, TheFirstInstalmentCarriesTheCentsLeftOver) {
    // 33.33 three times is 99.99; with 100 financed, the cent left over goes to the first
    // instalment: 33.34, 33.33, 33.33.
    PurchasePayment computed = aPrazo(0, 3, 33.33, true, 30);
    // No cash exit for these closings.
    computed.caixa = false;
    computed.valorFinanciado = 100;
    ASSERT_TRUE(close(100, computed));
    PurchasePayment typed = computed;
    // With no financed amount the typed 33.33 is written three times.
    typed.valorFinanciado = 0;
    // The second closing needs a document of its own; the first used the fixture's.
    numero = openDocument();
    ASSERT_TRUE(close(100, typed));
    // The first three rows come from the computed closing, the last three from the typed one.
    EXPECT_EQ(rows(QStringLiteral("SELECT Valor FROM ContasPagRec ORDER BY Sequencia")),
              (QStringList{"33.34", "33.33", "33.33", "33.33", "33.33", "33.33"}));
}
