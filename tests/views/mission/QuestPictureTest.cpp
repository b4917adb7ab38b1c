#include "views/mission/ActivityView.h"

#include "platform/backend/StageImage.h"
#include "views/announcement/AnnouncementView.h"
#include "views/main/MainCity.h"
#include "views/mission/QuestTest.h"

#include <cstdlib>
#include <filesystem>

using questtest::QuestTest;

namespace {

// Keeps a picture where KESTORIA_SCREENSHOTS names a folder, for a look at the screen.
void keep(const platform::StageImage& image, const std::string& name) {
    if (const char* folder = std::getenv("KESTORIA_SCREENSHOTS")) {
        EXPECT_TRUE(image.savePng(std::filesystem::path(folder) / name));
    }
}

}  // namespace

// The demo's quest window as the window draws it: the main quests with the finished one open,
// the daily quests, the event counting down, and the notice board from the city.
TEST_F(QuestTest, TheDemoQuestWindowAndNoticeBoardDrawTheirPanels) {
    enter();
    open(1);
    openRow(0);
    const platform::StageImage main(*stage);
    keep(main, "quests-main.png");
    EXPECT_EQ(main.pixel(400, 250), 0x2A3246u);  // the open panel's ground

    tapTab(2);
    keep(platform::StageImage(*stage), "quests-daily.png");
    tapTab(0);
    advance(1000);
    pump();
    const platform::StageImage event(*stage);
    keep(event, "quests-event.png");
    EXPECT_EQ(shown(*page<kestoria::ActivityView>()->dis(), "txt_time"), "1day(s)01:01:00");

    auto city = std::dynamic_pointer_cast<kestoria::MainCity>(app().viewController().levelSecondView());
    app().viewController().setLevelThirdView(nullptr);
    pump();
    ui.tap(*city->dis<platform::DisplayObject>("B27"));
    pump();
    keep(platform::StageImage(*stage), "notice-board.png");
    ASSERT_NE(std::dynamic_pointer_cast<kestoria::AnnouncementView>(app().viewController().levelThirdView()), nullptr);
}
