/*
 * Feeds replies of command family 200 to their handler and checks what follows in the timeline of
 * events, notices and requests, in the models, and in the watchdog. Field numbers count from 0, so
 * a usual refusal has its flag in field 0 and its text in field 1. The timeline grows until
 * clear() empties it, while stored values last through a test, so later steps see what earlier
 * ones left behind. Several tests rely on that: they put a known value in place first, then show
 * that a bad or unrelated reply leaves it alone.
 */
#include "commands/Received_200.h"

#include "Global.h"
#include "classes/CommandController.h"
#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "models/AnnouncementProxy.h"
#include "models/PlayerProxy.h"
#include "models/SystermProxy.h"
#include "platform/time/Scheduler.h"
#include "support/HandlerTest.h"
#include "support/ReplyTable.h"
#include "support/TraceCapture.h"
#include "support/ValueText.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using kestoria::GameApp;
using kestoria::GameDefine;
using kestoria::ModelLocator;
using platform::Value;
using testsupport::table;
using testsupport::ValueText;

namespace {

using Lines = std::vector<std::string>;
// What an operation stored, as text.
using Stored = std::function<std::string(ModelLocator&)>;

// Comparing as text keeps the kind of a value visible: a text comes out in quotes and a number
// bare, so "1" and 1 cannot pass for each other.
std::string describe(const Value& v) { return ValueText::describe(v); }

// A full 200/5: every field of the status push, with values that arrive under other wire
// codes than the ones named (a real for a whole number, a number for a flag).
Value status() {
    // The position is the field number: 2 to 12 are the amounts from Gold to Order_Max, 13 to 17
    // the five order flags, 18 to 21 country, area, block and city style, 22 to 24 year, season
    // and order price, 25 the notice and 26 the guild name.
    return Value::array({"Alder", 12.0, 350, 12000, 50000, 800, 2000, 6400, 20000, 150, 320, 18, 20,
                         true, 1, false, true, "true", -1, "6001,0003", 4, "1", 3, 2, 10,
                         "Welcome", "Lions"});
}

// A full 200/6: reals as whole numbers and as a text, flags strict.
Value cooldowns(const Value& flag, const Value& buildQueues) {
    // Seventeen fields. Field 4 is the number 1 where a Boolean belongs and field 7 a text where a
    // real belongs, so one reply covers both the strict and the converting reads. The build queue
    // table is field 13.
    return Value::array({flag, "", 90000.5, true, 1, 70000, false, "80000", true, 1, 2, 60000, true,
                         buildQueues, "6001,0003", 50000, true});
}

// The ten fields of a 200/24: openingDone is field 5, tutorial field 6, and the online reward
// fills 7 to 9 as minutes, name and number.
Value entry(const Value& openingDone, const Value& tutorial) {
    return Value::array({true, "", 0, "guest1001", "4012,0001", openingDone, tutorial, 30, "Gold chest", 5});
}

// The eleven fields of a 200/1. The character flag in field 4 pushes the later ones along by one
// compared with entry(): face 5, openingDone 6, reward 8 to 10.
Value oldLogin(const Value& hasCharacter, const Value& openingDone) {
    return Value::array({true, "", 0, "guest1001", hasCharacter, "4012,0002", openingDone, 0, 15, "Chest", 2});
}

// Sends a request of its own when the bus tells it the player entered the city, as the city
// screen does when it opens.
struct CityOpening : platform::Lifetime {
    void onEnter() { GameApp::Instance()->commandController().SendCommand(200, 6, Value::array()); }
};

class Received200Test : public testsupport::HandlerTest {};

}  // namespace

