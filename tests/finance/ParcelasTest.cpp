/*
 * Drives the instalment screen Parcelas through its public fields, without widgets. `recompute`
 * and `changeTxtPrazo` fill the derived fields, `btnOK` writes the instalments as accounts and
 * records them in `written`, and `btnNP` and `btnCarne` open the notes and the booklet for what
 * was written. Each test starts from a payable of 100, with tax 10 and net 90, issued on the
 * working date, which is the last day of a month.
 */
#include "finance/Parcelas.h"
#include "context/AppContext.h"
#include "support/ContextFixture.h"

#include <QSqlRecord>
#include <gtest/gtest.h>

using finance::Parcelas;

namespace {

class ParcelasTest : public testing_support::ContextFixture {
protected:
    void SetUp() override {
        ContextFixture::SetUp();
        ctx.session.setWorkingDate(QStringLiteral("31/01/2025"));
        screen = std::make_unique<Parcelas>(ctx);
        auto& a = screen->account;
        a.tipo = QStringLiteral("P");
        a.tipoDoc = QStringLiteral("01 - BOLETO");
        a.numeroDoc = QStringLiteral("4471");
        a.centroCustos = QStringLiteral("001 - COMPRAS");
        a.razaoSocial = QStringLiteral("001");
        a.emissor = QStringLiteral("000003");
        a.descricao = QStringLiteral("MATERIAL DE ESCRITÓRIO");
        a.valor = 100;
        a.imposto = 10;
        a.valorLiquido = 90;
        a.emissao = QStringLiteral("31/01/2025");
        screen->load();
    }

    std::unique_ptr<Parcelas> screen;
};

} // namespace

TEST_F(ParcelasTest, MonthlyInstalmentsCarryTheCentsOnTheFirst) {
    // 100 / 3 gives 33,33 per instalment. The leftover cent goes on the first (33,34 + 33,33 +
    // 33,33 = 100), and monthly due dates fall on the last day of each following month.
    screen->txtParcelas = QStringLiteral("3");
    screen->recompute();
    EXPECT_EQ(screen->txtValorParcela, QStringLiteral("33,33"));
    EXPECT_EQ(screen->grdParcelas, (QList<QStringList>{{"1/3", "28/02/2025", "33,34"},
                                                       {"2/3", "31/03/2025", "33,33"},
                                                       {"3/3", "30/04/2025", "33,33"}}));
    ASSERT_TRUE(screen->btnOK());
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Lancamentos efetuados com sucesso!")});
    EXPECT_EQ(screen->result, QStringLiteral("OK"));
    QStringList rows;
    for (const QSqlRecord& r : ctx.db().select(
             QStringLiteral("SELECT NumeroDoc, DataVencimento, Valor, Imposto, ValorLiquido, Situacao, Tipo, "
                            "TipoDoc FROM ContasPagRec ORDER BY Sequencia"))) {
        QStringList cells;
        for (int i = 0; i < r.count(); ++i)
            cells << r.value(i).toString();
        rows << cells.join(QLatin1Char('|'));
    }
    // The tax and net value are split the same way: tax 3.34 + 3.33 + 3.33 = 10, and net 30 each.
    // The stored document number is "i/N-4471", dates are stored as yyyyMMdd, and the document
    // type keeps only the text after " - ".
    EXPECT_EQ(rows, (QStringList{"1/3-4471|20250228|33.34|3.34|30|A|P|BOLETO",
                                 "2/3-4471|20250331|33.33|3.33|30|A|P|BOLETO",
                                 "3/3-4471|20250430|33.33|3.33|30|A|P|BOLETO"}));

    // A payable's instalments are the shop's own debts: no notes, no booklet.
    EXPECT_FALSE(screen->btnNPEnabled);
    screen->btnNP();
    EXPECT_TRUE(navigator.opened().isEmpty());
}

TEST_F(ParcelasTest, TheNotesAndBookletAreOfTheInstalmentsJustWritten) {
    // An account entered by hand earlier has no document either.
    screen->account.tipo = QStringLiteral("R");
    screen->txtParcelas = QStringLiteral("1");
    ASSERT_TRUE(screen->btnOK());
    screen->written.clear();
    screen->txtParcelas = QStringLiteral("3");
    screen->recompute();
    ASSERT_TRUE(screen->btnOK());
    EXPECT_TRUE(screen->btnNPEnabled);
    screen->btnCarne();
    EXPECT_EQ(navigator.opened().last(), QStringLiteral("Relatorios:RELCARNE"));
    EXPECT_EQ(navigator.lastReportParams().value(QStringLiteral("sequencias")).toString(),
              QStringLiteral("2,3,4"));
    screen->btnNP();
    EXPECT_EQ(navigator.opened().last(), QStringLiteral("Relatorios:RELNP"));
}

TEST_F(ParcelasTest, PresetsAndIncompleteData) {
    // The preset "30/60" turns off monthly dates, sets two instalments of 50,00, and leaves the
    // list of 17 presets in place.
    screen->txtPrazo = QStringLiteral("30/60");
    screen->changeTxtPrazo();
    EXPECT_FALSE(screen->chkMensal);
    EXPECT_EQ(screen->txtParcelas, QStringLiteral("2"));
    EXPECT_EQ(screen->txtValorParcela, QStringLiteral("50,00"));
    EXPECT_EQ(screen->prazos.size(), 17);
    // A preset that does not move the start keeps the working date.
    EXPECT_EQ(screen->txtDataInicial, QStringLiteral("31/01/2025"));

    // An empty count, zero and 100 are each refused with one message, and nothing is written to
    // ContasPagRec.
    for (const char* parcelas : {"", "0", "100"}) {
        SCOPED_TRACE(parcelas);
        prompter.clear();
        screen->txtParcelas = QString::fromLatin1(parcelas);
        screen->recompute();
        EXPECT_FALSE(screen->btnOK());
        EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Dados incompletos, verifique!")});
    }
    EXPECT_EQ(ctx.db().scalar(QStringLiteral("SELECT COUNT(*) FROM ContasPagRec")).toInt(), 0);
}
