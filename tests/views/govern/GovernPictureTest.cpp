#include "platform/backend/StageImage.h"
#include "support/ScenarioFile.h"
#include "views/govern/ConsortiumView.h"
#include "views/govern/GovernTest.h"
#include "views/govern/TargetParterRender.h"
#include "views/govern/ZeppelinView.h"

#include <cstdlib>
#include <filesystem>

namespace governtest {
namespace {

// Keeps a picture where KESTORIA_SCREENSHOTS names a folder, for a look at the screen.
void keep(const platform::StageImage& image, const std::string& name) {
    if (const char* folder = std::getenv("KESTORIA_SCREENSHOTS")) {
        EXPECT_TRUE(image.savePng(std::filesystem::path(folder) / name));
    }
}

// The demo's zeppelin and consortium tabs as the window draws them.
TEST_F(GovernTest, TheDemoZeppelinAndConsortiumTabsDrawTheirRecords) {
    enter(testsupport::ScenarioFile::load(KESTORIA_STANDIN_SCENARIOS "/demo.json"));
    open(2);
    const auto zeppelin = tab<kestoria::ZeppelinView>();
    ASSERT_TRUE(zeppelin);
    EXPECT_EQ(zeppelin->partner(1)->label(), "Desert Caravan");
    EXPECT_TRUE(zeppelin->tradeButton()->enabled());
    keep(platform::StageImage(*stage), "govern-zeppelin.png");
    tap(*zeppelin->tradeButton());
    for (int i = 0; i < 60; ++i) advance(40);
    keep(platform::StageImage(*stage), "govern-zeppelin-trade.png");
    showTab(3);
    const auto consortium = tab<kestoria::ConsortiumView>();
    ASSERT_TRUE(consortium);
    EXPECT_EQ(text(*consortium, "s_name"), "Silk Trader");
    EXPECT_TRUE(consortium->hireAllButton()->enabled());
    keep(platform::StageImage(*stage), "govern-consortium.png");
}

}  // namespace
}  // namespace governtest
