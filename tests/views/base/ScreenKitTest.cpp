/*
 * Tests the helpers a screen uses for listeners, countdowns, buttons, requests and child texts,
 * through one panel that records what reaches it. raise() sends the event the panel listens to and
 * advance() moves the time that drives the countdowns. Several tests turn on ownership: a listener
 * keeps its screen alive until it is dropped, and destroy() ends listeners and countdowns
 * together. In the recorded draws, -100 stands for a call of the end handler.
 */
#include "views/base/ScreenKit.h"

#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "net/CommandCodes.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "support/ScreenTest.h"
#include "utils/TimerController.h"
#include "views/base/BaseView.h"
#include "views/base/PanelSkin.h"
#include "views/component/BaseButton.h"
#include "views/component/Countdown.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

using kestoria::Countdown;
using kestoria::GameDefine;
using kestoria::TimerController;
using namespace kestoria::CommandCodes;

namespace {

// A screen that declares one listener, one countdown and one button through the kit.
class KitPanel : public kestoria::BaseView {
public:
    // The countdown is declared before draws, so it is constructed first. Its callbacks write to
    // draws and must not be called until the panel is built, which holds as long as nothing starts
    // the count in this constructor.
    explicit KitPanel(Countdown::Options options = {})
        : countdown(*this, options, [this](double s) { draws.push_back(s); }, [this] { draws.push_back(-100); }) {
        setView("test.Panel");
        listen(GameDefine::EVENT_CD_UPDATE, &KitPanel::onUpdate);
        listen(GameDefine::EVENT_CD_UPDATE, &KitPanel::onUpdate);  // the same: one registration
        // Needs the skin from setView() above, since the button is looked up among the skin's
        // children.
        ok = std::make_unique<kestoria::BaseButton>(dis<platform::Sprite>("okBtn"));
        ok->onTap([this] { ++taps; });
    }
    void destroy() override {
        // The button is taken down before the base class lets go of the skin it belongs to.
        if (ok) ok->destroy();
        BaseView::destroy();
    }
    // Names the same event and method as listen() did; that pair is what identifies the
    // registration.
    void stopListening() { unlisten(GameDefine::EVENT_CD_UPDATE, &KitPanel::onUpdate); }
    using BaseView::request;
    using BaseView::requestEchoed;
    using BaseView::requestUnwatched;

    Countdown countdown;
    std::unique_ptr<kestoria::BaseButton> ok;
    std::vector<double> draws;
    // Clicks that reach the view itself, while taps counts calls of the button's own handler. A
    // disabled button makes the two differ.
    std::vector<std::string> clicks;
    int updates = 0;
    int taps = 0;

protected:
    void onClick(platform::MouseEvent& event) override {
        clicks.push_back(event.targetAs<platform::DisplayObject>()->name());
    }

private:
    void onUpdate() { ++updates; }
};

class ScreenKitTest : public testsupport::ScreenTest {
protected:
    ScreenKitTest() {
        EXPECT_TRUE(platform::AssetLibrary::instance().loadText(testsupport::PANEL_SKIN, "kit.xml").empty());
    }

    // The root holds the panel as its child, so dropping the returned pointer alone does not free
    // it.
    std::shared_ptr<KitPanel> open(Countdown::Options options = {}) {
        auto panel = std::make_shared<KitPanel>(options);
        root->addChild(panel);
        return panel;
    }
    void raise() { app.dispatchEvent(platform::Event(GameDefine::EVENT_CD_UPDATE)); }
};

}  // namespace

TEST_F(ScreenKitTest, ListenersLastUntilDestroyWhichFreesTheScreen) {
    auto panel = open();
    raise();
    EXPECT_EQ(panel->updates, 1);
    // One registration, although the constructor asked for it twice; a second one would also have
    // made updates 2.
    EXPECT_EQ(panel->listening(), 1u);

    std::weak_ptr<KitPanel> weak = panel;
    panel->destroy();
    raise();
    EXPECT_EQ(panel->updates, 1);
    EXPECT_EQ(panel->listening(), 0u);
    // destroy() has taken the panel off the root and dropped its listener, so this was the last
    // pointer to it.
    panel.reset();
    EXPECT_TRUE(weak.expired()) << "no registration holds the screen after destroy()";

    // Left undestroyed, the bus keeps the screen alive and reacting.
    auto kept = open();
    weak = kept;
    raise();
    kept->hide();
    // Off the root and without the test's pointer, the panel now lives through its listener alone.
    kept.reset();
    ASSERT_FALSE(weak.expired());
    raise();
    // One update from before hide() and one from after it: hiding does not stop a screen from
    // reacting.
    EXPECT_EQ(weak.lock()->updates, 2);
    weak.lock()->stopListening();  // a wait that is over, dropped before the take-down
    // The pointer made by lock() kept the panel alive until the statement above ended. With the
    // registration gone, nothing owned it after that.
    EXPECT_TRUE(weak.expired());
}

