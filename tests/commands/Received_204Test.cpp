/*
 * Checks how the replies of command group 204 reach the hero models, the event bus and the alerts.
 * The builders at the top make reply rows by column position, so each checked value can be traced
 * to one field. Tests that need heroes first call ownHeroes, which loads Brand and Cora through a
 * 204/24 exchange and clears the timeline. Replies about a single hero are matched by the echo in
 * their command id, so those tests pass that echo along with the reply. The remaining tests cover
 * pushes, refused requests, malformed replies and the order of follow-up requests.
 */
#include "commands/Received_204.h"

#include "classes/CommandController.h"
#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "events/EquipmentInfoEvent.h"
#include "models/AnnouncementProxy.h"
#include "models/CollectionProxy.h"
#include "models/train/HeroIdEcho.h"
#include "models/train/TrainDataIos.h"
#include "models/train/TrainDataProxy.h"
#include "support/StandInAppTest.h"
#include "support/ValueText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using kestoria::GameApp;
using kestoria::GameDefine;
using kestoria::HeroIdEcho;
using kestoria::HeroInfo;
using kestoria::ModelLocator;
using kestoria::TrainDataProxy;
using platform::Value;
using testsupport::ValueText;

namespace {

// A row of the full hero list: 23 columns, items in a nested table.
Value fullRow(const char* id, const char* name, bool training) {
    // Columns 9 to 20 are the twelve numbers 11 to 22, column 21 holds the items and column 22 the
    // training flag. The 204/24 check reads "22" as the last attribute and "7001,0001", the second
    // entry of the item row, as its Code, so moving a column breaks it.
    return Value::array({id, name, "4011,0001", "4012,0003", "12", "40", "100", "2", true,
                         11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                         Value::array({Value::array({"7001,0009", "7001,0001", "n", "r", "7003,0002"})}), training});
}

Value fullList(Value heroRows) {
    // The rows are field 2. After them come canTrainNum 3, canBuyTrainSpace, BuyTrainSpace 50,
    // CanDeployNum 8, CurrDeployNum 2, buyEable and buyDeployNumSpace 100. Later tests rely on the
    // 3 and the 8 to show that a failed reply changed nothing.
    return Value::array({true, "", std::move(heroRows), 3, true, 50, 8, 2, true, 100});
}

Value durations(std::initializer_list<int> ids) {
    Value out = Value::array();
    // The second column grows with the id, so a row can be told by its value: id 3 gives 180,
    // which is read back as TrainTime.
    for (const int id : ids) out.push(Value::array({id, 60 * id, "1001,0001", 10 * id}));
    return out;
}

Value experienceModes(std::initializer_list<int> ids) {
    Value out = Value::array();
    for (const int id : ids) out.push(Value::array({id, "Mode", 100 + 40 * id, "1001,0006", 0}));
    return out;
}

Value trainingState(Value durationRows, Value modeRows) {
    // Fields 2 to 6 are the hero's own state: IsTrain, EndTime, TrainMode, CurExp and AllExp. The
    // duration rows are field 14 and the experience modes field 15, so a reply cut off earlier has
    // neither table.
    return Value::array({true, "", true, 90000.0, 2, "35", "120", 3000.0, true, 4, 20, 30, "3", false,
                         std::move(durationRows), std::move(modeRows), 14});
}

Value details(const char* name) {
    // Name, Lv and the soldier numbers start at field 2. SoldierLv is the 2 in field 12, after the
    // two texts, and attType is the last field, 17.
    return Value::array({true, "", name, "15", "4012,0009", 300, 500, 41, 42, 43, "Archers", "Long range", 2,
                         "Volley", "Hits a row", "A bold hero", "4011,0002", "4010,0003"});
}

Value powerUp(Value modeRows) {
    // The old values are texts and the new ones numbers, each new number followed by its "is full"
    // flag: field 16 is NewY 9 and field 17 its true flag. The mode rows come last, in field 20.
    return Value::array({true, "", "2", "1", true, "30", "5", false, "31", "6", false, "32", "7", true,
                         0, false, 9, true, 0, false, std::move(modeRows)});
}

std::string heroNames(const TrainDataProxy::Heroes& heroes) {
    std::string out;
    // A plus marks a hero with isRecruit set. Every hero is followed by a blank, the last one too,
    // so expected strings carry that blank before whatever comes next.
    for (const auto& h : heroes) out += h->Id + ":" + h->Name + (h->isRecruit ? "+" : "") + " ";
    return out;
}

// Asks for the full hero list when a hire or a dismissal is told, as the hero screens do.
struct HeroScreen : platform::Lifetime {
    void onChanged() { GameApp::Instance()->commandController().SendCommand(204, 24, Value::array()); }
};

// Keeps the combat values that the bus carries.
struct CombatCard : platform::Lifetime {
    // Keeps the values in the card, so the test can read them after the event has been delivered.
    void onValues(kestoria::EquipmentInfoEvent& e) { seen.push_back(e.info()); }
    std::vector<kestoria::EquipmentInfo> seen;
};

class Received204Test : public testsupport::StandInAppTest {
protected:
    TrainDataProxy& train() { return models().trainProxy(); }
    // Loads the heroes by the same reply the program uses, which also sets the counts in the
    // proxy. Brand is at index 0 and Cora at index 1. The clear at the end leaves a test only its
    // own events to compare.
    void ownHeroes() {
        exchange(204, 24, Value::array(),
                 fullList(Value::array({fullRow("4001,0007", "Brand", false), fullRow("4001,123456", "Cora", true)})));
        clear();
    }
};

}  // namespace

