/*
 * Opens the building pop-up from the city and plays it against a scripted game server, from the
 * tap on a building to the replies that fill or close it. begin() has to come first in a test: it
 * completes the script, enters the game, unlocks the features and clears the requests sent so far.
 * The pop-up is one object shared by the buildings, so the tests look at what it keeps from the
 * building before, and at the Mobilize countdown that runs on the one-second ticker.
 */
#include "views/main/UpgradeView.h"

#include "classes/ModelLocator.h"
#include "platform/display/MovieClip.h"
#include "support/ValueText.h"
#include "views/component/TextButton.h"
#include "views/main/MainCity.h"
#include "views/main/MainViewTest.h"
#include "views/tip/SimpleAlertTip.h"

using namespace maintest;

namespace {

// The city of the head-up display with the castle, the market and the barracks, the levy and
// the free soldiers unlocked. The server answers the castle's upgrade data at once and the
// market's half a second later; the free-soldier state comes when a test sends it.
class UpgradePopUpTest : public MainViewTest {
protected:
    // Starts nothing here, because the script has to be complete before the app starts; begin()
    // does both.
    void SetUp() override {}
    void begin(const std::function<void(Scenario&)>& first = {}) {
        Scenario s = scenario();
        // Runs before the default rules are added, so a test's own rules stand ahead of them.
        if (first) first(s);
        // The request 203/4 is answered by a 203/1 packet with the buildings; the last number of
        // each is its level, so B1 shows "Level: 5".
        s.game.on(203, 4).send(203, 1, {Value::array({Value::array({"B1", "8001,0001", 5}),
                                                       Value::array({"B6", "8001,0006", 2}),
                                                       Value::array({"B13", "8001,0013", 1})})});
        // After the success flag and the message come the time, the gold, whether the upgrade is
        // allowed, and the note, whose bold tag is not shown as text.
        s.game.on(203, 2).when(0, "B1").send(203, 2, {true, "", "00:10:00", 120, true, "Walls: <b>+1</b>"});
        s.game.on(203, 2).when(0, "B6").wait(500).send(203, 2, {true, "", "00:02:00", 40, false, "More rooms"});
        // Answers for the buildings without a rule of their own, here the barracks B13.
        s.game.on(203, 2).send(203, 2, {true, "", "00:05:00", 80, true, "Drill yard"});
        s.game.on(203, 3).send(203, 3, {true, ""});
        s.game.on(205, 4).send(205, 4, {true, "", 120});
        s.game.on(205, 8);
        enter(std::move(s));
        unlock({"3002,0201", "3002,0403"});
        advance(kestoria::SimpleAlertTip::DELAY_MS);  // the start screen's message box goes
        clear();
    }
    [[nodiscard]] std::shared_ptr<kestoria::MainCity> city() const {
        return std::dynamic_pointer_cast<kestoria::MainCity>(app().viewController().levelSecondView());
    }
    void tapBuilding(const std::string& id) {
        ui.tap(*city()->dis(id));
        pump();
    }
    [[nodiscard]] std::shared_ptr<kestoria::UpgradeView> popup() const { return city()->upgrade(); }
    [[nodiscard]] std::string text(const char* field) const { return ui.textOf(*popup()->dis(field)); }
    // Gold, time and note, as the pop-up shows them.
    [[nodiscard]] std::vector<std::string> upgradeData() const {
        return {text("gold_txt"), text("time_txt"), text("updateInfoTxt")};
    }
    [[nodiscard]] std::shared_ptr<platform::DisplayObject> button(const std::string& name) const {
        return ui.get(*popup()->dis("icon_group_mc"), name);
    }
    // Whether the button shows its disabled look.
    [[nodiscard]] bool greyed(const std::string& name) const { return !button(name)->filters().empty() ||
                                                                     frameOf(*button(name)) == 4; }
    // An object that is not a clip counts as frame 1, so greyed() then goes by its filters alone.
    [[nodiscard]] static int frameOf(const platform::DisplayObject& o) {
        const auto* clip = dynamic_cast<const platform::MovieClip*>(&o);
        return clip ? clip->currentFrame() : 1;
    }

    // The free-soldier reply: the next free soldiers that many seconds from now.
    void soldiers(double secondsLeft, int count) {
        // Server time is in milliseconds: 2.5 seconds left gives a moment 2500 ms ahead.
        const double next = kestoria::GameApp::ServerTime() + secondsLeft * 1000;
        game().push(ScriptPacket(205, 8, {true, "", 0, 0, next, count}));
        pump();
    }

    using Names = std::vector<std::string>;
};

}  // namespace

