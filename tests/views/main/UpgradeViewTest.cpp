#include "views/main/UpgradeView.h"

#include "classes/GameApp.h"
#include "classes/ModelLocator.h"
#include "models/SystermProxy.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"
#include "support/ScreenTest.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

using platform::Value;

namespace {

// A building pop-up on the stage, filled for a building with the features the test unlocks.
class UpgradeViewTest : public testsupport::ScreenTest {
protected:
    void unlock(const std::vector<const char*>& ids) {
        Value table = Value::array();
        for (const char* id : ids) table.push(Value::array({id}));
        models().systerProxy().setPanelShowData(table);
    }
    void fill(const char* id) {
        view->updata(Value::array({id, "8001,0001", 3}));
        root->addChild(view);
    }
    [[nodiscard]] std::shared_ptr<platform::DisplayObjectContainer> row() const {
        return view->dis<platform::DisplayObjectContainer>("icon_group_mc");
    }
    // The names of the row's buttons, left to right.
    [[nodiscard]] std::vector<std::string> buttons() const {
        std::vector<std::string> out;
        for (int i = 0; i < row()->numChildren(); ++i) out.push_back(row()->getChildAt(i)->name());
        return out;
    }
    [[nodiscard]] std::shared_ptr<platform::DisplayObject> button(const std::string& name) const {
        return ui.get(*row(), name);
    }
    [[nodiscard]] std::string info() const { return ui.textOf(*view->dis("info_txt")); }
    // The requests sent, as "C1/C2 fields".
    [[nodiscard]] std::vector<std::string> requests() const {
        std::vector<std::string> out;
        for (const auto& p : server.sent()) {
            out.push_back(std::to_string(p.Command1) + "/" + std::to_string(p.Command2) + " " + p.Fields.toString());
        }
        return out;
    }

    std::shared_ptr<kestoria::UpgradeView> view = std::make_shared<kestoria::UpgradeView>();
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(UpgradeViewTest, OneButtonPerUnlockedFeatureOfTheBuildingInItsOrder) {
    struct Case {
        const char* building;
        std::vector<const char*> unlocked;
        Names want;
    } cases[] = {
        {"B2", {"3002,0201", "3002,0302"}, {}},
        {"B6", {"3002,0305", "3002,0301", "3002,0303", "3002,0302"}, {"Shop", "Whse", "Enhance", "Dispatch"}},
        {"B6", {"3002,0305", "3002,0303"}, {"Shop", "Dispatch"}},
        {"B13", {"3002,0403"}, {"Mobilize"}},  // enlisting is locked
        {"B13", {"3002,0302"}, {"Enlist"}},    // enlisting goes by the enhancing feature
        {"B1", {}, {}},
    };
    for (const auto& c : cases) {
        unlock(c.unlocked);
        fill(c.building);  // each fill replaces the buttons of the one before
        EXPECT_EQ(buttons(), c.want) << c.building;
    }
    // Left to right from 0, 5 px apart; a locked feature leaves no gap.
    unlock({"3002,0305", "3002,0301", "3002,0303"});
    fill("B6");
    ASSERT_EQ(buttons(), (Names{"Shop", "Whse", "Dispatch"}));
    double x = 0;
    for (int i = 0; i < row()->numChildren(); ++i) {
        EXPECT_EQ(row()->getChildAt(i)->x(), x) << i;
        x += row()->getChildAt(i)->width() + 5;
    }
}

TEST_F(UpgradeViewTest, AFillAsksForTheUpgradeDataAndAtTheBarracksForTheFreeSoldiers) {
    fill("B6");
    fill("B13");
    fill("B2");
    EXPECT_EQ(requests(), (Names{"203/2 B6", "203/2 B13", "205/8 ", "203/2 B2"}));
}

TEST_F(UpgradeViewTest, TheHintShowsWhileThePointerRestsOnAButtonAndTheDescriptionComesBack) {
    unlock({"3002,0305", "3002,0301", "3002,0203"});
    fill("B6");
    const std::string description = "Buy, store, enhance and dispatch your equipment here.";
    EXPECT_EQ(info(), description);
    ui.hover(*button("Whse"));
    EXPECT_EQ(info(), "Keep your items in the warehouse.");
    ui.hover(*button("Dispatch"));
    EXPECT_EQ(info(), "Dispatch to look for equipment.");
    ui.moveTo({5, 5});
    EXPECT_EQ(info(), description);
    // The airship dock's zeppelin button has no hint: the description stays.
    fill("B20");
    ui.hover(*button("Zeppelin"));
    EXPECT_EQ(info(), "Send zeppelins to trade with distant partners.");
}

TEST_F(UpgradeViewTest, AFeatureButtonClosesThePopUpAndMobilizeCollectsOnlyOnceTheServerSaysTheCooldownIsOver) {
    unlock({"3002,0301", "3002,0403"});
    fill("B6");
    ui.tap(*button("Whse"));
    EXPECT_EQ(view->parent(), nullptr);
    fill("B6");
    server.clearSent();
    ui.tap(*view->dis("closeBtn"));  // a building without features still has a way out
    EXPECT_EQ(view->parent(), nullptr);
    EXPECT_EQ(requests(), Names{});

    // Mobilize is disabled by a free-soldier reply with more than a second left.
    const auto tapMobilize = [&](double secondsLeft) {
        fill("B13");
        deliver(205, 8, Value::array({true, "", 0, 0, kestoria::GameApp::ServerTime() + secondsLeft * 1000, 3}));
        server.clearSent();
        ui.tap(*button("Mobilize"));
        return std::make_pair(requests(), view->parent() != nullptr);
    };
    const auto waiting = std::make_pair(Names{}, true);
    const auto collected = std::make_pair(Names{"205/4 "}, false);
    EXPECT_EQ(tapMobilize(60), waiting);
    EXPECT_EQ(tapMobilize(1.5), waiting);
    EXPECT_EQ(tapMobilize(1), collected);
    EXPECT_EQ(tapMobilize(-5), collected);
    fill("B13");  // no free-soldier reply yet
    server.clearSent();
    ui.tap(*button("Mobilize"));
    EXPECT_EQ(requests(), (Names{"205/4 "}));
}
