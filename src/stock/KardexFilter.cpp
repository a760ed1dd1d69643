/*
 * Holds the product-and-period choice shared by the stock-card screens. load sets the period from
 * the working month's start to today. Leaving the code field looks the product up, and selection
 * returns the checked code, both dates and the order, warning and moving focus at the first
 * problem.
 */
#include "stock/KardexFilter.h"

#include "context/AppContext.h"
#include "context/CompanyRecord.h"
#include "context/Guarded.h"
#include "context/Navigator.h"
#include "context/Prompter.h"
#include "reports/ReportPeriod.h"
#include "store/Database.h"
#include "store/Dates.h"
#include "store/Numbers.h"

#include <QSqlRecord>

namespace stock {

namespace {

const QString notFound = QStringLiteral("Código não cadastrado!");

} // namespace

KardexFilter::KardexFilter(context::AppContext& ctx) : ctx_(ctx) {}

void KardexFilter::load(const QDate& today) {
    txtDataInicial = store::FormatDate(reports::ReportPeriod::workingMonthStart(ctx_, today));
    txtDataFinal = store::FormatDate(today);
    focus = QStringLiteral("TxtCodigo");
}

QString KardexFilter::paddedCode() const {
    return StockCard::typedCode(ctx_.company.get(), txtCodigo);
}

// Pads the typed code and reads its description; true only when the product exists. It is not
// guarded itself, so its callers wrap it.
bool KardexFilter::lookUp() {
    txtCodigo = paddedCode();
    lblDescricao.clear();
    if (txtCodigo.isEmpty()) return false;
    const auto row =
        ctx_.db().selectOne(QStringLiteral("SELECT Descricao FROM Produtos WHERE Codigo = ?"), {txtCodigo});
    if (!row) return false;
    lblDescricao = row->value(0).toString().trimmed();
    return true;
}

void KardexFilter::leaveTxtCodigo() {
    const auto found = context::guarded(ctx_, [&] { return lookUp(); });
    // No warning when the lookup failed, the product was found, or the field is empty.
    if (!found || *found || txtCodigo.isEmpty()) return;
    ctx_.prompter.warning(notFound);
    focus = QStringLiteral("TxtCodigo");
}

void KardexFilter::btnListaPro() {
    const QString code = ctx_.navigator.listaProd();
    if (code.isEmpty()) return;
    txtCodigo = code;
    leaveTxtCodigo();
    if (!lblDescricao.isEmpty()) focus = QStringLiteral("TxtDataInicial");
}

std::optional<KardexFilter::Selection> KardexFilter::selection() {
    // An empty code also fails the lookup here, so a selection always names a product.
    if (!lookUp()) {
        ctx_.prompter.warning(notFound);
        focus = QStringLiteral("TxtCodigo");
        return std::nullopt;
    }
    // optData picks date order; otherwise document order is used.
    Selection s{txtCodigo, reports::ReportPeriod::typedDate(txtDataInicial), reports::ReportPeriod::typedDate(txtDataFinal),
                optData ? StockCard::Order::Data : StockCard::Order::Documento};
    // The start date is checked before the end date, and the first invalid one names the field to
    // focus.
    for (const auto& [date, control] :
         {std::pair{s.first, "TxtDataInicial"}, std::pair{s.last, "TxtDataFinal"}}) {
        if (date.isValid()) continue;
        ctx_.prompter.warning(QStringLiteral("Data inválida!"));
        focus = QLatin1String(control);
        return std::nullopt;
    }
    return s;
}

} // namespace stock
