#include "commands/Received_206.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "events/TechnologyEvent.h"
#include "models/train/TrainDataProxy.h"
#include "support/StandInAppTest.h"
#include "support/ValueText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using kestoria::ModelLocator;
using kestoria::TechnologyEvent;
using kestoria::TrainDataProxy;
using platform::Value;
using testsupport::ValueText;

namespace {

// Ends each entry with a space, the last one too, so {1, 5} gives "1 5 " and an empty list gives
// an empty string. The expected texts count on that trailing space.
template <class T>
std::string joined(const std::vector<T>& list) {
    std::string out;
    for (const auto& v : list) {
        // The branch has to be chosen at compile time: std::to_string has no overload for strings,
        // so the number branch would not compile for a list of ids.
        if constexpr (std::is_same_v<T, std::string>) {
            out += v + " ";
        } else {
            out += std::to_string(v) + " ";
        }
    }
    return out;
}

// Blocks of one formation: (block, hero) rows and the lock list as the server sends it, a
// one-column table of which entries 0 and 1 are the server's own.
Value blocks(Value blockRows, std::initializer_list<int> locks) {
    Value lockRows = Value::array();
    // Wraps each number in a row of its own, so {0, 0, 3} becomes [[0], [0], [3]].
    for (const int n : locks) lockRows.push(Value::array({n}));
    return Value::array({true, "", std::move(blockRows), std::move(lockRows)});
}

std::string formation(const kestoria::Formation& f) {
    std::vector<std::int32_t> locked;
    // Starts at 2 to pass over the server's own entries; a list of two or fewer prints no locks.
    // From {7, 8, 2, 3, 6} only 2, 3 and 6 are printed.
    for (std::size_t i = 2; i < f.lockList.size(); ++i) locked.push_back(f.lockList[i].toInt());
    return "open " + joined(f.OpenBlocks) + "heroes " + joined(f.BlockHeros) + "locked " + joined(locked);
}

// Keeps what the research events carry.
struct TechTab : platform::Lifetime {
    // Turns the data into text while the event is being handled, so the test needs nothing from
    // the event afterwards.
    void onUpgrade(TechnologyEvent& e) { seen.push_back(ValueText::describe(e.getData())); }
    std::vector<std::string> seen;
};

class Received206Test : public testsupport::StandInAppTest {
protected:
    TrainDataProxy& train() { return models().trainProxy(); }
};

}  // namespace

TEST_F(Received206Test, SimpleOperationsStoreThenRaise) {
    const Value formationId = Value::array({"4020,0001"});
    // A row gives the request, the reply, a probe of the model with the text it must return, then
    // the events and the requests expected to follow. Rows with a null probe check only what
    // follows the reply.
    check({
        {"206/1", 206, 1, formationId,
         packet(206, 1,
                Value::array({true, "",
                              Value::array({Value::array({"5001,0001", "Smithing", "2", "10", "300", 45, "Sharper"}),
                                            Value::array({"5001,0002", "Riding", "0", "12", "0", 60, "Faster"})})})),
         [](ModelLocator& m) {
             // Lv comes from the third column as text and MinuteNum from the sixth as a number;
             // the closing 2 is the row count.
             const auto& t = m.trainProxy().techs;
             return t.at(0)->Id + " " + t.at(0)->Lv + " " + std::to_string(t.at(0)->MinuteNum) + " " + t.at(1)->Name +
                    " " + t.at(1)->ExploitNum + " " + std::to_string(t.size());
         },
         "5001,0001 2 45 Riding 0 2", {"EVENT_GET_TECH_LIST"}, {}},
        {"206/3", 206, 3, formationId,
         packet(206, 3,
                Value::array({true, "",
                              Value::array({Value::array({"4020,0001", true, "Wedge", "3", "Sharp",
                                                          Value::array({Value::array({2, 1}), Value::array({5, 0})})}),
                                            Value::array({"4020,0002", false, "Line", "1", "Wide",
                                                          Value::array({})})})})),
         [](ModelLocator& m) {
             // Only the first number of a block pair shows up: [2, 1] and [5, 0] give blocks 2 and
             // 5. The second formation has an empty block table and must still be stored, with no
             // open blocks.
             const auto& f = m.trainProxy().Formations;
             return f.at(0)->Id + " " + std::to_string(f.at(0)->IsDefault) + " " + joined(f.at(0)->OpenBlocks) +
                    f.at(1)->Name + " " + std::to_string(f.at(1)->OpenBlocks.size());
         },
         "4020,0001 1 2 5 Line 0", {"EVENT_GET_ALL_FORMATION_INFO"}, {}},
        {"206/4", 206, 4, formationId,
         packet(206, 4,
                blocks(Value::array({Value::array({1, "4001,0001"}), Value::array({5, "4001,0002"})}), {0, 0, 3})),
         [](ModelLocator& m) { return formation(m.trainProxy().CurFormation); },
         "open 1 5 heroes 4001,0001 4001,0002 locked 3 ", {"EVENT_GET_FORMATION_INFO"}, {}},
        {"206/5", 206, 5, formationId, packet(206, 5, Value::array({true, ""})), nullptr, "",
         {"EVENT_SET_DEFAULT_FORMATION"}, {}},
        {"206/6", 206, 6, formationId, packet(206, 6, Value::array({true, ""})), nullptr, "",
         {"EVENT_CHANGE_HERO_POSITION"}, {}},
        {"206/7", 206, 7, std::nullopt, packet(206, 7, Value::array({true, ""})), nullptr, "",
         {"EVENT_CHANGE_HERO_POSITION"}, {}},
        {"206/8", 206, 8, std::nullopt,
         packet(206, 8,
                Value::array({true, "", Value::array({Value::array({"4001,0007", "Brand", "4012,0003", 11, 12, 13,
                                                                    "Archers", "Volley"})})})),
         [](ModelLocator& m) {
             // The three numbers are printed without separators, so 11, 12 and 13 read as 111213
             // and a swapped pair would show.
             const auto& h = m.trainProxy().heroTrain.at(0);
             return h->Id + " " + std::to_string(h->T) + std::to_string(h->Y) + std::to_string(h->Z) + " " +
                    h->SoldierName + " " + h->TacticsName;
         },
         "4001,0007 111213 Archers Volley", {"EVENT_GET_OWN_HERO"}, {}},
    });
}

