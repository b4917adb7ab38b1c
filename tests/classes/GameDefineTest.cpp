/*
 * Pins the event table, a few constants and the battle layout to literal values. Events travel on
 * the bus as plain strings, so two names with one value would reach each other's listeners; the
 * table test therefore demands unique values and sorts each event under the rule that forms its
 * value. The bus test then shows the same separation with real listeners on names that are easily
 * confused.
 */
#include "classes/GameDefine.h"

#include "platform/events/EventDispatcher.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using kestoria::GameDefine;

namespace {

// Values formed otherwise than from the name by one of the three "HPX_" or plain rules.
const std::map<std::string_view, std::string_view> OWN_VALUES{
    {"EVENT_GET_SOLDIER_CHANGE", "eventGetSoldierChange"},
    {"EVENT_GET_OWN_HERO", "eventGetOwnHero"},
    {"EVENT_CROPS_DISBAND", "EventCropsDisband"},
    {"EVENT_MAID_EQUIP_ENHANCE", "eventMaidEquipEnhance"},
    {"EVENT_ASSOCIATION_NEWS", "eventAssociationNews"},
    {"EVENT_TRADE_SUCCESS", "eventTradeSuccess"},
    {"EVENT_GET_WEAVE_DATA", "eventGetWeaveData"},
    {"EVENT_WEAVE_TEAM_CHANGE", "eventWeaveTeamChange"},
    {"EVENT_CREATE_TEAM_SUCCESS", "eventCreateTeamSuccess"},
    {"EVENT_LEAVE_SUCCESS", "eventLeaveSuccess"},
    {"EVENT_JOIN_TEAM_SUCCESS", "eventJoinTeamSuccess"},
    {"EVENT_MEMBER_INFO", "eventMemberInfo"},
    {"EVENT_WEAVE_REMOVE", "eventWeaveRemove"},
    {"EVENT_WEAVE_FAIL", "eventWeaveFail"},
    {"EVENT_RETRAIN_SUCCESS", "eventRetrainSuccess"},
    {"EVENT_WEAVE_MAKE_SUCCESS", "weaveMakeSuccess"},
    {"EVENT_ANNOUNCEMENT_DATA_SUCESS", "EVENT_GET_ANNOUNCEMENT_DATA_SUCESS"},
    {"EVENT_SMELT_ORE_NOW", "HPX_EVENT_SMELT_CURRENT_ORE_NOW"},
    {"EVENT_CREATBTN_CHANGE", "EVENT_GET_WEAVE_DATA"},
    {"EVENT_UPGRADE_TECH", "EVNET_UPGRADE_TECH"},
};

// Counts how often the bus calls it, so a test can tell which of several listeners an event
// reached.
struct Counter : platform::Lifetime {
    int calls = 0;
    void on() { ++calls; }
};

}  // namespace

TEST(GameDefine, EveryEventHasAValueOfItsOwn) {
    // Equals the sum of the four rule counts below, 154 + 10 + 97 + 20. A new event changes this
    // number and one of those.
    EXPECT_EQ(GameDefine::EVENTS.size(), 281u);
    std::set<std::string_view> names, values;
    // Index 0 counts "HPX_" plus the full name, 1 "HPX_" plus the name without "EVENT_", 2 values
    // equal to the name, and 3 the exceptions in OWN_VALUES.
    int byRule[4] = {};
    for (const auto& e : GameDefine::EVENTS) {
        SCOPED_TRACE(std::string(e.name));
        // The second member of the insert result is false when the set already held the text,
        // which exposes a duplicate.
        EXPECT_TRUE(names.insert(e.name).second) << "name listed twice";
        EXPECT_TRUE(values.insert(e.value).second) << "value shared";
        const std::string name(e.name);
        // Finding the prefix at position 0 means the name starts with it, and 6 is its length:
        // EVENT_LOGIN becomes LOGIN, which gives HPX_LOGIN. A name without the prefix stays whole.
        const std::string shortName = name.rfind("EVENT_", 0) == 0 ? name.substr(6) : name;
        // Exceptions are looked up first, so a listed event must have exactly its listed value and
        // is not counted under a general rule.
        if (auto own = OWN_VALUES.find(e.name); own != OWN_VALUES.end()) {
            EXPECT_EQ(e.value, own->second);
            ++byRule[3];
        } else if (e.value == "HPX_" + name) {
            ++byRule[0];
        } else if (e.value == "HPX_" + shortName) {
            ++byRule[1];
        } else {
            // Also the catch-all: a value that fits no rule fails here, and the trace names the
            // event.
            EXPECT_EQ(e.value, e.name);
            ++byRule[2];
        }
    }
    EXPECT_EQ(byRule[0], 154);
    EXPECT_EQ(byRule[1], 10);
    EXPECT_EQ(byRule[2], 97);
    // OWN_VALUES has 20 entries and names are unique, so this count also proves that each entry
    // was met in the table.
    EXPECT_EQ(byRule[3], 20);
    // The bus also carries these types of other classes; no app event may collide with them.
    for (std::string_view other : {"upgrade_technology", "equipmentInfoChange", "show", "hide"}) {
        EXPECT_FALSE(values.contains(other)) << other;
    }
}

