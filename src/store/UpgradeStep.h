#pragma once

#include "store/UpgradeContext.h"

#include <QStringList>
#include <functional>

namespace store {

// One numbered step of the schema upgrade.
struct UpgradeStep {
    using Conversion = std::function<void(UpgradeContext&)>;

    int number = 0;
    QStringList statements;        // Jet-form schema statements; a failing one is skipped
    QStringList mariaDbStatements; // replaces `statements` on MariaDB when not empty
    Conversion convert;            // data conversions, after the statements
    QStringList after;             // statements run after the conversions
    // Normally the level is raised together with the conversions, in one transaction.
    // When the conversions guard themselves against a second run, the level may instead
    // wait for the `after` statements (needed when those complete the step's schema).
    bool levelAfterStatements = false;
    // When set and false, the step's statements are not run (a destructive statement
    // that must happen once only).
    std::function<bool(Database&)> statementsWanted;
};

} // namespace store
