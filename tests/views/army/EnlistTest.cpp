#include "views/army/EnlistView.h"

#include "platform/display/MovieClip.h"
#include "support/ScriptField.h"
#include "views/army/ArmyTest.h"

#include <tuple>

namespace armytest {
namespace {

using kestoria::EnlistView;
using testsupport::ScriptField;

// The soldier data: the most that can be enlisted, the cooldown end and the collections left.
std::vector<ScriptField> soldierData(int max, ScriptField cooldown, int left) {
    return {true, "", max, 20, std::move(cooldown), left};
}

class EnlistTest : public ArmyTest {
protected:
    [[nodiscard]] std::shared_ptr<EnlistView> enlistTab() const { return tab<EnlistView>(); }
    // A press on the slider's track at `x` along it, then the release.
    void slideTo(double x) {
        const auto slider = part(*enlistTab(), "siderMc");
        ui.pressAt(slider->localToGlobal({x, 15}));
        ui.release();
        pump();
    }
    [[nodiscard]] bool enabled(std::string_view button) const {
        return std::dynamic_pointer_cast<platform::MovieClip>(part(*enlistTab(), button))->currentFrame() != 4;
    }
};

// The grain of n soldiers at a level, as the tab works it out.
TEST_F(EnlistTest, GrainCostRoundsUp) {
    for (const auto& [level, count, grain] : std::vector<std::tuple<int, int, std::int64_t>>{
             {40, 200, 33}, {1, 1, 1}, {1, 0, 0}, {40, 82, 14}}) {
        EXPECT_EQ(EnlistView::grainFor(level, count), grain) << level << " " << count;
    }
}

// With a maximum of 250 at level 40: the slider at 33, 100 and 0; Max takes the maximum and
// puts the slider at the end; OK enlists the count and the success asks for the data again,
// which resets the count.
TEST_F(EnlistTest, SliderAndMaxChooseTheCountAndOkEnlistsIt) {
    Scenario s = scenario(40);
    s.game.on(205, 8).send(205, 8, soldierData(250, ScriptField::now(-1000), 0));
    s.game.on(205, 5).send(205, 5, {true, ""});
    enter(std::move(s));
    open(1);
    EXPECT_EQ(sent(205, 8), std::vector<std::string>{""});
    const auto view = enlistTab();
    EXPECT_EQ(text(*view, "currText"), "0/250");
    EXPECT_TRUE(enabled("maxBtn"));
    // The knob travels 390 along the 420 track.
    const std::vector<std::tuple<double, std::string, std::string>> positions{
        {129, "82/250", "14"}, {420, "250/250", "41"}, {0, "0/250", "0"}};
    for (const auto& [x, count, grain] : positions) {
        slideTo(x);
        EXPECT_EQ(text(*view, "currText"), count) << x;
        EXPECT_EQ(text(*view, "foodText"), grain) << x;
    }
    tap(*part(*view, "maxBtn"));
    EXPECT_EQ(text(*view, "currText"), "250/250");
    EXPECT_GT(ui.get(*part(*view, "siderMc"), "maskMc")->x(), 380);
    clear();
    tap(*part(*view, "okBtn"));
    EXPECT_EQ(sent(205, 5), std::vector<std::string>{"250"});
    EXPECT_EQ(sent(205, 8).size(), 1u);
    EXPECT_EQ(text(*view, "currText"), "0/250");
}

// OK at 0 sends nothing; a refused enlisting shows the server's text in the alert; with a
// maximum of 0 Max is disabled.
TEST_F(EnlistTest, NothingAtZeroAndARefusalIsAlerted) {
    Scenario s = scenario();
    s.game.on(205, 8).times(1).send(205, 8, soldierData(10, ScriptField::now(-1000), 0));
    s.game.on(205, 8).send(205, 8, soldierData(0, ScriptField::now(-1000), 0));
    s.game.on(205, 5).send(205, 5, {false, "Not enough grain"});
    enter(std::move(s));
    open(1);
    const auto view = enlistTab();
    clear();
    tap(*part(*view, "okBtn"));
    EXPECT_TRUE(sent(205, 5).empty());
    tap(*part(*view, "maxBtn"));
    tap(*part(*view, "okBtn"));
    EXPECT_EQ(sent(205, 5), std::vector<std::string>{"10"});
    EXPECT_EQ(alert(), "Not enough grain");
    EXPECT_TRUE(sent(205, 8).empty());
    EXPECT_EQ(text(*view, "currText"), "10/10") << "the numbers stay";
    app().viewController().showArmyView(1);
    pump();
    EXPECT_EQ(text(*enlistTab(), "currText"), "0/0");
    EXPECT_FALSE(enabled("maxBtn"));
}

// A running cooldown counts down and, once over, offers the collection; collecting shows the
// grant and asks for the data again; with none left and no cooldown the button stays off.
TEST_F(EnlistTest, CollectionCooldownCountsDownThenCollects) {
    Scenario s = scenario();
    s.game.on(205, 8).times(1).send(205, 8, soldierData(10, ScriptField::now(3000), 2));
    s.game.on(205, 8).send(205, 8, soldierData(10, ScriptField::now(-1000), 0));
    s.game.on(205, 4).send(205, 4, {true, "", 100});
    enter(std::move(s));
    open(1);
    const auto view = enlistTab();
    EXPECT_EQ(text(*view, "getTxt"), "2");
    EXPECT_EQ(text(*view, "getInfo"), "Next collection in: 00:00:03");
    EXPECT_FALSE(enabled("getBtn"));
    clear();
    tap(*part(*view, "getBtn"));
    EXPECT_TRUE(sent(205, 4).empty());
    advance(1000);
    EXPECT_EQ(text(*view, "getInfo"), "Next collection in: 00:00:02");
    advance(3000);
    EXPECT_EQ(text(*view, "getInfo"), "Free soldiers are ready to collect.");
    EXPECT_TRUE(enabled("getBtn"));
    tap(*part(*view, "getBtn"));
    EXPECT_EQ(sent(205, 4), std::vector<std::string>{""});
    EXPECT_EQ(box(), "You collected 100 free soldiers!");
    EXPECT_EQ(sent(205, 8).size(), 1u);
    EXPECT_EQ(text(*view, "getInfo"), "");
    EXPECT_FALSE(enabled("getBtn"));
}

}  // namespace
}  // namespace armytest
