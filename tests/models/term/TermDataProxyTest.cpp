/*
 * Parses server replies about teams into TermDataProxy and checks what survives bad or short rows.
 * The three kinds of data live differently: the group is a single record refilled in place, while
 * teams and members come as new lists with each reply. Someone holding the group therefore sees it
 * change, and someone holding a copied list does not. Values are read strictly: one of the wrong
 * type becomes empty text, 0 or false, and its row is kept.
 */
#include "models/term/TermDataProxy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kestoria::TermDataProxy;
using platform::Value;

namespace {

// A full reply of eleven positions, in the order in which GroupIsRefilledInPlace checks them.
Value groupList() {
    return Value::array({"7001,0003", "Iron Legion", "2~4", 120, 6, 3, "Ruby Helm", "7004,0004", 15, 30, "1"});
}

// Reduces a list to its names, so that content and order are compared in one step.
std::vector<std::string> namesOf(const TermDataProxy::Terms& terms) {
    std::vector<std::string> names;
    for (const auto& t : terms) names.push_back(t->name());
    return names;
}

}  // namespace

// Every getter can be used before the first reply, the group record included.
TEST(TermDataProxy, StartsWithNoTeamAndNoLeadership) {
    const TermDataProxy proxy;
    EXPECT_TRUE(proxy.terms().empty());
    EXPECT_TRUE(proxy.termMembers().empty());
    EXPECT_FALSE(proxy.isTermCreater());
    EXPECT_EQ(proxy.termId, "");
    EXPECT_EQ(proxy.npcInfo().goupLimit(), "");
}

// The group is one record for the whole run: every reply refills it in place, so a reference
// taken earlier sees the new group, and positions a shorter reply lacks read as missing.
TEST(TermDataProxy, GroupIsRefilledInPlace) {
    TermDataProxy proxy;
    // Taken before any data arrives; the checks below go through this reference to show that
    // parsing fills the same object.
    const kestoria::NPCGroupInfoVO& seen = proxy.npcInfo();
    proxy.npcInfo().parseData(groupList());
    EXPECT_EQ(seen.id(), "7001,0003");
    EXPECT_EQ(seen.name(), "Iron Legion");
    EXPECT_EQ(seen.recommendNum(), "2~4");
    EXPECT_EQ(seen.baseRank(), 120);
    EXPECT_EQ(seen.armyNum(), 6);
    EXPECT_EQ(seen.maxWinNum(), 3);
    EXPECT_EQ(seen.dropItem(), "Ruby Helm");
    EXPECT_EQ(seen.itemType(), "7004,0004");
    EXPECT_EQ(seen.dropProbability(), 15);
    EXPECT_EQ(seen.enemyLevel(), 30);
    EXPECT_EQ(seen.goupLimit(), "1");

    // Only two of the eleven positions are sent. The others must be reset, or "2~4" and 120 from
    // the first group would show up under the new name.
    proxy.npcInfo().parseData(Value::array({"7001,0009", "Sand Riders"}));
    // Compares addresses: the record itself was not exchanged.
    EXPECT_EQ(&proxy.npcInfo(), &seen);
    EXPECT_EQ(seen.id(), "7001,0009");
    EXPECT_EQ(seen.recommendNum(), "");
    EXPECT_EQ(seen.baseRank(), 0);
    EXPECT_EQ(seen.goupLimit(), "");
}

// Strict reads: a limit sent as a number is no text; numbers sent as texts or fractions read 0.
TEST(TermDataProxy, GroupReadsEachPositionStrictly) {
    TermDataProxy proxy;
    // Each value tests one rule: 7001 and true are no texts, "120" is no number, 6.5 has a
    // fraction, but 3.0 is whole and reads as 3.
    proxy.npcInfo().parseData(Value::array({7001, true, "2~4", "120", 6.5, 3.0, Value(), "7004,0001", 15, 30, 0}));
    const auto& g = proxy.npcInfo();
    EXPECT_EQ(g.id(), "");
    EXPECT_EQ(g.name(), "");
    EXPECT_EQ(g.baseRank(), 0);
    EXPECT_EQ(g.armyNum(), 0);
    EXPECT_EQ(g.maxWinNum(), 3);
    EXPECT_EQ(g.dropItem(), "");
    EXPECT_EQ(g.goupLimit(), "");
}

