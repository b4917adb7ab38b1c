#include "views/hero/HeroTrainView.h"

#include "classes/CommandController.h"
#include "classes/ModelLocator.h"
#include "models/train/TrainDataProxy.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "views/component/CDBar.h"
#include "support/Placement.h"
#include "support/ScriptField.h"
#include "views/hero/BuyTrainPlaceView.h"
#include "views/hero/HeroTest.h"
#include "views/hero/HeroTraingView.h"
#include "views/hero/TrainModeItemRender.h"
#include "views/hero/TrainModeView.h"
#include "views/hero/TrainTimeView.h"

namespace herotest {
namespace {

using testsupport::ScriptField;

Value training(const std::string& id, const std::string& name, bool on) {
    Value row = heroRow(id, name);
    row.set(22, on);
    return row;
}

Value durations(int count) {
    Value rows = Value::array();
    for (int i = 1; i <= count; ++i) rows.push(Value::array({i, i * 2, "1001,0006", i * 10}));
    return rows;
}

Value modes() {
    Value rows = Value::array();
    for (int i = 1; i <= 6; ++i) rows.push(Value::array({i, "Mode " + std::to_string(i), 100 + i, "1001,0001", i == 4 ? 0 : i * 5}));
    return rows;
}

// The 204/3 reply: training or idle, the end `endIn` ms from now, the current mode, and the
// experience modes offered (the six of modes() unless given).
std::vector<testsupport::ScriptField> trainState(bool on, double endIn, int mode, int durationCount = 4,
                                                 const Value& expModes = modes()) {
    return {true, "", on, ScriptField::nowCell(endIn), mode, 0, 100, 0, true, 2, 30, 40, 0, false,
            durations(durationCount), expModes, "5"};
}

// The cooldown state (200/6): the inspire cooldown ending `inspireIn` ms from now, and whether
// inspiring is allowed meanwhile.
std::vector<testsupport::ScriptField> cooldowns(double inspireIn, bool inspireAllowed = true) {
    return {true, "", ScriptField::now(), true, true, ScriptField::now(), true, ScriptField::now(), true, 1, 2,
            ScriptField::now(inspireIn), inspireAllowed,
            Value::array({Value::array({true, ScriptField::nowCell(), true})}), "6001,0003", ScriptField::now(), true};
}

class HeroTrainTest : public HeroTest {
protected:
    // The hero window's scenario with the server clock, which the end times count from.
    static Scenario scenario() {
        Scenario s = HeroTest::scenario();
        s.game.on(100, 1).send(100, 1, {ScriptField::now()});
        return s;
    }
    // The training tab of a hero in training, with 30 minutes of inspire cooldown left.
    void openWithInspireCooldown() {
        Scenario s = scenario();
        s.game.on(204, 24).send(204, 24, heroList({training("4001,1", "Ada", true)}));
        s.game.on(204, 3).send(204, 3, trainState(true, 3600000, 1));
        enter(std::move(s));
        open(2);
        push(cooldowns(30 * 60 * 1000 + 500));
    }
    void nextHero() {
        ui.swipe(*carousel()->list(), -1);
        advance(600);
        pump();
    }
    [[nodiscard]] std::shared_ptr<kestoria::HeroTrainView> tab() const {
        return std::dynamic_pointer_cast<kestoria::HeroTrainView>(window()->currentView());
    }
    [[nodiscard]] bool onTab(const std::shared_ptr<kestoria::BaseView>& panel) const {
        return panel && panel->parent() == tab().get();
    }
    [[nodiscard]] std::string text(const kestoria::BaseView& view, std::string_view name) const {
        return ui.textOf(*part(view, name));
    }
    [[nodiscard]] int frameOf(const platform::DisplayObject& clip) const {
        return dynamic_cast<const platform::MovieClip&>(clip).currentFrame();
    }
    // The training panel's mode pop-up, opened with its button; throws without the panel.
    std::shared_ptr<kestoria::TrainModeView> openModes() {
        const auto panel = tab()->trainingPanel();
        if (!panel) throw std::runtime_error("no training panel");
        tap(*part(*panel, "modeBtn"));
        return panel->modeView();
    }
    void push(std::vector<testsupport::ScriptField> cooldownState) {
        game().push(ScriptPacket(200, 6, std::move(cooldownState)));
        pump();
    }
};

// A training hero gets the training panel even with every slot taken; an idle hero then gets
// the buy-slot panel, whose purchase and refresh bring the duration panel.
TEST_F(HeroTrainTest, PanelFollowsTrainingAndFreeSlots) {
    Scenario s = scenario();
    const std::vector<Value> heroes{training("4001,1", "Ada", true), training("4001,2", "Bo", true),
                                    training("4001,3", "Cy", false)};
    auto full = heroList(heroes);  // two slots, both taken
    auto more = heroList(heroes);
    more[3] = 3;
    s.game.on(204, 24).times(1).send(204, 24, full);
    s.game.on(204, 24).send(204, 24, more);
    s.game.on(204, 3).when(0, "4001,3").send(204, 3, trainState(false, 0, 1));
    s.game.on(204, 3).send(204, 3, trainState(true, 3600000, 2));
    s.game.on(204, 15).send(204, 15, {true, ""});
    enter(std::move(s));
    open(2);
    ASSERT_NE(tab(), nullptr);
    EXPECT_TRUE(onTab(tab()->trainingPanel()));
    EXPECT_EQ(text(*tab()->trainingPanel(), "modeTxt"), "Advanced Mode 120%");

    nextHero();
    nextHero();
    ASSERT_TRUE(onTab(tab()->buyPanel()));
    EXPECT_FALSE(onTab(tab()->trainingPanel()));
    EXPECT_NE(text(*tab()->buyPanel(), "titleTxt").find("50"), std::string::npos);
    clear();
    tap(*part(*tab()->buyPanel(), "buyBtn"));
    EXPECT_EQ(sent(204, 15), std::vector<std::string>{""});
    EXPECT_EQ(sent(204, 24).size(), 1u);
    EXPECT_TRUE(onTab(tab()->durationPanel()));
    EXPECT_FALSE(onTab(tab()->buyPanel()));
}

// The time shows first a tick after the hero is given; a past end shows zero once, then nothing.
TEST_F(HeroTrainTest, CountdownRunsOnTheTicker) {
    Scenario s = scenario();
    s.game.on(204, 24).send(204, 24, heroList({training("4001,1", "Ada", true), training("4001,2", "Bo", true)}));
    s.game.on(204, 3).when(0, "4001,1").send(204, 3, trainState(true, 3600500, 1));
    s.game.on(204, 3).send(204, 3, trainState(true, -5000, 1));
    enter(std::move(s));
    open(2);
    const auto panel = tab()->trainingPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(text(*panel, "timeTxt"), "");
    advance(1000);
    EXPECT_EQ(text(*panel, "timeTxt"), "01:00:00");
    advance(1000);
    EXPECT_EQ(text(*panel, "timeTxt"), "00:59:59");

    nextHero();
    advance(1000);
    EXPECT_EQ(text(*panel, "timeTxt"), "00:00:00");
    EXPECT_FALSE(panel->stopButton()->enabled());
    advance(1000);
    EXPECT_EQ(text(*panel, "timeTxt"), "");
}

// Mode 3 of 1 to 6: the seats hold modes 3 to 6, the first highlighted and nothing sent; a press
// on it changes to mode 3; a free mode shows neither price nor icon.
TEST_F(HeroTrainTest, ModePopUpOffersTheHerosModeAndAbove) {
    Scenario s = scenario();
    s.game.on(204, 24).send(204, 24, heroList({training("4001,1", "Ada", true)}));
    s.game.on(204, 3).send(204, 3, trainState(true, 3600000, 3));
    s.game.on(204, 10).send(204, 10, {true, ""});
    enter(std::move(s));
    open(2);
    const auto panel = tab()->trainingPanel();
    ASSERT_NE(panel, nullptr);
    clear();
    tap(*part(*panel, "modeBtn"));
    const auto popUp = panel->modeView();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->parent(), tab().get());
    EXPECT_TRUE(sent(204, 10).empty());
    const std::vector<std::string> names{"Mode 3  103%", "Mode 4  104%", "Mode 5  105%", "Mode 6  106%"};
    for (std::size_t i = 0; i < 6; ++i) {
        auto* seat = popUp->seat(i);
        ASSERT_NE(seat, nullptr);
        EXPECT_EQ(seat->skin()->visible(), i < 4) << i;
        if (i >= 4) continue;
        EXPECT_EQ(ui.textOf(*ui.get(*seat->skin(), "moderTxt")), names[i]);
        EXPECT_EQ(seat->selected(), i == 0);
    }
    EXPECT_EQ(ui.textOf(*ui.get(*popUp->seat(1)->skin(), "numTxt")), "");
    EXPECT_EQ(ui.textOf(*ui.get(*popUp->seat(0)->skin(), "numTxt")), "15");
    tap(*popUp->seat(0)->skin());
    EXPECT_EQ(sent(204, 10), std::vector<std::string>{"4001,1,3"});
    EXPECT_EQ(popUp->parent(), nullptr);
}

// A hero offered no mode gets an empty pop-up: the previous hero's modes are gone, and a tap
// where one stood sends nothing.
TEST_F(HeroTrainTest, AHeroOfferedNoModeKeepsNoneOfThePreviousHeros) {
    Scenario s = scenario();
    s.game.on(204, 24).send(204, 24, heroList({training("4001,1", "Ada", true), training("4001,2", "Bo", true)}));
    s.game.on(204, 3).when(0, "4001,2").send(204, 3, trainState(true, 3600000, 1, 4, Value::array()));
    s.game.on(204, 3).send(204, 3, trainState(true, 3600000, 1));
    enter(std::move(s));
    open(2);
    const auto popUp = openModes();
    ASSERT_NE(popUp, nullptr);
    ASSERT_TRUE(popUp->seat(0)->skin()->visible());
    const auto firstSeat = ui.centreOf(*popUp->seat(0)->skin());
    tap(*part(*popUp, "closeBtn"));

    nextHero();
    ASSERT_EQ(openModes(), popUp);
    ASSERT_EQ(popUp->parent(), tab().get());
    for (std::size_t i = 0; i < kestoria::TrainModeView::SEATS; ++i) {
        EXPECT_FALSE(popUp->seat(i)->skin()->visible()) << i;
        EXPECT_EQ(ui.textOf(*ui.get(*popUp->seat(i)->skin(), "moderTxt")), "") << i;
    }
    clear();
    ui.tapAt(firstSeat);
    pump();
    EXPECT_TRUE(sent(204, 10).empty());
}

// The press on a seat changes the mode, before the release: the seat already selected too, and
// each press again.
TEST_F(HeroTrainTest, APressOnAModeSeatSendsTheChange) {
    Scenario s = scenario();
    s.game.on(204, 24).send(204, 24, heroList({training("4001,1", "Ada", true)}));
    s.game.on(204, 3).send(204, 3, trainState(true, 3600000, 3));
    s.game.on(204, 10);
    enter(std::move(s));
    open(2);
    const auto popUp = openModes();
    ASSERT_NE(popUp, nullptr);
    clear();
    ui.press(*popUp->seat(0)->skin());
    pump();
    EXPECT_EQ(sent(204, 10), std::vector<std::string>{"4001,1,3"}) << "the seat already selected";
    ui.release();
    pump();
    EXPECT_EQ(sent(204, 10).size(), 1u) << "the release sends nothing more";
    ui.press(*popUp->seat(1)->skin());
    pump();
    EXPECT_TRUE(popUp->seat(1)->selected());
    EXPECT_FALSE(popUp->seat(0)->selected());
    EXPECT_EQ(sent(204, 10), (std::vector<std::string>{"4001,1,3", "4001,1,4"}));
    ui.release();
    pump();
}

// Five durations show four; start without a choice sends nothing; a choice is dropped on the
// next hero's fill, so start there sends nothing until a new choice.
TEST_F(HeroTrainTest, StartSpendsOnlyOnAChoiceShown) {
    Scenario s = scenario();
    s.game.on(204, 24).send(204, 24, heroList({training("4001,1", "Ada", false), training("4001,2", "Bo", false)}));
    s.game.on(204, 3).send(204, 3, trainState(false, 0, 1, 5));
    enter(std::move(s));
    open(2);
    const auto panel = tab()->durationPanel();
    ASSERT_NE(panel, nullptr);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(part(*panel, "timeBtn" + std::to_string(i))->visible()) << i;
    EXPECT_EQ(panel->dis("timeBtn4"), nullptr);
    clear();
    tap(*part(*panel, "changeBtn"));
    EXPECT_TRUE(sent(204, 6).empty());
    const auto second = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(part(*panel, "timeBtn1"));
    tap(*second);
    EXPECT_EQ(frameOf(*second->getChildByName("bgMc")), 2);
    tap(*part(*panel, "changeBtn"));
    EXPECT_EQ(sent(204, 6), std::vector<std::string>{"4001,1,2"});

    nextHero();
    clear();
    EXPECT_EQ(frameOf(*second->getChildByName("bgMc")), 1);
    tap(*part(*panel, "changeBtn"));
    EXPECT_TRUE(sent(204, 6).empty());
}

// Stop asks first: NO sends nothing; YES stops, the panel goes and the hero list and the
// cooldowns are asked for; the refresh asks for the training again, which brings the durations.
TEST_F(HeroTrainTest, StopAsksThenStopsAndTheDurationsFollow) {
    Scenario s = scenario();
    s.game.on(204, 24).times(1).send(204, 24, heroList({training("4001,1", "Ada", true)}));
    s.game.on(204, 24).send(204, 24, heroList({training("4001,1", "Ada", false)}));
    s.game.on(204, 3).times(1).send(204, 3, trainState(true, 3600000, 1));
    s.game.on(204, 3).send(204, 3, trainState(false, 0, 1));
    s.game.on(204, 16).send(204, 16, {true, ""});
    enter(std::move(s));
    open(2);
    const auto panel = tab()->trainingPanel();
    ASSERT_TRUE(onTab(panel));
    clear();
    tap(*panel->stopButton()->skin());
    EXPECT_EQ(alert(), "Are you sure you want to stop training this hero?");
    tapAlert(alerts().noButton());
    EXPECT_TRUE(requests().empty());
    tap(*panel->stopButton()->skin());
    tapAlert(alerts().okButton());
    EXPECT_EQ(sent(204, 16), std::vector<std::string>{"4001,1"});
    EXPECT_EQ(sent(204, 24).size(), 1u);
    EXPECT_EQ(sent(200, 6).size(), 1u);
    EXPECT_EQ(sent(204, 3, true), std::vector<std::string>{"4001,1 #40011"});
    EXPECT_FALSE(onTab(panel));
    EXPECT_TRUE(onTab(tab()->durationPanel()));
}

// Inspiring disables the button until the answer: a success asks for the hero list and the
// cooldowns, whose answer sets the button by the cooldown; a refusal shows its text and sets the
// bar up again at once, which brings the button back.
TEST_F(HeroTrainTest, InspireSucceedsOrIsRefused) {
    Scenario s = scenario();
    s.game.on(204, 24).send(204, 24, heroList({training("4001,1", "Ada", true)}));
    s.game.on(204, 3).send(204, 3, trainState(true, 3600000, 1));
    s.game.on(200, 6).send(200, 6, cooldowns(0));
    s.game.on(204, 17).times(1).wait(1000).send(204, 17, {true, ""});
    s.game.on(204, 17).send(204, 17, {false, "Too tired"});
    enter(std::move(s));
    open(2);
    push(cooldowns(0));
    const auto panel = tab()->trainingPanel();
    ASSERT_TRUE(panel->inspireButton()->enabled());
    clear();
    tap(*panel->inspireButton()->skin());
    EXPECT_EQ(sent(204, 17), std::vector<std::string>{"4001,1"});
    EXPECT_FALSE(panel->inspireButton()->enabled());
    tap(*panel->inspireButton()->skin());
    EXPECT_EQ(sent(204, 17).size(), 1u) << "one tap, one inspire";
    advance(1000);
    EXPECT_EQ(sent(204, 24).size(), 1u);
    EXPECT_EQ(sent(200, 6).size(), 1u);
    EXPECT_TRUE(panel->inspireButton()->enabled());

    clear();
    tap(*panel->inspireButton()->skin());
    EXPECT_EQ(alert(), "Too tired");
    EXPECT_TRUE(panel->inspireButton()->enabled());
    EXPECT_TRUE(sent(204, 24).empty());
    EXPECT_TRUE(sent(200, 6).empty());
}

// The inspire bar's speed-up is priced for the time left at the tap (30 minutes: 6 rubies, 59
// seconds: 1); CANCEL brings the button back and sends nothing; OK sends 200/8 [6, 0] with
// request id 5 without the reply watchdog. Under a second the bar is empty and the terms show.
TEST_F(HeroTrainTest, TheInspireSpeedUpIsPricedAtTheTap) {
    openWithInspireCooldown();
    const auto panel = tab()->trainingPanel();
    auto* bar = panel->bar();
    ASSERT_TRUE(bar->offersSpeedUp());
    EXPECT_FALSE(part(*panel, "infoTxt")->visible());
    clear();
    tap(*bar->processBtn()->skin());
    EXPECT_EQ(alert(), "Are you sure you want to spend 6 Rubies to finish this cooldown now?");
    EXPECT_FALSE(bar->processBtn()->skin()->visible());
    tapAlert(alerts().noButton());
    EXPECT_TRUE(bar->processBtn()->skin()->visible());
    EXPECT_TRUE(sent(200, 8).empty());

    push(cooldowns(59 * 1000 + 500));
    tap(*bar->processBtn()->skin());
    EXPECT_EQ(alert(), "Are you sure you want to spend 1 Rubies to finish this cooldown now?");
    tapAlert(alerts().okButton());
    EXPECT_EQ(sent(200, 8, true), std::vector<std::string>{"6,0 #5"});
    EXPECT_FALSE(app().commandController().isCheckRun());

    push(cooldowns(500));
    EXPECT_FALSE(bar->offersSpeedUp());
    EXPECT_TRUE(part(*panel, "infoTxt")->visible());
    EXPECT_EQ(text(*panel, "infoTxt"), "Inspiring gives 30 merit and 40 experience.");
}

}  // namespace
// The inspire bar stands inside the training panel (between the edges of the panel's title),
// right-aligned on its origin, and the mode pop-up opens clear of the carousel and of the title.
TEST_F(HeroTrainTest, TheInspireBarAndTheModePopUpStayClearOfTheCarousel) {
    openWithInspireCooldown();
    const auto panel = tab()->trainingPanel();
    const auto& stage = *ui.stage();
    const auto carousel = ui.get(*tab(), "heroCarousel")->getBounds(stage);
    const auto title = part(*panel, "StitleTxt")->getBounds(stage);
    auto* bar = panel->bar();
    ASSERT_TRUE(bar->offersSpeedUp());
    const std::vector<const platform::DisplayObject*> parts{bar->labelTxt().get(), bar->processBtn()->skin().get()};
    for (const auto* shown : parts) {
        const auto box = shown->getBounds(stage);
        EXPECT_GE(box.left(), carousel.right()) << shown->name();
        EXPECT_GE(box.left(), title.left()) << shown->name();
        EXPECT_LE(box.right(), title.right()) << shown->name();
    }
    tap(*part(*panel, "modeBtn"));
    const auto popUp = panel->modeView()->getBounds(stage);
    EXPECT_FALSE(testsupport::overlaps(popUp, carousel));
    EXPECT_FALSE(testsupport::overlaps(popUp, title));
    EXPECT_LE(popUp.right(), 960);
    EXPECT_LE(popUp.bottom(), 640);
}

}  // namespace herotest
