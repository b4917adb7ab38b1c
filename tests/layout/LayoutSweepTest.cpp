#include "layout/LayoutChecks.h"
#include "support/ScreenSweep.h"

#include "platform/backend/StageImage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <string>
#include <vector>

namespace {

using layouttest::LayoutChecks;
using testsupport::SweptScreen;

// The texts the screens cut on purpose.
const std::vector<layouttest::CutException> CUTS{
    {"charBtu/label_txt",
     "the chat bar shows the newest chat line, of any length, on its one line and cuts it at the bar's "
     "end; the chat panel shows the line whole"},
};

class LayoutSweepTest : public testsupport::ScreenSweep {
protected:
    // Keeps a picture of each screen and tab where KESTORIA_SCREENSHOTS names a folder.
    void keep(const SweptScreen& shown) const {
        const char* folder = std::getenv("KESTORIA_SCREENSHOTS");
        if (!folder) return;
        std::string name = shown.screen + (shown.tabIndex < 0 ? "" : "-" + std::to_string(shown.tabIndex)) + ".png";
        EXPECT_TRUE(platform::StageImage(*stage).savePng(std::filesystem::path(folder) / name));
    }
};

// Every screen of the registry, on the demo's data, each tab of a tabbed window: what it draws
// breaks no word, stays in its box, its window and the stage, lies over no other text, and
// every tap target and close control takes the tap aimed at it.
TEST_F(LayoutSweepTest, EveryScreenDrawsItsTextsAndTapTargetsClearOfEachOther) {
    enterDemo();
    const LayoutChecks checks(*stage, {}, CUTS);
    std::vector<std::string> reports;
    const auto missed = sweep([&](const SweptScreen& shown) {
        for (auto& report : checks.check(shown)) reports.push_back(std::move(report));
        keep(shown);
    });
    EXPECT_EQ(missed, Lines{});
    for (const auto& r : reports) ADD_FAILURE() << r;
}

}  // namespace
