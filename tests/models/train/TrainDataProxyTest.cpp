/*
 * Checks the lookups of TrainDataProxy over its hero list, and the state it starts in. The list is
 * built from short rows through RecordList, then counted, searched by id, or searched by the
 * numeric echo of an id. Lookups return the list's own record, or null when nothing matches.
 */
#include "models/train/TrainDataProxy.h"

#include "utils/RecordList.h"

#include <gtest/gtest.h>

using kestoria::HeroInfo;
using kestoria::RecordList;
using kestoria::TrainDataProxy;
using platform::Value;

namespace {

// Only the id and the training flag matter to these tests; the other columns are filler.
Value shortRow(const char* id, bool training) { return Value::array({id, "n", "1", "4012,0001", 1, training}); }

}  // namespace

TEST(TrainDataProxy, CountsTrainingHeroesAndFindsTheFirstById) {
    TrainDataProxy proxy;
    EXPECT_EQ(proxy.currTrainNum(), 0);
    proxy.heros = RecordList::of(
        Value::array({shortRow("4001,0001", true), shortRow("4001,0002", false), shortRow("4001,0003", true),
                      shortRow("4001,0002", true)}),
        &HeroInfo::fromShortListRow);
    // The count goes by rows, not by distinct ids: rows 0, 2 and 3 train, and row 3 repeats the id
    // of row 1.
    EXPECT_EQ(proxy.currTrainNum(), 3);

    // The id stands at indexes 1 and 3; comparing pointers shows that the earlier record wins.
    EXPECT_EQ(TrainDataProxy::findHero(proxy.heros, "4001,0002"), proxy.heros[1]);
    EXPECT_EQ(TrainDataProxy::findHero(proxy.heros, "4001,0009"), nullptr);
    EXPECT_EQ(TrainDataProxy::findHero(proxy.heros, ""), nullptr);
    EXPECT_EQ(TrainDataProxy::findHero({}, "4001,0001"), nullptr);
}

TEST(TrainDataProxy, AnEchoFindsTheOwnHeroItNames) {
    TrainDataProxy proxy;
    proxy.heros = RecordList::of(Value::array({shortRow("4001,0007", false), shortRow("4001,123456", true)}),
                                 &HeroInfo::fromShortListRow);
    EXPECT_EQ(proxy.echoedHero(40010007u), proxy.heros[0]);
    EXPECT_EQ(proxy.echoedHero(4001123456u), proxy.heros[1]);
    // 40010008 is a well-formed echo whose hero is not in the list, while 0 below names no id at
    // all; both give null.
    EXPECT_EQ(proxy.echoedHero(40010008u), nullptr);
    EXPECT_EQ(proxy.echoedHero(0u), nullptr);
}

TEST(TrainDataProxy, StartsWithEmptyListsOneFormationAndNoItemDetails) {
    TrainDataProxy proxy;
    EXPECT_EQ(proxy.equipment, nullptr);
    EXPECT_TRUE(proxy.heros.empty());
    EXPECT_TRUE(proxy.unTrainHeros.heros.empty());
    EXPECT_TRUE(proxy.unTrainHeros.trainModes.empty());
    EXPECT_TRUE(proxy.CurFormation.OpenBlocks.empty());
    EXPECT_TRUE(proxy.CultivateModes.isArray());
    EXPECT_FALSE(proxy.canBuyTrainSpace);
}