TEST_F(Received206Test, FailuresShowTheServerTextAndStoreNothing) {
    // Operation 2 is left out because its failure goes out in an event without an alert. Clearing
    // in each round keeps one operation's alert out of the next one's list.
    for (const std::uint32_t op : {1u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        clear();
        exchange(206, op, Value::array(), Value::array({false, "Refused " + std::to_string(op)}));
        EXPECT_EQ(timeline(), (Lines{"alert: Refused " + std::to_string(op)})) << "206/" << op;
    }
    // A reply without the table it reads fails without a text.
    clear();
    exchange(206, 1, Value::array(), Value::array({true, "", "no rows"}));
    // The block row is well formed but the lock list is absent. OpenBlocks must stay empty below,
    // so the reply has to be checked as a whole before any of it is stored.
    exchange(206, 4, Value::array(), Value::array({true, "", Value::array({Value::array({1, "4001,0001"})})}));
    // A true flag alone raises nothing for operation 9.
    exchange(206, 9, Value::array(), Value::array({true, ""}));
    EXPECT_EQ(timeline(), Lines{});
    EXPECT_TRUE(train().techs.empty());
    EXPECT_TRUE(train().Formations.empty());
    EXPECT_TRUE(train().CurFormation.OpenBlocks.empty());
    EXPECT_TRUE(train().heroTrain.empty());
}

// The research reply travels whole in its event, told on success and on failure alike; the
// technology tab shows the failure itself.
TEST_F(Received206Test, ResearchTellsTheWholeReplyInItsEvent) {
    // The timeline stays empty in this test although the event fires twice, so this listener is
    // the only witness of it.
    TechTab tab;
    app.addEventListener(TechnologyEvent::UPGRADE_TECHNOLOGY, &tab, &TechTab::onUpgrade);
    exchange(206, 2, Value::array({"5001,0001"}), Value::array({false, "Busy researching"}));
    exchange(206, 2, Value::array({"5001,0001"}), Value::array({true, ""}));
    EXPECT_EQ(tab.seen, (Lines{R"({"upback": [false, "Busy researching"]})", R"({"upback": [true, ""]})"}));
    EXPECT_EQ(timeline(), Lines{});  // and no alert
}

// The current formation is one record: each blocks reply empties and refills its blocks and
// replaces its locks; numbers that name no block are skipped with their hero.
TEST_F(Received206Test, BlocksRefillTheOneCurrentFormation) {
    // Taken before the first reply, so the comparison at the end can tell refilling from replacing
    // the record.
    const kestoria::Formation* current = &train().CurFormation;
    // A marker value: a blocks reply carries no formation id, so it must leave this field alone.
    train().CurFormation.Id = "kept";
    exchange(206, 4, Value::array({"4020,0001"}),
             blocks(Value::array({Value::array({1, "4001,0001"}), Value::array({4, "4001,0002"}),
                          Value::array({9, "4001,0003"})}),
                    {7, 8, 2, 3, 6}));
    EXPECT_EQ(formation(train().CurFormation), "open 1 4 9 heroes 4001,0001 4001,0002 4001,0003 locked 2 3 6 ");

    // Blocks 0 and 10 fall just outside the range, while 1 and 9 were accepted above. Block 5 has
    // an empty hero id and is still kept. Lock 12 is dropped and 4 stays.
    exchange(206, 4, Value::array({"4020,0001"}),
             blocks(Value::array({Value::array({0, "4001,0001"}), Value::array({10, "4001,0002"}), Value::array({5, ""})}),
                    {7, 8, 12, 4}));
    // The two spaces after "heroes" are the empty hero id of block 5 followed by its separator.
    EXPECT_EQ(formation(train().CurFormation), "open 5 heroes  locked 4 ");

    // Even the server's own two lock entries are absent here; the reply still succeeds and clears
    // what the previous one left.
    exchange(206, 4, Value::array({"4020,0001"}), blocks(Value::array({}), {}));
    EXPECT_EQ(formation(train().CurFormation), "open heroes locked ");
    EXPECT_EQ(&train().CurFormation, current);
    EXPECT_EQ(train().CurFormation.Id, "kept");
}