// The hero number 123456 makes an echo of at least 2^31, which reads back only as unsigned.
TEST_F(Received204Test, RepliesAboutOneHeroFillTheHeroTheirEchoNames) {
    ownHeroes();
    const auto echo = HeroIdEcho::commandIdOf("4001,123456");
    // Stops the test here if the id gives no echo, because the lines below read the optional's
    // value.
    ASSERT_TRUE(echo);
    EXPECT_GE(*echo, 2147483648u);
    // Both heroes are fetched before the replies arrive. The later checks through these handles
    // pass only if a reply updates the existing hero in place; a new object put in the list would
    // leave them showing old values.
    const auto cora = train().heros[1];
    const auto brand = train().heros[0];

    exchange(204, 2, Value::array({"4001,123456"}), details("Cora the Bold"), *echo);
    // The request must have gone out with the same number that the reply brings back, or the reply
    // could not be matched to Cora.
    EXPECT_EQ(server.last(204, 2)->commandId, *echo);
    EXPECT_EQ(timeline(), (Lines{"EVENT_GET_HERO_INFO"}));
    EXPECT_EQ(cora->Name, "Cora the Bold");
    EXPECT_EQ(cora->Lv, "15");
    // These come from fields 5 to 9 and then field 12 of the details row.
    EXPECT_EQ((std::vector<int>{cora->CurSoldier, cora->AllSoldier, cora->T, cora->Y, cora->Z, cora->SoldierLv}),
              (std::vector<int>{300, 500, 41, 42, 43, 2}));
    EXPECT_EQ(cora->attType, "4010,0003");
    // Brand is first in the list, so his unchanged name shows that the hero was chosen by the echo
    // and not by position.
    EXPECT_EQ(brand->Name, "Brand");

    clear();
    exchange(204, 3, Value::array({"4001,123456"}),
             trainingState(durations({1, 2, 3}), experienceModes({1, 2, 3, 4, 5, 6})), *echo);
    EXPECT_EQ(timeline(), (Lines{"EVENT_GET_HERO_TRAIN_INFO"}));
    EXPECT_TRUE(cora->IsTrain);
    EXPECT_DOUBLE_EQ(cora->EndTime, 90000);
    EXPECT_EQ(cora->TrainMode, 2);
    EXPECT_EQ(cora->CurExp + "/" + cora->AllExp, "35/120");
    EXPECT_EQ(cora->Lv, "14");  // field 16, a number, kept as text
    EXPECT_EQ(train().trainModes.size(), 3u);
    EXPECT_EQ(train().trainModes[2]->TrainTime, 180);
    EXPECT_EQ(train().trainExpModes.size(), 6u);

    clear();
    exchange(204, 5, Value::array({"4001,123456"}),
             powerUp(Value::array({Value::array({"4013,0001", "Plain", "1001,0001", 100})})), *echo);
    EXPECT_EQ(timeline(), (Lines{"EVENT_GET_HERO_CULTIVATE_IFNO"}));
    EXPECT_EQ(cora->Cultivate->OldT + "+" + cora->Cultivate->OldAttachT, "30+5");
    EXPECT_EQ(cora->Cultivate->NewY, 9);
    EXPECT_TRUE(cora->Cultivate->NewYIsFull);
    EXPECT_FALSE(cora->Cultivate->NewTIsFull);
    ASSERT_EQ(cora->Cultivate->Modes.size(), 1u);
    EXPECT_EQ(cora->Cultivate->Modes[0]->Id, "4013,0001");
    // Brand has a Cultivate object too, but no modes: the power-up data belongs to one hero and is
    // not shared.
    EXPECT_TRUE(brand->Cultivate->Modes.empty());

    // A roll is kept with the hero its echo names.
    clear();
    exchange(204, 11, Value::array({"4001,123456", "4013,0001"}), Value::array({true, "", 4, false, 5, true, 6, false}),
             *echo);
    EXPECT_EQ(timeline(), (Lines{"EVENT_GET_HERO_3D_INFO"}));
    // The stored state is the reply without its text in field 1 and with the hero's id added at
    // the end, which makes eight values again.
    EXPECT_EQ(ValueText::describe(models().announcementProxy().heroNewState.get()),
              "[true, 4, false, 5, true, 6, false, \"4001,123456\"]");
}

