#pragma once

#include <QDate>

namespace context {
struct AppContext;
}

namespace maintenance {

struct DemoCatalogue;
class DemoRandom;

// The sample shop's credit ledger: a handful of neighbourhood customers who take goods on
// trust over the last three months and pay part of it now and then, written through the
// ledger's own service. Payments are not posted to the cash book: the year's till is opened
// and closed day by day, and a late entry would leave it open.
class DemoLedger {
public:
    // Writes the ledger up to the day before `handOver`; the number of entries written.
    // Throws store::DbError.
    static int write(context::AppContext& ctx, const DemoCatalogue& catalogue, DemoRandom& random,
                     const QDate& handOver);
};

} // namespace maintenance
