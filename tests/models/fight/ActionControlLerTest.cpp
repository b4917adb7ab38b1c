#include "models/fight/ActionControlLer.h"

#include "models/fight/FightTermDataProxy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kestoria::ActionControlLer;
using kestoria::ArmyVO;
using kestoria::FightTermDataProxy;
using platform::Value;

namespace {

Value army(const char* id) { return Value::array({id, std::string("army ") + id, ""}); }
Value act(Value armyId, Value unitId, const char* code, Value argument) {
    return Value::array({std::move(armyId), std::move(unitId), code, std::move(argument)});
}

// Lanes as "armyId:code" entries, one text per lane.
std::vector<std::string> actionsByLane(const ActionControlLer& sorter) {
    std::vector<std::string> lanes;
    for (const auto& lane : sorter.actionList()) {
        std::string text;
        for (const auto& a : lane) text += (text.empty() ? "" : " ") + a->armyId() + ":" + a->id().substr(5);
        lanes.push_back(text);
    }
    return lanes;
}

std::vector<std::string> armiesByLane(const ActionControlLer& sorter) {
    std::vector<std::string> lanes;
    for (const auto& lane : sorter.sceneArmyList()) {
        std::string text;
        for (const auto& a : lane) text += (text.empty() ? "" : " ") + a->Id;
        lanes.push_back(text);
    }
    return lanes;
}

class ActionControlLerTest : public ::testing::Test {
protected:
    void sort(Value attackers, Value defenders, Value actions) {
        record.setData(Value::array({std::move(attackers), std::move(defenders), std::move(actions), 1, ""}));
        ArmyVO::List armies = record.attArmyVOs();
        armies.insert(armies.end(), record.defArmyVOs().begin(), record.defArmyVOs().end());
        sorter.init(record.actions(), armies);
    }
    [[nodiscard]] const ArmyVO& att(std::size_t i) const { return *record.attArmyVOs()[i]; }
    [[nodiscard]] const ArmyVO& def(std::size_t i) const { return *record.defArmyVOs()[i]; }

    FightTermDataProxy record;
    ActionControlLer sorter;
};

}  // namespace

// Two lanes; the defender D2 wins lane 0 and changes to lane 1, where its later actions go.
TEST_F(ActionControlLerTest, SortsTheScriptByLaneFollowingEntersAndChanges) {
    sort(Value::array({army("A1"), army("A2")}), Value::array({army("D1"), army("D2")}),
         Value::array({
             act("A1", 0, "4008,0021", 0),
             act("D2", 0, "4008,0021", "0"),
             act("A2", 0, "4008,0021", 1),
             act("D1", 0, "4008,0021", 1),
             act("A1", 0, "4008,0024", ""),
             act("D2", 4, "4008,0026", 120),
             act("A1", 0, "4008,0023", ""),
             act("D2", 0, "4008,0022", "5 wins"),
             act("D2", 0, "4008,0028", "0:1"),
             act("D1", 2, "4008,0027", 30),
             act("D2", 0, "4008,0024", ""),
         }));
    EXPECT_EQ(actionsByLane(sorter), (std::vector<std::string>{
                                         "A1:0021 D2:0021 A1:0024 D2:0026 A1:0023 D2:0022 D2:0028",
                                         "A2:0021 D1:0021 D1:0027 D2:0024",
                                     }));
    // A change of lane does not add the army to the new lane's list: the playback does.
    EXPECT_EQ(armiesByLane(sorter), (std::vector<std::string>{"A1 D2", "A2 D1"}));
    EXPECT_EQ(att(0).sceneId, "0");
    EXPECT_EQ(att(1).sceneId, "1");
    EXPECT_EQ(def(1).sceneId, "1");
    // The lists hold the record's own armies, so the playback's writes are seen through both.
    EXPECT_EQ(sorter.sceneArmyList()[0][0], record.attArmyVOs()[0]);
}

// Nothing the server sends is used out of range, and an action that cannot be placed is dropped:
// the valid entries still make their lanes. A troop change names a seat the lane does not need
// for its place: whatever the seat, it plays.
TEST_F(ActionControlLerTest, DropsWhatCannotBePlaced) {
    sort(Value::array({army("A1"), Value::array({17, "no id", ""})}), Value::array({army("D1")}),
         Value::array({
             act("D1", 0, "4008,0024", ""),     // acts before entering a lane
             act("A9", 0, "4008,0021", 0),      // no such army
             act(Value(), 0, "4008,0021", 0),   // no army id at all
             act(17, 0, "4008,0021", 0),        // the army without a text id
             act("A1", 0, "4008,0021", 5),      // lane beyond the five
             act("A1", 0, "4008,0021", "x"),
             act("A1", 0, "4008,0021", ""),
             act("A1", 0, "4008,0021", 1.5),
             act("D1", 0, "4008,0021", 2),
             act("A1", 0, "4008,0021", 2),
             act("A1", 0, "4008,0028", "2:7"),  // change to a lane beyond the five
             act("A1", 0, "4008,0028", "2"),    // change without a lane after ":"
             act("D1", 0, "4008,0026", 10),     // troops of seat 0: kept
             act("D1", 10, "4008,0027", 10),    // troops of seat 10: kept
             act("D1", "", "4008,0026", 10),    // no seat: kept
             act("D1", 9, "4008,0026", 10),
             act("A1", 0, "4008,9999", ""),     // unknown codes stay in the script
         }));
    EXPECT_EQ(actionsByLane(sorter), (std::vector<std::string>{"", "", "D1:0021 A1:0021 D1:0026 D1:0027 D1:0026 D1:0026 A1:9999"}));
    EXPECT_EQ(armiesByLane(sorter), (std::vector<std::string>{"", "", "D1 A1"}));
    EXPECT_EQ(att(0).sceneId, "2");
    EXPECT_FALSE(att(1).sceneId.has_value());
}

// The first army of an id is taken, attackers first; a new sort starts every army off its lane.
TEST_F(ActionControlLerTest, FindsTheFirstArmyOfAnIdAndStartsEachSortAfresh) {
    sort(Value::array({army("A1")}), Value::array({army("A1")}),
         Value::array({act("A1", 0, "4008,0021", 3), act("A1", 0, "4008,0024", "")}));
    EXPECT_EQ(armiesByLane(sorter), (std::vector<std::string>{"", "", "", "A1"}));
    EXPECT_EQ(sorter.sceneArmyList()[3][0], record.attArmyVOs()[0]);
    EXPECT_FALSE(def(0).sceneId.has_value());

    ArmyVO::List armies = record.attArmyVOs();
    sorter.init(kestoria::ActionVO::List{record.actions()[1]}, armies);
    EXPECT_TRUE(sorter.actionList().empty());
    EXPECT_FALSE(att(0).sceneId.has_value());
}