// A reply whose echo names no own hero (the list changed, or the id is no hero's) is dropped;
// so are the operations the handler does not list.
TEST_F(Received204Test, RepliesForNoOwnHeroAndUnlistedOperationsChangeNothing) {
    ownHeroes();
    // A well-formed id that gives an echo, but of a hero that ownHeroes does not load.
    const std::uint32_t gone = *HeroIdEcho::commandIdOf("4001,0009");
    for (const std::uint32_t echo : {gone, 40020001u, 0u}) {
        exchange(204, 2, Value::array({"4001,0009"}), details("Nobody"), echo);
        exchange(204, 3, Value::array({"4001,0009"}), trainingState(durations({1}), experienceModes({1})), echo);
        exchange(204, 5, Value::array({"4001,0009"}), powerUp(Value::array({})), echo);
    }
    exchange(204, 4, Value::array({"4001,0007"}), Value::array({true, "", 1, 2}));
    // This is a complete and valid hero list. If 204/23 were treated like 204/24, Stray would
    // replace Brand and Cora.
    exchange(204, 23, Value::array(), fullList(Value::array({fullRow("4001,0001", "Stray", false)})));
    // A handled failure would show "never" in an alert, so the empty timeline proves that the
    // operation is ignored.
    exchange(204, 26, Value::array(), Value::array({false, "never"}));
    EXPECT_EQ(timeline(), Lines{});
    EXPECT_EQ(heroNames(train().heros), "4001,0007:Brand 4001,123456:Cora ");
    // The training choices are kept in the proxy and not with a hero, so a 204/3 reply must find
    // its hero before it stores them.
    EXPECT_TRUE(train().trainModes.empty());
    EXPECT_TRUE(train().trainExpModes.empty());
}

// Hiring and dismissing ask for the short list before their event, so the screens' own
// request follows it.
TEST_F(Received204Test, HireAndDismissAskForTheShortListBeforeTheirEvent) {
    HeroScreen screen;
    app.addEventListener(GameDefine::EVENT_DEPLOY_HERO, &screen, &HeroScreen::onChanged);
    app.addEventListener(GameDefine::EVENT_UNDEPLOY_HERO, &screen, &HeroScreen::onChanged);
    for (const std::uint32_t op : {8u, 9u}) {
        clear();
        exchange(204, op, Value::array({"4001,0007"}), Value::array({true, ""}));
        // The first entry is the exchange's own request, the second comes from the handler and the
        // third from HeroScreen, which sends it while the event is raised. If the handler raised
        // the event first, the last two would change places.
        EXPECT_EQ(requests(), (Lines{"204/" + std::to_string(op), "204/1", "204/24"})) << op;
        EXPECT_EQ(server.last(204, 1)->fields.size(), 0u) << op;
    }
}