// request -> stored field -> event, for every operation that is a row of the table.
TEST_F(Received200Test, SimpleOperationsStoreThenRaise) {
    // One accepted reply. When stored is null, wantStored is not looked at, so an empty text there
    // claims nothing about the models.
    struct Row {
        std::uint32_t op;
        Value fields;
        Stored stored;  // null: the operation stores nothing
        std::string wantStored;
        Lines want;
    };
    // What is kept differs by operation: 200/13 and 200/20 drop the flag and text and store the
    // rest from field 2, while 200/23 and 200/26 store the whole reply. 200/3 raises its event
    // even with false in field 0, since that answer is itself the data. An empty want, as for
    // 200/12, means that the success passes silently.
    const Row rows[] = {
        {3, Value::array({false, "taken"}), [](ModelLocator& m) { return describe(m.systerProxy().createNameData); },
         R"([false, "taken"])", {"EVENT_CHECK_PLAYER_NAME_SCUCESS"}},
        {4, Value::array({true, ""}), nullptr, "", {"EVENT_CREATE_PLAYER"}},
        {7, Value::array({table({Value::array({"3002,0302"}), Value::array({"3002,0001"})})}),
         [](ModelLocator& m) {
             // Each id is followed by a space, hence the trailing one in the wanted text. The ids
             // arrive as 0302 then 0001 and are expected back in ascending order.
             std::string ids;
             for (const auto& id : m.systerProxy().panelShowData()) ids += id + " ";
             return ids;
         },
         "3002,0001 3002,0302 ", {"EVENT_UI_SHOW_UPDATA"}},
        {9, Value::array({3, "go"}),
         [](ModelLocator& m) { return std::to_string(m.systerProxy().leaderStep) + " " + m.systerProxy().leaderMSG; },
         "3 go", {"EVENT_LEADER"}},
        {10, Value::array({1, "gift"}), [](ModelLocator& m) { return describe(m.systerProxy().giftData); },
         R"([1, "gift"])", {"EVENT_GET_GIFT_SUCESS"}},
        {12, Value::array({true, ""}), nullptr, "", {}},
        {13, Value::array({true, "", 0, 4, 0, 900}), [](ModelLocator& m) { return describe(m.systerProxy().topUpData); },
         "[0, 4, 0, 900]", {"EVENT_GET_TOPUP_DATA"}},
        {14, Value::array({true, ""}), nullptr, "", {"send 200/6"}},
        {15, Value::array({true, "", table({Value::array({1, "action_1", "Harvest"})})}),
         [](ModelLocator& m) { return describe(m.systerProxy().actionData); }, R"([[1, "action_1", "Harvest"]])",
         {"EVENT_GET_MAIN_ACTION_DATA"}},
        {16, Value::array({true, ""}), nullptr, "", {}},
        {18, Value::array({true, "", "R42"}), [](ModelLocator& m) { return m.playerProxy().recommendCode; }, "R42",
         {"EVENT_SEEN_RECOMMEND_CODE"}},
        {19, Value::array({true, ""}), nullptr, "", {"EVENT_MODIFY_PASSWORD"}},
        {20, Value::array({true, "", "p1", 6}),
         [](ModelLocator& m) { return describe(m.systerProxy().topUpAppStoreData); }, R"(["p1", 6])",
         {"EVENT_TOP_UP_APP_STORE"}},
        {22, Value::array({true, ""}), nullptr, "", {"EVENT_TOP_UP_ORDER"}},
        {23, Value::array({true, "", true}),
         [](ModelLocator& m) { return describe(m.announcementProxy().connectInfo.get()); }, R"([true, "", true])",
         {"EVENT_CONNECT_SERVER", "EVENT_CLEAR_BLACKLIST"}},
        {26, Value::array({true, "", true}),
         [](ModelLocator& m) { return describe(m.announcementProxy().hasBinded.get()); }, R"([true, "", true])",
         {"EVENT_GET_BIND_INFO_SUCCESS", "EVENT_REFRESH_ACCOUNT"}},
        {27, Value::array({true, ""}), nullptr, "", {"EVENT_BIND_ACCOUNT_SUCCESS"}},
        {30, Value::array({true, "", table({Value::array({"kt1", 30})})}),
         [](ModelLocator& m) { return describe(m.announcementProxy().ktList.get()); }, R"([["kt1", 30]])",
         {"EVENT_TOP_UP_KT"}},
    };
    // Only the timeline is reset between rows; the models keep what earlier rows stored, which
    // does no harm because each row reads the value its own operation writes.
    for (const auto& row : rows) {
        clear();
        deliver(200, row.op, row.fields);
        EXPECT_EQ(timeline(), row.want) << "200/" << row.op;
        // Calling an empty std::function throws, so the rows without a reader must be skipped
        // here.
        if (row.stored) {
            EXPECT_EQ(row.stored(models()), row.wantStored) << "200/" << row.op;
        }
    }
}

