/*
 * Plays the demo scenario through the zeppelin, consortium and smelting tabs and checks what they
 * show on the way. The window is opened on a tab, the test taps its way through a trade or a
 * smelt, and the stage is drawn into pictures at chosen moments. The pictures can be saved for
 * viewing, and one of them is also cut up to compare icons.
 */
#include "platform/backend/StageImage.h"
#include "support/ObjectPicture.h"
#include "support/ScenarioFile.h"
#include "views/govern/ConsortiumView.h"
#include "views/govern/SmeltingView.h"
#include "views/govern/TeamListScreenView.h"
#include "views/component/list/ExpansionList.h"
#include "views/component/list/PageTileList.h"
#include "views/govern/SmeltingListInfoPannel.h"
#include "views/store/StoreListView.h"
#include "views/govern/GovernTest.h"
#include "views/govern/TargetParterRender.h"
#include "views/govern/VisitedMerchantRender.h"
#include "views/govern/ZeppelinView.h"
#include "views/component/IconSeat.h"

#include <cstdlib>
#include <filesystem>

namespace governtest {
namespace {

// Keeps a picture where KESTORIA_SCREENSHOTS names a folder, for a look at the screen.
void keep(const platform::StageImage& image, const std::string& name) {
    // Without the variable nothing is written and the test's other checks still run; with it, a
    // failed save fails the test.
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
    // Taken before the trade is tapped, since the six icons below are all cut from this one
    // picture.
    const platform::StageImage tabShown(*stage);
    keep(tabShown, "govern-zeppelin.png");
    // Its three partners and three visited merchants each in a picture of their own.
    std::vector<testsupport::ObjectPicture> traders;
    for (int seat = 0; seat < 3; ++seat) traders.emplace_back(tabShown, *zeppelin->partner(seat)->iconSeat()->icon());
    for (int seat = 0; seat < 3; ++seat) traders.emplace_back(tabShown, *zeppelin->merchant(seat)->iconSeat()->icon());
    // No two of the six pictures may look alike, so two seats drawn with the same icon fail here.
    EXPECT_TRUE(testsupport::alikePairs(traders).empty()) << testsupport::alikePairs(traders).size() << " pairs alike";
    tap(*zeppelin->tradeButton());
    // Sixty steps of 40 ms let 2400 ms of the trade run before the next picture.
    for (int i = 0; i < 60; ++i) advance(40);
    keep(platform::StageImage(*stage), "govern-zeppelin-trade.png");
    showTab(3);
    const auto consortium = tab<kestoria::ConsortiumView>();
    ASSERT_TRUE(consortium);
    EXPECT_EQ(text(*consortium, "s_name"), "Silk Trader");
    EXPECT_TRUE(consortium->hireAllButton()->enabled());
    keep(platform::StageImage(*stage), "govern-consortium.png");
}

// The demo's smelting tab: the ores up to its level, a partner chosen, an ore picked, a smelt.
TEST_F(GovernTest, TheDemoSmeltingTabListsItsOresAndAnimatesASmelt) {
    enter(testsupport::ScenarioFile::load(KESTORIA_STANDIN_SCENARIOS "/demo.json"));
    open(4);
    const auto smelting = tab<kestoria::SmeltingView>();
    ASSERT_TRUE(smelting);
    const auto grid = ui.get<kestoria::PageTileList>(*smelting->listInfoPannel()->grid(), "list");
    // Three ores are listed before a partner is chosen; the count becomes four once the second
    // partner is confirmed.
    EXPECT_EQ(grid->dataProvider()->length(), 3);
    tap(*smelting->partnerButton(0));
    auto& partners = smelting->teamListScreen();
    // This tap goes straight to the list cell, so it needs a pump of its own; the fixture's tap
    // for buttons pumps by itself.
    ui.tap(*partners.list()->cellAt(1));
    pump();
    keep(platform::StageImage(*stage), "govern-smelting-partners.png");
    tap(*partners.okButton());
    EXPECT_EQ(grid->dataProvider()->length(), 4) << "the level-8 partner lists the gold ore";
    ui.tap(*grid->cellAt(2));
    pump();
    EXPECT_TRUE(smelting->creatBtn()->enabled());
    keep(platform::StageImage(*stage), "govern-smelting.png");
    tap(*smelting->creatBtn());
    ASSERT_TRUE(smelting->playingEffect());
    // Stops at the frame where the gain shows. The cap of 60 steps keeps an effect that never gets
    // there from looping for ever.
    for (int i = 0; i < 60 && smelting->playingEffect()->currentFrame() < kestoria::SmeltingView::GAIN_FRAME; ++i) {
        advance(40);
    }
    keep(platform::StageImage(*stage), "govern-smelting-result.png");
}

}  // namespace
}  // namespace governtest