// A row holds id, name, nation, group, level limit, current and maximum number. The expected
// values in Case follow another order, texts first and then numbers, so take care when adding a
// case.
TEST(TermDataProxy, TeamRowsAreReadStrictlyInOrder) {
    struct Case {
        const char* what;
        Value row;
        std::string id, name, group;
        std::int32_t nation, levelLimit, currNum, maxNum;
    };
    // A nation of -1 is kept as sent, while the text "2" reads as 0. The last row has two columns
    // and an id of the wrong type, and still makes a team, with empty text and zeros.
    const Case cases[] = {
        {"whole row", Value::array({"T17", "Mara", 2, "", 40, 3, 5}), "T17", "Mara", "", 2, 40, 3, 5},
        {"no faction, a guild", Value::array({"T18", "Oskar", -1, "Wolves", 10, 1, 4}), "T18", "Oskar", "Wolves", -1, 10, 1, 4},
        {"faction as the text of a digit", Value::array({"T19", "Ina", "2", Value(), 0, 1, 4}), "T19", "Ina", "", 0, 0, 1, 4},
        {"id as a number, short row", Value::array({19, "Ulf"}), "", "Ulf", "", 0, 0, 0, 0},
    };
    Value table = Value::array();
    for (const auto& c : cases) table.push(c.row);
    TermDataProxy proxy;
    proxy.parseTermsData(table);
    // Ends the test if a row was dropped, since the loop below pairs teams with cases by index.
    ASSERT_EQ(proxy.terms().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        const auto& t = *proxy.terms()[i];
        EXPECT_EQ(t.id(), c.id) << c.what;
        EXPECT_EQ(t.name(), c.name) << c.what;
        EXPECT_EQ(t.nation(), c.nation) << c.what;
        EXPECT_EQ(t.group(), c.group) << c.what;
        EXPECT_EQ(t.levelLimit(), c.levelLimit) << c.what;
        EXPECT_EQ(t.currNum(), c.currNum) << c.what;
        EXPECT_EQ(t.maxNum(), c.maxNum) << c.what;
    }
}

// Each reply makes a new list of new records: a screen that kept the earlier list keeps its
// records, an empty table empties the list, and a value that is not a table gives no teams.
TEST(TermDataProxy, EachTeamReplyMakesANewList) {
    TermDataProxy proxy;
    proxy.parseTermsData(Value::array({Value::array({"T1", "Mara"}), Value::array({"T2", "Oskar"})}));
    // The list is copied here; a reference could not show that the old list outlives the next
    // reply.
    const TermDataProxy::Terms kept = proxy.terms();
    const auto first = kept[0];

    proxy.parseTermsData(Value::array({Value::array({"T3", "Ina"})}));
    EXPECT_EQ(namesOf(proxy.terms()), std::vector<std::string>{"Ina"});
    // A different pointer proves a new record, not the old one filled with new values.
    EXPECT_NE(proxy.terms()[0], first);
    EXPECT_EQ(namesOf(kept), (std::vector<std::string>{"Mara", "Oskar"}));

    proxy.parseTermsData(Value::array());
    EXPECT_TRUE(proxy.terms().empty());
    // Fills the list again first. It was already empty, so without this step the check after the
    // bad value would pass even if that value were ignored.
    proxy.parseTermsData(Value::array({Value::array({"T4", "Ulf"})}));
    proxy.parseTermsData(Value("T4"));
    EXPECT_TRUE(proxy.terms().empty());
}

// A push is a pair: the leadership flag, then the member rows with id, name, level and the full
// mark. Both halves are replaced by every push.
TEST(TermDataProxy, MemberPushSetsLeadershipStrictlyAndReplacesTheMembers) {
    TermDataProxy proxy;
    proxy.parseTermMembersData(Value::array({true, Value::array({
                                                       Value::array({101, "Mara", 40, false}),
                                                       Value::array({102.5, "Oskar", "38", true}),
                                                       Value::array({103, "Ina", 12, 1}),
                                                   })}));
    EXPECT_TRUE(proxy.isTermCreater());
    ASSERT_EQ(proxy.termMembers().size(), 3u);
    const auto& mara = *proxy.termMembers()[0];
    EXPECT_EQ(mara.id(), 101);
    EXPECT_EQ(mara.name(), "Mara");
    EXPECT_EQ(mara.level(), 40);
    EXPECT_FALSE(mara.isFull());
    const auto& oskar = *proxy.termMembers()[1];
    EXPECT_EQ(oskar.id(), 0);  // a real with a fraction is no whole number
    // The level came as the text "38", which is not converted.
    EXPECT_EQ(oskar.level(), 0);
    EXPECT_TRUE(oskar.isFull());
    EXPECT_FALSE(proxy.termMembers()[2]->isFull());  // 1 is not the Boolean true

    const TermDataProxy::TermMembers kept = proxy.termMembers();
    // The number 1 does not count as true, so leadership is lost here, and the empty table clears
    // the members.
    proxy.parseTermMembersData(Value::array({1, Value::array()}));
    EXPECT_FALSE(proxy.isTermCreater());
    EXPECT_TRUE(proxy.termMembers().empty());
    // The earlier copy keeps its three members, as with the team lists.
    EXPECT_EQ(kept.size(), 3u);
}