TEST_F(ScreenKitTest, CountdownsFollowTheirOptions) {
    using O = Countdown::Options;
    using F = Countdown::FirstDraw;
    using R = Countdown::Rounding;
    // -100 marks the end handler; each row starts at 3.5 s and runs five ticks.
    struct Case {
        const char* name;
        O options;
        std::vector<double> want;
    };
    // The first row ends where 0 would have been drawn; the second shows the 0 and ends a tick
    // later. The third draws nothing at the start, so its first tick still shows the full 3.5. The
    // last asks for at least 4 seconds, so 3.5 starts nothing and not even the end handler is
    // called.
    const std::vector<Case> cases{
        {"as the cooldown bar", O{F::AtOnce, Countdown::Order::LowerThenDraw, Countdown::EndRule::AtZero, R::Truncate, 0},
         {3, 2, 1, -100}},
        {"zero shown for a tick", O{F::AtOnce, Countdown::Order::LowerThenDraw, Countdown::EndRule::BelowZero, R::Floor, 0},
         {3, 2, 1, 0, -100}},
        {"first drawn by the tick", O{F::AtFirstTick, Countdown::Order::DrawThenLower, Countdown::EndRule::AtZero, R::None, 0},
         {3.5, 2.5, 1.5, 0.5, -100}},
        {"too short to start", O{F::AtOnce, Countdown::Order::LowerThenDraw, Countdown::EndRule::AtZero, R::None, 4}, {}},
    };
    // Other handlers may be registered already, so the count is compared with this one and not
    // with 0.
    const std::size_t before = TimerController::getInstance().handlerCount();
    for (const auto& c : cases) {
        auto panel = open(c.options);
        panel->countdown.start(3.5);
        // The first row ends on its third tick, so the ticks left over also show that nothing is
        // drawn after the end.
        for (int i = 0; i < 5; ++i) advance(1000);
        EXPECT_EQ(panel->draws, c.want) << c.name;
        EXPECT_FALSE(panel->countdown.running()) << c.name;
        panel->destroy();
    }
    EXPECT_EQ(TimerController::getInstance().handlerCount(), before);
}

// Rules whose end comes after the count has reached 0, and a count that reads the server clock:
// each check is what the owner has been given after one more tick (-100: the end handler).
TEST_F(ScreenKitTest, CountdownsThatRunPastZeroOrReadTheServerClock) {
    using C = Countdown;
    using Draws = std::vector<double>;
    const auto tick = [this] { advance(1000); };

    auto held =
        open({C::FirstDraw::AtFirstTick, C::Order::DrawThenLower, C::EndRule::HeldAtZero, C::Rounding::None, C::ANY_COUNT});
    // Nothing is drawn yet. The first tick draws 1.5 and lowers it to 0.5, the second draws 0.5.
    ASSERT_TRUE(held->countdown.start(1.5));
    tick();
    tick();
    EXPECT_EQ(held->draws, (Draws{1.5, 0.5}));
    // Taking 1 from 0.5 would give -0.5; this rule holds the count at 0 and calls the end handler
    // on the tick after.
    EXPECT_EQ(held->countdown.seconds(), 0);
    EXPECT_TRUE(held->countdown.running()) << "a spent count stays a tick at 0";
    tick();
    EXPECT_EQ(held->draws, (Draws{1.5, 0.5, -100}));
    EXPECT_FALSE(held->countdown.running());
    // ANY_COUNT sets no least length, so even a negative count starts. It is drawn as it is on the
    // first tick and ended on the second.
    ASSERT_TRUE(held->countdown.start(-5)) << "an end already past is drawn once";
    tick();
    tick();
    EXPECT_EQ(held->draws, (Draws{1.5, 0.5, -100, -5, -100}));

    auto asking =
        open({C::FirstDraw::AtOnce, C::Order::LowerThenDraw, C::EndRule::EveryTickFromZero, C::Rounding::None, 0});
    asking->countdown.start(1.5);
    for (int i = 0; i < 3; ++i) tick();
    // 1.5 is drawn at the start and 0.5 on the first tick. The second and third ticks find the
    // count spent, and each calls the end handler.
    EXPECT_EQ(asking->draws, (Draws{1.5, 0.5, -100, -100}));
    EXPECT_TRUE(asking->countdown.running()) << "it runs on until started anew";
    // Starting again while it still runs replaces the spent count: 2 is drawn at once and 1 on the
    // next tick.
    asking->countdown.start(2);
    tick();
    EXPECT_EQ(asking->draws, (Draws{1.5, 0.5, -100, -100, 2, 1}));
    asking->destroy();
    tick();
    EXPECT_EQ(asking->draws.size(), 6u);

    // timeSpan is static and shifts the server time for the whole program, so the test puts it
    // back at its end.
    const double span = kestoria::GameApp::timeSpan;
    auto clock = open({C::FirstDraw::AtOnce, C::Order::LowerThenDraw, C::EndRule::BelowZero, C::Rounding::None, 0,
                       C::Count::FromServerClock});
    auto endless = open({C::FirstDraw::AtFirstTick, C::Order::LowerThenDraw, C::EndRule::Never, C::Rounding::None,
                         C::ANY_COUNT, C::Count::FromServerClock});
    ASSERT_TRUE(clock->countdown.startUntil(kestoria::GameApp::ServerTime() + 2500));
    ASSERT_TRUE(endless->countdown.startUntil(kestoria::GameApp::ServerTime() + 1500));
    kestoria::GameApp::timeSpan += 1000;  // the server's clock moved on by a second of its own
    tick();
    // 2.5 less the tick and less the clock's own second is 0.5. A count that only lowered itself
    // would show 1.5.
    EXPECT_EQ(clock->draws, (Draws{2.5, 0.5}));
    tick();
    EXPECT_EQ(clock->draws, (Draws{2.5, 0.5, -100}));
    // Its start at 1.5 was not drawn. The first tick finds 1.5 - 2 = -0.5, and the count goes on
    // below zero.
    EXPECT_EQ(endless->draws, (Draws{-0.5, -1.5}));
    EXPECT_TRUE(endless->countdown.running()) << "until its owner stops it";
    kestoria::GameApp::timeSpan = span;
}

