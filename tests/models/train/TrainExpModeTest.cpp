/*
 * Checks how a training mode row becomes a record, and that a bad id makes no record at all.
 */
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

TEST(TrainExpMode, ARowWhoseIdIsNoModeMakesNone) {
    // 0 and 7 sit just outside the accepted ids, of which 1 and 6 are tried below.
    for (const Value& id : {Value(0), Value(7), Value(-1), Value("x"), Value()}) {
        EXPECT_EQ(TrainExpMode::fromRow(Value::array({id, "Odd", 100, "1001,0006", 5})), nullptr) << id.toString();
    }
    // Missing columns do not reject a row; only the id decides.
    EXPECT_EQ(TrainExpMode::fromRow(Value::array({1, "Normal"}))->Id, 1);
    EXPECT_EQ(TrainExpMode::fromRow(Value::array({"6", "Supreme"}))->Id, 6);
}
