/*
 * Backs the settlement dialog for one account. The constructor fills the read-only labels from the
 * account row, and load fills the editable fields with defaults for the working date along with
 * the days late. recompute keeps the total in step with the amount, interest and discount, and
 * btnCalcularJuros writes an interest figure from a percentage per day late. btnOK validates every
 * field, then fills settlement and sets result to OK; btnCancelar only sets result. Both closing
 * buttons save the percentage for the next dialog.
 */
#include "finance/InfoBaixa.h"

#include "catalogue/ProductReports.h"
#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Prompter.h"
#include "finance/CashBook.h"
#include "store/Dates.h"
#include "store/Numbers.h"
#include "store/Rounding.h"

namespace finance {

InfoBaixa::InfoBaixa(context::AppContext& ctx, const Accounts::Row& account, const QString& cliFor)
    : ctx_(ctx), account_(account) {
    lblSequencia = store::FormatCode(account.sequencia, 5);
    lblDocumento = account.documento();
    lblCliFor = cliFor;
    // Kind 'P' shows the other party as Fornecedor and words the description as paid; any other
    // kind is treated as a customer account.
    cliForCaption =
        account.tipo == QLatin1String("P") ? QStringLiteral("Fornecedor") : QStringLiteral("Cliente");
    lblDescricao = account.descricao;
    lblEmissao = account.emissao;
    lblVencimento = account.vencimento;
}

int InfoBaixa::casas2() const {
    return catalogue::companyCasas2(ctx_.company.get());
}

void InfoBaixa::load() {
    // The session's working date, or today, seeds both the settlement date and the default
    // description.
    const QString today = ctx_.session.workingDateOrToday();
    lblValor = store::FormatNumber(account_.valor, casas2());
    txtValor = lblValor;
    txtJuros = store::FormatNumber(0, casas2());
    txtDesconto = txtJuros;
    txtData = today;
    txtDescricao = (account_.tipo == QLatin1String("P") ? QStringLiteral("CONTA PAGA EM ")
                                                        : QStringLiteral("CONTA RECEBIDA EM ")) +
                   today;
    // The payment forms are read inside context::guarded; the rest of load runs whatever that call
    // returns.
    context::guarded(ctx_, [&] { formas = CashBook(ctx_.db()).paymentForms(); });
    const QDate due = store::ParseDateText(account_.vencimento);
    // Days late run from the due date to the settlement date, and an unreadable due date counts as
    // 0. For example, due 10/03 and settled 15/03 gives 5. An early settlement gives a negative
    // count, which keeps the interest controls hidden.
    diasAtraso = due.isValid() ? int(due.daysTo(store::ParseDateText(today))) : 0;
    jurosVisible = diasAtraso > 0;
    lblDias = jurosVisible ? QString::number(diasAtraso) : QString();
    const QString percent = ctx_.settings.GetSetting(QStringLiteral("PorcentoAtraso")).trimmed();
    // An empty saved setting starts the percentage at 0 rather than leaving it blank.
    txtPorcento = percent.isEmpty() ? QStringLiteral("0") : percent;
    recompute();
    focus = QStringLiteral("TxtValor");
}

const char* InfoBaixa::wrongAmount(double& valor, double& juros, double& desconto) const {
    // Each field's text, target and control name sit together, and the order decides which control
    // is reported when several are wrong.
    const struct {
        const QString* text;
        double* value;
        const char* control;
    } fields[] = {{&txtValor, &valor, "TxtValor"},
                  {&txtJuros, &juros, "TxtJuros"},
                  {&txtDesconto, &desconto, "TxtDesconto"}};
    for (const auto& f : fields) {
        // A blank field counts as 0, so only text that is not a number is an error.
        const auto parsed =
            f.text->trimmed().isEmpty() ? std::optional<double>(0) : store::ParseNumber(*f.text);
        if (!parsed) return f.control;
        *f.value = *parsed;
    }
    return nullptr;
}

void InfoBaixa::recompute() {
    double valor = 0, juros = 0, desconto = 0;
    if (wrongAmount(valor, juros, desconto)) return; // still being typed: OK says so
    lblTotal = store::FormatNumber(Accounts::totalPaid(valor, juros, desconto, casas2()), casas2());
}

void InfoBaixa::btnCalcularJuros() {
    const auto percent = store::ParseNumber(txtPorcento);
    // Zero is refused as well as non-numbers, so interest is never computed without a rate.
    if (!percent || *percent == 0) {
        ctx_.prompter.warning(
            QStringLiteral("Informe a porcentagem de juros por dia de atraso no próximo campo!"));
        focus = QStringLiteral("TxtPorcento");
        return;
    }
    const auto valor = store::ParseNumber(txtValor);
    if (!valor) {
        ctx_.prompter.warning(QStringLiteral("Valor inválido!"));
        focus = QStringLiteral("TxtValor");
        return;
    }
    // The days late come from load. The interest is written into its field and reaches the total
    // through recompute.
    txtJuros = store::FormatNumber(Accounts::interest(*valor, *percent, diasAtraso, casas2()), casas2());
    recompute();
}

bool InfoBaixa::btnOK() {
    if (txtDescricao.trimmed().isEmpty() || txtData.trimmed().isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("Informe a descrição e a data da baixa!"));
        focus = txtDescricao.trimmed().isEmpty() ? QStringLiteral("TxtDescricao") : QStringLiteral("TxtData");
        return false;
    }
    // The date is normalised first, and the normalised form replaces the field only once it
    // parses, so a rejected date stays as typed.
    const QString date = store::NormalizeDate(txtData);
    if (!store::ParseDateText(date).isValid()) {
        ctx_.prompter.warning(QStringLiteral("Data inválida!"));
        focus = QStringLiteral("TxtData");
        return false;
    }
    txtData = date;
    if (cmbPago.trimmed().isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("Favor informar se esta conta foi paga!"));
        focus = QStringLiteral("CmbPago");
        return false;
    }
    double valor = 0, juros = 0, desconto = 0;
    if (const char* wrong = wrongAmount(valor, juros, desconto)) {
        ctx_.prompter.warning(QStringLiteral("Valor inválido!"));
        focus = QLatin1String(wrong);
        return false;
    }
    // Both values are rounded to the company's decimals before comparing, so a difference below
    // that precision does not reject the amount.
    if (store::Round(valor, casas2()) > store::Round(account_.valor, casas2())) {
        ctx_.prompter.warning(QStringLiteral("O valor a baixar não pode ser maior do que o valor da conta!"));
        focus = QStringLiteral("TxtValor");
        return false;
    }
    settlement.descBaixa = txtDescricao.trimmed();
    settlement.dataBaixa = txtData;
    settlement.pago = cmbPago.trimmed();
    settlement.tipoPgto = txtTipoPgto.trimmed();
    // The cash description joins the document, the payment form in parentheses, and the party's
    // name.
    settlement.caixaDescricao =
        lblDocumento + QStringLiteral(" (") + settlement.tipoPgto + QStringLiteral(") ") + lblCliFor;
    settlement.valor = valor;
    settlement.juros = juros;
    settlement.desconto = desconto;
    // The total paid is recomputed from the validated amounts rather than taken from lblTotal,
    // which may be stale while typing.
    settlement.valorPago = Accounts::totalPaid(valor, juros, desconto, casas2());
    keepPercentage();
    result = QStringLiteral("OK");
    return true;
}

void InfoBaixa::btnCancelar() {
    keepPercentage();
    result = QStringLiteral("CANCELAR");
}

void InfoBaixa::keepPercentage() {
    // The percentage is saved only when the interest controls were shown and it parses, so an
    // account that is not late never overwrites the stored rate.
    if (jurosVisible && store::ParseNumber(txtPorcento))
        ctx_.settings.SaveSetting(QStringLiteral("PorcentoAtraso"), txtPorcento.trimmed());
}

} // namespace finance
