#include "models/train/TrainExpMode.h"

#include <gtest/gtest.h>

using kestoria::TrainExpMode;
using platform::Value;

TEST(TrainExpMode, ModeRowFillsEveryColumn) {
    const auto mode = TrainExpMode::fromRow(Value::array({4, "Expert", 200, "1001,0006", 0}));
    EXPECT_EQ(mode->Id, 4);
    EXPECT_EQ(mode->Name, "Expert");
    EXPECT_EQ(mode->AddedExp, 200);
    EXPECT_EQ(mode->CostType, "1001,0006");
    EXPECT_EQ(mode->CostNum, 0);
}
