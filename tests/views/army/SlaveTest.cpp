#include "views/army/SlaveView.h"

#include "platform/display/MovieClip.h"
#include "views/army/ArmyTest.h"
#include "views/army/BelongInfo.h"
#include "views/component/list/ListComponet.h"

namespace armytest {
namespace {

using kestoria::SlaveView;

Value slaveRow(const std::string& id, const std::string& name, double paidAt) {
    return Value::array({id, name, "8002,0001", 18, "Captain", "<b>Wolves</b>", "North Ridge", 1200, paidAt});
}

class SlaveTest : public ArmyTest {
protected:
    [[nodiscard]] std::shared_ptr<SlaveView> slaveTab() const { return tab<SlaveView>(); }
    [[nodiscard]] bool dropEnabled() const {
        return std::dynamic_pointer_cast<platform::MovieClip>(part(*slaveTab(), "dropBtn"))->currentFrame() != 4;
    }
};

// No slaves: seat 0 chosen but empty, the details empty and the release off.
TEST_F(SlaveTest, NoSlavesLeavesTheDetailsEmpty) {
    Scenario s = scenario();
    s.game.on(209, 7).send(209, 7, {true, "", 0, Value::array()});
    enter(std::move(s));
    open(4);
    EXPECT_EQ(sent(209, 7).size(), 1u);
    EXPECT_EQ(slaveTab()->currInfo(), nullptr);
    EXPECT_EQ(text(*slaveTab(), "heroNameTxt"), "");
    EXPECT_FALSE(dropEnabled());
    EXPECT_FALSE(part(*slaveTab(), "icon1")->visible());
}

// The first slave is chosen; names typed by players show as typed; a slave never paid shows
// "----"; a short row reads as empty. Release sends 209/8 at once and, answered, asks the list
// again, which chooses seat 0; a refusal shows its text and leaves the button off.
TEST_F(SlaveTest, DetailsAndRelease) {
    Scenario s = scenario();
    s.game.on(209, 7).times(2).send(209, 7, {true, "", 3,
                                              Value::array({slaveRow("6101,1", "<i>Hale</i>", -1),
                                                            slaveRow("6101,2", "Ysolde", 0),
                                                            Value::array({"6101,3", "Bram"})})});
    s.game.on(209, 7).send(209, 7, {true, "", 1, Value::array({slaveRow("6101,2", "Ysolde", 0)})});
    s.game.on(209, 8).times(1).send(209, 8, {true, ""});
    s.game.on(209, 8).send(209, 8, {false, "Not yours"});
    enter(std::move(s));
    open(4);
    const auto view = slaveTab();
    EXPECT_EQ(text(*view, "heroNameTxt"), "<i>Hale</i>");
    EXPECT_EQ(text(*view, "taxTxt"), "<b>Wolves</b>");
    EXPECT_EQ(text(*view, "levelTxt"), "18");
    EXPECT_EQ(text(*view, "moneyTxt"), "1200");
    EXPECT_EQ(text(*view, "timeTxt"), "----");
    EXPECT_TRUE(dropEnabled());
    tap(*part(*view, "icon3"));
    ASSERT_NE(view->currInfo(), nullptr);
    EXPECT_EQ(view->currInfo()->heroName, "Bram");
    EXPECT_EQ(text(*view, "levelTxt"), "0");
    EXPECT_EQ(text(*view, "localTxt"), "");
    tap(*part(*view, "icon1"));
    clear();
    tap(*part(*view, "dropBtn"));
    EXPECT_EQ(sent(209, 8), std::vector<std::string>{"6101,1"});
    EXPECT_EQ(sent(209, 7).size(), 1u);
    EXPECT_EQ(view->list()->selectedIndex(), 0);
    EXPECT_TRUE(dropEnabled());
    clear();
    open(4);
    const auto again = slaveTab();
    ASSERT_NE(again->currInfo(), nullptr);
    EXPECT_EQ(again->currInfo()->heroName, "Ysolde");
    tap(*part(*again, "dropBtn"));
    EXPECT_EQ(sent(209, 8), std::vector<std::string>{"6101,2"});
    EXPECT_EQ(box(), "Not yours");
    EXPECT_FALSE(dropEnabled());
    tap(*part(*again, "dropBtn"));
    EXPECT_EQ(sent(209, 8).size(), 1u);
}

}  // namespace
}  // namespace armytest
