/*
 * Checks how replies of command 207 end up in the collection and train models and what is raised
 * for them. The item screens' replies are stored whole whatever their flag says, while the hero
 * screen's replies are read column by column into records, and the enchant replies each keep a
 * different part. Some operations alert on failure, some raise an event as well, and the tests pin
 * down that order through the timeline. Pushes of a hero's items name their hero only through the
 * packet id, so those tests first load two heroes with a 204/1 reply.
 */
#include "commands/Received_207.h"

#include "classes/ModelLocator.h"
#include "models/CollectionProxy.h"
#include "models/train/HeroIdEcho.h"
#include "models/train/TrainDataProxy.h"
#include "support/StandInAppTest.h"
#include "support/ValueText.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using kestoria::CollectionProxy;
using kestoria::HeroIdEcho;
using kestoria::ModelLocator;
using kestoria::TrainDataProxy;
using platform::Value;
using testsupport::ValueText;

namespace {

// A row of a hero's items: 12 columns.
Value heroItem(const char* id, const char* name) {
    // The fourth column holds the position and the fifth the rate, the other way round from the
    // rows of operation 12. A mix-up would show in the check on "Mail" below.
    return Value::array({id, "7001,0001", name, "7003,0002", "7004,0003", 10, "2", "7002,0001", "30", "7002,0002",
                         "0", "500"});
}

class Received207Test : public testsupport::StandInAppTest {
protected:
    TrainDataProxy& train() { return models().trainProxy(); }
    CollectionProxy& kept() { return models().collectionProxy(); }
    // Fills the hero list through a 204/1 reply: index 0 is 4001,0007 and index 1 is 4001,0008.
    // Tests that look heroes up by index count on this order.
    void ownHeroes() {
        const auto hero = [](const char* id, const char* name) { return Value::array({id, name, "4011,0001", "4012,0001", "9", true}); };
        exchange(204, 1, Value::array(),
                 Value::array({true, "", Value::array({hero("4001,0007", "Brand"), hero("4001,0008", "Cora")}), 3, 3, false,
                               0, 6, 2, false, 0}));
        // Drops whatever the hero list reply itself raised, so the calling test starts from an
        // empty timeline.
        clear();
    }
};

}  // namespace

// The item screens' replies are kept as they arrived, flag and text included, and told
// whatever they say: the screen tests the flag itself.
TEST_F(Received207Test, ItemRepliesAreKeptWholeWhateverTheySay) {
    struct Row {
        std::uint32_t op;
        // A pointer to member lets one loop read a different proxy field for each operation.
        Value CollectionProxy::*stored;
        std::string event;
    };
    // Operations 11 to 14, 19 and 21 to 24 are not listed, because they test their flag or read
    // the reply into records or single fields; tests below cover them.
    const Row table[] = {
        {2, &CollectionProxy::strengthEquipBack, "EVENT_STORAGE_EQUIPSTRENGTHBACK"},
        {3, &CollectionProxy::equipDegraBack, "EVENT_STORAGE_EQUIP_DEGRABACK"},
        {4, &CollectionProxy::equipStengthBindBack, "EVENT_STRENG_BIND"},
        {5, &CollectionProxy::equipStrengthUpbindBack, "EVENT_STRENG_UNBIND"},
        {6, &CollectionProxy::equipCanelStorageBindBack, "EVENT_STRENG_CANCERUNBIND"},
        {7, &CollectionProxy::storageupdatelist, "EVENT_STORAGE_GOODSLIST"},
        {8, &CollectionProxy::buyplacereturn, "EVENT_STORAGE_BUYPLACEBACK"},
        {9, &CollectionProxy::sellequipback, "EVENT_STORAGE_SELLEQUIPBACK"},
        {10, &CollectionProxy::claimTempEquipBack, "EVENT_STORAGE_CLAIM_TEMP_EQUIP"},
        {15, &CollectionProxy::shopupdatelist, "EVENT_STORAGE_SHOPLIST"},
        {16, &CollectionProxy::marketdatelist, "EVENT_STORAGE_MARKET"},
        {17, &CollectionProxy::buyequipback, "EVENT_STORAGE_BUY_EQUIPBACK"},
        {18, &CollectionProxy::buyMarketEquipBack, "EVENT_STORAGE_BUY_MARKET_EQUIPBACK"},
        {20, &CollectionProxy::storageupdata, "EVENT_STORAGE_STORAGEDATA"},
    };
    for (const auto& row : table) {
        // The refusal is sent second, so it has to overwrite the stored success. It is also
        // shorter than the success, which shows that storing does not depend on the later columns.
        for (const Value& answer : {Value::array({true, "", 4, Value::array({Value::array({"7001,0009", "Sword"})})}),
                                    Value::array({false, "Not enough silver"})}) {
            clear();
            // Operation 6 arrives as a push, with no request sent before it; the others answer a
            // request.
            if (row.op == 6) {
                push(packet(207, row.op, answer));
            } else {
                exchange(207, row.op, Value::array({"7001,0009"}), answer);
            }
            EXPECT_EQ(timeline(), Lines{row.event}) << "207/" << row.op;
            // Both sides are compared as text, so a mismatch prints the two replies in full.
            EXPECT_EQ(ValueText::describe(kept().*row.stored), ValueText::describe(answer)) << "207/" << row.op;
        }
    }
}

