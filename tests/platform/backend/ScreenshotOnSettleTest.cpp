/*
 * Drives a ScreenshotOnSettle by a manual clock, so seconds of waiting pass at once and to the
 * millisecond. The fixture holds a stage with one box to disturb; start() begins the wait,
 * advance() runs the checks that fall due, and the callback leaves the outcome in `result`. The
 * tests cover a stage that comes to rest, one that stays busy, and a path that cannot be written.
 */
#include "platform/backend/ScreenshotOnSettle.h"

#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "support/ManualClock.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

using platform::ScreenshotOnSettle;

namespace {

class ScreenshotOnSettleTest : public testsupport::ManualClockTest {
protected:
    void start(const std::filesystem::path& path) {
        shot.emplace(stage, path, [this](bool saved) { result = saved; });
    }

    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>();
    std::shared_ptr<platform::Shape> box = stage->addChild(std::make_shared<platform::Shape>());
    testsupport::TempFolder folder;
    // Empty until the callback has run: EXPECT_FALSE(result) means no answer yet, while a failed
    // save compares equal to false.
    std::optional<bool> result;
    // Declared last, so it is destroyed before the stage and the result its callback writes to.
    std::optional<ScreenshotOnSettle> shot;
};

}  // namespace

TEST_F(ScreenshotOnSettleTest, WaitsUntilNothingHasChangedForAWhile) {
    const auto file = folder.path() / "settled.png";
    start(file);
    advance(600);
    box->graphics().beginFill(0xFF0000);
    box->graphics().drawRect(0, 0, 10, 10);
    // Quiet since 600 ms (seen at the check of 700): not written before 1700.
    advance(1000);
    EXPECT_FALSE(result);
    EXPECT_FALSE(std::filesystem::exists(file));
    advance(ScreenshotOnSettle::CHECK_MS);
    ASSERT_EQ(result, true);
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(ScreenshotOnSettleTest, GivesUpWaitingOnAStageThatNeverSettles) {
    const auto file = folder.path() / "busy.png";
    start(file);
    // Something moves every 50 ms, for ever.
    std::function<void()> move = [&] {
        box->setX(box->x() + 1);
        // Queues itself again through the captured reference, so `move` must outlive the advances
        // below.
        clock.callAfter(50, move);
    };
    move();
    advance(ScreenshotOnSettle::MAX_WAIT_MS - ScreenshotOnSettle::CHECK_MS);
    EXPECT_FALSE(result);
    advance(ScreenshotOnSettle::CHECK_MS);
    EXPECT_EQ(result, true);
}

TEST_F(ScreenshotOnSettleTest, ReportsAFileThatCannotBeWritten) {
    start(folder.path() / "no-such-folder" / "shot.png");
    advance(ScreenshotOnSettle::QUIET_MS + ScreenshotOnSettle::CHECK_MS);
    EXPECT_EQ(result, false);
}
