/*
 * Reads the working month from UltMes as mm/yyyy and writes it back as yyyymm. load shows the
 * stored value, toUltMes checks and converts the typed text, and btnOK writes it through guarded,
 * leaving focus and result for the screen.
 */
#include "shell/AlteraMes.h"

#include "context/AppContext.h"
#include "context/Guarded.h"
#include "context/Prompter.h"

#include <QRegularExpression>

namespace shell {

void AlteraMes::load() {
    const QString ultMes = ctx_.company ? ctx_.company->text(QStringLiteral("UltMes")).trimmed() : QString();
    // With no company, or a stored value not six characters long, the field is left empty.
    txtMes = ultMes.size() == 6 ? ultMes.mid(4, 2) + QLatin1Char('/') + ultMes.left(4) : QString();
}

QString AlteraMes::toUltMes(const QString& typed) {
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d{1,2})\\s*/?\\s*(\\d{4})\\s*$"));
    const auto match = form.match(typed);
    if (!match.hasMatch()) return {};
    const int month = match.captured(1).toInt();
    const int year = match.captured(2).toInt();
    // Month 0 or 13, or a year outside 1900–2100, refuses the text. "3/2024" passes as month 3,
    // year 2024, and is returned as "2024" plus the zero-padded "03".
    if (month < 1 || month > 12 || year < 1900 || year > 2100) return {};
    return QString::number(year) + QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
}

bool AlteraMes::btnOK() {
    const QString ultMes = toUltMes(txtMes);
    if (ultMes.isEmpty()) {
        ctx_.prompter.warning(QStringLiteral("Mês inválido! Informe o mês e o ano como mm/aaaa."));
        focus = QStringLiteral("TxtMes");
        return false;
    }
    if (!context::guarded(ctx_, [&] { ctx_.company->update({{QStringLiteral("UltMes"), ultMes}}); }))
        return false;
    // After a write the field shows the normalized form, so a typed "032024" reads back as
    // "03/2024".
    txtMes = ultMes.mid(4, 2) + QLatin1Char('/') + ultMes.left(4);
    ctx_.prompter.info(QStringLiteral("Mês de trabalho alterado com sucesso!"));
    result = QStringLiteral("OK");
    return true;
}

} // namespace shell
