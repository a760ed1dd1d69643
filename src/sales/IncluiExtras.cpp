/*
 * Backs the extras screen. The constructor sets the money captions from the company's currency and
 * the defaults, `recompute` keeps the total box in step with quantity × unit price, and `btnOK`
 * checks the typed boxes before copying them into `item` and setting `result` to "OK". The caller
 * should read `item` only after `btnOK` returned true.
 */
#include "sales/IncluiExtras.h"

#include "catalogue/ProductReports.h"
#include "context/AppContext.h"
#include "context/Prompter.h"
#include "store/Numbers.h"
#include "store/Rounding.h"

namespace sales {

IncluiExtras::IncluiExtras(context::AppContext& ctx) : ctx_(ctx) {
    // `casas2_` is the number of decimals used to round both the total box and `item.preTot`.
    casas2_ = catalogue::companyCasas2(ctx.company.get());
    const QString moeda = ctx.company ? ctx.company->text(QStringLiteral("Moeda")).trimmed() : QString();
    lblCusto = QStringLiteral("P.Custo ") + moeda;
    lblUnitario = QStringLiteral("P.Unit.") + moeda;
    lblTotal = QStringLiteral("Valor Total ") + moeda;
    // The kind starts as the first entry, "P-Produto".
    txtPS = tiposPS.first();
    focus = QStringLiteral("TxtDescricao");
}

void IncluiExtras::recompute() {
    const auto quant = store::ParseNumber(txtQuant);
    const auto unit = store::ParseNumber(txtUnitario);
    // If either box is not a number, the total box is emptied. For example, 3 × 2.5 with `casas2_`
    // 2 shows 7.50.
    txtTotal = quant && unit ? store::FormatNumber(store::Round(*quant * *unit, casas2_), casas2_) : QString();
}

// The checks run in this order: description, quantity, unit price, cost. The first failure warns,
// moves focus to that box and stops.
bool IncluiExtras::btnOK() {
    const auto refuse = [&](const QString& text, const QString& field) {
        ctx_.prompter.warning(text);
        focus = field;
        return false;
    };
    if (txtDescricao.trimmed().isEmpty()) return refuse(QStringLiteral("Informe a descrição!"), QStringLiteral("TxtDescricao"));
    const auto quant = store::ParseNumber(txtQuant);
    if (!quant || *quant <= 0) return refuse(QStringLiteral("Favor informe a quantidade de itens!"), QStringLiteral("TxtQuant"));
    const auto unit = store::ParseNumber(txtUnitario);
    if (!unit || *unit <= 0) return refuse(QStringLiteral("Valor inválido!"), QStringLiteral("TxtUnitario"));
    // An empty cost box counts as 0, but text in it that is not a number is refused.
    const auto cost = txtCusto.trimmed().isEmpty() ? std::optional<double>(0) : store::ParseNumber(txtCusto);
    if (!cost) return refuse(QStringLiteral("Valor inválido!"), QStringLiteral("TxtCusto"));
    item.descricao = txtDescricao.trimmed();
    item.quant = *quant;
    // The unit falls back to "UN" and is stored upper-cased.
    item.unidade = txtUnidade.trimmed().isEmpty() ? QStringLiteral("UN") : txtUnidade.trimmed().toUpper();
    item.preUnit = *unit;
    item.preTot = store::Round(*quant * *unit, casas2_);
    item.preCompra = *cost;
    // Any sign other than "-" is recorded as "+".
    item.sinal = cmbSinal == QLatin1String("-") ? QStringLiteral("-") : QStringLiteral("+");
    // Only the first letter of the kind is kept, so "P" or "S".
    item.ps = txtPS.left(1);
    result = QStringLiteral("OK");
    return true;
}

} // namespace sales