TEST_F(ScreenKitTest, ACountdownFromAServerEndTimeStopsWithItsScreen) {
    const std::size_t before = TimerController::getInstance().handlerCount();
    auto panel = open({Countdown::FirstDraw::AtOnce, Countdown::Order::LowerThenDraw, Countdown::EndRule::AtZero,
                       Countdown::Rounding::Floor, 0});
    EXPECT_TRUE(panel->countdown.startUntil(kestoria::GameApp::ServerTime() + 90500));
    // The end lies 90500 ms ahead, which is 90.5 seconds, drawn rounded down.
    EXPECT_EQ(panel->draws, (std::vector<double>{90}));
    EXPECT_EQ(TimerController::getInstance().handlerCount(), before + 1);
    // The countdown is not stopped by hand: it was given its screen when it was built and ends
    // with it.
    panel->destroy();
    advance(3000);
    EXPECT_EQ(panel->draws.size(), 1u);
    EXPECT_EQ(TimerController::getInstance().handlerCount(), before);
    EXPECT_FALSE(panel->countdown.startUntil(std::numeric_limits<double>::quiet_NaN())) << "no number: passed";
}

TEST_F(ScreenKitTest, RequestsTakeTheirRoute) {
    server.clearSent();
    KitPanel::request(Player::FAMILY, Player::COOLDOWNS);
    EXPECT_TRUE(watchdogRunning());
    deliver(Player::FAMILY, Player::COOLDOWNS, platform::Value::array());  // any reply stops it
    // The check below, that an unwatched request starts no watchdog, means something only if none
    // is running here.
    ASSERT_FALSE(watchdogRunning());
    KitPanel::requestUnwatched(Player::FAMILY, Player::SPEED_UP, 7, platform::Value::array({1}));
    EXPECT_FALSE(watchdogRunning());
    KitPanel::requestEchoed(Hero::FAMILY, Hero::DETAILS, 9, platform::Value::array({"h1"}));
    EXPECT_TRUE(watchdogRunning());
    // Each head reads family/command#number. The first request gave no number and went out with 0;
    // the others carry their 7 and 9. clearSent() above keeps earlier traffic out of the
    // comparison.
    EXPECT_EQ(server.sentHeads(), "200/6#0 200/8#7 " + std::to_string(Hero::FAMILY) + "/" +
                                      std::to_string(Hero::DETAILS) + "#9");
}

TEST_F(ScreenKitTest, ATapHandlerWaitsForAnEnabledButtonWhileTheClickStillBubbles) {
    auto panel = open();
    const auto button = panel->dis("okBtn");
    ui.tap(*button);
    panel->ok->setEnabled(false);
    ui.tap(*button);
    EXPECT_EQ(panel->taps, 1);
    // The second tap skipped the button's handler but still arrived at the view, so a screen's
    // onClick has to expect clicks from disabled buttons.
    EXPECT_EQ(panel->clicks, (std::vector<std::string>{"okBtn", "okBtn"}));
    // Enabled again first, so that the silence after destroy() cannot come from the disabled
    // state.
    panel->ok->setEnabled(true);
    panel->destroy();
    // The test's pointer kept the sprite; it goes straight onto the root so that it can be tapped
    // without its panel.
    root->addChild(button);
    ui.tap(*button);
    EXPECT_EQ(panel->taps, 1) << "a destroyed button calls nothing";
}

TEST_F(ScreenKitTest, ChildTextIsMarkupOrAPlayersTextAsItStands) {
    auto panel = open();
    auto field = panel->dis<platform::TextField>("info_txt");
    panel->setChildText("info_txt", "<b>10</b> gold");
    EXPECT_EQ(field->text(), "10 gold");
    EXPECT_FALSE(field->selectable());
    panel->setChildPlainText("info_txt", "<b>Kai</b> & co");
    EXPECT_EQ(field->text(), "<b>Kai</b> & co");
    // A name the skin lacks is passed over without an error.
    panel->setChildText("no_such_txt", "skipped");
}