// Shorter choices replace longer ones whole: no option of an older reply is left to be sent
// back. Experience modes outside 1 to 6 are no modes.
TEST_F(Received204Test, TrainingChoicesHoldExactlyTheLastReplysRows) {
    ownHeroes();
    const auto echo = *HeroIdEcho::commandIdOf("4001,0007");
    exchange(204, 3, Value::array({"4001,0007"}),
             trainingState(durations({1, 2, 3}), experienceModes({1, 2, 3, 4, 5, 6})), echo);
    // Of the modes 0, 3 and 7 only 3 is in range, so one row is left, while both durations, 4 and
    // 5, replace the earlier three.
    exchange(204, 3, Value::array({"4001,0007"}), trainingState(durations({4, 5}), experienceModes({0, 3, 7})), echo);
    ASSERT_EQ(train().trainModes.size(), 2u);
    EXPECT_EQ(train().trainModes[0]->Id, 4);
    EXPECT_EQ(train().trainModes[1]->Id, 5);
    ASSERT_EQ(train().trainExpModes.size(), 1u);
    EXPECT_EQ(train().trainExpModes[0]->Id, 3);

    // In 204/21 the heroes are field 2 and the durations field 3. They fill unTrainHeros, which
    // has a trainModes list of its own, apart from the one 204/3 fills.
    const auto untrained = [](std::initializer_list<int> ids) {
        return Value::array({true, "", Value::array({Value::array({"4001,0007", "Brand", "4012,0003", "12", 1, 2, 3})}),
                             durations(ids)});
    };
    // Sends three durations and then one. The second push must leave only id 6, not 6 followed by
    // the older 2 and 3.
    push(packet(204, 21, untrained({1, 2, 3})));
    push(packet(204, 21, untrained({6})));
    ASSERT_EQ(train().unTrainHeros.trainModes.size(), 1u);
    EXPECT_EQ(train().unTrainHeros.trainModes[0]->Id, 6);
}

