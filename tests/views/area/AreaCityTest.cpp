#include "classes/CommandController.h"
#include "classes/GameApp.h"
#include "classes/ModelLocator.h"
#include "classes/ViewController.h"
#include "models/PlayerProxy.h"
#include "models/SystermProxy.h"
#include "platform/text/TextField.h"
#include "platform/core/Utf16.h"
#include "platform/core/Value.h"
#include "support/AppFixture.h"
#include "support/ScenarioFile.h"
#include "views/area/AreaCityView.h"
#include "views/area/CitysView.h"
#include "views/area/ItemCityScreen.h"
#include "views/area/LeaveMessageView.h"
#include "views/component/ArrowButton.h"
#include "views/component/IconGroup.h"
#include "views/component/IconSeat.h"
#include "views/fight/FightNormal.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using platform::Value;
using testsupport::Scenario;

const std::string DIGEST = "0cc175b9c0f1b6a831c399e269772661";
const std::string HOME = "6001,0003";

// The whole app entered into the game as Alder of faction 1, against the demo's region and
// battle rules behind the test's own.
class AreaCityTest : public testsupport::AppFixture {
protected:
    static Scenario scenario() {
        Scenario s;
        s.web.servers = std::vector<testsupport::WebScript::Server>{{"2", "Valley", "", "", 1, 1}};
        s.web.gameVersion = "1.0.0;1.1.1";
        s.web.ticketFeedback = "0";
        s.game.on(200, 23).send(200, 23, {true, "", true});
        s.game.on(200, 24).send(200, 24, {true, "", 0, "demo", "4012,0001", true, 99, -1, "", 0});
        s.game.on(100, 1).send(100, 1, {1700000000000.0});
        return s;
    }
    void enter(Scenario s) {
        for (const std::string block : {"area", "fight"}) {
            const std::string path = KESTORIA_STANDIN_SCENARIOS "/demo.d/" + block + ".json";
            std::ifstream file(path);
            std::stringstream text;
            text << file.rdbuf();
            for (auto& rule : testsupport::ScenarioFile::parse(text.str(), path).game.rules) {
                s.game.rules.push_back(std::move(rule));
            }
        }
        start(std::move(s));
        app().login(server(), "demo", DIGEST);
        pump();
        app().modelLocator().playerProxy().Nickname = "Alder";
        app().modelLocator().playerProxy().Country = 1;
        clear();
    }
    void open(const std::string& region, int page) {
        app().viewController().showAreaCityView(region, page);
        pump();
    }
    [[nodiscard]] kestoria::AreaCityView* region() const {
        return dynamic_cast<kestoria::AreaCityView*>(app().viewController().levelSecondView().get());
    }
    [[nodiscard]] std::vector<std::string> sent(std::uint32_t c1, std::uint32_t c2) const {
        std::vector<std::string> out;
        const auto all = packets();
        for (std::size_t i = all.size() - requests().size(); i < all.size(); ++i) {
            if (all[i].is(c1, c2)) out.push_back(all[i].fields.toString());
        }
        return out;
    }
    void tapChild(const kestoria::BaseView& view, std::string_view name) {
        ui.tap(*view.dis(name));
        pump();
    }
    void tapSeat(int n) {
        ui.tap(*region()->citys()->seat(n)->skin());
        pump();
    }
    [[nodiscard]] kestoria::ItemCityScreen& card() const { return *region()->citys()->pannel(); }
    [[nodiscard]] std::vector<std::string> buttons() const {
        std::vector<std::string> names;
        for (const auto& item : card().iconGroup()->items()) names.push_back(item.object->name());
        return names;
    }
    void tapButton(const std::string& name) {
        for (const auto& item : card().iconGroup()->items()) {
            if (item.object->name() == name) {
                ui.tap(*item.object);
                pump();
                return;
            }
        }
        FAIL() << name;
    }
};

