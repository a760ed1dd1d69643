#pragma once

#include <QDate>

namespace store {
class Database;
}

namespace maintenance {

class DemoRandom;

// The sample shop's cheques: some received from its first customers, post-dated over the
// weeks around the hand-over day, and a few issued to its suppliers, written through the
// cheque book; those due some days before the hand-over are already settled (deposited, or
// passed on to a supplier). Needs the customers and suppliers written; returns how many
// cheques were written.
int writeDemoCheques(store::Database& db, DemoRandom& random, const QDate& handOver);

} // namespace maintenance
