/*
 * Checks the writer of a sale on terms: each instalment becomes one ContasPagRec receivable, and
 * the down payment becomes one Caixa entry when it is to be posted. The writer is built on the
 * fixture's database with a fixed clock. Each write is for the fixture's sale number, cupom 125
 * and customer 000042, under the plan built here.
 */
#include "sales/SaleInstalments.h"
#include "sales/SalesFixture.h"

#include <gtest/gtest.h>

using sales::SaleInstalments;
using sales::TermsPlan;

namespace {

class SaleInstalmentsTest : public testing_support::SalesFixture {
protected:
    static TermsPlan plan(double entrada) {
        TermsPlan p;
        p.entrada = entrada;
        p.tipoPgto = QStringLiteral("CARTÃO");
        p.dataInicial = QDate(2025, 1, 31);
        // Two instalments of 45,01 and 45, the odd cent on the first.
        p.parcelas = {{45.01, QDate(2025, 2, 28)}, {45, QDate(2025, 3, 31)}};
        return p;
    }
    QList<qint64> write(double entrada, const SaleInstalments::DownPayment& down) {
        // The fixed clock gives the cash row's Data, DataSis and Hora.
        const auto clock = [] { return QDateTime(QDate(2025, 2, 5), QTime(14, 3, 9)); };
        return SaleInstalments(db(), clock).write(numero, 125, QStringLiteral("000042"), plan(entrada), down);
    }
};

} // namespace

TEST_F(SaleInstalmentsTest, OneReceivablePerInstalmentAndTheDownPaymentInTheCashBook) {
    // The returned list holds the Sequencia of each row written, in order.
    const QList<qint64> written = write(10, SaleInstalments::downPayment(ctx, QDate(2025, 2, 5)));
    EXPECT_EQ(rows(QStringLiteral("SELECT Sequencia FROM ContasPagRec ORDER BY Sequencia")),
              (QStringList{QString::number(written.value(0)), QString::number(written.value(1))}));
    const QString columns = QStringLiteral(
        "SELECT IdMov, Tipo, Situacao, CodTipoDoc, TipoDoc, NumeroDoc, CodCenCus, CentroCustos, RazaoSocial, "
        "Banco, Agencia, Emissor, Descricao, Valor, ValorLiquido, Imposto, DataEmissao, DataVencimento, "
        "DataBaixa, Pago, Ordem FROM ContasPagRec ORDER BY Sequencia");
    const QString sale = QString::number(numero);
    // The issue date is the plan's start, not the clock's day, and both instalments carry 125 in
    // NumeroDoc, in the description and in Ordem.
    EXPECT_EQ(rows(columns),
              (QStringList{sale + "|R|A|0|PARCELA|1/2-125|2|VENDAS|000|||000042|PARCELA REF. VENDA CUPOM 125|"
                                  "45.01|45.01|0|20250131|20250228||N|125",
                           sale + "|R|A|0|PARCELA|2/2-125|2|VENDAS|000|||000042|PARCELA REF. VENDA CUPOM 125|"
                                  "45|45|0|20250131|20250331||N|125"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT Numero, Tipo, Conta, IdMov, Data, DataSis, Hora, Descricao, Valor, "
                                  "TipoPgto FROM Caixa")),
              QStringList{"002|E|002|" + sale +
                          "|20250205|20250205|14:03:09|ENTRADA REF. VENDA A PRAZO CUPOM Nº 125|10|CARTÃO"});
}

TEST_F(SaleInstalmentsTest, NoCashEntryWithoutADownPaymentOrACashFlow) {
    SaleInstalments::DownPayment posting{true, QStringLiteral("002"), QDate(2025, 2, 5)};
    // post is true but nothing is paid down, so no cash row may follow.
    write(0, posting);
    ctx.company->update({{QStringLiteral("FluxoCaixa"), 0}});
    const SaleInstalments::DownPayment noCashFlow = SaleInstalments::downPayment(ctx, QDate(2025, 2, 5));
    EXPECT_FALSE(noCashFlow.post);
    write(10, noCashFlow);
    // Two writes of two instalments make 4 receivables, yet there is no cash row: the first write
    // had nothing down, the second no cash flow.
    EXPECT_EQ(count(QStringLiteral("ContasPagRec")), 4);
    EXPECT_EQ(count(QStringLiteral("Caixa")), 0);

    // The register is the session's, as the cash book numbers it.
    ctx.session.setUser(QStringLiteral("0003"), QStringLiteral("BIA"), QString());
    EXPECT_EQ(SaleInstalments::downPayment(ctx, QDate()).caixa, QStringLiteral("001"));
}