TEST_F(UpgradePopUpTest, TheCastleShowsItsPictureNameLevelAndItsUpgradeData) {
    begin();
    tapBuilding("B1");
    EXPECT_EQ(text("city_txt"), "Castle");
    EXPECT_EQ(text("level_txt"), "Level: 5");
    EXPECT_EQ(text("info_txt"), "The heart of your realm. Levy taxes, manage slaves and rise in rank here.");
    EXPECT_EQ(upgradeData(), (Names{"Gold: 120", "Time: 00:10:00", "Walls: +1"}));
    const auto picture = popup()->dis<platform::DisplayObjectContainer>("icon_mc");
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->numChildren(), 1);
    EXPECT_GT(picture->getChildAt(0)->width(), 0);
    // A single request: the free-soldier state, 205/8, is not asked for at the castle.
    EXPECT_EQ(requests(), Names{"203/2"});
}

TEST_F(UpgradePopUpTest, TheMarketTappedRightAfterTheCastleShowsTheCastlesDataUntilItsOwnArrives) {
    begin();
    tapBuilding("B1");
    ui.tap(*popup()->dis("closeBtn"));
    tapBuilding("B6");
    EXPECT_EQ(text("city_txt"), "Market");
    // The name changes at once, but the gold, time and note wait for the reply and still hold the
    // castle's values.
    EXPECT_EQ(upgradeData(), (Names{"Gold: 120", "Time: 00:10:00", "Walls: +1"}));
    // Passes the 500 ms the server waits before it answers for the market.
    advance(600);
    EXPECT_EQ(upgradeData(), (Names{"Gold: 40", "Time: 00:02:00", "More rooms"}));

    // The market's upgrade is not allowed: its button ignores taps.
    clear();
    ui.tap(*popup()->dis("upgradeLevelBtn"));
    pump();
    EXPECT_EQ(requests(), Names{});
    ui.tap(*popup()->dis("closeBtn"));
    tapBuilding("B1");
    // Drops the 203/2 sent by opening the castle again, so the list below starts with the upgrade.
    clear();
    ui.tap(*popup()->dis("upgradeLevelBtn"));
    pump();
    EXPECT_EQ(requests(), (Names{"203/3", "200/6"}));  // the pop-up stays; the reply asks for the cooldowns
    EXPECT_EQ(testsupport::ValueText::describe(game().last(203, 3)->fields), R"(["B1"])");
    EXPECT_NE(popup()->parent(), nullptr);
}

TEST_F(UpgradePopUpTest, MobilizeCountsDownUnderThePointerAndIsEnabledWhenTheWaitIsOver) {
    begin();
    tapBuilding("B13");
    soldiers(2.5, 3);
    EXPECT_TRUE(greyed("Mobilize"));
    ui.hover(*button("Mobilize"));
    // Only the beginning is compared, because the last digit depends on how much of the 2.5
    // seconds has passed.
    EXPECT_EQ(text("info_txt").rfind("Next free soldiers in: 00:00:0", 0), 0u);
    clear();
    ui.tap(*button("Mobilize"));  // disabled: nothing
    pump();
    EXPECT_EQ(requests(), Names{});
    // Three ticks go past the 2.5 seconds, and the pointer stays on the button meanwhile.
    seconds(3);
    EXPECT_FALSE(greyed("Mobilize"));  // enabled under the pointer
    ui.moveTo({5, 620});
    const std::string description = "Enlist and mobilize soldiers here.";
    EXPECT_EQ(text("info_txt"), description);
    // A countdown still running would overwrite the description within these two ticks.
    seconds(2);
    EXPECT_EQ(text("info_txt"), description);  // no tick writes it any more

    ui.hover(*button("Mobilize"));
    EXPECT_EQ(text("info_txt"), "Collect free soldiers. Collections left: 3");
    ui.tap(*button("Mobilize"));
    pump();
    EXPECT_EQ(popup()->parent(), nullptr);
    // The 120 comes from the scripted 205/4 reply, not from the 3 collections left.
    EXPECT_EQ(box(), "You collected 120 free soldiers!");
}

TEST_F(UpgradePopUpTest, MobilizeStaysEnabledWithASecondOrLessLeft) {
    begin();
    tapBuilding("B13");
    // Under the limit of one second the button stays enabled, even with a count of 0.
    soldiers(0.9, 0);
    EXPECT_FALSE(greyed("Mobilize"));
}

TEST_F(UpgradePopUpTest, ClosingThePopUpStopsTheMobilizeCountdown) {
    begin();
    tapBuilding("B13");
    soldiers(60, 3);
    ui.hover(*button("Mobilize"));
    EXPECT_EQ(text("info_txt"), "Next free soldiers in: 00:01:00");
    ui.tap(*popup()->dis("closeBtn"));
    // Whatever text closing leaves is taken as the reference; only a later change would show a
    // countdown still at work.
    const std::string closed = text("info_txt");
    seconds(2);
    EXPECT_EQ(text("info_txt"), closed);
}
