/*
 * Checks the store of game-wide state: its start values, the unlocked features, the online reward
 * deadline, the season name and the server list. Each feature list from the server is turned into
 * a set of ids, and that set then filters the static table of buildings and features into the
 * buttons a building offers. The deadline depends on the app clock and the season on the Language
 * table, so those tests set these up first.
 */
#include "models/SystermProxy.h"

#include "models/protocol/UIShowProtocol.h"
#include "support/ManualClock.h"
#include "utils/Language.h"

#include <gtest/gtest.h>

#include <cmath>

using kestoria::ServerInfo;
using kestoria::SystermProxy;
using kestoria::UIShowProtocol;
using platform::Value;

namespace {

class SystermProxyTest : public testsupport::ManualClockTest {};

// Builds the table setPanelShowData takes: one row for each id, with the whole id in a single
// cell.
Value rows(std::initializer_list<const char*> ids) {
    Value table = Value::array();
    for (const char* id : ids) table.push(Value::array({id}));
    return table;
}

}  // namespace

TEST_F(SystermProxyTest, StartValues) {
    const SystermProxy s;
    EXPECT_EQ(s.areaToatalBlock, 2147483647);
    EXPECT_EQ(s.areaMineNum, 2147483647);
    // NaN is unequal even to itself, so EXPECT_EQ could not test for it.
    EXPECT_TRUE(std::isnan(s.CDSoldiers));
    EXPECT_EQ(s.leaderStep, -1);
    EXPECT_EQ(s.year, 1);
    EXPECT_EQ(s.season, 1);
    EXPECT_EQ(s.onlineRewardTime(), -1);
    EXPECT_FALSE(s.endTime);
    EXPECT_FALSE(s.areaId.has_value());
    EXPECT_FALSE(s.fightId.has_value());
    EXPECT_TRUE(s.foods.isNull());
    EXPECT_FALSE(s.severListData().has_value());
    EXPECT_TRUE(s.panelShowData().empty());
}

TEST_F(SystermProxyTest, UnlockedFeaturesAreReplacedWholeByEachList) {
    SystermProxy s;
    EXPECT_FALSE(s.isShowUI("3002,0302"));
    s.setPanelShowData(rows({"3002,0302", "3002,0100"}));
    EXPECT_TRUE(s.isShowUI("3002,0302"));
    EXPECT_TRUE(s.isShowUI("3002,0100"));
    s.setPanelShowData(rows({"3002,0100"}));
    EXPECT_FALSE(s.isShowUI("3002,0302"));
    EXPECT_TRUE(s.isShowUI("3002,0100"));

    // A row's cells are joined by commas; the empty id is never unlocked.
    s.setPanelShowData(Value::array({Value::array({"3002", "0403"}), Value::array(), Value()}));
    // The cells 3002 and 0403 join to 3002,0403. The empty row and the null row add nothing, which
    // leaves one id in the set.
    EXPECT_TRUE(s.isShowUI("3002,0403"));
    EXPECT_FALSE(s.isShowUI(""));
    EXPECT_EQ(s.panelShowData().size(), 1u);

    s.setPanelShowData(Value());  // not a table: nothing unlocked
    EXPECT_TRUE(s.panelShowData().empty());
}

TEST_F(SystermProxyTest, OnlineRewardDeadlineRunsOnTheAppClock) {
    SystermProxy s;
    // Moves the clock off zero, so that a deadline that left out the current time would show.
    advance(10000);
    s.setOnlineRewardTime(5);
    // The argument is in minutes and the clock in milliseconds: 10000 + 5 * 60000 = 310000.
    EXPECT_DOUBLE_EQ(s.onlineRewardTime(), 310000);
    EXPECT_FALSE(s.endTime);
    s.setOnlineRewardTime(-1);
    // A negative time puts the deadline before now, at -50000, and sets endTime.
    EXPECT_DOUBLE_EQ(s.onlineRewardTime(), 10000 - 60000);
    EXPECT_TRUE(s.endTime);
    s.setOnlineRewardTime(2);
    EXPECT_TRUE(s.endTime);  // stays set
}

TEST_F(SystermProxyTest, SeasonNameFromTheLanguageTable) {
    kestoria::Language::setXML(R"(<lan><item id="2012,02002">SPRING</item><item id="2012,02003">SUMMER</item>
        <item id="2012,02005">WINTER</item></lan>)");
    SystermProxy s;
    struct Row {
        int season;
        const char* want;
    };
    // Season n is captioned by 2012,02001 + n, so 4 reads 02005. Numbers outside 1 to 4 give an
    // empty text.
    const Row seasons[] = {{1, "SPRING"}, {2, "SUMMER"}, {4, "WINTER"}, {0, ""}, {5, ""}, {-1, ""}};
    for (const auto& r : seasons) {
        s.season = r.season;
        EXPECT_EQ(s.currSeason(), r.want) << r.season;
    }
}

