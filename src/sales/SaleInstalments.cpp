/*
 * Writes the rows a sale on terms leaves behind. downPayment decides where the down payment goes:
 * posting is on only with the company's `FluxoCaixa` flag, and the entry goes to the session's
 * register. write then posts that entry through the cash book and adds one open receivable per
 * instalment through the accounts, which are built on that same cash book.
 */
#include "sales/SaleInstalments.h"

#include "context/AppContext.h"
#include "context/CompanyRecord.h"
#include "store/Dates.h"

namespace sales {

// cash_ is declared before accounts_, so it is constructed first and accounts_ receives an already
// built cash book; the declaration order must stay that way.
SaleInstalments::SaleInstalments(store::Database& db, finance::CashBook::Clock clock)
    : cash_(db, std::move(clock)), accounts_(db, cash_) {}

SaleInstalments::DownPayment SaleInstalments::downPayment(context::AppContext& ctx, const QDate& data) {
    DownPayment down;
    // Without a company record nothing is posted.
    down.post = ctx.company && ctx.company->flag(QStringLiteral("FluxoCaixa"));
    down.caixa = finance::CashBook::registerNumber(ctx.session.caixa());
    down.data = data;
    return down;
}

QString SaleInstalments::descricaoParcela(qint64 cupom) {
    return QStringLiteral("PARCELA REF. VENDA CUPOM ") + QString::number(cupom);
}

QString SaleInstalments::descricaoEntrada(qint64 cupom) {
    return QStringLiteral("ENTRADA REF. VENDA A PRAZO CUPOM Nº ") + QString::number(cupom);
}

QList<qint64> SaleInstalments::write(qint64 numero, qint64 cupom, const QString& cliente,
                                     const TermsPlan& plan, const DownPayment& down) {
    // A zero down payment writes no cash entry, even when posting is on.
    if (plan.entrada > 0 && down.post)
        cash_.LancaCaixa(down.caixa, numero, store::FormatDate(down.data), descricaoEntrada(cupom),
                         plan.entrada, contaEntrada, plan.tipoPgto);
    QList<qint64> sequences;
    const qsizetype n = plan.parcelas.size();
    for (qsizetype i = 0; i < n; ++i) {
        const TermsPlan::Instalment& p = plan.parcelas[i];
        finance::Accounts::NewAccount a;
        a.idMov = numero;
        a.tipo = QStringLiteral("R");
        a.tipoDoc = tipoDoc;
        // The index counts from 0, hence i + 1; the second of three instalments of cupom 57 is
        // "2/3-57".
        a.numeroDoc = QStringLiteral("%1/%2-%3").arg(i + 1).arg(n).arg(cupom);
        a.centroCustos = centroCustos;
        a.razaoSocial = razaoSocial;
        a.emissor = cliente;
        a.descricao = descricaoParcela(cupom);
        a.valor = p.valor;
        a.valorLiquido = p.valor;
        a.imposto = 0;
        // Every instalment carries the plan's first date as its issue date; only the due date
        // differs.
        a.emissao = store::FormatDate(plan.dataInicial);
        a.vencimento = store::FormatDate(p.vencimento);
        a.situacao = QStringLiteral("A");
        a.dataBaixa.clear();
        a.pago = QStringLiteral("N");
        sequences << accounts_.IncluiConta(a);
    }
    return sequences;
}

} // namespace sales
