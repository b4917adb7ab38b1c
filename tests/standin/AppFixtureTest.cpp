#include "support/AppFixture.h"

#include "support/IdlePing.h"
#include "support/ScenarioFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>

namespace {

class AppFixtureTest : public testsupport::AppFixture {
protected:
    [[nodiscard]] std::size_t pings() {
        const auto& log = game().received();
        return static_cast<std::size_t>(std::count_if(log.begin(), log.end(), testsupport::IdlePing::is));
    }
    static std::size_t count(const Lines& lines, const std::string& line) {
        return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
    }
};

// The city asks for the server time on a timer: over twenty minutes each ask is answered before
// the next timer, yet the waits between them cost no round trips (one per 100 ms would be 12,000).
TEST_F(AppFixtureTest, ALongWaitPingsOnlyAfterTrafficAndEachTimedRequestIsAnsweredInIt) {
    enter(testsupport::ScenarioFile::load(KESTORIA_STANDIN_SCENARIOS "/demo.json"));
    const std::size_t before = pings();
    advance(20 * 60 * 1000);
    const auto asked = requests();
    const auto events = timeline();
    ASSERT_GE(count(asked, "100/1"), 20u);
    EXPECT_EQ(count(events, "EVENT_SERVER_TIME_UPDATE"), count(asked, "100/1"));
    EXPECT_LE(pings() - before, asked.size());
}

}  // namespace
