/*
 * Wraps QuantityCorrection for the main window. load() confirms the run and checks that products
 * exist. shown() runs the correction, keeps its summary and reports the outcome.
 */
#include "stock/CorrigeQuantEst.h"

#include "context/AppContext.h"
#include "context/CompanyRecord.h"
#include "context/Guarded.h"
#include "context/Prompter.h"
#include "store/Database.h"
#include "store/Dates.h"

#include <algorithm>

namespace stock {

CorrigeQuantEst::CorrigeQuantEst(context::AppContext& ctx) : ctx_(ctx) {}

bool CorrigeQuantEst::load() {
    if (ask && !ctx_.prompter.question(question)) return false;
    // No value when the count query failed; false when Produtos is empty.
    const auto any = context::guarded(ctx_, [&] {
        return ctx_.db().scalar(QStringLiteral("SELECT COUNT(*) FROM Produtos")).toLongLong() > 0;
    });
    if (!any) return false;
    if (!*any) {
        ctx_.prompter.info(noProducts);
        return false;
    }
    return true;
}

bool CorrigeQuantEst::shown(const Progress& progress) {
    // The balances are taken at the working date: lines dated after it are left out.
    const QDate date = store::ParseDateText(ctx_.session.workingDateOrToday());
    // Decimal places from the company record, held to 0 to 10: a Casas of 12 gives 10, and no
    // company record gives 0.
    const int casas = ctx_.company ? std::clamp(ctx_.company->integer(QStringLiteral("Casas")), 0, 10) : 0;
    const auto ran =
        context::guarded(ctx_, [&] { return QuantityCorrection::run(ctx_.db(), date, casas, progress); });
    if (!ran) return false;
    summary = *ran;
    result = QStringLiteral("OK");
    ctx_.prompter.info(done);
    return true;
}

} // namespace stock