// Field 1 in the alert unless the operation says otherwise; nothing stored or sent.
TEST_F(Received200Test, FailuresShowTheServerTextAsEachOperationSays) {
    // No column for stored values: the models are checked once after the loop, which covers all
    // rows together.
    struct Row {
        std::uint32_t op;
        Value fields;
        Lines want;
    };
    // The order inside want matters too: 200/8 raises its event before the alert, 200/4 after it.
    // 200/26 shows field 2 instead of field 1, 200/27 and 200/30 use a box instead of an alert,
    // and 200/1 and 200/24 raise events without showing the text.
    const Row rows[] = {
        {4, Value::array({false, "Name taken"}), {"alert: Name taken", "EVENT_CREATE_PLAYER_FAILED"}},
        {8, Value::array({false, "Not enough gold"}), {"EVENT_CDBAR_ELIMINATE_COOLDOWN_SUCCESS", "alert: Not enough gold"}},
        {11, Value::array({false, "Too long"}), {"alert: Too long"}},
        {12, Value::array({false, "No gold"}), {"alert: No gold"}},
        {13, Value::array({false, "t13"}), {"alert: t13"}},
        {14, Value::array({false, "t14"}), {"alert: t14"}},
        {15, Value::array({false, "t15"}), {"alert: t15"}},
        {18, Value::array({false, "t18"}), {"alert: t18"}},
        {19, Value::array({false, "Wrong password"}), {"alert: Wrong password"}},
        {20, Value::array({false, "t20"}), {"alert: t20"}},
        {22, Value::array({false, "t22"}), {"alert: t22"}},
        {23, Value::array({false, "Wrong password", true}),
         {"alert: Wrong password", "EVENT_LOGIN_FAILED", "EVENT_DEL_CLEAR_BLACKLIST"}},
        // The flag is read strictly: the number 1 is a failure.
        {23, Value::array({1, "Try again", true}), {"alert: Try again", "EVENT_LOGIN_FAILED", "EVENT_DEL_CLEAR_BLACKLIST"}},
        {26, Value::array({false, "t1", "Not bound yet"}), {"alert: Not bound yet"}},
        {27, Value::array({false, "Name in use"}), {"box: Name in use"}},
        {30, Value::array({false, "t30"}), {"box: t30"}},
        {1, Value::array({false, "t1"}), {"EVENT_LOGIN_FAILED", "EVENT_LOGIN"}},
        {24, Value::array({false, "t24"}), {"EVENT_ADD_CLEAR_BLACKLIST", "EVENT_LOGIN_FAILED"}},
    };
    for (const auto& row : rows) {
        clear();
        deliver(200, row.op, row.fields);
        EXPECT_EQ(timeline(), row.want) << "200/" << row.op << " " << describe(row.fields);
    }
    // Nothing that a success stores was written.
    auto& world = models().systerProxy();
    auto& notices = models().announcementProxy();
    EXPECT_TRUE(world.topUpData.isNull());
    EXPECT_TRUE(world.actionData.isNull());
    EXPECT_TRUE(world.topUpAppStoreData.isNull());
    EXPECT_EQ(models().playerProxy().recommendCode, "");
    // A success stores the whole 200/23 reply here, so a refusal kept by mistake, such as [false,
    // "Wrong password", true], would give a size of 3.
    EXPECT_EQ(notices.connectInfo.get().size(), 0u);
    EXPECT_EQ(notices.hasBinded.get().size(), 0u);
    EXPECT_EQ(notices.ktList.get().size(), 0u);
}

