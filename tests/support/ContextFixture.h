#pragma once

#include "context/AppContext.h"
#include "context/CompanyRecord.h"
#include "support/ScriptedNavigator.h"
#include "support/ScriptedPrompter.h"
#include "support/TestDatabase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace testing_support {

// A workstation on a new database at the current schema level (SQLite, or MariaDB when
// TOLV_TEST_MYSQL names a server): its AppContext with the scripted prompter and
// navigator, and the company row, still unnamed, loaded. Screens' and services' tests
// start from this (or from LoginFixture and StockFixture, built on it), not from a SetUp
// of their own.
class ContextFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ctx.database = database.openAnother();
        ctx.company = std::make_unique<context::CompanyRecord>(*ctx.database);
        ctx.company->load();
    }

    TestDatabase database{TestDatabase::Start::CurrentLevel};
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    ScriptedNavigator navigator;
    context::AppContext ctx{context::Workstation(dir.path()), prompter, navigator};
};

} // namespace testing_support