// request -> stored -> event, for the operations that are rows of the table.
TEST_F(Received204Test, SimpleOperationsStoreThenRaise) {
    // Has 18 columns, the last being the price: 1500.0 is read back as DeployPrice and printed as
    // 1500.000000.
    const auto hireRow = [](const char* id, const char* name) {
        return Value::array({id, name, "4012,0004", "9", 100, 200, 5, 6, 7, "Spears", "Sturdy", 1, "Charge", "Fast",
                             "Young", "4011,0003", "4010,0001", 1500.0});
    };
    // Prints nine values in a fixed order, flags as 1 or 0. The last two, TotalHeroNumber and
    // CurrentHeroNumber, are 0 after the 204/1 row; after 204/24 they are 8 and 2, the same as
    // CanDeployNum and CurrDeployNum.
    const auto counts = [](ModelLocator& m) {
        const auto& t = m.trainProxy();
        return std::to_string(t.canTrainNum) + " " + std::to_string(t.canBuyTrainSpace) + " " +
               std::to_string(t.BuyTrainSpace) + " " + std::to_string(t.CanDeployNum) + " " +
               std::to_string(t.CurrDeployNum) + " " + std::to_string(t.buyEable) + " " +
               std::to_string(t.buyDeployNumSpace) + " " + std::to_string(t.TotalHeroNumber) + " " +
               std::to_string(t.CurrentHeroNumber);
    };
    const Value heroId = Value::array({"4001,0007"});
    // Each row ends with the expected events and then the expected follow-up requests. Where
    // nothing is stored that could be read back, the reader is nullptr and its text empty.
    check({
        // Field 4 of the short list is not the seat count: field 7 is.
        {"204/1", 204, 1, heroId,
         packet(204, 1,
                Value::array({true, "",
                              Value::array({Value::array({"4001,0003", "Dax", "4011,0001", "4012,0001", "7", true})}), 4,
                              99, true, 30, 6, 1, false, 80})),
         [&](ModelLocator& m) { return heroNames(m.trainProxy().heros) + counts(m); },
         "4001,0003:Dax 4 1 30 6 1 0 80 0 0", {"EVENT_GET_HERO_LIST"}, {}},
        {"204/6", 204, 6, heroId, packet(204, 6, Value::array({true, ""})), nullptr, "",
         {"EVENT_START_HERO_TRAIN"}, {}},
        {"204/7", 204, 7, heroId,
         packet(204, 7,
                Value::array({true, "", Value::array({hireRow("4001,0100", "Ivo"), hireRow("4001,0101", "Jun")})})),
         [](ModelLocator& m) {
             const auto& h = m.trainProxy().UnDeployHeros;
             return heroNames(h) + std::to_string(h[1]->DeployPrice);
         },
         "4001,0100:Ivo 4001,0101:Jun 1500.000000", {"EVENT_GET_UNDEPLOY_HERO_LIST"}, {}},
        {"204/10", 204, 10, heroId, packet(204, 10, Value::array({true, ""})), nullptr, "",
         {"EVENT_CHANGE_TRAIN_EXP_MODE"}, {}},
        {"204/11", 204, 11, heroId, packet(204, 11, Value::array({true, "", 0, false, 12, true, 3, false})),
         [](ModelLocator& m) { return ValueText::describe(m.announcementProxy().heroNewState.get()); },
         "[true, 0, false, 12, true, 3, false, \"\"]", {"EVENT_GET_HERO_3D_INFO"}, {}},
        {"204/12", 204, 12, heroId, packet(204, 12, Value::array({true, ""})), nullptr, "",
         {"EVNET_NOT_CHANGE_3D"}, {}},
        {"204/13", 204, 13, heroId, packet(204, 13, Value::array({true, ""})), nullptr, "",
         {"EVENT_CHANGE_3D"}, {}},
        {"204/14", 204, 14, heroId, packet(204, 14, Value::array({true, ""})), nullptr, "",
         {"EVENT_RETRAIN_HERO"}, {}},
        {"204/15", 204, 15, heroId, packet(204, 15, Value::array({true, ""})), nullptr, "",
         {"EVENT_BUY_TRAIN_QUEUE"}, {}},
        {"204/16", 204, 16, heroId, packet(204, 16, Value::array({true, ""})), nullptr, "",
         {"EVENT_STOP_TRAIN"}, {}},
        {"204/17", 204, 17, heroId, packet(204, 17, Value::array({true, ""})),
         [](ModelLocator& m) { return std::to_string(m.collectionProxy().inspireResult); },
         "1", {"EVENT_INSPIRE_HERO"}, {}},
        {"204/19", 204, 19, std::nullopt,
         packet(204, 19,
                Value::array({true, "", 1, 3, true, 25.5,
                              Value::array({Value::array({"4001,0007", "4012,0003", "Brand", "12", 2, "40", "100",
                                                          95000.0})})})),
         [](ModelLocator& m) {
             // Fields 2 to 5 give the counts, the flag and the price. In these rows the face
             // stands before the name, the reverse of the other hero rows, so the two are printed
             // separately to catch a swap.
             const auto& ios = m.trainDataIos();
             const auto& h = ios.trainArray.at(0);
             return std::to_string(ios.currentNum) + " " + std::to_string(ios.totalNum) + " " +
                    std::to_string(ios.isBuyPlot) + " " + std::to_string(ios.price) + " " + h->Id + " " + h->Face +
                    " " + h->Name + " " + std::to_string(h->TrainMode) + " " + std::to_string(h->EndTime);
         },
         "1 3 1 25.500000 4001,0007 4012,0003 Brand 2 95000.000000", {"EVENT_GET_TRAINHERO_LIST"}, {}},
        {"204/20", 204, 20, std::nullopt,
         packet(204, 20,
                Value::array({true, "",
                              Value::array({Value::array({"4001,0008", "Eda", "4012,0002", "3", 1, 2, 3, 4, 5, 6,
                                                          Value::array({Value::array({"7001,0001", "7001,0002", "", "",
                                                                                      "7003,0001"})})})})})),
         [](ModelLocator& m) {
             // The six numbers between the level and the items become six attributes, against
             // twelve in the full list. Position is the fifth entry of an item row.
             const auto& h = m.trainProxy().heros.at(0);
             return heroNames(m.trainProxy().heros) + std::to_string(h->EquipAttri.size()) + " " +
                    h->Equipments.at(0)->Position;
         },
         "4001,0008:Eda 6 7003,0001", {"EVENT_GET_HERO_LIST"}, {}},
        {"204/22", 204, 22, std::nullopt,
         packet(204, 22,
                Value::array({true, "", Value::array({hireRow("4001,0001", "Own")}),
                              Value::array({hireRow("4001,0200", "Far")})})),
         [](ModelLocator& m) { return heroNames(m.trainProxy().HasHeros) + heroNames(m.trainProxy().areaHeros); },
         "4001,0001:Own 4001,0200:Far+ ", {"EVENT_GET_ALLDEPLOY_HERO_LIST"}, {}},
        {"204/24", 204, 24, heroId, packet(204, 24, fullList(Value::array({fullRow("4001,0007", "Brand", false)}))),
         [&](ModelLocator& m) {
             // Attribute 11 is the last of the twelve and is kept as text.
             const auto& h = m.trainProxy().heros.at(0);
             return heroNames(m.trainProxy().heros) + counts(m) + " " + h->EquipAttri.at(11) + " " +
                    h->Equipments.at(0)->Code;
         },
         "4001,0007:Brand 3 1 50 8 2 1 100 8 2 22 7001,0001", {"IOS_EVENT_GET_HERO_LIST"}, {}},
        {"204/25", 204, 25, heroId, packet(204, 25, Value::array({true, "", 3, 9, false})),
         [](ModelLocator& m) {
             // Here the current number comes first, 3 and then 9, while the full list gives
             // CanDeployNum before CurrDeployNum.
             const auto& t = m.trainProxy();
             return std::to_string(t.CurrDeployNum) + " " + std::to_string(t.CanDeployNum) + " " +
                    std::to_string(t.buyEable);
         },
         "3 9 0", {"EVENT_BUG_HERP_SEAT_SUCCESS"}, {}},
    });
}