// A reply without what the operation needs takes its failure road without a text, events
// included, so no screen is left waiting; an unchecked one changes nothing at all.
TEST_F(Received200Test, MalformedRepliesFailWithoutAText) {
    // This login and the two values after it give the models something to lose. Without them, a
    // handler that reset its data on a bad reply would look the same as one that left it alone.
    deliver(200, 23, Value::array({true, "", true}));
    models().systerProxy().leaderStep = 4;
    models().systerProxy().setPanelShowData(table({Value::array({"3002,0001"})}));
    clear();
    struct Row {
        std::uint32_t op;
        Value fields;
        Lines want;
    };
    // Some rows are empty and others merely too short: six fields of ten for 200/24, five of
    // eleven for 200/1, two of 27 for 200/5, three of 17 for 200/6. The first 200/7 row has a text
    // where the table of ids belongs. 200/13 and 200/27 want nothing because their refusal
    // consists of the text alone.
    const Row rows[] = {
        {23, Value::array(), {"EVENT_LOGIN_FAILED", "EVENT_DEL_CLEAR_BLACKLIST"}},
        {8, Value::array(), {"EVENT_CDBAR_ELIMINATE_COOLDOWN_SUCCESS"}},
        {4, Value::array(), {"EVENT_CREATE_PLAYER_FAILED"}},
        {24, Value::array({true, "", 0, "guest1001", "4012,0001", true}), {"EVENT_ADD_CLEAR_BLACKLIST", "EVENT_LOGIN_FAILED"}},
        {1, Value::array({true, "", 0, "guest1001", true}), {"EVENT_LOGIN_FAILED", "EVENT_LOGIN"}},
        {13, Value::array(), {}},
        {27, Value::array(), {}},
        {7, Value::array({"3002,0302"}), {}},
        {7, Value::array(), {}},
        {9, Value::array(), {}},
        {5, Value::array({"Alder", 12}), {}},
        {6, Value::array({true, "", 1000}), {}},
    };
    for (const auto& row : rows) {
        clear();
        deliver(200, row.op, row.fields);
        EXPECT_EQ(timeline(), row.want) << "200/" << row.op << " " << describe(row.fields);
    }
    // Still the login from the start of the test, so the empty 200/23 raised its failure events
    // without overwriting it.
    EXPECT_EQ(describe(models().announcementProxy().connectInfo.get()), R"([true, "", true])");
    EXPECT_EQ(models().systerProxy().leaderStep, 4);
    EXPECT_TRUE(models().systerProxy().isShowUI("3002,0001"));
    // The short replies did carry a name and an account, "Alder" and "guest1001"; empty texts here
    // show that neither was picked up before the reply was turned down.
    EXPECT_EQ(models().playerProxy().Nickname, "");
    EXPECT_EQ(models().playerProxy().Passport, "");
}

TEST_F(Received200Test, PlayerStatusStoresAllTwentySevenValuesOrNone) {
    deliver(200, 5, status());
    EXPECT_EQ(timeline(), (Lines{"EVENT_PLAYER_UPDATE"}));
    const auto& p = models().playerProxy();
    const auto& w = models().systerProxy();
    EXPECT_EQ(p.Nickname, "Alder");
    EXPECT_EQ(p.Level, 12);  // a whole number sent as a real
    // Fields 2 to 12 in wire order. Their values all differ, so two fields swapped or shifted by
    // one would show up.
    EXPECT_EQ((std::vector<int>{p.Gold, p.Coin, p.Coin_Max, p.Army, p.Army_Max, p.Food, p.Food_Max, p.Credit,
                                p.Prestige, p.Order, p.Order_Max}),
              (std::vector<int>{350, 12000, 50000, 800, 2000, 6400, 20000, 150, 320, 18, 20}));
    // Flags are read strictly: 1 and "true" are false.
    EXPECT_EQ((std::vector<bool>{p.Order_Free_Conquest, p.Order_Free_Food, p.Order_Free_Coin, p.Order_Free_Surrender,
                                 p.Order_Free_Attack}),
              (std::vector<bool>{true, false, false, true, false}));
    // The minus sign survives: a negative whole number is stored as it came.
    EXPECT_EQ(p.Country, -1);
    EXPECT_EQ(p.AreaId, "6001,0003");
    EXPECT_EQ(p.blockId, 4);
    EXPECT_EQ(p.CityStyle, "1");
    EXPECT_EQ(w.year, 3);
    EXPECT_EQ(w.season, 2);
    EXPECT_EQ(p.orderPrice, 10);
    EXPECT_EQ(describe(w.afficheData), R"("Welcome")");
    EXPECT_EQ(p.guildName, "Lions");

    // One field short: the status stays as it was.
    clear();
    // Dropping the last field leaves 26, and the new name in field 0 acts as a probe: a handler
    // that stored while reading, before it knew the length, would leave "Other" in Nickname.
    Value shortStatus = status();
    shortStatus.asArray().pop_back();
    shortStatus.asArray()[0] = "Other";
    deliver(200, 5, shortStatus);
    EXPECT_EQ(timeline(), Lines{});
    EXPECT_EQ(p.Nickname, "Alder");
}

