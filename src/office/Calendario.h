#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace context {
struct AppContext;
}
namespace office {

// The desk calendar of the main window: a month of the years 1900 to 2100 with the national
// holidays and the moon phase of the chosen day. Whether it is shown and where (in twips, as
// the main window's other desk items) live in the settings store: Calendario, CalendarioLeft,
// CalendarioTop.
class Calendario {
public:
    struct Holiday {
        QDate date;
        QString name;
        bool operator==(const Holiday&) const = default;
    };

    static constexpr int firstYear = 1900;
    static constexpr int lastYear = 2100;
    static constexpr int defaultLeft = 9000; // twips
    static constexpr int defaultTop = 150;

    explicit Calendario(context::AppContext& ctx);

    // "Janeiro" to "Dezembro".
    static const QStringList& monthNames();
    static QString monthName(int month);
    static QDate easter(int year);
    // Carnival Tuesday, 47 days before Easter: the movable holidays count from it.
    static QDate carnival(int year);
    // The year's holidays: the fixed ones, then Carnival, Good Friday, Easter, Corpus Christi.
    static QList<Holiday> holidays(int year);
    // The month's holidays in the same order, each as "day - name".
    static QStringList holidayList(int year, int month);
    // Phase of the moon on a day, 0 to 24 (0 and 24 near the new moon, 12 near the full moon):
    // the whole minutes from 19/01/1901 05:00 to the day's start, modulo 42524 (a lunation),
    // divided by 1771. Days before that moment count the cycle backwards.
    static int moonPhase(const QDate& day);
    // Fraction of the lunation (0 to 1) at the middle of a phase, for drawing it.
    static double phaseFraction(int phase);
    static QString phaseName(int phase);

    // What the calendar shows.
    int ano = 0, mes = 0, dia = 0;
    QString txtAno, txtMes; // the year and month boxes (the month by its name)
    QList<int> feriados;    // days of the month that are holidays
    QStringList lstFeriados;
    int faseLua = 0; // of the chosen day
    // Where it is and whether it is shown.
    bool visible = false;
    int left = defaultLeft, top = defaultTop;

    // Visibility and position from the settings store; shows today's month.
    void load();
    void showDate(const QDate& date);
    void btnPrevAno();
    void btnProxAno();
    void btnPrevMes();
    void btnProxMes();
    // A year of 1900 to 2100 typed in txtAno; anything else puts the shown year back.
    void leaveTxtAno();
    // A month typed in txtMes by number or name (or its first letters); anything else puts
    // the shown month back.
    void leaveTxtMes();
    void clickDia(int day);
    // BtnCalendario: shown again, at its stored place, on today's month.
    void btnCalendario();
    // The close button: hidden, and hidden at the next start.
    void btnFecha();
    // Dragged to a new place.
    void moveTo(int newLeft, int newTop);

private:
    void refresh();

    context::AppContext& ctx_;
};

} // namespace office
