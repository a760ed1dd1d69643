/*
 * Closes a purchase entry document in one transaction. It locks the header row, has MovementWriter
 * close it and hand back its order number, then posts the cash part through CashBook and, on
 * terms, writes one payable per instalment through Accounts. A header that already has an order
 * number is closed again with its stored date and settlement kind, and nothing else is written.
 * Every refusal returns before the commit.
 */
#include "stock/PurchaseClosing.h"

#include "context/AppContext.h"
#include "context/CompanyRecord.h"
#include "finance/Accounts.h"
#include "finance/CashBook.h"
#include "finance/InstalmentPlan.h"
#include "stock/MovementWriter.h"
#include "store/Database.h"
#include "store/Dates.h"
#include "store/Numbers.h"
#include "store/Rounding.h"
#include "store/Transaction.h"

#include <QSqlRecord>

namespace stock {

namespace {

const QString incompleto = QStringLiteral("Dados incompletos, verifique!");
const QString naoEncontrado = QStringLiteral("Documento não encontrado!");

} // namespace

QString PurchaseClosing::descricaoAVista(int ordem) {
    return QStringLiteral("SAÍDA REF. COMPRAS ORDEM Nº ") + QString::number(ordem);
}

QString PurchaseClosing::descricaoEntrada(int ordem) {
    return QStringLiteral("SAÍDA REF. COMPRA A PRAZO ORDEM Nº ") + QString::number(ordem);
}

QString PurchaseClosing::descricaoParcela(int ordem) {
    return QStringLiteral("PARCELA REF. COMPRA ORDEM Nº ") + QString::number(ordem);
}

QString PurchaseClosing::numeroDoc(int k, int n, int ordem) {
    return store::FormatCode(k, 3) + QLatin1Char('/') + store::FormatCode(n, 3) + QLatin1Char('-') +
           QString::number(ordem);
}

PurchaseClosing::PurchaseClosing(context::AppContext& ctx, Clock now) : ctx_(ctx), clock_(std::move(now)) {}

QDateTime PurchaseClosing::now() const {
    return clock_ ? clock_() : QDateTime::currentDateTime();
}

store::Outcome<int> PurchaseClosing::close(qint64 numero, double total, const PurchasePayment& payment) {
    using Result = store::Outcome<int>;
    store::Database& db = ctx_.db();
    const bool aPrazo = payment.tipoVenda == PurchasePayment::aPrazo;

    store::Transaction tx(db);
    // The header is read under the dialect's row lock so it stays fixed until commit. TipoMov
    // below '20' limits the lookup to entry documents.
    const auto header =
        db.selectOne(QStringLiteral("SELECT Cliente, Ordem, TipoVenda, DataSaida FROM IdMovimento "
                                    "WHERE Numero = ? AND TipoMov < '20'") +
                         db.dialect().forUpdate(),
                     {numero});
    if (!header) return Result::refused(naoEncontrado);
    const QString fornecedor = header->value(0).toString().trimmed();
    MovementWriter writer(db, clock_);

    Closing closing;
    closing.tipoPgto = payment.tipoPgto;
    closing.dadosPgto = payment.dadosPgto.toUpper();
    closing.valorConta = total;

    // A nonzero Ordem means an earlier closing already numbered this document.
    if (header->value(1).toInt() != 0) {
        // Closed before: its cash entry and payables stand as the first closing wrote them,
        // and so do its closing date and settlement kind.
        closing.dataSaida = store::DateFromDb(header->value(3).toString().trimmed());
        closing.tipoVenda = header->value(2).toString().trimmed();
        const Result closed = writer.close(numero, closing);
        if (closed) tx.commit();
        return closed;
    }

    // Terms are checked only on a first closing. It needs 1 to 99 instalments, a positive
    // instalment value and a valid first due date. A positive interval is needed only when the
    // plan is not monthly.
    if (aPrazo && (payment.parcelas < 1 || payment.parcelas > 99 || payment.valorParcela <= 0 ||
                   !payment.dataInicial.isValid() || (!payment.mensal && payment.intervalo <= 0)))
        return Result::refused(incompleto);

    const double emCaixa = aPrazo ? payment.entrada : total;
    const bool fluxoCaixa = ctx_.company && ctx_.company->integer(QStringLiteral("FluxoCaixa")) == 1;
    // On terms only the down payment goes to cash, so a zero entrada posts nothing, even with
    // FluxoCaixa on and caixa ticked.
    const bool posts = fluxoCaixa && payment.caixa && emCaixa != 0;
    finance::CashBook cash(db, clock_);
    const QString caixa = finance::CashBook::registerNumber(ctx_.session.caixa());
    // The register is checked before writer.close, so a closed register refuses with nothing
    // written.
    if (posts && !cash.CaixaAberto(caixa))
        return Result::refused(finance::CashBook::guardMessage(finance::CashBook::Operation::Entries));

    closing.tipoVenda = aPrazo ? PurchasePayment::aPrazo : PurchasePayment::aVista;
    const Result closed = writer.close(numero, closing);
    if (!closed) return closed;
    // The order number from the writer goes into the cash description and into each payable's
    // document number and description.
    const int ordem = *closed;
    const QString workingDate = ctx_.session.workingDateOrToday();

    if (posts)
        cash.LancaCaixa(caixa, numero, workingDate, aPrazo ? descricaoEntrada(ordem) : descricaoAVista(ordem),
                        emCaixa, contaSaida, payment.tipoPgto);

    if (aPrazo) {
        finance::Accounts accounts(db, cash);
        // dueDates gives one date per instalment, read below from index 0.
        const QList<QDate> due = finance::InstalmentPlan::dueDates(payment.dataInicial, payment.parcelas,
                                                                   payment.mensal, payment.intervalo);
        // The cents an even split leaves over go with the first instalment, so the payables
        // add up to what was financed.
        const double first = payment.valorFinanciado > 0
                                 ? store::Round(payment.valorFinanciado - (payment.parcelas - 1) * payment.valorParcela, 2)
                                 : payment.valorParcela;
        for (int k = 1; k <= payment.parcelas; ++k) {
            finance::Accounts::NewAccount a;
            a.idMov = numero;
            a.tipo = QStringLiteral("P");
            a.tipoDoc = tipoDoc;
            // For k=2, n=3 this gives "002/003-" followed by the order number.
            a.numeroDoc = numeroDoc(k, payment.parcelas, ordem);
            a.centroCustos = centroCustos;
            a.razaoSocial = razaoSocial;
            a.emissor = fornecedor;
            a.descricao = descricaoParcela(ordem);
            // If valorFinanciado is 100, parcelas is 3 and valorParcela is 33.33, then first is
            // 100 − 66.66 = 33.34, and the three instalments add up to 100.
            a.valor = k == 1 ? first : payment.valorParcela;
            a.valorLiquido = a.valor;
            a.imposto = 0;
            a.emissao = workingDate;
            a.vencimento = store::FormatDate(due[k - 1]);
            a.situacao = QStringLiteral("A");
            a.dataBaixa.clear();
            a.pago = QStringLiteral("N");
            accounts.IncluiConta(a);
        }
    }
    // One commit keeps the header, cash entry and payables together.
    tx.commit();
    return closed;
}

} // namespace stock
