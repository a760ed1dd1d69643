/*
 * Fills and checks the cash flow report's dialog. load proposes the session's register and a
 * period from the start of the working month to the given day. leaveTxtNumero reformats a typed
 * number through registerNumber. btnOK checks the number, the permission, both dates and whether
 * the register has movements in the period, in that order, and only then opens "RELCAIXA". Each
 * refusal warns and moves the focus to the field at fault.
 */
#include "finance/RelatorioCaixa.h"

#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Navigator.h"
#include "context/Prompter.h"
#include "finance/CashBook.h"
#include "reports/ReportPeriod.h"
#include "store/Dates.h"

namespace finance {

void RelatorioCaixa::load(const QDate& today) {
    txtNumero = CashBook::registerNumber(ctx_.session.caixa());
    txtDataInicial = store::FormatDate(reports::ReportPeriod::workingMonthStart(ctx_, today));
    txtDataFinal = store::FormatDate(today);
    focus = QStringLiteral("TxtNumero");
}

void RelatorioCaixa::leaveTxtNumero() {
    // An empty field is left empty, so btnOK refuses it as an invalid number.
    if (!txtNumero.trimmed().isEmpty()) txtNumero = CashBook::registerNumber(txtNumero);
}

bool RelatorioCaixa::btnOK() {
    const auto refuse = [this](const QString& message, const char* control) {
        ctx_.prompter.warning(message);
        focus = QLatin1String(control);
        return false;
    };
    bool number = false;
    // Only a positive integer passes: "abc", "0" and "-3" are all refused here.
    const int typed = txtNumero.trimmed().toInt(&number);
    if (!number || typed <= 0) return refuse(QStringLiteral("Número de caixa inválido!"), "TxtNumero");
    txtNumero = CashBook::registerNumber(txtNumero);
    // Both sides go through registerNumber, so a typed "7" is compared in the same format as the
    // session's register.
    if (!ctx_.session.superUser() && txtNumero != CashBook::registerNumber(ctx_.session.caixa()))
        return refuse(QStringLiteral("Você não tem permissão para acessar este caixa!"), "TxtNumero");
    const QDate de = reports::ReportPeriod::typedDate(txtDataInicial);
    if (!de.isValid()) return refuse(QStringLiteral("Data inválida!"), "TxtDataInicial");
    const QDate ate = reports::ReportPeriod::typedDate(txtDataFinal);
    if (!ate.isValid()) return refuse(QStringLiteral("Data inválida!"), "TxtDataFinal");
    // none is empty when the query failed, and then btnOK returns false. Otherwise none holds
    // whether the period has no movements.
    const auto none =
        context::guarded(ctx_, [&] { return CashBook(ctx_.db()).inPeriod(txtNumero, de, ate).isEmpty(); });
    if (!none) return false;
    if (*none)
        return refuse(QStringLiteral("Não há nenhum movimento de caixa no período informado!"),
                      "TxtDataInicial");
    // The report receives the date texts as typed. The parsed de and ate serve only the checks
    // above.
    ctx_.navigator.openReport(QStringLiteral("RELCAIXA"), {{QStringLiteral("numero"), txtNumero},
                                                           {QStringLiteral("de"), txtDataInicial},
                                                           {QStringLiteral("ate"), txtDataFinal}});
    result = QStringLiteral("OK");
    return true;
}

} // namespace finance