TEST(GameDefine, SpotChecksOfNamesAndValues) {
    EXPECT_EQ(GameDefine::EVENT_LOGIN_LEAD, "HPX_EVENT_LOGIN_LEAD");
    // Unlike EVENT_LOGIN_LEAD above, this value drops "EVENT_", so the value cannot be told from
    // the name alone.
    EXPECT_EQ(GameDefine::EVENT_LOGIN_ENTER, "HPX_LOGIN_ENTER");
    EXPECT_EQ(GameDefine::EVENT_LOGIN, "HPX_LOGIN");
    EXPECT_EQ(GameDefine::EVENT_CONNECT_SERVER, "EVENT_CONNECT_SERVER");
    EXPECT_EQ(GameDefine::EVENT_GET_AUTOBATTLE_INFO_SUCCESS, "EVENT_GET_AUTOBATTLE_INFO_SUCCESS");
    // The lower-case l belongs to both the name and the value; the comparison is case-sensitive.
    EXPECT_EQ(GameDefine::EVENT_BUSINESSlEAGUE_DATA, "EVENT_BUSINESSlEAGUE_DATA");
    EXPECT_EQ(GameDefine::IOS_EVENT_GET_HERO_LIST, "IOS_EVENT_GET_HERO_LIST");
    EXPECT_EQ(GameDefine::EVNET_NOT_CHANGE_3D, "EVNET_NOT_CHANGE_3D");
    EXPECT_EQ(GameDefine::CD_TIMER_END, "CD_TIMER_END");
    EXPECT_EQ(GameDefine::EVENT_UI_SHOW_UPDATA, "HPX_EVENT_UI_SHOW_UPDATA");
    EXPECT_EQ(GameDefine::EVENT_BUILDINGS_UPDATE, "HPX_BUILDINGS_UPDATE");
    EXPECT_EQ(GameDefine::EVENT_ANNOUNCEMENT_DATA_SUCESS, "EVENT_GET_ANNOUNCEMENT_DATA_SUCESS");
}

TEST(GameDefine, NeighbouringNamesNeverReachEachOthersListeners) {
    platform::EventDispatcher bus;
    Counter weave, creatBtn, autoBattle;
    bus.addEventListener(GameDefine::EVENT_GET_WEAVE_DATA, &weave, &Counter::on);
    // The value of this constant is the text "EVENT_GET_WEAVE_DATA", which is the name of the
    // constant above but not its value, "eventGetWeaveData".
    bus.addEventListener(GameDefine::EVENT_CREATBTN_CHANGE, &creatBtn, &Counter::on);
    // Registered by literal text and dispatched below through the constant, which shows that the
    // bus matches on the string's content.
    bus.addEventListener("EVENT_GET_AUTOBATTLE_INFO_SUCCESS", &autoBattle, &Counter::on);

    bus.dispatchEvent(platform::Event(GameDefine::EVENT_CREATBTN_CHANGE));
    EXPECT_EQ(weave.calls, 0);
    EXPECT_EQ(creatBtn.calls, 1);
    bus.dispatchEvent(platform::Event(GameDefine::EVENT_GET_WEAVE_DATA));
    EXPECT_EQ(weave.calls, 1);
    EXPECT_EQ(creatBtn.calls, 1);
    bus.dispatchEvent(platform::Event(GameDefine::EVENT_GET_AUTOBATTLE_INFO_SUCCESS));
    EXPECT_EQ(autoBattle.calls, 1);
}

TEST(GameDefine, DesignSizeAndBattleSeats) {
    EXPECT_EQ(GameDefine::VIEW_WIDTH, 960);
    EXPECT_EQ(GameDefine::VIEW_HEIGHT, 640);
    // Stops the test on a wrong size, because the checks below index up to 17.
    ASSERT_EQ(GameDefine::FIGHT_UNIT_POINTS.size(), 18u);
    EXPECT_EQ(GameDefine::FIGHT_UNIT_POINTS[0].x, 93);
    EXPECT_EQ(GameDefine::FIGHT_UNIT_POINTS[0].y, 246);
    EXPECT_EQ(GameDefine::FIGHT_UNIT_POINTS[17].x, 807);
    EXPECT_EQ(GameDefine::FIGHT_UNIT_POINTS[17].y, 437);
    // Rows of three, 125 pixels apart.
    for (std::size_t row = 0; row < 6; ++row) {
        // Points at the first seat of a row: row 5 starts at index 15 and ends at 17. In row 0 the
        // x values run 93, 218, 343.
        const auto* seat = &GameDefine::FIGHT_UNIT_POINTS[row * 3];
        EXPECT_EQ(seat[1].x - seat[0].x, 125) << row;
        EXPECT_EQ(seat[2].x - seat[1].x, 125) << row;
        EXPECT_EQ(seat[0].y, seat[2].y) << row;
    }
}
