/*
 * Runs the accounts listing screen. load presets kind and situation and fills the company choices.
 * The change handlers keep only one date condition filled, and the code field shows the customer
 * or supplier name for the current kind. filter turns the fields into an AccountFilter, checking
 * and normalizing whichever date condition is set. btnListar passes that filter to
 * Accounts::filtered and adds a totals row, while btnImprimir opens RELCONTASVENC with the same
 * filter unless nothing matches.
 */
#include "finance/ContasVencVideo.h"

#include "catalogue/ProductReports.h"
#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Navigator.h"
#include "context/Prompter.h"
#include "finance/Accounts.h"
#include "finance/CashBook.h"
#include "store/Dates.h"
#include "store/Numbers.h"
#include "store/Rounding.h"

namespace finance {

void ContasVencVideo::load(const QString& tipo, const QString& situacao) {
    // Any other tipo, empty included, leaves both kind boxes as they are. Any other situacao does
    // the same for the situation boxes.
    if (tipo == QLatin1String("P") || tipo == QLatin1String("R")) {
        chkContasPagar = tipo == QLatin1String("P");
        chkContasReceber = !chkContasPagar;
    }
    if (situacao == QLatin1String("A") || situacao == QLatin1String("B")) {
        chkAtivas = situacao == QLatin1String("A");
        chkBaixadas = !chkAtivas;
    }
    // The all-companies entry comes first, then whatever Accounts::companies returns.
    razaoItems = QStringList{todas};
    context::guarded(ctx_, [&] { razaoItems << Accounts::companies(ctx_.db()); });
    // Re-reads the code so that its name matches the preset kind.
    leaveTxtCliFor();
    focus = QStringLiteral("TxtRazaoSocial");
}

QString ContasVencVideo::cliForCaption() const {
    return chkContasPagar ? QStringLiteral("Fornecedor") : QStringLiteral("Cliente");
}

void ContasVencVideo::changeTxtDataInicial() {
    // Emptying the field clears nothing. Only typing a reference date removes the due date and the
    // period.
    if (txtDataInicial.trimmed().isEmpty()) return;
    txtDataVenc.clear();
    txtDataIni.clear();
    txtDataFim.clear();
}

void ContasVencVideo::changeTxtDataVenc() {
    if (txtDataVenc.trimmed().isEmpty()) return;
    txtDataInicial.clear();
    txtDataIni.clear();
    txtDataFim.clear();
}

void ContasVencVideo::changeTxtDataPeriodo() {
    // The period counts as set when either end has text.
    if (txtDataIni.trimmed().isEmpty() && txtDataFim.trimmed().isEmpty()) return;
    txtDataInicial.clear();
    txtDataVenc.clear();
}

QString ContasVencVideo::nameOf(const QString& code) {
    return Accounts::emissorName(ctx_.db(), chkContasPagar ? QStringLiteral("P") : QStringLiteral("R"), code);
}

void ContasVencVideo::leaveTxtCliFor() {
    // A blank code stands for every customer or supplier.
    if (txtCliFor.trimmed().isEmpty()) {
        txtCliFor.clear();
        lblCliFor = QStringLiteral("TODOS");
        return;
    }
    // The code is formatted with FormatCode to width 6 before its name is looked up for the
    // current kind.
    txtCliFor = store::FormatCode(txtCliFor, 6);
    context::guarded(ctx_, [&] { lblCliFor = nameOf(txtCliFor); });
}

void ContasVencVideo::btnListaCliFor() {
    const QString code = ctx_.navigator.openScreen(chkContasPagar ? QStringLiteral("ListaFornecedores")
                                                                  : QStringLiteral("ListaClientes"));
    // Focus returns to the code field even when the picker is cancelled.
    focus = QStringLiteral("TxtCliFor");
    if (code.isEmpty()) return;
    txtCliFor = code;
    leaveTxtCliFor();
}

void ContasVencVideo::clickChkContasPagar() {
    // Keeps the two kind boxes opposite. The code is re-read because the same code names a
    // different party for payables than for receivables.
    chkContasReceber = !chkContasPagar;
    leaveTxtCliFor();
}

void ContasVencVideo::clickChkContasReceber() {
    chkContasPagar = !chkContasReceber;
    leaveTxtCliFor();
}

std::optional<AccountFilter> ContasVencVideo::filter() {
    AccountFilter f;
    f.razaoSocial = txtRazaoSocial.trimmed().left(3);
    if (f.razaoSocial.isEmpty()) f.razaoSocial = QStringLiteral("999");
    f.tipo = chkContasPagar ? QStringLiteral("P") : QStringLiteral("R");
    // With neither situation box ticked, the active accounts are listed. At least one of ativas
    // and baixadas is therefore always set.
    f.ativas = chkAtivas || !chkBaixadas;
    f.baixadas = chkBaixadas;
    // Sem imposto wins when both tax boxes are ticked. With neither ticked, all accounts are
    // listed.
    f.tax = chkSemImposto   ? AccountFilter::Tax::SemImposto
            : chkComImposto ? AccountFilter::Tax::ComImposto
                            : AccountFilter::Tax::Todos;
    f.emissor = txtCliFor.trimmed();
    f.byDueDate = ctx_.settings.GetSetting(QStringLiteral("ListarDataVenc")).trimmed() == QLatin1String("1");
    // Normalizes and parses one date field. A valid date is written back in normalized form. An
    // invalid one shows "Data inválida!", moves focus to that control and stops the filter.
    const auto date = [this](QString& text, const char* control, QDate& into) {
        const QString typed = store::NormalizeDate(text);
        into = store::ParseDateText(typed);
        if (into.isValid()) {
            text = typed;
            return true;
        }
        ctx_.prompter.warning(QStringLiteral("Data inválida!"));
        focus = QLatin1String(control);
        return false;
    };
    // Only the first filled condition counts, in the order reference date, due date, period. With
    // no date at all, dateKind keeps its default.
    if (!txtDataInicial.trimmed().isEmpty()) {
        f.dateKind = AccountFilter::DateKind::Referencia;
        if (!date(txtDataInicial, "TxtDataInicial", f.date)) return std::nullopt;
    } else if (!txtDataVenc.trimmed().isEmpty()) {
        f.dateKind = AccountFilter::DateKind::Vencimento;
        if (!date(txtDataVenc, "TxtDataVenc", f.date)) return std::nullopt;
    } else if (!txtDataIni.trimmed().isEmpty() || !txtDataFim.trimmed().isEmpty()) {
        f.dateKind = AccountFilter::DateKind::Periodo;
        // The start is checked before the end, and the first bad one stops the filter.
        if (!date(txtDataIni, "TxtDataIni", f.de) || !date(txtDataFim, "TxtDataFim", f.ate))
            return std::nullopt;
    }
    return f;
}

bool ContasVencVideo::btnListar() {
    const std::optional<AccountFilter> f = filter();
    if (!f) return false;
    grdLst.clear();
    const int casas2 = catalogue::companyCasas2(ctx_.company.get());
    const auto money = [casas2](double v) { return store::FormatNumber(v, casas2); };
    // Returns false when the guarded block fails, after the grid was already cleared.
    if (!context::guarded(ctx_, [&] {
            CashBook cash(ctx_.db());
            double valor = 0, imposto = 0, liquido = 0, juros = 0, desconto = 0, pago = 0;
            for (const Accounts::Row& r : Accounts(ctx_.db(), cash).filtered(*f)) {
                grdLst << QStringList{store::FormatCode(r.sequencia, 5),
                                      r.documento(),
                                      r.tipo,
                                      r.situacao,
                                      nameOf(r.emissor),
                                      r.descricao,
                                      r.vencimento,
                                      r.dataBaixa,
                                      r.emissao,
                                      r.pago,
                                      money(r.valor),
                                      money(r.imposto),
                                      money(r.valorLiquido),
                                      money(r.juros),
                                      money(r.desconto),
                                      money(r.valorPago)};
                valor += r.valor;
                imposto += r.imposto;
                liquido += r.valorLiquido;
                juros += r.juros;
                desconto += r.desconto;
                pago += r.valorPago;
            }
            // The totals row has all 16 columns. The label goes in the first, and the six sums sit
            // in columns 10 to 15, under Valor through Valor pago, each rounded to casas2 before
            // formatting.
            QStringList totals(16);
            totals[0] = QStringLiteral("TOTAIS");
            int column = 10;
            for (double v : {valor, imposto, liquido, juros, desconto, pago})
                totals[column++] = money(store::Round(v, casas2));
            grdLst << totals;
        }))
        return false;
    return true;
}

bool ContasVencVideo::btnImprimir() {
    const std::optional<AccountFilter> f = filter();
    if (!f) return false;
    // An empty result means the query failed and no report opens. A true value means no account
    // matched.
    const auto none = context::guarded(ctx_, [&] {
        CashBook cash(ctx_.db());
        return Accounts(ctx_.db(), cash).filtered(*f).isEmpty();
    });
    if (!none) return false;
    if (*none) {
        ctx_.prompter.info(QStringLiteral("Não há nenhuma conta vencida até a data informada!"));
        return false;
    }
    // The report gets the filter's own params, so it prints the same selection the grid would
    // list.
    ctx_.navigator.openReport(QStringLiteral("RELCONTASVENC"), f->params());
    return true;
}

} // namespace finance
