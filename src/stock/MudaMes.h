#pragma once

#include <QDate>
#include <QString>
#include <functional>

namespace context {
struct AppContext;
}
namespace stock {

// The month change: moves every product's sales statistics forward one month at a time
// until the company's working month (`UltMes` of Empresa) reaches the month of the working
// date. The screen has no fields: it shows its notice, runs as soon as it is shown and
// closes at the end.
//
// Each month is one transaction (the products' slots and totals, then `UltMes`), so a run
// that is cut short leaves `UltMes` at the last month completed and the next run goes on
// from there. At the month that opens a new year the yearly totals move back one year
// and the new year's total starts at 0; the monthly slots are kept, so the last 24 months
// stay readable across the turn of the year.
class MudaMes {
public:
    // What the long work has reached: a text for the user, months done, months in all.
    using Progress = std::function<void(const QString& text, int done, int total)>;

    static inline const QString caption = QStringLiteral("Mudança de mês");

    explicit MudaMes(context::AppContext& ctx);

    // The month-change check of the main window (at start and on MenuMudaMes): when the
    // working date is in another month than `UltMes` and today is not earlier than the
    // working date, a user with the MudancaMes permission is asked and on Yes the screen
    // "MudaMes" opens; a user without it is told to call someone who has it. True when the
    // screen ran and finished the change. When the user `asked` for it (the menu) and no
    // change is due, he is told why.
    static bool check(context::AppContext& ctx, const QDate& today = QDate::currentDate(),
                      bool asked = false);
    // Whether the check would ask: the working date's month differs from `UltMes` and
    // today is not earlier than the working date.
    static bool due(context::AppContext& ctx, const QDate& today = QDate::currentDate());

    QString lblAviso; // the notice, one line each
    QString result;   // "OK" when the change was made, "CANCELAR" when it was not
    // More than `longRun` months at once (a mistyped year) are asked about first; the
    // command line's --sim turns the question off.
    bool askLongRuns = true;
    static constexpr int longRun = 12;

    // The screen has been shown: runs the month change up to the working date's month,
    // reporting each month to `progress`, and shows the outcome. True on success. A working
    // date after `today`, or in a month before `UltMes`, is refused. Each month checks, in
    // its own transaction, that `UltMes` is still the month it starts from: another
    // workstation that got there first is never followed by a second shift.
    bool shown(const Progress& progress = {}, const QDate& today = QDate::currentDate());

private:
    bool fail();
    // Moves one month on from `from` (yyyymm); false, with nothing written, when `UltMes`
    // no longer holds `from`.
    bool step(const QString& from, const QString& next);

    context::AppContext& ctx_;
};

} // namespace stock
