/*
 * Holds the instalment arithmetic, which keeps no state. amounts derives the sum to split and the
 * equal instalment, and values spreads that sum with the cents remainder on the first instalment.
 * dueDates lays out the dates from a start date. presets holds the named terms, which preset looks
 * up by name.
 */
#include "finance/InstalmentPlan.h"

#include "store/Rounding.h"

namespace finance {

InstalmentPlan::Amounts InstalmentPlan::amounts(double total, double entrada, double jurosPercent,
                                                int parcelas) {
    Amounts a;
    a.valorParcelar = total - entrada;
    a.comJuros = a.valorParcelar;
    // The interest is a simple percentage on the whole amount, so 1000 at 5 gives 1050.
    if (jurosPercent != 0) a.comJuros = a.valorParcelar + a.valorParcelar * jurosPercent / 100;
    // With no instalments, only valorParcelar and comJuros are filled, and parcela and diferenca
    // stay 0.
    if (parcelas <= 0) return a;
    a.parcela = store::Round(a.comJuros / parcelas, 2);
    const double sum = store::Round(a.parcela * parcelas, 2);
    // For example, 100 over 3 gives parcela 33.33 and sum 99.99, so diferenca is 0.01.
    if (sum != store::Round(a.comJuros, 2)) a.diferenca = store::Round(a.comJuros - sum, 2);
    return a;
}

QList<double> InstalmentPlan::values(const Amounts& a, int parcelas) {
    QList<double> list;
    double remainder = a.diferenca;
    for (int i = 0; i < parcelas; ++i) {
        // Only the first value carries diferenca, so the 100-over-3 example gives 33.34, 33.33 and
        // 33.33, which sums back to the total.
        list << store::Round(a.parcela + remainder, 2);
        remainder = 0;
    }
    return list;
}

QList<QDate> InstalmentPlan::dueDates(const QDate& start, int parcelas, bool monthly, int days) {
    QList<QDate> dates;
    for (int i = 1; i <= parcelas; ++i)
        dates << (monthly ? start.addMonths(i) : start.addDays(qint64(i) * days));
    return dates;
}

const QList<InstalmentPlan::Preset>& InstalmentPlan::presets() {
    // The two presets 15 days apart start 15 days on, so their first instalment falls on
    // the first day count of their label, as with every other preset.
    static const QList<Preset> list = {
        {manual, 0, 0, 0, 0},
        {QStringLiteral("30/60"), 2, 30, 0, 0},
        {QStringLiteral("30/45/60"), 3, 15, 0, 15},
        {QStringLiteral("30/45/60/75/90"), 5, 15, 0, 15},
        {QStringLiteral("30/60/90"), 3, 30, 0, 0},
        {QStringLiteral("60/90/120"), 3, 30, 1, 0},
        {QStringLiteral("30/60/90/120"), 4, 30, 0, 0},
        {QStringLiteral("30/60/90/120/150"), 5, 30, 0, 0},
        {QStringLiteral("90/120/150"), 3, 30, 2, 0},
        {QStringLiteral("28/42"), 2, 14, 0, 14},
        {QStringLiteral("28/42/56"), 3, 14, 0, 14},
        {QStringLiteral("28/35/42"), 3, 7, 0, 21},
        {QStringLiteral("30"), 1, 30, 0, 0},
        {QStringLiteral("60"), 1, 60, 0, 0},
        {QStringLiteral("90"), 1, 90, 0, 0},
        {QStringLiteral("120"), 1, 120, 0, 0},
        {QStringLiteral("150"), 1, 150, 0, 0},
    };
    return list;
}

std::optional<InstalmentPlan::Preset> InstalmentPlan::preset(const QString& name) {
    // The manual name is listed first in presets but never returned as a preset, so callers keep
    // the typed number and interval.
    if (name == manual) return std::nullopt;
    for (const Preset& p : presets())
        if (p.name == name) return p;
    return std::nullopt;
}

} // namespace finance
