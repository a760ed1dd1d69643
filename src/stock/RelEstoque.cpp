/*
 * Fills the stock report's date and, on OK, checks that date and opens "RELESTOQUE" with it as the
 * "data" parameter.
 */
#include "stock/RelEstoque.h"

#include "context/AppContext.h"
#include "context/Navigator.h"
#include "context/Prompter.h"
#include "reports/ReportPeriod.h"
#include "store/Dates.h"

namespace stock {

void RelEstoque::load(const QDate& today) {
    const QString working = ctx_.session.workingDate();
    // A working date that does not parse, an empty one for instance, falls back to today's date.
    txtData = store::ParseDateText(working).isValid() ? working : store::FormatDate(today);
    focus = QStringLiteral("TxtData");
}

bool RelEstoque::btnOK() {
    if (!reports::ReportPeriod::typedDate(txtData).isValid()) {
        ctx_.prompter.warning(QStringLiteral("Data inválida!"));
        focus = QStringLiteral("TxtData");
        return false;
    }
    ctx_.navigator.openReport(QStringLiteral("RELESTOQUE"), {{QStringLiteral("data"), txtData}});
    result = QStringLiteral("OK");
    return true;
}

} // namespace stock
