/*
 * Drives the cheque-settlement screen through plain fields. load resets the screen, btnLocalizar
 * looks a cheque up by its typed sequence and fills the labels, and btnSim settles that cheque
 * through ChequeBook. The private found_ holds the sequence of the cheque being shown, and btnNao
 * sets it back to 0. btnSim does nothing while found_ is 0, so a lookup must succeed before a
 * cheque can be settled. When context::guarded yields nothing, the action returns false.
 */
#include "finance/BaixaCheque.h"

#include "catalogue/ProductReports.h"
#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Prompter.h"
#include "finance/ChequeBook.h"
#include "store/Dates.h"
#include "store/Numbers.h"

namespace finance {

void BaixaCheque::load() {
    // result stays "CANCELAR" unless btnSim settles a cheque or btnSair is used.
    result = QStringLiteral("CANCELAR");
    btnNao();
}

void BaixaCheque::btnNao() {
    for (QString* field : {&txtSequencia, &lblNumero, &lblBanco, &lblAgencia, &lblCliente, &lblValor,
                           &lblNome, &lblDataVenc, &lblBomPara, &txtDestino})
        field->clear();
    lblCliFor = QStringLiteral("Cliente:");
    // The send date defaults to the working date, which is also the date btnSim passes as the
    // settlement date.
    txtDataEnvio = ctx_.session.workingDateOrToday();
    // 0 means no cheque is loaded, and btnSim checks for this.
    found_ = 0;
    btnSimEnabled = false;
    focus = QStringLiteral("TxtSequencia");
}

bool BaixaCheque::btnLocalizar() {
    const QString typed = txtSequencia.trimmed();
    bool number = store::AllDigits(typed);
    // If toLongLong fails, for example on a digit string too large for qint64, number turns false
    // and the lambda returns nullopt without querying.
    const qint64 sequencia = number ? typed.toLongLong(&number) : 0;
    const auto found = context::guarded(ctx_, [&]() -> std::optional<ChequeBook::Cheque> {
        if (!number) return std::nullopt;
        return ChequeBook(ctx_.db()).find(sequencia);
    });
    // An empty outer optional ends the method with no message of its own.
    if (!found) return false;
    const std::optional<ChequeBook::Cheque>& c = *found;
    // Only situação "A" counts as found. A missing cheque and a cheque in any other state get the
    // same warning.
    if (!c || c->situacao != QLatin1String("A")) {
        // btnNao also clears txtSequencia, so the typed text is saved and put back for the user to
        // correct.
        const QString kept = txtSequencia;
        btnNao();
        txtSequencia = kept;
        ctx_.prompter.warning(QStringLiteral("Cheque não encontrado!"));
        return false;
    }
    const int casas2 = catalogue::companyCasas2(ctx_.company.get());
    found_ = c->sequencia;
    txtSequencia = store::FormatCode(c->sequencia, 5);
    lblNumero = c->numero;
    lblBanco = c->banco;
    lblAgencia = c->agencia;
    lblCliFor = c->tipo == QLatin1String("P") ? QStringLiteral("Fornecedor:") : QStringLiteral("Cliente:");
    // Without a customer code only the stored name is shown; otherwise the label reads "code -
    // name".
    lblCliente = c->cliente.isEmpty() ? c->nomeCliFor : c->cliente + QStringLiteral(" - ") + c->nomeCliFor;
    lblValor = store::FormatNumber(c->valor, casas2);
    lblNome = c->nome;
    lblDataVenc = c->dataVenc;
    lblBomPara = c->bomPara;
    btnSimEnabled = true;
    focus = QStringLiteral("TxtDestino");
    return true;
}

bool BaixaCheque::btnSim() {
    // With no cheque loaded, nothing is written and focus returns to the sequence field.
    if (found_ == 0) {
        focus = QStringLiteral("TxtSequencia");
        return false;
    }
    // An empty send date is allowed and passed on empty. A typed date is normalised first, and the
    // normalised text is what reaches settle.
    QString envio = txtDataEnvio.trimmed();
    if (!envio.isEmpty()) {
        envio = store::NormalizeDate(envio);
        if (!store::ParseDateText(envio).isValid()) {
            ctx_.prompter.warning(QStringLiteral("Data inválida!"));
            focus = QStringLiteral("TxtDataEnvio");
            return false;
        }
    }
    const auto settled = context::guarded(ctx_, [&] {
        return ChequeBook(ctx_.db()).settle(found_, ctx_.session.workingDateOrToday(), txtDestino.trimmed(),
                                            envio);
    });
    if (!settled) return false;
    // The settle result converts to bool and carries a message on failure. The screen is then
    // cleared, so the cheque must be looked up again.
    if (!*settled) {
        ctx_.prompter.warning(settled->message);
        btnNao();
        return false;
    }
    ctx_.prompter.info(QStringLiteral("Cheque baixado com sucesso!"));
    btnNao();
    result = QStringLiteral("OK");
    return true;
}

} // namespace finance