// Whole numbers, the named texts and the build queue table take a value only of their kind;
// the reals, the tutorial mode and the other texts are converted.
TEST_F(Received200Test, FieldsOfAnotherKindReadStrictlyAsTheirKindsEmptyValue) {
    const auto& p = models().playerProxy();
    const auto& w = models().systerProxy();
    // All 27 fields are present, so the reply is accepted and each bad field falls back by itself.
    // 12.5, 4.5 and 2.5 are not whole, 3000000000 and 10000000000 do not fit a 32-bit int, and
    // "12000", "1" and "3" are texts; all of these read as 0.
    Value status = Value::array({42, 12.5, 3000000000.0, "12000", 50000, 800, 2000, 6400, 20000, 150, 320, 18, 20,
                                 true, 1, false, true, "true", "1", 6001, 4.5, 1, "3", 2.5, 10000000000.0,
                                 "Welcome", 7});
    deliver(200, 5, status);
    EXPECT_EQ(p.Nickname, "");  // a number is no text
    // Coin_Max is the one good number in this list; its 50000 shows that a bad neighbour does not
    // spoil the fields around it.
    EXPECT_EQ((std::vector<int>{p.Level, p.Gold, p.Coin, p.Coin_Max, p.Country, p.blockId, w.year, w.season,
                                p.orderPrice}),
              (std::vector<int>{0, 0, 0, 50000, 0, 0, 0, 0, 0}));
    EXPECT_EQ(p.AreaId, "");
    EXPECT_EQ(p.CityStyle, "");
    // The guild name is one of the converted texts, so the number 7 becomes "7", whereas Nickname
    // above turns 42 into an empty text.
    EXPECT_EQ(p.guildName, "7");

    deliver(200, 6, Value::array({true, "", "90000", true, true, 70000, false, 80000, true, "1", 2.5, 60000, true,
                                  "[[true, 95000, true]]", 6001, 50000, true}));
    // Reals accept a text holding a number, so "90000" counts here, while the text "1" in field 9
    // gives CD_Train 0.
    EXPECT_DOUBLE_EQ(p.CD_Battle, 90000);
    EXPECT_EQ(p.CD_Train, 0);
    EXPECT_EQ(p.CD_Train_Max, 0);
    EXPECT_TRUE(p.CD_Build.isNull());  // not a table: no queues
    EXPECT_FALSE(p.HasBuidingTerm());
    EXPECT_EQ(p.myMapId, "");

    // The two fields follow different rules: the step is converted, "2" to 2, but the message must
    // be a text, so 5 leaves it empty.
    deliver(200, 9, Value::array({"2", 5}));
    EXPECT_EQ(w.leaderStep, 2);
    EXPECT_EQ(w.leaderMSG, "");

    // Both login replies carry the number 1001 as reward name, in field 8 here and in field 9 of
    // the 200/1 below; neither turns it into a text.
    deliver(200, 24, Value::array({true, "", 0, "guest1001", "4012,0001", true, 0, 30, 1001, 5}));
    EXPECT_EQ(w.onlineRewardName, "");
    deliver(200, 1, Value::array({true, "", 0, "guest1001", true, "4012,0002", 1, 0, 15, 1001, 2}));
    EXPECT_EQ(w.onlineRewardName, "");
}

