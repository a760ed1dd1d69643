#include "output/DataExtenso.h"

#include "output/ValorExtenso.h"
#include "store/Dates.h"

namespace output {

namespace {

const char* const months[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                              "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};

// 1 to 99 in small letters ("vinte e nove"), from the amounts' own words.
QString below100(int n) {
    return ValorExtenso(n, {}, {}).trimmed().toLower();
}

QString capitalised(QString text) {
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

} // namespace

QString DataExtenso(const QString& ddmmyyyy) {
    const QDate date = store::ParseDateText(ddmmyyyy);
    if (!date.isValid()) return {};
    // The first of the month is "Hum", as it has always been written on the notes.
    const QString day = date.day() == 1 ? QStringLiteral("Hum") : capitalised(below100(date.day()));
    QString year = QString::number(date.year());
    if (date.year() >= 2000 && date.year() <= 2099) {
        year = QStringLiteral("Dois mil");
        if (date.year() > 2000) year += QStringLiteral(" e ") + below100(date.year() - 2000);
    }
    return day + QStringLiteral(" de ") + QString::fromUtf8(months[date.month() - 1]) +
           QStringLiteral(" de ") + year;
}

} // namespace output
