/*
 * Holds the desk calendar's state in plain fields and recomputes them in refresh after every
 * change of year, month or day. The static helpers give month names, the movable holidays counted
 * from Easter, and a moon phase from a count of minutes; refresh draws on them for feriados,
 * lstFeriados and faseLua. Visibility and position go to and from the settings store in load,
 * btnCalendario, btnFecha and moveTo. ano stays within firstYear and lastYear, since every path
 * that changes it checks or clamps.
 */
#include "office/Calendario.h"

#include "context/AppContext.h"

#include <algorithm>

namespace office {

namespace {

QString settingKey(const char* key) {
    return QString::fromLatin1(key);
}

// Lower case without accents, so "marco" finds "Março".
QString folded(const QString& text) {
    QString out;
    // NFD splits a letter like "ç" into "c" and a combining mark, and the marks are dropped.
    for (const QChar c : text.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing) out += c.toLower();
    return out;
}

} // namespace

Calendario::Calendario(context::AppContext& ctx) : ctx_(ctx) {
    // Today is shown even before load reads the settings.
    showDate(QDate::currentDate());
}

const QStringList& Calendario::monthNames() {
    static const QStringList names = {
        QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QStringLiteral("Março"),
        QStringLiteral("Abril"),   QStringLiteral("Maio"),      QStringLiteral("Junho"),
        QStringLiteral("Julho"),   QStringLiteral("Agosto"),    QStringLiteral("Setembro"),
        QStringLiteral("Outubro"), QStringLiteral("Novembro"),  QStringLiteral("Dezembro"),
    };
    return names;
}

QString Calendario::monthName(int month) {
    return month >= 1 && month <= 12 ? monthNames().at(month - 1) : QString();
}

QDate Calendario::easter(int year) {
    // The anonymous Gregorian computus.
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    // For 2024: h = 4, l = 5 and m = 0, so 123 gives month 3 and day 31, i.e. Easter on 31 March.
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(year, month, day);
}

QDate Calendario::carnival(int year) {
    return easter(year).addDays(-47);
}

// For 2024, Carnival is 13 February, 47 days before 31 March. Adding 45 days gives Good Friday (29
// March), and adding 107 gives Corpus Christi (30 May).
QList<Calendario::Holiday> Calendario::holidays(int year) {
    const QDate tuesday = carnival(year);
    return {
        {QDate(year, 1, 1), QStringLiteral("Confraternização universal")},
        {QDate(year, 4, 21), QStringLiteral("Tiradentes")},
        {QDate(year, 5, 1), QStringLiteral("Dia do trabalhador")},
        {QDate(year, 9, 7), QStringLiteral("Independência do Brasil")},
        {QDate(year, 10, 12), QStringLiteral("Padroeira do Brasil")},
        {QDate(year, 11, 2), QStringLiteral("Finados")},
        {QDate(year, 11, 15), QStringLiteral("Proclamação da República")},
        {QDate(year, 12, 25), QStringLiteral("Natal")},
        {tuesday, QStringLiteral("Carnaval")},
        {tuesday.addDays(45), QStringLiteral("Paixão de Cristo")},
        {tuesday.addDays(47), QStringLiteral("Páscoa")},
        {tuesday.addDays(107), QStringLiteral("Corpus Christi")},
    };
}

QStringList Calendario::holidayList(int year, int month) {
    QStringList out;
    for (const Holiday& h : holidays(year))
        if (h.date.month() == month) out << QString::number(h.date.day()) + QStringLiteral(" - ") + h.name;
    return out;
}

int Calendario::moonPhase(const QDate& day) {
    constexpr qint64 lunation = 42524;
    // Each day's start is moved back 300 minutes, the 05:00 of the reference moment.
    const qint64 minutes = QDate(1901, 1, 19).daysTo(day) * 1440 - 5 * 60;
    // The double modulo keeps a negative count inside 0 to 42523, since C++ % keeps the sign. For
    // example, the reference day itself gives -300, which becomes 42224, which is phase 23.
    const qint64 inCycle = ((minutes % lunation) + lunation) % lunation;
    // 24 × 1771 = 42504, so only the last 20 minutes of the cycle give phase 24.
    return int(inCycle / 1771);
}

double Calendario::phaseFraction(int phase) {
    // Out-of-range phases are clamped; phase 12 gives (21252 + 885.5) / 42524 ≈ 0.52.
    return (std::clamp(phase, 0, 24) * 1771 + 1771 / 2.0) / 42524.0;
}

QString Calendario::phaseName(int phase) {
    if (phase <= 0 || phase >= 24) return QStringLiteral("Lua nova");
    if (phase < 6) return QStringLiteral("Lua crescente");
    if (phase == 6) return QStringLiteral("Quarto crescente");
    if (phase < 12) return QStringLiteral("Crescente gibosa");
    if (phase == 12) return QStringLiteral("Lua cheia");
    if (phase < 18) return QStringLiteral("Minguante gibosa");
    if (phase == 18) return QStringLiteral("Quarto minguante");
    return QStringLiteral("Lua minguante");
}

void Calendario::load() {
    const context::SettingsStore& settings = ctx_.settings;
    // Anything but a stored "1", including no setting at all, keeps the calendar hidden.
    visible = settings.GetSetting(settingKey("Calendario")) == QLatin1String("1");
    bool ok = false;
    const int storedLeft = settings.GetSetting(settingKey("CalendarioLeft")).trimmed().toInt(&ok);
    // A missing or non-numeric position falls back to the default, and a negative one becomes 0.
    left = ok ? std::max(0, storedLeft) : defaultLeft;
    const int storedTop = settings.GetSetting(settingKey("CalendarioTop")).trimmed().toInt(&ok);
    top = ok ? std::max(0, storedTop) : defaultTop;
    showDate(QDate::currentDate());
}

void Calendario::showDate(const QDate& date) {
    const QDate d = date.isValid() ? date : QDate::currentDate();
    ano = std::clamp(d.year(), firstYear, lastYear);
    mes = d.month();
    dia = d.day();
    refresh();
}

void Calendario::btnPrevAno() {
    if (ano > firstYear) --ano;
    refresh();
}

void Calendario::btnProxAno() {
    if (ano < lastYear) ++ano;
    refresh();
}

void Calendario::btnPrevMes() {
    // In January of firstYear nothing moves; otherwise January steps back to December of the year
    // before.
    if (mes > 1)
        --mes;
    else if (ano > firstYear) {
        mes = 12;
        --ano;
    }
    refresh();
}

void Calendario::btnProxMes() {
    if (mes < 12)
        ++mes;
    else if (ano < lastYear) {
        mes = 1;
        ++ano;
    }
    refresh();
}

void Calendario::leaveTxtAno() {
    bool ok = false;
    const int typed = txtAno.trimmed().toInt(&ok);
    if (ok && typed >= firstYear && typed <= lastYear) ano = typed;
    refresh();
}

void Calendario::leaveTxtMes() {
    const QString typed = txtMes.trimmed();
    bool ok = false;
    const int number = typed.toInt(&ok);
    if (ok && number >= 1 && number <= 12) {
        mes = number;
    } else if (!ok && !typed.isEmpty()) {
        // Matched by prefix in month order, so "ma" gives Março before Maio. A number outside 1 to
        // 12, or text matching no month, leaves mes as it was, and refresh writes its name back.
        const QString wanted = folded(typed);
        for (int m = 1; m <= 12; ++m)
            if (folded(monthName(m)).startsWith(wanted)) {
                mes = m;
                break;
            }
    }
    refresh();
}

void Calendario::clickDia(int day) {
    // A day outside the shown month is ignored, but refresh still runs.
    if (day >= 1 && day <= QDate(ano, mes, 1).daysInMonth()) dia = day;
    refresh();
}

void Calendario::btnCalendario() {
    visible = true;
    ctx_.settings.SaveSetting(settingKey("Calendario"), QStringLiteral("1"));
    showDate(QDate::currentDate());
}

void Calendario::btnFecha() {
    visible = false;
    ctx_.settings.SaveSetting(settingKey("Calendario"), QStringLiteral("0"));
}

void Calendario::moveTo(int newLeft, int newTop) {
    // Negative positions become 0 before both are saved.
    left = std::max(0, newLeft);
    top = std::max(0, newTop);
    ctx_.settings.SaveSetting(settingKey("CalendarioLeft"), QString::number(left));
    ctx_.settings.SaveSetting(settingKey("CalendarioTop"), QString::number(top));
}

void Calendario::refresh() {
    const QDate first(ano, mes, 1);
    // The day is pulled into the new month, e.g. the 31st becomes the 28th after moving to
    // February 2023.
    dia = std::clamp(dia, 1, first.daysInMonth());
    txtAno = QString::number(ano);
    txtMes = monthName(mes);
    feriados.clear();
    for (const Holiday& h : holidays(ano))
        if (h.date.month() == mes) feriados << h.date.day();
    lstFeriados = holidayList(ano, mes);
    faseLua = moonPhase(QDate(ano, mes, dia));
}

} // namespace office