// A degrade that the warehouse tab hands straight to the engine carries request id 1; its
// reply is handled as any other.
TEST_F(Received207Test, ADegradeWithRequestIdOneIsHandledTheSame) {
    // The last argument is the request id. The check on the next line makes sure the request
    // really went out with it, or the test would prove nothing about id 1.
    exchange(207, 3, Value::array({"7001,0009"}), Value::array({true, "Degraded"}), 1);
    EXPECT_EQ(server.last(207, 3)->commandId, 1u);
    EXPECT_EQ(timeline(), (Lines{"EVENT_STORAGE_EQUIP_DEGRABACK"}));
    EXPECT_EQ(ValueText::describe(kept().equipDegraBack), R"([true, "Degraded"])");
}

TEST_F(Received207Test, HeroScreenRepliesAreReadIntoTheHeroRecords) {
    // Here the rate stands in the fourth column and the position in the fifth; the level is the
    // number 8 in the seventh and the price comes last.
    exchange(207, 12, Value::array(),
             Value::array({true, "", Value::array({Value::array({"7001,0010", "7001,0003", "Bow", "7004,0002", "7003,0004",
                                                         "x", 8, "1", "7002,0003", "12", "7002,0004", "3", "90"})})}));
    ASSERT_EQ(train().CanUseEquipments.size(), 1u);
    const auto& bow = *train().CanUseEquipments[0];
    EXPECT_EQ(bow.Rate + " " + bow.Position + " " + std::to_string(bow.RequireLv) + " " + bow.Price,
              "7004,0002 7003,0004 8 90");

    // The details follow the flag and text directly instead of sitting in a table of rows.
    exchange(207, 19, Value::array({"7001,0010"}),
             Value::array({true, "", "Bow", "7004,0002", "7003,0004", "Light bow", 8, "7002,0003", "12", "7002,0004",
                           "3", "90", "2", true, 1, 15}));
    ASSERT_NE(train().equipment, nullptr);
    const auto& details = *train().equipment;
    EXPECT_EQ(details.Name + " " + details.desc + " " + details.StrengLv, "Bow Light bow 2");
    EXPECT_TRUE(details.isEnchant);
    // Packs two numbers into one check: class 1 and value 15 give 1 * 100 + 15 = 115.
    EXPECT_EQ(details.enchantClass * 100 + details.enchantValue, 115);
    // The reply carries neither an id nor a code, and the id in the request is not copied over, so
    // both stay empty.
    EXPECT_EQ(details.Id, "");
    EXPECT_EQ(details.Code, "");

    exchange(207, 13, Value::array({"4001,0007", "7001,0010"}), Value::array({true, ""}));
    exchange(207, 14, Value::array({"4001,0007", "7001,0010"}), Value::array({true, ""}));
    // Nothing was cleared since the start, so this one list also checks the events of operations
    // 12 and 19.
    EXPECT_EQ(timeline(), (Lines{"EVENT_GET_AVARIBLE_EQUIP", "EVENT_EQUIPMENT_INFO", "EVENT_USE_EQUIP",
                                 "EVENT_UNUSE_EQUIP"}));
}

// A failed item details reply keeps the last details and is told after its text, so the panel
// that asked stops waiting for it.
TEST_F(Received207Test, FailedItemDetailsAreToldAfterTheAlert) {
    exchange(207, 19, Value::array({"7001,0010"}), Value::array({false, "No such item"}));
    // No details were read earlier in this test, so keeping the last ones means the pointer is
    // still null.
    EXPECT_EQ(train().equipment, nullptr);
    EXPECT_EQ(timeline(), (Lines{"alert: No such item", "EVENT_EQUIPMENT_INFO_FAILED"}));
}

