/*
 * Backs a single-date dialog: load starts it on the working date, and btnOK accepts only a date
 * that parses after normalising, writing the normalised form back before setting result to OK.
 */
#include "finance/InfoData.h"

#include "context/AppContext.h"
#include "context/Prompter.h"
#include "store/Dates.h"

namespace finance {

void InfoData::load() {
    txtData = ctx_.session.workingDateOrToday();
    result.clear();
    focus = QStringLiteral("TxtData");
}

bool InfoData::btnOK() {
    // Focus is set first so every rejection leaves it on the date; it is cleared only on success.
    focus = QStringLiteral("TxtData");
    if (txtData.trimmed().isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("Informe a data!"));
        return false;
    }
    const QString typed = store::NormalizeDate(txtData);
    if (!store::ParseDateText(typed).isValid()) {
        ctx_.prompter.warning(QStringLiteral("Data inválida!"));
        return false;
    }
    txtData = typed;
    focus.clear();
    result = QStringLiteral("OK");
    return true;
}

} // namespace finance
