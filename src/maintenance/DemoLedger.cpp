/*
 * Builds the sample shop's credit ledger in two passes. The first plans, for up to five customers
 * who are not companies, dated purchases and part payments from ninety days before the hand-over
 * up to the day before it. The second sorts these by day and writes them through
 * finance::CreditLedger in one transaction. As it goes, it settles each customer's oldest debits
 * once that customer's payments cover them whole. The ledger's clock returns the day of the event
 * being written.
 */
#include "maintenance/DemoLedger.h"

#include "context/AppContext.h"
#include "finance/CreditLedger.h"
#include "maintenance/DemoCatalogue.h"
#include "store/Dates.h"
#include "store/Rounding.h"
#include "store/Transaction.h"

#include <QStringList>
#include <algorithm>
#include <vector>

namespace maintenance {

namespace {

// At most this many customers get a ledger, or fewer when the catalogue has fewer people.
constexpr int customers = 5;

struct Event {
    QDate day;
    int customer;
    bool payment;
    double valor;
    QString descricao;
};

} // namespace

int DemoLedger::write(context::AppContext& ctx, const DemoCatalogue& catalogue, DemoRandom& random,
                      const QDate& handOver) {
    static const QStringList goods = {
        QStringLiteral("COMPRAS DA SEMANA"),       QStringLiteral("PÃO, LEITE E CAFÉ"),
        QStringLiteral("MATERIAL DE LIMPEZA"),     QStringLiteral("ARROZ, FEIJÃO E ÓLEO"),
        QStringLiteral("FERRAMENTAS E PARAFUSOS"), QStringLiteral("TINTA E PINCÉIS"),
        QStringLiteral("GÁS DE COZINHA"),          QStringLiteral("CARNE E LEGUMES"),
    };
    // People, not firms, buy on trust at the counter.
    std::vector<const DemoParty*> people;
    // Pointers into catalogue.customers, so the catalogue must outlive this call.
    for (const DemoParty& party : catalogue.customers)
        if (!party.company && int(people.size()) < customers) people.push_back(&party);

    std::vector<Event> events;
    const QDate first = handOver.addDays(-90);
    for (int c = 0; c < int(people.size()); ++c) {
        double owed = 0;
        // The first entry falls 0 to 20 days after the start, and the later ones 4 to 16 days
        // apart while before handOver.
        QDate day = first.addDays(random.between(0, 20));
        while (day < handOver) {
            // Mostly goods; a payment of part of what is owed now and then.
            if (owed > 0 && random.chance(0.3)) {
                // The payment is 30% to 100% of the balance, rounded to tens. Owed 137.50 at 0.5
                // gives 68.75, then 6.875, rounded to 7, so 70. Owed 18 at 0.9 rounds up to 20 and
                // is capped at 18 below. A balance rounding to 0 makes no event that day.
                const double valor = store::Round(owed * random.between(0.3, 1.0) / 10, 0) * 10;
                if (valor > 0) {
                    events.push_back(
                        {day, c, true, std::min(valor, owed), finance::CreditLedger::pagamentoNestaData});
                    owed -= std::min(valor, owed);
                }
            } else {
                const double valor = store::Round(random.between(12.0, 180.0), 2);
                events.push_back({day, c, false, valor, random.pick(goods)});
                owed += valor;
            }
            day = day.addDays(random.between(4, 16));
        }
    }
    // A stable sort keeps each customer's own order, and keeps customers in plan order on a shared
    // day.
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.day < b.day; });

    QDate today;
    // Each entry is stamped with its event's day at 10:00, since `today` is set before every add.
    finance::CreditLedger ledger(ctx.db(), [&today] { return QDateTime(today, QTime(10, 0)); });
    struct Open {
        qint64 sequencia;
        double valor;
    };
    std::vector<std::vector<Open>> openDebits(people.size());
    // Payment money carried forward until it covers a whole open debit.
    std::vector<double> paid(people.size(), 0.0); // paid and not yet matched to a note
    store::Transaction transaction(ctx.db());
    for (const Event& e : events) {
        today = e.day;
        const DemoParty& party = *people[e.customer];
        // A debit is due a month later; a payment is dated the day it was made.
        const qint64 sequencia = ledger.add(
            {e.payment ? finance::CreditLedger::pagamento : finance::CreditLedger::debito, party.codigo,
             party.nome, store::FormatDate(e.payment ? e.day : e.day.addDays(30)), e.descricao, e.valor});
        auto& open = openDebits[e.customer];
        if (!e.payment) {
            open.push_back({sequencia, e.valor});
            continue;
        }
        // The shopkeeper crosses out the oldest notes the payments have covered.
        paid[e.customer] += e.valor;
        // Debits are settled whole and oldest first. With open debits of 50 and 40 and a payment
        // of 70, the 50 is settled and 20 waits for the next payment.
        while (!open.empty() && paid[e.customer] >= open.front().valor) {
            paid[e.customer] -= open.front().valor;
            ledger.settle(open.front().sequencia);
            open.erase(open.begin());
        }
    }
    transaction.commit();
    // Counts debits and payments; settlements are not counted.
    return int(events.size());
}

} // namespace maintenance
