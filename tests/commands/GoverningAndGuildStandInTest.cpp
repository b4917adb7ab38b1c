/*
 * Runs each governing (205) and guild (301) operation against a scripted server and checks what
 * the client does with the reply. A table row sends one request, or none where the server speaks
 * first, feeds in one packet, and compares the stored data, the events and alerts raised, and the
 * requests sent in turn. Stored data is compared as text, through small readers that turn a proxy
 * field into a string. Rows of one test share the application's state, so their order is part of
 * what they check.
 */
#include "commands/Received_205.h"
#include "commands/Received_301.h"

#include "classes/ModelLocator.h"
#include "models/CollectionProxy.h"
#include "models/SystermProxy.h"
#include "support/ReplyTable.h"
#include "support/StandInAppTest.h"
#include "support/ValueText.h"
#include "utils/Language.h"
#include "views/store/info/TechInfo.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using kestoria::CollectionProxy;
using kestoria::ModelLocator;
using kestoria::SystermProxy;
using platform::Value;
using testsupport::row;
using testsupport::table;
using testsupport::ValueText;

namespace {

// Gives the text form used on both sides of a comparison. Texts come out in quotes and numbers
// without, so a value kept in the wrong type does not match even when its digits do.
std::string describe(const Value& v) { return ValueText::describe(v); }

// Taking the field as a template argument makes each use, such as kept<&CollectionProxy::members>,
// a plain function of the model. The tables can then name the field to inspect in a single column.
template <Value CollectionProxy::*Member>
std::string kept(ModelLocator& m) {
    return describe(m.collectionProxy().*Member);
}
// The same reader for fields of SystermProxy. The two proxies are different classes, and a member
// pointer is bound to its class, so one template cannot take both as written.
template <Value SystermProxy::*Member>
std::string keptWorld(ModelLocator& m) {
    return describe(m.systerProxy().*Member);
}

// Technologies are held twice, as the raw reply in techs and as parsed objects in techsData. This
// reader covers both, so a reply that is stored but not parsed, or parsed but not stored, gives a
// different text.
std::string technologies(ModelLocator& m) {
    const CollectionProxy& c = m.collectionProxy();
    // This counts the top-level values of the reply, flag and message included, and not the
    // technologies: the sample reply below gives 5 while it lists two of them.
    std::string out = std::to_string(c.techs.size()) + " fields;";
    for (const auto& t : c.techsData) {
        // The sample's first row becomes "3001,0002 Walls L4 120/300 default;", that is number,
        // name, level, and progress against the amount needed. The condition and description texts
        // are left out of the comparison.
        out += " " + t->techNumber + " " + t->techName + " L" + std::to_string(t->techLevel) + " " +
               std::to_string(t->currentProcess) + "/" + std::to_string(t->upgradeProcess) +
               (t->isDefault ? " default" : "") + ";";
    }
    return out;
}

// Each case runs against a script that answers only its own request, so follow-ups go
// unanswered.
class GoverningAndGuildStandInTest : public testsupport::StandInAppTest {
protected:
    GoverningAndGuildStandInTest() {
        // Only the free-soldiers message is needed. The 205/4 reply carries 40, which replaces {0}
        // and gives "You collected 40 free soldiers!", so the row fails if either the text id or
        // the number is wrong.
        kestoria::Language::setXML(R"(<lan><item id="2012,23046">You collected {0} free soldiers!</item></lan>)");
    }
};

// A request with no arguments. It is not the same as std::nullopt in the request column, which
// marks a packet the server sends unasked.
const Value none = Value::array();

}  // namespace

