#include "views/hero/HeroTrainView.h"

#include "classes/ModelLocator.h"
#include "models/train/TrainDataProxy.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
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

// The 204/3 reply: training or idle, the end `endIn` ms from now, the current mode.
std::vector<testsupport::ScriptField> trainState(bool on, double endIn, int mode, int durationCount = 4) {
    return {true, "", on, ScriptField::nowCell(endIn), mode, 0, 100, 0, true, 2, 30, 40, 0, false,
            durations(durationCount), modes(), "5"};
}

class HeroTrainTest : public HeroTest {
protected:
    // The hero window's scenario with the server clock, which the end times count from.
    static Scenario scenario() {
        Scenario s = HeroTest::scenario();
        s.game.on(100, 1).send(100, 1, {ScriptField::now()});
        return s;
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

}  // namespace
}  // namespace herotest