TEST_F(SystermProxyTest, ServerListIsKeptByCodeDescending) {
    SystermProxy s;
    // The codes are given out of order, and they compare as text, not as numbers: S2 comes before
    // S10 because 2 is greater than 1, S10 before S1 because it is longer, and s2 before S2
    // because lower-case letters have higher codes.
    s.setSeverListData({{"S1", "One", "h", "1", 1, false},
                        {"S10", "Ten", "h", "10", 1, false},
                        {"s2", "lower", "h", "3", 1, false},
                        {"S2", "Two", "h", "2", 2, true}});
    ASSERT_TRUE(s.severListData().has_value());
    std::vector<std::string> codes;
    for (const ServerInfo& server : *s.severListData()) codes.push_back(server.code);
    EXPECT_EQ(codes, (std::vector<std::string>{"s2", "S2", "S10", "S1"}));  // as text, case counts
}

TEST(SystermProxyTables, ConstantTables) {
    EXPECT_EQ(SystermProxy::nations[2], "2012,23053");
    ASSERT_EQ(SystermProxy::openBuildingPrice.size(), 9u);
    EXPECT_EQ(SystermProxy::openBuildingPrice[2], 50);
    EXPECT_EQ(SystermProxy::openBuildingPrice[8], 2000);
    EXPECT_EQ(SystermProxy::seaconDatas[1], "2012,02003");

    ASSERT_EQ(SystermProxy::datas.size(), 11u);
    // Gathers the icon names of a building in table order, whether its features stand in one row
    // or in several. A building without a row gives an empty list.
    const auto featuresOf = [](std::string_view building) {
        std::vector<std::string_view> icons;
        for (const auto& row : SystermProxy::datas) {
            if (row.building != building) continue;
            for (const UIShowProtocol* f : row.features) icons.push_back(f->iconName());
        }
        return icons;
    };
    EXPECT_EQ(featuresOf("B1"), (std::vector<std::string_view>{"Levy", "Slave", "RankUp"}));
    EXPECT_EQ(featuresOf("B6"), (std::vector<std::string_view>{"Shop", "Whse", "Enhance", "Dispatch"}));
    EXPECT_EQ(featuresOf("B13"), (std::vector<std::string_view>{"Enlist", "Mobilize"}));
    EXPECT_EQ(featuresOf("B26"), (std::vector<std::string_view>{"Enchant", "Reverse"}));
    EXPECT_TRUE(featuresOf("B2").empty());
}

TEST_F(SystermProxyTest, ABuildingOffersTheButtonsOfItsUnlockedFeaturesInOrder) {
    using Rows = std::vector<const UIShowProtocol*>;
    using P = UIShowProtocol;
    SystermProxy s;
    // A button needs both its feature's id unlocked and a place in the building's row, so the same
    // unlocked list gives B13, B1 and B25 different buttons and B6 none. Locked features are left
    // out without disturbing the order: B1 lists Levy, Slave and RankUp, and here offers the first
    // and the last.
    const struct {
        Value unlocked;
        std::string building;
        Rows want;
    } cases[] = {
        // Enlisting carries the enhancing id: B13 offers it without mobilizing.
        {rows({"3002,0302"}), "B13", Rows{&P::ENLIST}},
        {rows({"3002,0302"}), "B6", Rows{&P::ENHANCE}},
        {rows({"3002,0302"}), "B1", Rows{}},
        {rows({"3002,0403", "3002,0404", "3002,0201", "3002,0105"}), "B13", Rows{&P::MOBILIZE}},
        {rows({"3002,0403", "3002,0404", "3002,0201", "3002,0105"}), "B1", Rows{&P::LEVY, &P::RANKUP}},
        {rows({"3002,0403", "3002,0404", "3002,0201", "3002,0105"}), "B25", Rows{&P::TRAINING}},
        {rows({"3002,0403", "3002,0404", "3002,0201", "3002,0105"}), "B6", Rows{}},
        {rows({"3002,0301", "3002,0303", "3002,0302", "3002,0305"}), "B6",
         Rows{&P::SHOP, &P::WHSE, &P::ENHANCE, &P::DISPATCH}},
        {rows({"3002,0301"}), "B7", Rows{}},  // a building without buttons
        {Value::array(), "B26", Rows{}},
    };
    // One proxy serves all the cases, which works because each call replaces the unlocked set. The
    // rows are compared by address, so the buttons must be the constants themselves.
    for (const auto& c : cases) {
        s.setPanelShowData(c.unlocked);
        EXPECT_EQ(s.unlockedFeatures(c.building), c.want) << c.building;
    }
}