TEST_F(Received200Test, CooldownsAreStoredWhateverTheFlagSays) {
    // The flag in field 0 is false and the values are stored all the same; unlike most operations
    // here, 200/6 does not treat it as a refusal.
    deliver(200, 6, cooldowns(false, table({Value::array({true, 95000, true}), Value::array({false, 0, false})})));
    EXPECT_EQ(timeline(), (Lines{"EVENT_CD_UPDATE"}));
    const auto& p = models().playerProxy();
    EXPECT_DOUBLE_EQ(p.CD_Battle, 90000.5);
    EXPECT_TRUE(p.CD_Battle_IsAdd);
    EXPECT_FALSE(p.CD_Collect_Availale);  // 1 is not a Boolean
    EXPECT_DOUBLE_EQ(p.CD_Collect, 70000);
    EXPECT_FALSE(p.CD_Collect_IsAdd);
    EXPECT_DOUBLE_EQ(p.CD_Tech, 80000);  // a text holding a number
    EXPECT_TRUE(p.CD_Tech_IsAdd);
    EXPECT_EQ(p.CD_Train, 1);
    EXPECT_EQ(p.CD_Train_Max, 2);
    EXPECT_DOUBLE_EQ(p.CD_Inspre, 60000);
    EXPECT_TRUE(p.CD_Inspre_IsAdd);
    EXPECT_EQ(describe(p.CD_Build), "[[true, 95000, true], [false, 0, false]]");
    EXPECT_TRUE(p.HasBuidingTerm());
    EXPECT_EQ(p.myMapId, "6001,0003");
    EXPECT_DOUBLE_EQ(p.CD_Smelting, 50000);
    EXPECT_TRUE(p.CD_Smelting_IsAdd);

    // An empty table leaves the player with no build queue rows.
    clear();
    // An empty table is a valid value: the event is raised and the two earlier rows are replaced
    // by none. A text in the same field, as in the test above, gives null instead.
    deliver(200, 6, cooldowns(true, table({})));
    EXPECT_EQ(timeline(), (Lines{"EVENT_CD_UPDATE"}));
    EXPECT_EQ(p.CD_Build.size(), 0u);
    EXPECT_FALSE(p.HasBuidingTerm());

    // A short one leaves every cooldown as it was.
    clear();
    // Sixteen fields of seventeen, with a changed battle time and one queue row as probes. The
    // checks below still find 90000.5 and no rows, so nothing was taken from it.
    Value shortOne = cooldowns(true, table({Value::array({true, 1, true})}));
    shortOne.asArray().pop_back();
    shortOne.asArray()[2] = 1.0;
    deliver(200, 6, shortOne);
    EXPECT_EQ(timeline(), Lines{});
    EXPECT_DOUBLE_EQ(p.CD_Battle, 90000.5);
    EXPECT_EQ(p.CD_Build.size(), 0u);
}

// The reply's request id tells which window asked; the cooldowns are asked for first.
TEST_F(Received200Test, SpeedUpRaisesTheEventOfTheWindowThatAsked) {
    struct Row {
        std::uint32_t commandId;
        Lines want;
    };
    // Only request ids 2 and 3 belong to a window with an event of its own. For the other ids
    // tried the fresh cooldowns are still requested, but no event follows.
    const Row rows[] = {
        {0, {"send 200/6"}},
        {2, {"send 200/6", "EVENT_STRENGTH_CD"}},
        {3, {"send 200/6", "EVENT_ACCREDITATION_CD"}},
        {4, {"send 200/6"}},
        {5, {"send 200/6"}},
    };
    for (const auto& row : rows) {
        clear();
        deliver(200, 8, Value::array({true, ""}), row.commandId);
        EXPECT_EQ(timeline(), row.want) << "CommandId " << row.commandId;
    }
    // The 200/6 sent by the last row is still unanswered. Unlike the clock request 100/1, it is
    // one the watchdog guards.
    EXPECT_TRUE(watchdogRunning());
}