// Field 1 in the alert, or nothing at all, as each operation says; nothing stored. The flag is
// read strictly, so the number 1 is a failure.
TEST_F(Received204Test, FailuresShowWhatEachOperationSays) {
    ownHeroes();
    const auto echo = *HeroIdEcho::commandIdOf("4001,0007");
    struct Row {
        std::uint32_t op;
        Value answer;
        Lines want;
    };
    // An empty list means that the operation fails silently even though the reply carries a text,
    // as with "t1". The rows run in order on the same models, and the checks after the loop look
    // at what all of them left behind.
    const Row table[] = {
        {1, Value::array({false, "t1"}), {}},
        {2, Value::array({false, "Hero busy"}), {"alert: Hero busy"}},
        {3, Value::array({false, "t3"}), {}},
        {5, Value::array({1, "t5"}), {"alert: t5"}},
        {6, Value::array({false, "No slot"}), {"alert: No slot"}},
        {7, Value::array({false, "t7"}), {"alert: t7"}},
        {8, Value::array({false, "t8"}), {"alert: t8"}},
        {9, Value::array({false, "t9"}), {"alert: t9"}},
        {10, Value::array({false, "t10"}), {"alert: t10"}},
        {11, Value::array({false, "No rubies"}), {"alert: No rubies", "EVENT_GET_HERO_3D_INFO_ERROR"}},
        {12, Value::array({false, "t12"}), {"alert: t12"}},
        {13, Value::array({false, "t13"}), {"alert: t13"}},
        {14, Value::array({false, "t14"}), {"alert: t14"}},
        {15, Value::array({false, "t15"}), {"alert: t15"}},
        {16, Value::array({false, "t16"}), {"alert: t16"}},
        // The inspire outcome is kept and told whatever it was.
        {17, Value::array({false, "Tired"}), {"alert: Tired", "EVENT_INSPIRE_HERO"}},
        {18, Value::array({false, "t18"}), {"alert: t18"}},
        {19, Value::array({false, "t19"}), {}},
        {20, Value::array({false, "t20"}), {}},
        {21, Value::array({false, "t21"}), {}},
        {22, Value::array({false, "t22"}), {"alert: t22"}},
        {24, Value::array({false, "t24"}), {"alert: t24"}},
        {25, Value::array({false, "No rubies"}), {"alert: No rubies"}},
    };
    // Set to true first, so that the false found after the loop must have been stored by the
    // failed 204/17 and is not just a starting value.
    models().collectionProxy().inspireResult = true;
    for (const auto& row : table) {
        clear();
        // Operations 2, 3 and 5 find their hero by the echo, so they get Brand's; with 0 the reply
        // would name no hero and the row would not test the failure flag.
        exchange(204, row.op, Value::array({"4001,0007"}), row.answer, row.op <= 5 ? echo : 0);
        EXPECT_EQ(timeline(), row.want) << "204/" << row.op << " " << ValueText::describe(row.answer);
    }
    EXPECT_FALSE(models().collectionProxy().inspireResult);
    EXPECT_EQ(heroNames(train().heros), "4001,0007:Brand 4001,123456:Cora ");
    // The hero list row does not set CurSoldier, so 0 means that the failed 204/2 stored nothing.
    EXPECT_EQ(train().heros[0]->CurSoldier, 0);
    EXPECT_TRUE(train().UnDeployHeros.empty());
    EXPECT_EQ(models().announcementProxy().heroNewState.get().size(), 0u);
    // Still the 8 that ownHeroes loaded.
    EXPECT_EQ(train().CanDeployNum, 8);
    EXPECT_TRUE(models().trainDataIos().trainArray.empty());
}