// The page asked for is clamped to 1 .. the count: before any reply only raised to 1, the jump
// takes the typed page (empty is 0); the arrows are disabled at the ends.
TEST_F(AreaCityTest, PagesAreClampedAndTheArrowsStopAtTheEnds) {
    enter(scenario());
    open(HOME, 0);
    EXPECT_EQ(sent(202, 2), (std::vector<std::string>{"6001,0003,1"}));
    ASSERT_NE(region(), nullptr);
    EXPECT_FALSE(region()->preBtn()->enabled());
    EXPECT_TRUE(region()->nextBtn()->enabled());

    const struct {
        const char* typed;
        const char* asked;
    } jumps[] = {{"", "6001,0003,1"}, {"0", "6001,0003,1"}, {"999", "6001,0003,12"},
                 {"5", "6001,0003,5"}};
    for (const auto& jump : jumps) {
        region()->dis<platform::TextField>("pageTxt")->setText(jump.typed);
        clear();
        tapChild(*region(), "jumpBtn");
        EXPECT_EQ(sent(202, 2), (std::vector<std::string>{jump.asked})) << jump.typed;
    }
    region()->dis<platform::TextField>("pageTxt")->setText("12");
    tapChild(*region(), "jumpBtn");
    EXPECT_FALSE(region()->nextBtn()->enabled());
    EXPECT_TRUE(region()->preBtn()->enabled());
    clear();
    tapChild(*region(), "nextBtn");
    EXPECT_TRUE(sent(202, 2).empty());
    tapChild(*region(), "preBtn");
    EXPECT_EQ(sent(202, 2), (std::vector<std::string>{"6001,0003,11"}));
    EXPECT_EQ(app().modelLocator().systerProxy().areaCurrBlockId, 11);
}

// Another region's first page is not lowered by the home region's count.
TEST_F(AreaCityTest, AnotherRegionsFirstPageIgnoresTheCountHeld) {
    enter(scenario());
    open(HOME, 1);
    clear();
    open("6001,0007", 20);
    EXPECT_EQ(sent(202, 2), (std::vector<std::string>{"6001,0007,20"}));
}

// The own city offers Enter and Message (Promotion only with the slave feature); another
// city what its info allows, none when nothing is; a Message dialog from the own city holds
// the own message even after an enemy card.
TEST_F(AreaCityTest, TheCardsButtonsFollowTheOwnerAndTheInfo) {
    Scenario s = scenario();
    s.game.on(202, 16).when(0, "p1005").send(202, 16, {true, "", false, false, false, false, "", "", ""});
    enter(s);
    open(HOME, 1);
    tapSeat(1);
    EXPECT_EQ(buttons(), (std::vector<std::string>{"Enter", "Message"}));
    tapChild(card(), "closeBtn");
    app().modelLocator().systerProxy().setPanelShowData(Value::array({Value::array({"3002,0405"})}));
    tapSeat(1);
    EXPECT_EQ(buttons(), (std::vector<std::string>{"Enter", "Message", "Promotion"}));
    tapChild(card(), "closeBtn");
    tapSeat(3);
    EXPECT_EQ(buttons(), (std::vector<std::string>{"Mail", "Enslave", "Attack"}));
    tapChild(card(), "closeBtn");
    tapSeat(7);
    EXPECT_TRUE(buttons().empty());
    tapChild(card(), "closeBtn");
    tapSeat(1);
    tapButton("Message");
    EXPECT_EQ(card().msgPanel()->input(), "Welcome to Oakshield.");
}

// An attack from page 3 plays one battle and comes back to page 3 of the same region.
TEST_F(AreaCityTest, AnAttackPlaysTheBattleAndReturnsToThePage) {
    enter(scenario());
    open(HOME, 3);
    tapSeat(3);
    clear();
    tapButton("Attack");
    EXPECT_EQ(sent(202, 8), (std::vector<std::string>{"p1003"}));
    EXPECT_EQ(sent(202, 9).size(), 1U);
    auto* fight = dynamic_cast<kestoria::FightNormal*>(app().viewController().levelFirstView().get());
    ASSERT_NE(fight, nullptr);
    clear();
    fight->exit();
    pump();
    ASSERT_NE(region(), nullptr);
    EXPECT_EQ(sent(202, 2), (std::vector<std::string>{"6001,0003,3"}));
}

// A 200-character message with emoji is saved as its first 150 characters, no pair cut.
TEST_F(AreaCityTest, ALongMessageIsSavedAsItsFirst150Characters) {
    enter(scenario());
    open(HOME, 1);
    tapSeat(1);
    tapButton("Message");
    std::string text(149, 'a');
    for (int i = 0; i < 25; ++i) text += "\xF0\x9F\x98\x80";
    auto dialog = card().msgPanel();
    dialog->setInput(text);
    clear();
    tapChild(*dialog, "okBtn");
    const auto saved = sent(200, 11);
    ASSERT_EQ(saved.size(), 1U);
    EXPECT_EQ(saved[0], Value::array({std::string(149, 'a')}).toString());
}

}  // namespace