// Operations treat a refusal in one of two ways, and the rows pin which. Some show the message as
// an alert and store nothing, as the levy does. Others, such as 205/5 or 205/11, keep the refusal
// in the proxy and raise their usual event, so the open screen has to look at the flag itself.
// Moving an operation from one group to the other changes what the player sees.
TEST_F(GoverningAndGuildStandInTest, EveryGoverningOperation) {
    // The flag in front of each row belongs to that row and not to the reply. The whole reply,
    // including its leading 1 and empty message, is expected back unchanged from the proxy.
    const Value worship = table({row({1, true, "", 300, "Luck +5"}), row({2, false, "Level 40", 600, "Might +5"})});
    // This reply is stored complete, with flag and message. That differs from 205/1, 205/6 and
    // 205/21, where the first two values are cut off before storing: 205/1 receives 20 values and
    // keeps 18. A reader of the proxy must know which form a field has, because the positions
    // shift by two.
    const Value find = Value::array({true, "", table({row({1, 0}), row({3, 0})}), table({}), true, 86400000.0,
                                     "5", "Iron Helm", "7004,0003", 20, 2, "7002,0001", 35, "7002,0004", 8, 1200,
                                     "Found in the hills"});
    // The columns are name, family, operation, request arguments, reply, reader, expected text,
    // expected events and messages, and follow-up requests. A null reader means that no stored
    // data is checked. Follow-ups show which operations refresh their screen: an accepted levy
    // asks for 205/1 again and an accepted trade for 205/6, while the refused ones ask for
    // nothing. The flag is not read alike everywhere: 205/24 accepts a 1 as success, but 205/25
    // takes the same 1 as a refusal and alerts. An operation outside the family leaves no trace at
    // all.
    check({
        // Levy.
        {"205/1 done", 205, 1, none,
         packet(205, 1,
                Value::array({true, "", 320, 500, 0, "Extra tax: 200 silver", 24, 10, 88, 3, 2, 4, 95, 1500, false, "",
                              "", "", "", 20})),
         kept<&CollectionProxy::upCollectiondataInfo>,
         R"([320, 500, 0, "Extra tax: 200 silver", 24, 10, 88, 3, 2, 4, 95, 1500, false, "", "", "", "", 20])",
         {"EVENT_COLLECTION_UPDATE"}, {}},
        {"205/1 refused", 205, 1, none, packet(205, 1, Value::array({false, "Levy closed"})),
         nullptr, "", {"alert: Levy closed"}, {}},
        {"205/2 done", 205, 2, none, packet(205, 2, Value::array({true, "You levied 1500 silver"})),
         nullptr, "", {"box: You levied 1500 silver"}, {"205/1"}},
        {"205/2 refused", 205, 2, none, packet(205, 2, Value::array({false, "No levy left today"})),
         nullptr, "", {"alert: No levy left today"}, {}},
        {"205/3", 205, 3, none, packet(205, 3, Value::array({true, "Extra tax collected"})),
         nullptr, "", {"box: Extra tax collected"}, {"205/1"}},
        {"205/9 done", 205, 9, Value::array({2}),
         packet(205, 9, Value::array({true, "", "The farmers cheer: loyalty +5"})), nullptr, "",
         {"box: The farmers cheer: loyalty +5"}, {"205/1"}},
        {"205/9 refused", 205, 9, Value::array({1}), packet(205, 9, Value::array({false, "The event is over"})),
         nullptr, "", {"alert: The event is over"}, {}},
        {"205/23 done", 205, 23, none, packet(205, 23, Value::array({true, ""})), nullptr, "", {}, {"205/1"}},
        {"205/23 refused", 205, 23, none, packet(205, 23, Value::array({false, "Loyalty is full"})),
         nullptr, "", {"alert: Loyalty is full"}, {}},
        // Soldiers.
        {"205/4 done", 205, 4, none, packet(205, 4, Value::array({true, "", 40})),
         nullptr, "", {"box: You collected 40 free soldiers!", "EVENT_GET_SOLDIER_CHANGE"}, {}},
        {"205/4 refused", 205, 4, none, packet(205, 4, Value::array({false, "Nothing to collect"})),
         nullptr, "", {"alert: Nothing to collect"}, {}},
        {"205/5", 205, 5, Value::array({300}), packet(205, 5, Value::array({false, "Not enough food"})),
         kept<&CollectionProxy::collectionSoliders>, R"([false, "Not enough food"])",
         {"EVENT_COLLECTION_SOLIDERS"}, {}},
        // A whole number sent as a real and a deadline sent as a text are read by value.
        {"205/8", 205, 8, none, packet(205, 8, Value::array({true, "", 1200.0, 7, "86400000.5", 3})),
         [](ModelLocator& m) {
             // Here the reply is spread over single fields of the world proxy instead of being
             // kept as one value, so the row needs a reader of its own.
             const auto& w = m.systerProxy();
             // The deadline goes through describe() because std::to_string would print six
             // decimals, 86400000.500000. It arrives as the text "86400000.5" and comes out
             // without quotes, which shows it was turned into a number; the maximum arrives as
             // 1200.0 and is held as the whole number 1200.
             return std::to_string(w.maxSoldiers) + " " + std::to_string(w.numSoldiersPre) + " " +
                    describe(Value(w.CDSoldiers)) + " " + std::to_string(w.count_soldiers);
         },
         "1200 7 86400000.5 3", {"EVENT_GET_SOLDEER_DATA"}, {}},
        // Grain market.
        {"205/6", 205, 6, none, packet(205, 6, Value::array({true, "", 2.5, 300, 1000, true})),
         kept<&CollectionProxy::providenUpdata>, "[2.5, 300, 1000, true]", {"EVENT_COLECTION_PROVIDENUPDATA"}, {}},
        {"205/7 done", 205, 7, Value::array({2, 300}), packet(205, 7, Value::array({true, "Sold"})),
         nullptr, "", {}, {"205/6"}},
        {"205/7 refused", 205, 7, Value::array({3, 100}), packet(205, 7, Value::array({false, "Not enough gold"})),
         nullptr, "", {"alert: Not enough gold"}, {}},
        // Dispatch.
        {"205/10", 205, 10, none, packet(205, 10, find),
         kept<&CollectionProxy::accredList>, describe(find), {"EVENT_COLLECTION_ACCREDITA_LIST"}, {}},
        {"205/11", 205, 11, Value::array({1, 3}), packet(205, 11, Value::array({false, "The stable is busy"})),
         kept<&CollectionProxy::accredBack>, R"([false, "The stable is busy"])",
         {"EVENT_COLLECTION_ACCREDITA_BACK"}, {}},
        {"205/12", 205, 12, none, packet(205, 12, Value::array({true, ""})),
         kept<&CollectionProxy::accredGetEquipBack>, R"([true, ""])", {"EVENT_COLLECTION_ACCREDITA_GET_GOOD"}, {}},
        {"205/13", 205, 13, none, packet(205, 13, Value::array({false, "Nothing to sell"})),
         kept<&CollectionProxy::accredSellBack>, R"([false, "Nothing to sell"])",
         {"EVENT_COLLECTION_ACCREDITA_SELL_GOOD"}, {}},
        // Caravans.
        {"205/16", 205, 16, Value::array({"8001,0012"}), packet(205, 16, Value::array({true, "The caravan set off"})),
         kept<&CollectionProxy::carvanBack>, R"([true, "The caravan set off"])",
         {"EVENT_COLLECTION_CARAVAN_CARAVAN"}, {}},
        {"205/14", 205, 14, std::nullopt, packet(205, 14, Value::array({"c1", 3})),
         kept<&CollectionProxy::caravanData>, R"(["c1", 3])", {"EVENT_COLLECTION_CARAVAN_DATA"}, {}},
        {"205/15", 205, 15, std::nullopt, packet(205, 15, Value::array({"c1", "1234"})),
         kept<&CollectionProxy::caravanPassChange>, R"(["c1", "1234"])", {"EVENT_COLLECTION_CARAVAN_PASSCHANGE"}, {}},
        {"205/17", 205, 17, std::nullopt, packet(205, 17, Value::array({"c1", "Ina"})),
         kept<&CollectionProxy::caravanAcceptBack>, R"(["c1", "Ina"])",
         {"EVENT_COLLECTION_CARAVAN_ACCEPT_APPLAYER"}, {}},
        {"205/18", 205, 18, std::nullopt, packet(205, 18, Value::array({"c1", "Ulf"})),
         kept<&CollectionProxy::caravanRefuseBack>, R"(["c1", "Ulf"])",
         {"EVENT_COLLECTION_CARAVAN_REFRESH_APPLAYER"}, {}},
        {"205/19", 205, 19, std::nullopt, packet(205, 19, Value::array({"c1"})),
         kept<&CollectionProxy::caravanCancelApplay>, R"(["c1"])", {"EVENT_COLLECTION_CARAVAN_CANCEL_APPLAY"}, {}},
        {"205/20", 205, 20, std::nullopt, packet(205, 20, Value::array({"c1", false})),
         kept<&CollectionProxy::forcePass>, R"(["c1", false])", {"EVENT_COLLECTION_CARAVAN_FORCE_PASS"}, {}},
        // The limited-time event.
        {"205/21", 205, 21, none,
         packet(205, 21,
                Value::array({true, "", "7005,0002", "Harvest", "Bring grain", 500, 90000000.0, 620, 3, "Gold x50", true})),
         keptWorld<&SystermProxy::actionInfo>,
         R"(["7005,0002", "Harvest", "Bring grain", 500, 90000000, 620, 3, "Gold x50", true])",
         {"EVENT_GET_ACTION_DATA_SUCESS"}, {}},
        {"205/22 done", 205, 22, none, packet(205, 22, Value::array({true, ""})),
         nullptr, "", {"EVENT_GET_ACTION_REWARD_SUCESS"}, {"205/21"}},
        {"205/22 refused", 205, 22, none, packet(205, 22, Value::array({false, "Already claimed"})),
         nullptr, "", {"alert: Already claimed"}, {}},
        // Worship: the data reply's flag is read loosely.
        {"205/24 done", 205, 24, none, packet(205, 24, Value::array({1, "", worship, 800})),
         keptWorld<&SystermProxy::worshipData>, describe(Value::array({1, "", worship, 800})),
         {"EVENT_GET_WORSHIP_SUCESS"}, {}},
        {"205/24 refused", 205, 24, none, packet(205, 24, Value::array({0, "The temple is closed"})),
         nullptr, "", {"alert: The temple is closed"}, {}},
        {"205/25 done", 205, 25, Value::array({0}), packet(205, 25, Value::array({true, "", "Luck +5, Might +5"})),
         keptWorld<&SystermProxy::worshipSuccessData>, R"([true, "", "Luck +5, Might +5"])",
         {"EVENT_WORSHIP_SUCCESS_DATA"}, {}},
        {"205/25 refused", 205, 25, Value::array({2}), packet(205, 25, Value::array({1, "Not enough gold"})),
         nullptr, "", {"alert: Not enough gold"}, {}},
        // Not an operation of the family.
        {"205/26", 205, 26, none, packet(205, 26, Value::array({true, "", 1})), nullptr, "", {}, {}},
    });
}