// A reply without the table its operation reads fails without a text.
TEST_F(Received204Test, RepliesWithoutTheirTablesFailWithoutAText) {
    ownHeroes();
    const auto echo = *HeroIdEcho::commandIdOf("4001,0007");
    exchange(204, 1, Value::array(), Value::array({true, "", "rows", 4}));
    exchange(204, 7, Value::array(), Value::array({true, ""}));
    exchange(204, 24, Value::array(), Value::array({true, "", 5}));
    // Ends at field 4, so both tables are missing although the training flag, end time and mode
    // are there.
    exchange(204, 3, Value::array({"4001,0007"}), Value::array({true, "", true, 1.0, 2}), echo);
    exchange(204, 5, Value::array({"4001,0007"}), Value::array({true, "", "2"}), echo);
    // 204/22 reads two tables, in fields 2 and 3, and one alone is not enough.
    push(packet(204, 22, Value::array({true, "", Value::array({})})));
    EXPECT_EQ(timeline(), Lines{});
    EXPECT_EQ(heroNames(train().heros), "4001,0007:Brand 4001,123456:Cora ");
    // The 204/1 reply above carries 4 in this field. The 3 from ownHeroes must stay, so the table
    // has to be checked before any count is stored.
    EXPECT_EQ(train().canTrainNum, 3);
    // The cut-off 204/3 reply had true here. False shows that a hero is not half updated when the
    // tables are missing.
    EXPECT_FALSE(train().heros[0]->IsTrain);
    EXPECT_EQ(train().heros[0]->Cultivate->SoldierLv, "");
}

// The combat values are not kept: they travel in their event.
TEST_F(Received204Test, CombatValuesTravelInTheirEvent) {
    CombatCard card;
    app.addEventListener(kestoria::EquipmentInfoEvent::EQUIPMENT_INFO_CHANGE, &card, &CombatCard::onValues);
    push(packet(204, 18, Value::array({true, "", 10, 11, 12, 13, 14, 15})));
    // The card must have been told exactly once before its first entry is read.
    ASSERT_EQ(card.seen.size(), 1u);
    const auto& v = card.seen[0];
    // The numbers 10 to 15 arrive as texts, attack before defense for physics, tactics and magic
    // in turn.
    EXPECT_EQ((Lines{v.physicsAttack, v.physicsDefense, v.tacticsAttack, v.tacticsDefense, v.magicAttack,
                     v.magicDefense}),
              (Lines{"10", "11", "12", "13", "14", "15"}));
    // The timeline does not show this event, which is why the test listens with a card of its own.
    // Empty here means no alert and no other event.
    EXPECT_EQ(timeline(), Lines{});
}
