#include "models/train/TrainDataProxy.h"

#include "utils/RecordList.h"

#include <gtest/gtest.h>

using kestoria::HeroInfo;
using kestoria::RecordList;
using kestoria::TrainDataProxy;
using kestoria::TrainMode;
using platform::Value;

namespace {

Value shortRow(const char* id, bool training) { return Value::array({id, "n", "1", "4012,0001", 1, training}); }

}  // namespace

TEST(TrainDataProxy, CountsTrainingHeroesAndFindsTheFirstById) {
    TrainDataProxy proxy;
    EXPECT_EQ(proxy.currTrainNum(), 0);
    proxy.heros = RecordList::of(
        Value::array({shortRow("4001,0001", true), shortRow("4001,0002", false), shortRow("4001,0003", true),
                      shortRow("4001,0002", true)}),
        &HeroInfo::fromShortListRow);
    EXPECT_EQ(proxy.currTrainNum(), 3);

    EXPECT_EQ(TrainDataProxy::findHero(proxy.heros, "4001,0002"), proxy.heros[1]);
    EXPECT_EQ(TrainDataProxy::findHero(proxy.heros, "4001,0009"), nullptr);
    EXPECT_EQ(TrainDataProxy::findHero(proxy.heros, ""), nullptr);
    EXPECT_EQ(TrainDataProxy::findHero({}, "4001,0001"), nullptr);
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

    // Training durations are written by index: a shorter reply leaves the older third entry.
    const auto durations = [](std::initializer_list<int> ids) {
        Value rows = Value::array();
        for (int id : ids) rows.push(Value::array({id, 60, "1001,0001", 1}));
        return rows;
    };
    RecordList::writeByIndex(proxy.trainModes, durations({1, 2, 3}), &TrainMode::fromRow);
    RecordList::writeByIndex(proxy.trainModes, durations({7, 8}), &TrainMode::fromRow);
    ASSERT_EQ(proxy.trainModes.size(), 3u);
    EXPECT_EQ(proxy.trainModes[0]->Id, 7);
    EXPECT_EQ(proxy.trainModes[1]->Id, 8);
    EXPECT_EQ(proxy.trainModes[2]->Id, 3);
}
