#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace finance {

// The arithmetic every instalment screen shares (a sale on terms, an account split into
// instalments, a purchase on terms): the amount to split, the instalment value and its
// cents remainder, the due dates, and the term presets.
class InstalmentPlan {
public:
    struct Amounts {
        double valorParcelar = 0; // total − down payment
        double comJuros = 0;      // with the interest, one simple percentage on the whole
        double parcela = 0;       // each instalment, to cents (halves to even)
        double diferenca = 0;     // what N equal instalments miss, carried by the first
    };
    static Amounts amounts(double total, double entrada, double jurosPercent, int parcelas);

    // The N values: the first carries the remainder, the others are equal.
    static QList<double> values(const Amounts& a, int parcelas);

    // Instalment i (from 1) falls i months after the start when monthly (as far as the
    // calendar allows: 31/01 → end of February), otherwise i × `days` days after it.
    static QList<QDate> dueDates(const QDate& start, int parcelas, bool monthly, int days);

    // A term preset of the list: how many instalments, how many days apart, and where
    // the start date goes from today (nullopt: "CONFIGURAR MANUALMENTE", which keeps the
    // number and the interval as typed).
    struct Preset {
        QString name;
        int parcelas = 0;
        int days = 0;
        int startMonths = 0;
        int startDays = 0;
        QDate start(const QDate& today) const { return today.addMonths(startMonths).addDays(startDays); }
    };
    static const QList<Preset>& presets();
    static std::optional<Preset> preset(const QString& name);
    static inline const QString manual = QStringLiteral("CONFIGURAR MANUALMENTE");
};

} // namespace finance
