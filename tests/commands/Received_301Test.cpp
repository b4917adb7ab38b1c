#include "commands/Received_301.h"

#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "models/CollectionProxy.h"
#include "support/HandlerTest.h"
#include "support/ReplyTable.h"
#include "support/ValueText.h"
#include "views/store/info/TechInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kestoria::CollectionProxy;
using kestoria::GameApp;
using kestoria::GameDefine;
using platform::Value;
using testsupport::row;
using testsupport::ValueText;

namespace {

std::string describe(const Value& v) { return ValueText::describe(v); }

// The guild technology list as the server sends it: bounds of a contribution, then the rows.
Value technologies(const Value& flag, const Value& rows) { return Value::array({flag, "", 100, 5000, rows}); }

Value twoTechnologies() {
    return Value::array({row({"3001,0002", "Walls", 4, "Guild level 5", 120, 300, "Stone walls", true}),
                         row({"3001,0007", "Levy", 2.0, "", "40", 80, "More silver", false})});
}

// "code level progress/needed default" of each record.
std::string recordsOf(const CollectionProxy& c) {
    std::string out;
    for (const auto& t : c.techsData) {
        out += t->techNumber + " " + t->techName + " " + std::to_string(t->techLevel) + " " +
               std::to_string(t->currentProcess) + "/" + std::to_string(t->upgradeProcess) + " " +
               (t->isDefault ? "default" : "-") + "; ";
    }
    return out;
}

// The technology tab: when told, it reads the records and the reply they came from.
struct TechTab : platform::Lifetime {
    TechTab() { GameApp::Instance()->addEventListener(GameDefine::EVENT_CROPS_TECHS, this, &TechTab::onTechs); }
    void onTechs() {
        const auto& c = kestoria::ModelLocator::Instance().collectionProxy();
        seen.push_back(std::to_string(c.techsData.size()) + " records, reply of " + std::to_string(c.techs.size()));
    }
    std::vector<std::string> seen;
};

class Received301Test : public testsupport::HandlerTest {};

}  // namespace

// One record per row in the rows' order, the whole reply beside them, both in place before the
// tab is told. The flag is read loosely.
TEST_F(Received301Test, TechnologyListBecomesRecordsAndTheWholeReply) {
    TechTab tab;
    deliver(301, 6, technologies(1, twoTechnologies()));
    EXPECT_EQ(timeline(), (Lines{"EVENT_CROPS_TECHS"}));
    EXPECT_EQ(tab.seen, (std::vector<std::string>{"2 records, reply of 5"}));
    const auto& c = models().collectionProxy();
    EXPECT_EQ(recordsOf(c), "3001,0002 Walls 4 120/300 default; 3001,0007 Levy 2 40/80 -; ");
    EXPECT_EQ(c.techsData[0]->techNeed, "Guild level 5");
    EXPECT_EQ(c.techsData[1]->techInterduce, "More silver");
    EXPECT_EQ(describe(c.techs[2]), "100");
    EXPECT_EQ(describe(c.techs[3]), "5000");

    // An empty table leaves no records and is still told.
    clear();
    deliver(301, 6, technologies("ok", Value::array()));
    EXPECT_EQ(timeline(), (Lines{"EVENT_CROPS_TECHS"}));
    EXPECT_TRUE(c.techsData.empty());
    EXPECT_EQ(c.techs.size(), 5u);
}

// A failed or malformed list leaves both the records and the reply as the last good list left
// them; a failure shows its text, a list without its table shows nothing.
TEST_F(Received301Test, TechnologyListThatFailsChangesNeitherList) {
    deliver(301, 6, technologies(true, twoTechnologies()));
    const Value kept = models().collectionProxy().techs;
    struct Row {
        Value fields;
        Lines want;
    };
    const Row rows[] = {
        {Value::array({false, "Not in a guild", 0, 0, twoTechnologies()}), {"alert: Not in a guild"}},
        {Value::array({0, "Zero", 0, 0, Value::array()}), {"alert: Zero"}},
        {Value::array({"", "Empty", 0, 0, Value::array()}), {"alert: Empty"}},
        {Value::array({true, "", 100, 5000}), {}},
        {Value::array({true, "", 100, 5000, "3001,0002"}), {}},
    };
    for (const auto& r : rows) {
        clear();
        deliver(301, 6, r.fields);
        EXPECT_EQ(timeline(), r.want) << describe(r.fields);
        const auto& c = models().collectionProxy();
        EXPECT_EQ(c.techsData.size(), 2u) << describe(r.fields);
        EXPECT_EQ(c.techs, kept) << describe(r.fields);
    }
}

// The five other replies tested here need the Boolean true; any other flag shows field 1 in the
// modal alert and stores and raises nothing.
TEST_F(Received301Test, TestedRepliesNeedTheBooleanTrue) {
    struct Row {
        std::uint32_t op;
        Value fields;
        Lines want;
    };
    const Row rows[] = {
        {3, Value::array({1, "Guild full"}), {"alert: Guild full"}},
        {9, Value::array({1, "Leader cannot leave"}), {"alert: Leader cannot leave"}},
        {12, Value::array({"true", "Not enough silver"}), {"alert: Not enough silver"}},
        {20, Value::array({1, "Too long"}), {"alert: Too long"}},
        {21, Value::array({"true", "Members remain"}), {"alert: Members remain"}},
    };
    for (const auto& r : rows) {
        clear();
        deliver(301, r.op, r.fields);
        EXPECT_EQ(timeline(), r.want) << "301/" << r.op;
    }
    const auto& c = models().collectionProxy();
    EXPECT_EQ(c.cropsApply.size(), 0u);
    EXPECT_EQ(c.cropsExit.size(), 0u);
    EXPECT_EQ(c.contributeCoins.size(), 0u);
    EXPECT_EQ(c.cropsBtnMsg.size(), 0u);
}

// The details tab, told of the disband, finds the join tab's mark already cleared.
TEST_F(Received301Test, DisbandClearsTheOwnGuildMarkBeforeItIsTold) {
    struct DetailsTab : platform::Lifetime {
        void onDisband() { mark = describe(kestoria::ModelLocator::Instance().collectionProxy().cropsBtnMsg); }
        std::string mark;
    } tab;
    models().collectionProxy().cropsBtnMsg = Value::array({true});
    app.addEventListener(GameDefine::EVENT_CROPS_DISBAND, &tab, &DetailsTab::onDisband);
    deliver(301, 21, Value::array({true, ""}));
    EXPECT_EQ(timeline(), (Lines{"EVENT_CROPS_DISBAND"}));
    EXPECT_EQ(tab.mark, "[false]");
}

TEST_F(Received301Test, OperationsTheHandlerDoesNotListChangeNothing) {
    for (const std::uint32_t op : {0u, 22u, 100u}) deliver(301, op, Value::array({true, "text", 1, 2}));
    EXPECT_EQ(timeline(), Lines{});
}