// Most replies here are stored complete, refusals included, and announced by an event of their
// own. The exceptions raise an alert and leave the stored data as it was: applying (301/3),
// leaving (301/9), the technology list (301/6), contributing (301/12), the notice (301/20) and
// disbanding (301/21).
TEST_F(GoverningAndGuildStandInTest, EveryGuildOperation) {
    // Player-written texts (names, messages, the notice) are kept exactly as they arrive.
    const Value guilds = Value::array(
        {true, "", table({row({"9001,0004", "<b>Lions</b> & co", 1, 5, 10, "3,2", 28, 30, "Mara", "Join us!", true,
                               true, false}),
                          row({"9001,0007", "Wolves", 0, 2, 1, "1,1", 5, 20, "Ulf", "", false, false, true})})});
    // Member ids are texts such as "m1", and the requests that hand over the guild or remove a
    // member pass them in that form.
    const Value members = Value::array(
        {true, "", true, "Elder", 0, false,
         table({row({"m1", "Mara", "6001", 30, "Captain", "Lions", "leader", 900, "Leader", 1, "Hold the line", 0})}),
         "Mara"});
    // Applicants are identified by a number, 17 here, unlike members. Accepting (301/4) and
    // rejecting (301/17) send that number back, so the type has to survive storing.
    const Value applicants =
        Value::array({true, "", true, table({row({17, "Ina", "6002", 12, "Soldier", "", 0, 40, "Let me in"})})});
    // The notice at the end again holds angle brackets, and the 301/20 row sends the same text, so
    // markup characters are covered in both directions.
    const Value details = Value::array({true, "", "<b>Lions</b> & co", "Mara", "2026-01-01", 1, 5, 10, "3,2",
                                        "Upgrade for 500 gold?", true, "Mara", "", "", "", "", "Meet <at> dawn"});
    // The leading 1 stands where other replies have true, and the list must still be accepted. In
    // each row the third value is the level, the fifth and sixth are the progress and its goal,
    // and the last marks the default technology, which is the first row here and not the second.
    const Value techs =
        Value::array({1, "", 100, 5000,
                      table({row({"3001,0002", "Walls", 4, "Guild level 5", 120, 300, "Stone walls", true}),
                             row({"3001,0007", "Levy", 2, "", 40, 80, "More silver", false})})});
    // Order matters in two places. The refused 301/6 expects the technologies stored by the
    // accepted row before it. Its own reply also has five values but an empty table, so
    // overwriting would keep the count of 5 and lose both names. The refused 301/21 has to come
    // before the accepted one, because it expects the button message still empty, "[]", and the
    // accepted row turns it into "[false]". 301/15 is the one packet here that arrives without a
    // request.
    check({
        // The guild list, joining and leaving.
        {"301/1", 301, 1, none, packet(301, 1, guilds),
         kept<&CollectionProxy::cropsDatas>, describe(guilds), {"EVENT_CROPS_DATAS"}, {}},
        {"301/2", 301, 2, Value::array({"Hawks", "", "3,2"}), packet(301, 2, Value::array({false, "Name taken"})),
         kept<&CollectionProxy::cropsCreate>, R"([false, "Name taken"])", {"EVENT_CROPS_CREATE"}, {}},
        {"301/3 done", 301, 3, Value::array({"9001,0004", "Let me in"}),
         packet(301, 3, Value::array({true, "Applied"})), kept<&CollectionProxy::cropsApply>, R"([true, "Applied"])",
         {"EVENT_CROPS_APPLY_ADDIN"}, {}},
        {"301/3 refused", 301, 3, Value::array({"9001,0004", ""}), packet(301, 3, Value::array({false, "Guild full"})),
         nullptr, "", {"alert: Guild full"}, {}},
        {"301/9 done", 301, 9, none, packet(301, 9, Value::array({true, ""})),
         kept<&CollectionProxy::cropsExit>, R"([true, ""])", {"EVENT_CROPS_EXIT_CROPS"}, {}},
        {"301/9 refused", 301, 9, none, packet(301, 9, Value::array({false, "The leader cannot leave"})),
         nullptr, "", {"alert: The leader cannot leave"}, {}},
        {"301/18", 301, 18, Value::array({"9001,0007"}), packet(301, 18, Value::array({false, "No such application"})),
         kept<&CollectionProxy::cropsCancelJoin>, R"([false, "No such application"])",
         {"EVENT_CROPS_CANCEL_JOINCROPS"}, {}},
        // Members.
        {"301/5", 301, 5, none, packet(301, 5, members),
         kept<&CollectionProxy::members>, describe(members), {"EVENT_CROPS_MEMBERS"}, {}},
        {"301/10", 301, 10, none, packet(301, 10, Value::array({false, "Not enough contribution"})),
         kept<&CollectionProxy::upgradeJop>, R"([false, "Not enough contribution"])", {"EVENT_CROPS_UPGRADE_JOB"}, {}},
        {"301/11", 301, 11, Value::array({"<i>Hold</i> the line"}), packet(301, 11, Value::array({true, ""})),
         kept<&CollectionProxy::leaveWords>, R"([true, ""])", {"EVENT_CROPS_LEAVE_WORDS"}, {}},
        {"301/16", 301, 16, Value::array({"m2"}), packet(301, 16, Value::array({true, ""})),
         kept<&CollectionProxy::transCrops>, R"([true, ""])", {"EVENT_CROPS_TRANS_CROPS"}, {}},
        {"301/19", 301, 19, Value::array({"m2"}), packet(301, 19, Value::array({true, ""})),
         kept<&CollectionProxy::kickCrops>, R"([true, ""])", {"EVENT_CROPS_KICK_CROPS"}, {}},
        // Applicants.
        {"301/8", 301, 8, none, packet(301, 8, applicants),
         kept<&CollectionProxy::applyListData>, describe(applicants), {"EVENT_CROPS_GET_APPLY_LIST"}, {}},
        {"301/4", 301, 4, Value::array({17}), packet(301, 4, Value::array({true, ""})),
         kept<&CollectionProxy::applyPrimit>, R"([true, ""])", {"EVENT_CROPS_APPLY_BACK"}, {}},
        {"301/17", 301, 17, Value::array({17}), packet(301, 17, Value::array({false, "Already handled"})),
         kept<&CollectionProxy::applyRejust>, R"([false, "Already handled"])", {"EVENT_CROPS_APPLY_REJUST"}, {}},
        // Technologies.
        {"301/6 done", 301, 6, none, packet(301, 6, techs),
         technologies, "5 fields; 3001,0002 Walls L4 120/300 default; 3001,0007 Levy L2 40/80;",
         {"EVENT_CROPS_TECHS"}, {}},
        {"301/6 refused", 301, 6, none, packet(301, 6, Value::array({false, "Not in a guild", 0, 0, table({})})),
         technologies, "5 fields; 3001,0002 Walls L4 120/300 default; 3001,0007 Levy L2 40/80;",
         {"alert: Not in a guild"}, {}},
        {"301/12 done", 301, 12, Value::array({500, "3001,0007"}), packet(301, 12, Value::array({true, "Thank you"})),
         kept<&CollectionProxy::contributeCoins>, R"([true, "Thank you"])", {"EVENT_CROPS_CONTRIBUTE"}, {}},
        {"301/12 refused", 301, 12, Value::array({500, "3001,0007"}),
         packet(301, 12, Value::array({false, "Not enough silver"})), nullptr, "", {"alert: Not enough silver"}, {}},
        {"301/13", 301, 13, Value::array({"3001,0007"}), packet(301, 13, Value::array({true, ""})),
         kept<&CollectionProxy::setDefaultTech>, R"([true, ""])", {"EVENT_CROPS_TECH_SETDEFAULT"}, {}},
        // Guild details, the notice and disbanding.
        {"301/7", 301, 7, none, packet(301, 7, details),
         kept<&CollectionProxy::cropsInstance>, describe(details), {"EVENT_CROPS_INSTANCE"}, {}},
        {"301/14", 301, 14, none, packet(301, 14, Value::array({false, "Not enough gold"})),
         kept<&CollectionProxy::upgradeDecodeLevel>, R"([false, "Not enough gold"])",
         {"EVENT_CROPS_UPGRADE_DECODE_LEVEL"}, {}},
        {"301/20 done", 301, 20, Value::array({"Meet <at> dawn"}), packet(301, 20, Value::array({true, ""})),
         nullptr, "", {"EVENT_CROPS_LEAVE_MESSAGE"}, {}},
        {"301/20 refused", 301, 20, Value::array({"Meet at dawn"}), packet(301, 20, Value::array({false, "Too long"})),
         nullptr, "", {"alert: Too long"}, {}},
        {"301/21 refused", 301, 21, none, packet(301, 21, Value::array({false, "Members remain"})),
         kept<&CollectionProxy::cropsBtnMsg>, "[]", {"alert: Members remain"}, {}},
        {"301/21 done", 301, 21, none, packet(301, 21, Value::array({true, ""})),
         kept<&CollectionProxy::cropsBtnMsg>, "[false]", {"EVENT_CROPS_DISBAND"}, {}},
        {"301/15", 301, 15, std::nullopt, packet(301, 15, Value::array({"A new notice"})),
         kept<&CollectionProxy::cropsNotice>, R"(["A new notice"])", {"EVENT_CROPS_NOTICE"}, {}},
        // Not an operation of the family.
        {"301/22", 301, 22, none, packet(301, 22, Value::array({true, ""})), nullptr, "", {}, {}},
    });
}
