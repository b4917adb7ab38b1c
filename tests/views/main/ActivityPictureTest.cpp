/*
 * Drives the game from its head-up display and city with a scripted demo login, checking that each
 * activity window opens and shows the demo's data. Each step taps an opener, pumps, then reads the
 * window from the view controller's third level, so a tap that opened nothing or another type of
 * window comes back null and stops the test. Pictures are taken while a window is still up, before
 * it is closed for the next one.
 */
#include "platform/backend/StageImage.h"
#include "support/AppFixture.h"
#include "support/ScenarioFile.h"
#include "classes/GameApp.h"
#include "classes/ViewController.h"
#include "views/announcement/AnnouncementFuli.h"
#include "views/announcement/AnnouncementView.h"
#include "views/component/list/ExpansionList.h"
#include "views/feast/FeastBaseView.h"
#include "views/main/MainCity.h"
#include "views/main/MainView.h"
#include "views/rank/RankBaseView.h"
#include "views/rank/RankView.h"
#include "views/topUp/RechargeBaseView.h"
#include "views/worship/GodItemRender.h"
#include "views/worship/WorshipView.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// Keeps a picture where KESTORIA_SCREENSHOTS names a folder, for a look at the screen.
void keep(const platform::Stage& stage, const std::string& name) {
    // With the variable unset nothing is written and the checks run just the same; a failed save
    // is reported without ending the test.
    if (const char* folder = std::getenv("KESTORIA_SCREENSHOTS")) {
        EXPECT_TRUE(platform::StageImage(stage).savePng(std::filesystem::path(folder) / name));
    }
}

class ActivityPictureTest : public testsupport::AppFixture {
protected:
    void SetUp() override {
        // This counter is static and outlives a fixture, so it is zeroed before the game starts;
        // the worship check below relies on counting from 0.
        kestoria::GodItemRender::bitNum = 0;
        enter(testsupport::ScenarioFile::load(KESTORIA_STANDIN_SCENARIOS "/demo.json"));
    }
    // Taps a child of the head-up display and gives the window that opened.
    template <class Window>
    std::shared_ptr<Window> openFromHud(const char* name) {
        const auto hud = std::dynamic_pointer_cast<kestoria::MainView>(app().viewController().levelFirstView());
        ui.tap(*hud->dis(name));
        pump();
        // The cast gives null for an empty level or another window type, so callers assert before
        // using the result.
        return std::dynamic_pointer_cast<Window>(app().viewController().levelThirdView());
    }
    // The window's close button, which takes it off the screen.
    void close(const kestoria::BaseView& window) {
        ui.tap(*window.dis("close_btn"));
        pump();
        // The caller's shared pointer keeps the window alive after it leaves the screen, so its
        // parent can still be read.
        EXPECT_EQ(window.parent(), nullptr);
    }
};

// The demo's ranking, worship, feast and top-up windows opened from the head-up display, and the
// benefit offer from the city's notice board, as they draw.
TEST_F(ActivityPictureTest, TheDemoActivityWindowsOpenFromTheCityWithTheDemosData) {
    const auto rank = openFromHud<kestoria::RankBaseView>("rankIcon1");
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(rank->rankView()->table()->length(), 12);
    keep(*stage, "activity-rank.png");
    close(*rank);

    const auto worship = openFromHud<kestoria::WorshipView>("worshipIcon1");
    ASSERT_NE(worship, nullptr);
    // Counted up from the 0 set in SetUp, so a leftover count would show here.
    EXPECT_EQ(kestoria::GodItemRender::bitNum, 3);
    keep(*stage, "activity-worship.png");
    close(*worship);

    const auto feast = openFromHud<kestoria::FeastBaseView>("feastIcon1");
    ASSERT_NE(feast, nullptr);
    keep(*stage, "activity-feast.png");
    close(*feast);

    const auto topUp = openFromHud<kestoria::RechargeBaseView>("topUpBtn");
    ASSERT_NE(topUp, nullptr);
    EXPECT_EQ(ui.textOf(*topUp->currentView()->dis("currLvl")), "2");
    keep(*stage, "activity-topup.png");
    close(*topUp);

    // The notice board is a spot in the city, which stands at level two, so this tap can't go
    // through openFromHud.
    auto city = std::dynamic_pointer_cast<kestoria::MainCity>(app().viewController().levelSecondView());
    ui.tap(*city->dis<platform::DisplayObject>("B27"));
    pump();
    const auto board = std::dynamic_pointer_cast<kestoria::AnnouncementView>(app().viewController().levelThirdView());
    ASSERT_NE(board, nullptr);
    // The offer belongs to the board, so it is reached through the board and not through the third
    // level.
    ui.tap(*ui.get(*board->dis(), "item3"));
    pump();
    ASSERT_NE(board->fuli(), nullptr);
    EXPECT_EQ(ui.textOf(*board->fuli()->dis("buyNumTxt")), "7/10");
    keep(*stage, "activity-benefit.png");
}

}  // namespace
