/*
 * Checks that one power-up reply fills a HeroCultivateInfo in place and that its mode list is
 * rebuilt on each read. Plain fields and Modes differ on a short reply: the fields keep their old
 * values, the modes are emptied.
 */
#include "models/train/HeroCultivateInfo.h"

#include <gtest/gtest.h>

using kestoria::CultivateMode;
using kestoria::HeroCultivateInfo;
using platform::Value;

namespace {

// The modes go last, in column 20, behind the flag, the message and 18 values; the full flags
// alternate so that neighbours cannot be mixed up unnoticed.
Value powerUpReply(Value modes) {
    return Value::array({true, "", "3", "1", true, "50", "4", false, "60", "5", true, "70", "6", false, 8, false, 9,
                         true, 10, false, modes});
}

}  // namespace

TEST(HeroCultivateInfo, PowerUpReplyFillsEveryFieldAndReplacesTheModes) {
    HeroCultivateInfo state;
    // A leftover mode makes the size check below fail with 3 if the reply is appended instead of
    // replacing the list.
    state.Modes.push_back(std::make_shared<CultivateMode>());
    state.readPowerUpState(powerUpReply(Value::array(
        {Value::array({"9001,0001", "Plain", "1001,0001", 100}), Value::array({"9001,0002", "Fine", "1001,0006", 5})})));
    EXPECT_EQ(state.SoldierLv, "3");
    EXPECT_EQ(state.RetrainLv, "1");
    EXPECT_TRUE(state.IsRetrain);
    EXPECT_EQ(state.OldT, "50");
    EXPECT_EQ(state.OldAttachT, "4");
    EXPECT_FALSE(state.OldTIsFull);
    EXPECT_EQ(state.OldY, "60");
    EXPECT_EQ(state.OldAttachY, "5");
    EXPECT_TRUE(state.OldYIsFull);
    EXPECT_EQ(state.OldZ, "70");
    EXPECT_EQ(state.OldAttachZ, "6");
    EXPECT_FALSE(state.OldZIsFull);
    // The new values are held as numbers, while the old ones above are held as text.
    EXPECT_EQ(state.NewT, 8);
    EXPECT_FALSE(state.NewTIsFull);
    EXPECT_EQ(state.NewY, 9);
    EXPECT_TRUE(state.NewYIsFull);
    EXPECT_EQ(state.NewZ, 10);
    EXPECT_FALSE(state.NewZIsFull);
    ASSERT_EQ(state.Modes.size(), 2u);
    EXPECT_EQ(state.Modes[1]->Id, "9001,0002");
    EXPECT_EQ(state.Modes[1]->Name, "Fine");
    EXPECT_EQ(state.Modes[1]->CostType, "1001,0006");
    EXPECT_EQ(state.Modes[1]->CostValue, 5);

    state.readPowerUpState(powerUpReply(Value::array()));
    EXPECT_TRUE(state.Modes.empty());
    state.Modes.push_back(std::make_shared<CultivateMode>());
    // This reply ends before the modes column, and the mode just added must still go.
    state.readPowerUpState(Value::array({true, ""}));
    EXPECT_TRUE(state.Modes.empty());
    EXPECT_EQ(state.NewZ, 10);  // fields the reply lacks keep their values
}
