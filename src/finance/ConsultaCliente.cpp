/*
 * Drives the customer query screen. A typed or picked code names a customer, and one of three
 * lists then fills grdLst with its own headers and a total in lblTotal. The open and paid lists
 * come from Accounts::receivablesOf, filtered on the paid flag, and keep each row's sequence in
 * listed_ for btnBaixar to settle the selected row through AccountSettlement. lista_ and
 * listedCode_ record what is on screen, so after a settlement refresh rebuilds that same list even
 * if the code field was edited meanwhile.
 */
#include "finance/ConsultaCliente.h"

#include "catalogue/ProductReports.h"
#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Navigator.h"
#include "context/Prompter.h"
#include "finance/Accounts.h"
#include "finance/CashBook.h"
#include "finance/CustomerReceivables.h"
#include "store/Dates.h"
#include "store/Lookups.h"
#include "store/Numbers.h"
#include "store/Rounding.h"

#include <QSqlRecord>
#include <algorithm>

namespace finance {

ConsultaCliente::ConsultaCliente(context::AppContext& ctx, AccountSettlement::Dialog dialog)
    : ctx_(ctx), dialog_(std::move(dialog)) {}

void ConsultaCliente::load() {
    result.clear();
    lblTotal = store::FormatNumber(0, 2);
    focus = QStringLiteral("TxtCodigo");
}

void ConsultaCliente::leaveTxtCodigo() {
    // Normalized on every leave: trimmed and uppercased, then passed through FormatCode with width
    // 6 when the company's CodCliNum is 1, so the lookup and the lists use the same form.
    txtCodigo = txtCodigo.trimmed().toUpper();
    if (ctx_.company && ctx_.company->integer(QStringLiteral("CodCliNum")) == 1)
        txtCodigo = store::FormatCode(txtCodigo, 6);
    // The old name is cleared first, so an empty code shows no name from the previous customer.
    lblNome.clear();
    if (txtCodigo.isEmpty()) return;
    context::guarded(ctx_, [&] { lblNome = store::Lookups(ctx_.db()).customerName(txtCodigo).nome; });
}

void ConsultaCliente::btnLocalizar() {
    // An empty return means the picker closed without a choice, and the current code stays.
    const QString code = ctx_.navigator.openScreen(QStringLiteral("ListaClientes"));
    if (code.isEmpty()) return;
    txtCodigo = code;
    leaveTxtCodigo();
    // A picked customer gets the open accounts listed at once.
    btnAbertas();
}

bool ConsultaCliente::customerChosen() {
    // Runs the leave handling first, so a code that was typed but never left still counts.
    leaveTxtCodigo();
    if (!txtCodigo.isEmpty()) return true;
    ctx_.prompter.warning(QStringLiteral("Informe o código do cliente!"));
    focus = QStringLiteral("TxtCodigo");
    return false;
}

void ConsultaCliente::btnAbertas() {
    if (customerChosen()) listAccounts(Lista::Abertas);
}

void ConsultaCliente::btnPagas() {
    if (customerChosen()) listAccounts(Lista::Pagas);
}

void ConsultaCliente::listAccounts(Lista lista) {
    const bool pagas = lista == Lista::Pagas;
    // Remembered before the query so that refresh can repeat this list for this customer after a
    // settlement.
    lista_ = lista;
    listedCode_ = txtCodigo;
    lblTitulo = pagas ? QStringLiteral("Contas já pagas pelo cliente")
                      : QStringLiteral("Contas em aberto do cliente");
    grdLstHeaders = {QStringLiteral("Seq."),      QStringLiteral("Documento"),  QStringLiteral("Descrição"),
                     QStringLiteral("Emissão"),   QStringLiteral("Vencimento"), QStringLiteral("Baixa"),
                     QStringLiteral("Valor"),     QStringLiteral("Juros"),      QStringLiteral("Desconto"),
                     QStringLiteral("Valor pago")};
    grdLst.clear();
    listed_.clear();
    // The selection is reset because an old index would point into a different list.
    grdLstRow = -1;
    const int casas2 = catalogue::companyCasas2(ctx_.company.get());
    double total = 0;
    context::guarded(ctx_, [&] {
        CashBook cash(ctx_.db());
        // A receivable is kept only when its pago flag, trimmed and uppercased, equals "S" for the
        // paid list or "N" for the open one. Any other flag appears in neither list.
        const QString wanted = pagas ? QStringLiteral("S") : QStringLiteral("N");
        for (const Accounts::Row& row : Accounts(ctx_.db(), cash).receivablesOf(txtCodigo)) {
            if (row.pago.trimmed().toUpper() != wanted) continue;
            grdLst << QStringList{store::FormatCode(row.sequencia, 5),
                                  row.documento(),
                                  row.descricao,
                                  row.emissao,
                                  row.vencimento,
                                  row.dataBaixa,
                                  store::FormatNumber(row.valorLiquido, casas2),
                                  store::FormatNumber(row.juros, casas2),
                                  store::FormatNumber(row.desconto, casas2),
                                  store::FormatNumber(row.valorPago, casas2)};
            // listed_ grows in step with grdLst, one sequence per grid row, so grdLstRow indexes
            // both.
            listed_ << row.sequencia;
            // Sums the unrounded valorLiquido and rounds to two places only once, after the loop.
            total += row.valorLiquido;
        }
    });
    lblTotal = store::FormatNumber(store::Round(total, 2), 2);
    focus = QStringLiteral("GrdLst");
}

void ConsultaCliente::btnCompras() {
    if (!customerChosen()) return;
    lista_ = Lista::Compras;
    listedCode_ = txtCodigo;
    lblTitulo = QStringLiteral("Compras feitas pelo cliente");
    grdLstHeaders = {QStringLiteral("Data"),       QStringLiteral("Documento"), QStringLiteral("Código"),
                     QStringLiteral("Descrição"),  QStringLiteral("Quant."),    QStringLiteral("Preço Unit."),
                     QStringLiteral("Preço Total")};
    grdLst.clear();
    // Emptied together with the grid. The purchases list has no row that btnBaixar will settle.
    listed_.clear();
    grdLstRow = -1;
    const int casas2 = catalogue::companyCasas2(ctx_.company.get());
    // Quantities use the company's Casas clamped to 0..10, or 0 without a company. Prices use
    // casas2.
    const int casas = ctx_.company ? std::clamp(ctx_.company->integer(QStringLiteral("Casas")), 0, 10) : 0;
    double total = 0;
    context::guarded(ctx_, [&] {
        // Purchases are this customer's movements with TipoMov at or above '20', compared as text,
        // in date and then sequence order.
        for (const QSqlRecord& r : ctx_.db().select(
                 QStringLiteral("SELECT DataMov, Documento, CodProd, Descricao, Quant, PreUnit, PreTot "
                                "FROM Movimentos WHERE Cliente = ? AND TipoMov >= '20' "
                                "ORDER BY DataMov, Sequencia"),
                 {txtCodigo})) {
            grdLst << QStringList{store::DateToDb(r.value(0).toString().trimmed()),
                                  r.value(1).toString().trimmed(),
                                  r.value(2).toString().trimmed(),
                                  r.value(3).toString().trimmed(),
                                  store::FormatNumber(r.value(4).toDouble(), casas),
                                  store::FormatNumber(r.value(5).toDouble(), casas2),
                                  store::FormatNumber(r.value(6).toDouble(), casas2)};
            // The total adds the raw PreTot values, not the formatted strings.
            total += r.value(6).toDouble();
        }
    });
    lblTotal = store::FormatNumber(store::Round(total, 2), 2);
    focus = QStringLiteral("GrdLst");
}

void ConsultaCliente::btnBaixar() {
    // Refused on the purchases list, before any list has been made, or when the listed accounts
    // are none.
    if (lista_ == Lista::Compras || lista_ == Lista::Nenhuma || listed_.isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("Não há lançamentos para este cliente!"));
        return;
    }
    // grdLstRow must point into listed_. The value -1 means no row is selected.
    if (grdLstRow < 0 || grdLstRow >= listed_.size()) {
        ctx_.prompter.warning(QStringLiteral("Selecione na listagem a conta a baixar!"));
        focus = QStringLiteral("GrdLst");
        return;
    }
    const AccountSettlement::Result settled =
        AccountSettlement(ctx_, dialog_, {CustomerReceivables::tipoPgto, {}}).settle(listed_.at(grdLstRow));
    if (settled != AccountSettlement::Result::Cancelled) refresh();
}

void ConsultaCliente::refresh() {
    // The typed code is saved and restored around the reload. The list is rebuilt for the customer
    // it showed, while the field keeps what the user typed. For example, list 000042, type 000099
    // without listing, then settle: the grid shows 000042 again and the field still holds 000099.
    const QString typed = txtCodigo;
    txtCodigo = listedCode_;
    listAccounts(lista_);
    txtCodigo = typed;
}

} // namespace finance