TEST_F(Received200Test, EnteringTheGameTakesTheRoadOfItsFields) {
    struct Row {
        Value openingDone;
        Value tutorial;
        Lines want;
        int leaderStep;
    };
    // A finished opening leads to EVENT_LOGIN_ENTER whatever the tutorial field holds. An
    // unfinished one leads to EVENT_LOGIN_LEAD, and only tutorial 0 also raises EVENT_LEADER first
    // and sets leaderStep to 0. The last row reaches the same result with 0 for false and 0.0 for
    // 0.
    const Row rows[] = {
        {true, 0, {"EVENT_ADD_CLEAR_BLACKLIST", "EVENT_LOGIN_ENTER", "send 100/1"}, -1},
        {"yes", 3, {"EVENT_ADD_CLEAR_BLACKLIST", "EVENT_LOGIN_ENTER", "send 100/1"}, -1},  // read loosely
        {false, 3, {"EVENT_ADD_CLEAR_BLACKLIST", "EVENT_LOGIN_LEAD", "send 100/1"}, -1},
        {false, 0, {"EVENT_ADD_CLEAR_BLACKLIST", "EVENT_LEADER", "EVENT_LOGIN_LEAD", "send 100/1"}, 0},
        {0, 0.0, {"EVENT_ADD_CLEAR_BLACKLIST", "EVENT_LEADER", "EVENT_LOGIN_LEAD", "send 100/1"}, 0},
    };
    for (const auto& row : rows) {
        // Starting from -1 tells a step that was set to 0 from one that was never touched.
        models().systerProxy().leaderStep = -1;
        clear();
        deliver(200, 24, entry(row.openingDone, row.tutorial));
        EXPECT_EQ(timeline(), row.want) << describe(row.openingDone) << " " << describe(row.tutorial);
        EXPECT_EQ(models().systerProxy().leaderStep, row.leaderStep) << describe(row.openingDone);
        // The clock request never arms the watchdog.
        EXPECT_FALSE(watchdogRunning());
    }
}

TEST_F(Received200Test, EnteringTheGameStoresTheAccountAndTheReward) {
    advance(2000);
    deliver(200, 24, entry(true, 0));
    const auto& p = models().playerProxy();
    const auto& w = models().systerProxy();
    EXPECT_EQ(p.Passport, "guest1001");
    EXPECT_EQ(p.HeroFace, "4012,0001");
    // Field 7 counts minutes and the result is a point in time: 30 minutes are 1,800,000 ms, plus
    // the 2,000 ms the clock had advanced, gives 1,802,000.
    EXPECT_DOUBLE_EQ(w.onlineRewardTime(), 30 * 60 * 1000 + 2000);
    EXPECT_EQ(w.onlineRewardName, "Gold chest");
    EXPECT_DOUBLE_EQ(w.onlineRewardNum, 5);
    const auto sent = server.sent();
    ASSERT_FALSE(sent.empty());
    // The last request out is the clock's 100/1, which carries no fields.
    EXPECT_EQ(sent.back().Fields.size(), 0u);
}

// Listeners run inside the dispatch: what the opened screens ask for leaves before the clock.
TEST_F(Received200Test, RequestsOfTheOpenedScreensLeaveBeforeTheClock) {
    CityOpening city;
    // The listener sends from inside the event, so its 200/6 must appear between EVENT_LOGIN_ENTER
    // and 100/1. If the handler asked for the clock before raising the event, the two requests
    // would change places.
    app.addEventListener(GameDefine::EVENT_LOGIN_ENTER, &city, &CityOpening::onEnter);
    deliver(200, 24, entry(true, 0));
    EXPECT_EQ(timeline(), (Lines{"EVENT_ADD_CLEAR_BLACKLIST", "EVENT_LOGIN_ENTER", "send 200/6", "send 100/1"}));
    EXPECT_TRUE(watchdogRunning());  // the screen's own request is watched
}

