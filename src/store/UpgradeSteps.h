#pragma once

#include "store/UpgradeStep.h"

#include <vector>

namespace store {

// The numbered steps 1 to 108 that bring a database from the initial tables to the
// current schema, each with its data conversions.
class UpgradeSteps {
public:
    static const std::vector<UpgradeStep>& all();
    static const UpgradeStep& step(int number);
};

} // namespace store
