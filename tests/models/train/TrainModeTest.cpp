/*
 * Checks that a four-column duration row fills the record by position, with the cost type as text
 * and the rest as numbers.
 */
#include "models/train/TrainMode.h"

#include <gtest/gtest.h>

using kestoria::TrainMode;
using platform::Value;

TEST(TrainMode, DurationRowFillsEveryColumn) {
    const auto duration = TrainMode::fromRow(Value::array({2, 480, "1001,0001", 3000}));
    EXPECT_EQ(duration->Id, 2);
    EXPECT_EQ(duration->TrainTime, 480);
    EXPECT_EQ(duration->CostType, "1001,0001");
    EXPECT_EQ(duration->CostNum, 3000);
}
