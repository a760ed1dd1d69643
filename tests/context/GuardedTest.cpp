/*
 * Tests context::guarded, which runs a callable under an AppContext and catches store::DbError.
 * The error's text is shown through the prompter with the Critical icon. Work without a result
 * yields a bool, while work with a result yields a std::optional that is empty after a failure.
 * Any other exception passes through with nothing shown.
 */
#include "context/Guarded.h"
#include "context/HeadlessNavigator.h"
#include "support/ScriptedPrompter.h"
#include "support/TestDatabase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

using testing_support::ScriptedPrompter;

namespace {

struct GuardedTest : ::testing::Test {
    testing_support::TestDatabase database;
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    context::HeadlessNavigator navigator;
    context::AppContext ctx{context::Workstation(dir.path()), prompter, navigator};

    // A real failure of the engine, with the text it gives.
    QString failureText() {
        try {
            database.db().select(QStringLiteral("SELECT * FROM NoSuchTable"));
        } catch (const store::DbError& e) {
            return e.text();
        }
        // Empty only if the query did not throw, which the first test rejects.
        return {};
    }
};

TEST_F(GuardedTest, ADatabaseFailureIsShownAndStopsTheWork) {
    const QString text = failureText();
    ASSERT_FALSE(text.isEmpty());
    bool after = false;
    EXPECT_FALSE(context::guarded(ctx, [&] {
        database.db().select(QStringLiteral("SELECT * FROM NoSuchTable"));
        after = true;
    }));
    // The line after the failing call never runs.
    EXPECT_FALSE(after);
    EXPECT_EQ(prompter.shown(),
              (QList<ScriptedPrompter::Shown>{{text, context::Prompter::Icon::Critical, {}}}));

    prompter.clear();
    const auto none = context::guarded(
        ctx, [&] { return database.db().scalar(QStringLiteral("SELECT X FROM NoSuchTable")); });
    // Work that returns a value yields an empty optional on failure, with the same text shown.
    EXPECT_FALSE(none.has_value());
    EXPECT_EQ(prompter.texts(), QStringList{text});
}

TEST_F(GuardedTest, WorkThatGetsThroughShowsNothing) {
    EXPECT_TRUE(context::guarded(ctx, [] {}));
    const auto value = context::guarded(ctx, [] { return 7; });
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(*value, 7);
    EXPECT_TRUE(prompter.shown().isEmpty());
}

// Only database failures are the guard's: anything else is a fault and goes on up.
TEST_F(GuardedTest, OtherExceptionsAreNotSwallowed) {
    // A logic_error propagates out of guarded and no message is shown.
    EXPECT_THROW(context::guarded(ctx, [] { throw std::logic_error("fault"); }), std::logic_error);
    EXPECT_TRUE(prompter.shown().isEmpty());
}

} // namespace