TEST_F(Received200Test, OldLoginTakesTheRoadOfItsFieldsAndEndsWithTheLoginEvent) {
    struct Row {
        Value hasCharacter;
        Value openingDone;
        Lines want;
    };
    // Field 4 decides first: anything but a true Boolean leads to character creation, even when
    // the opening is marked done. Only then does field 6 choose between city and opening, and it
    // is read loosely, so 1 counts as true. EVENT_LOGIN closes each road, after the clock request.
    const Row rows[] = {
        {true, 1, {"EVENT_LOGIN_ENTER", "send 100/1", "EVENT_LOGIN"}},
        {true, false, {"EVENT_LOGIN_LEAD", "send 100/1", "EVENT_LOGIN"}},
        {1, true, {"EVENT_LEADER", "EVENT_LOGIN_CREATE", "send 100/1", "EVENT_LOGIN"}},  // field 4 strictly
        {false, true, {"EVENT_LEADER", "EVENT_LOGIN_CREATE", "send 100/1", "EVENT_LOGIN"}},
    };
    for (const auto& row : rows) {
        // The 7 must survive the rows that raise EVENT_LEADER as well: unlike 200/24, the old
        // login does not set the step.
        models().systerProxy().leaderStep = 7;
        clear();
        deliver(200, 1, oldLogin(row.hasCharacter, row.openingDone));
        EXPECT_EQ(timeline(), row.want) << describe(row.hasCharacter) << " " << describe(row.openingDone);
        EXPECT_EQ(models().systerProxy().leaderStep, 7);
        EXPECT_FALSE(watchdogRunning());
    }
    EXPECT_EQ(models().playerProxy().Passport, "guest1001");
    EXPECT_EQ(models().playerProxy().HeroFace, "4012,0002");
    EXPECT_EQ(models().systerProxy().onlineRewardName, "Chest");
    EXPECT_DOUBLE_EQ(models().systerProxy().onlineRewardNum, 2);
}

TEST_F(Received200Test, CityMessageAsksForTheOpenRegionPageAgain) {
    // The reply holds only a flag and an empty text, so the area and block of the follow-up
    // request can come only from these two model values.
    models().systerProxy().areaId = "6001,0003";
    models().systerProxy().areaCurrBlockId = 2;
    deliver(200, 11, Value::array({true, ""}));
    EXPECT_EQ(timeline(), (Lines{"send 202/2"}));
    ASSERT_FALSE(server.sent().empty());
    EXPECT_EQ(describe(server.sent().back().Fields), R"(["6001,0003", 2])");
    EXPECT_TRUE(watchdogRunning());
}

TEST_F(Received200Test, OperationsTheHandlerDoesNotListChangeNothing) {
    // The gaps between the operations tested above, plus 0 and 31 on either side of them and one
    // far outside. The fields begin with true and a text, like an ordinary success.
    for (const std::uint32_t op : {0u, 2u, 17u, 21u, 25u, 28u, 31u, 999u}) {
        deliver(200, op, Value::array({true, "text", 1, 2, 3}));
    }
    EXPECT_EQ(timeline(), Lines{});  // no event, request or notice
    EXPECT_EQ(models().playerProxy().recommendCode, "");
}

// Password digests travel in 200/19, 200/23 and 200/27; nothing the link or the handlers trace
// may hold them.
TEST_F(Received200Test, PasswordFieldsAreNeverTraced) {
    const std::string oldDigest = "0123456789abcdef0123456789abcdef";
    const std::string newDigest = "fedcba9876543210fedcba9876543210";
    // Set up before the first request, so that the sending is captured as well as the replies.
    testsupport::TraceCapture trace;
    auto& link = app.commandController();
    kestoria::Global::USER_NAME = "demo";
    kestoria::Global::USER_PASS = oldDigest;
    link.SendCommand(200, 19, Value::array({oldDigest, newDigest}));
    link.SendCommand(200, 23, Value::array({"demo", oldDigest, "2"}));
    link.SendCommand(200, 27, Value::array({oldDigest, "newname", newDigest}));
    link.startAutoLink();
    // Each operation is answered once with a refusal and once with a success, so both roads of the
    // handler run while the trace is captured.
    for (const std::uint32_t op : {19u, 23u, 27u}) {
        deliver(200, op, Value::array({false, "refused"}));
        deliver(200, op, Value::array({true, "", true}));
    }
    // Three requests sent by hand and one from startAutoLink(). The count proves that they really
    // left; otherwise a trace without digests would prove nothing.
    EXPECT_EQ(server.sent().size(), 4u);
    EXPECT_FALSE(trace.mentions(oldDigest));
    EXPECT_FALSE(trace.mentions(newDigest));
}