// The items push names its hero by the echoed id; a failure is told with its own prefix.
TEST_F(Received207Test, HeroItemsPushFillsTheHeroItsEchoNames) {
    ownHeroes();
    // Held from before the pushes, so the checks below show that the existing hero record is
    // filled and that its items survive the bad pushes.
    const auto cora = train().heros[1];
    // The fields say nothing about the hero; the packet id made from 4001,0008 is what selects the
    // second one.
    push(packet(207, 11, Value::array({true, "", Value::array({heroItem("7001,0020", "Helm"), heroItem("7001,0021", "Mail")})}))
             .id(*HeroIdEcho::commandIdOf("4001,0008")));
    EXPECT_EQ(timeline(), (Lines{"EVENT_GET_HERO_EQUIP"}));
    ASSERT_EQ(cora->Equipments.size(), 2u);
    EXPECT_EQ(cora->Equipments[1]->Name + " " + cora->Equipments[1]->Position + " " + cora->Equipments[1]->Rate,
              "Mail 7003,0002 7004,0003");
    // The other hero must be untouched, or the push would have been applied by position or to the
    // whole list.
    EXPECT_TRUE(train().heros[0]->Equipments.empty());

    clear();
    // Three pushes that must be dropped silently: a hero that is not in the list, an id that leads
    // to no owned hero, and the right hero with a string in place of the rows.
    push(packet(207, 11, Value::array({true, "", Value::array({heroItem("7001,0030", "Cap")})}))
             .id(*HeroIdEcho::commandIdOf("4001,0009")));
    push(packet(207, 11, Value::array({true, "", Value::array({heroItem("7001,0030", "Cap")})})).id(40020008u));
    push(packet(207, 11, Value::array({true, "", "no rows"})).id(*HeroIdEcho::commandIdOf("4001,0008")));
    EXPECT_EQ(timeline(), Lines{});
    // A "Cap" push wrongly applied to this hero would have changed the count from 2.
    EXPECT_EQ(cora->Equipments.size(), 2u);

    // The prefix is the command and the operation padded to three digits, 207 and 11 giving
    // "207,011", with the server's text on the next line.
    push(packet(207, 11, Value::array({false, "Hero is away"})).id(*HeroIdEcho::commandIdOf("4001,0008")));
    EXPECT_EQ(timeline(), (Lines{"alert: 207,011\nHero is away"}));
}

// The enchant list is kept only when good; the result is alerted on failure and kept and told
// either way; disenchant and reverse keep one field each, and tell nothing on failure.
TEST_F(Received207Test, EnchantRepliesKeepWhatEachSays) {
    const Value list = Value::array({true, "", 40, true, false, Value::array({Value::array({"7001,0009", "7001,0001"})})});
    exchange(207, 21, Value::array({0}), list);
    exchange(207, 21, Value::array({1}), Value::array({false, "Closed"}));
    EXPECT_EQ(timeline(), (Lines{"EVENT_ENCHANT_ITEM_GET", "alert: Closed"}));
    // The refusal came after the good list, so this shows that it did not overwrite it.
    EXPECT_EQ(ValueText::describe(kept().enchantUpdateList), ValueText::describe(list));

    clear();
    // The alert comes before the event, and the failed reply is already stored for listeners to
    // read after the test's exchange.
    exchange(207, 22, Value::array({"7001,0009", 1, 0}), Value::array({false, "Too weak"}));
    EXPECT_EQ(timeline(), (Lines{"alert: Too weak", "EVENT_ENCHANT_RESULT"}));
    EXPECT_EQ(ValueText::describe(kept().enchantResult), R"([false, "Too weak"])");
    clear();
    // The second field is filled on success too, yet no alert follows: the flag decides, not the
    // presence of text.
    exchange(207, 22, Value::array({"7001,0009", 1, 0}), Value::array({true, "Sword", 1, 5}));
    EXPECT_EQ(timeline(), (Lines{"EVENT_ENCHANT_RESULT"}));
    EXPECT_EQ(ValueText::describe(kept().enchantResult), R"([true, "Sword", 1, 5])");

    clear();
    // Operation 23 keeps its third field, the 12, whereas operation 24 keeps its second, the text,
    // and the trailing 99 is not used.
    exchange(207, 23, Value::array({"7001,0009"}), Value::array({true, "", 12}));
    exchange(207, 24, Value::array({"7001,0009", 0}), Value::array({true, "Got 3 beryls", 99}));
    EXPECT_EQ(timeline(), (Lines{"EVENT_DISENCHANT_RESULT", "EVENT_REVERSE_RESULT"}));
    EXPECT_EQ(kept().disenchantBerylsGot, 12);
    EXPECT_EQ(kept().reverseBerylsGot, "Got 3 beryls");

    clear();
    // This refusal carries a 50 in the field that operation 23 keeps. The 12 must survive, so the
    // flag has to be tested before the number is stored.
    exchange(207, 23, Value::array({"7001,0009"}), Value::array({false, "No bonus", 50}));
    exchange(207, 24, Value::array({"7001,0009", 0}), Value::array({false, "Bound"}));
    EXPECT_EQ(timeline(), (Lines{"alert: No bonus", "alert: Bound"}));
    EXPECT_EQ(kept().disenchantBerylsGot, 12);
    EXPECT_EQ(kept().reverseBerylsGot, "Got 3 beryls");
}

TEST_F(Received207Test, TestedRepliesAlertOnFailureAndStoreNothing) {
    // Operation 19 is not in this list because its failure raises an event after the alert.
    for (const std::uint32_t op : {12u, 13u, 14u}) {
        clear();
        exchange(207, op, Value::array(), Value::array({false, "Refused " + std::to_string(op)}));
        EXPECT_EQ(timeline(), (Lines{"alert: Refused " + std::to_string(op)})) << "207/" << op;
    }
    clear();
    // Operations 1 and 25 raise nothing even with a true flag.
    exchange(207, 1, Value::array(), Value::array({true, "", 1}));
    exchange(207, 25, Value::array(), Value::array({true, "", 1}));
    EXPECT_EQ(timeline(), Lines{});
    EXPECT_TRUE(train().CanUseEquipments.empty());
    EXPECT_EQ(train().equipment, nullptr);
}
