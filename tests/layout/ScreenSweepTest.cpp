#include "support/ScreenSweep.h"

#include "views/base/BaseView.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using testsupport::SweptScreen;

class ScreenSweepTest : public testsupport::ScreenSweep {};

// Every class of the screen registry is shown by some screen or tab of the sweep, each visit
// standing on the stage: a screen added to the registry without an opening in the sweep fails
// here, not silently unchecked.
TEST_F(ScreenSweepTest, ShowsEveryRegisteredClassOnTheStage) {
    enterDemo();
    std::set<std::string> described;
    const auto missed = sweep([&](const SweptScreen& shown) {
        EXPECT_NE(shown.view, nullptr) << shown.describe();
        if (shown.view) {
            EXPECT_NE(shown.view->stage(), nullptr) << shown.describe() << " is not on the stage";
        }
        EXPECT_TRUE(described.insert(shown.describe()).second) << shown.describe() << " visited twice";
    });
    EXPECT_EQ(missed, Lines{});
    EXPECT_EQ(visited(), static_cast<int>(described.size()));
}

}  // namespace
