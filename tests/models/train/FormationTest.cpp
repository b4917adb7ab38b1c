/*
 * Checks how Formation reads its list row and how setBlocks refills an existing record. OpenBlocks
 * and BlockHeros run in parallel, so an entry dropped from one must be dropped from the other or
 * heroes end up on the wrong block. The list row fills only OpenBlocks; heroes and locks come with
 * setBlocks.
 */
#include "models/train/Formation.h"

#include <gtest/gtest.h>

using kestoria::Formation;
using platform::Value;

TEST(Formation, ListRowTakesOpenBlocksFromColumnZeroOfItsNestedRows) {
    const auto f = Formation::fromRow(Value::array(
        {"4020,0001", true, "Wedge", "3", "Sharp front", Value::array({Value::array({2, "x"}), Value::array({5})})}));
    EXPECT_EQ(f->Id, "4020,0001");
    EXPECT_TRUE(f->IsDefault);
    EXPECT_EQ(f->Name, "Wedge");
    EXPECT_EQ(f->Lv, "3");
    EXPECT_EQ(f->Introduction, "Sharp front");
    // The "x" beside block 2 is ignored: a list row's nested rows give block numbers and no
    // heroes.
    EXPECT_EQ(f->OpenBlocks, (std::vector<std::int32_t>{2, 5}));
    EXPECT_TRUE(f->BlockHeros.empty());

    EXPECT_TRUE(Formation::fromRow(Value::array({"4020,0002", false, "Line", "1", "", Value::array()}))->OpenBlocks.empty());
}

TEST(Formation, BlocksReplyEmptiesAndRefillsBlocksAndReplacesLocks) {
    Formation f;
    f.Id = "4020,0001";
    f.setBlocks(Value::array({Value::array({1, "4001,0001"}), Value::array({5, "4001,0002"}), Value::array({9, ""})}),
                Value::array({0, 0, 3, 4, 6}));
    EXPECT_EQ(f.OpenBlocks, (std::vector<std::int32_t>{1, 5, 9}));
    // Block 9 is open with nobody on it; its empty id is kept so that index 2 still means block 9
    // in both lists.
    EXPECT_EQ(f.BlockHeros, (std::vector<std::string>{"4001,0001", "4001,0002", ""}));
    ASSERT_EQ(f.lockList.size(), 5u);
    EXPECT_EQ(f.lockList[2], Value(3));
    EXPECT_EQ(f.lockList[4], Value(6));

    // An empty list and a null must clear what the first call left, not add to it, while the id
    // stays.
    f.setBlocks(Value::array(), Value());
    EXPECT_TRUE(f.OpenBlocks.empty());
    EXPECT_TRUE(f.BlockHeros.empty());
    EXPECT_EQ(f.lockList.size(), 0u);
    EXPECT_EQ(f.Id, "4020,0001");
}

// Numbers that name no block (outside 1 to 9, or no number) are skipped together with their
// hero; the lock list keeps its first two entries whatever they hold.
TEST(Formation, NumbersThatNameNoBlockAreSkipped) {
    const auto f = Formation::fromRow(Value::array(
        {"4020,0001", true, "Wedge", "3", "", Value::array({Value::array({0}), Value::array({"4"}), Value::array({10}),
                                                            Value::array({"x"}), Value::array({9})})}));
    // The text "4" counts as the number 4; 0 and 10 fall just outside the range and "x" is no
    // number.
    EXPECT_EQ(f->OpenBlocks, (std::vector<std::int32_t>{4, 9}));

    Formation cur;
    cur.setBlocks(Value::array({Value::array({-1, "4001,0001"}), Value::array({3, "4001,0002"}),
                                Value::array({12, "4001,0003"}), Value::array(), Value::array({"7", "4001,0004"})}),
                  Value::array({"a", 99, 10, 2, 0, "8"}));
    // Blocks -1 and 12 and the row without columns drop out, so 3 and "7" close up to indexes 0
    // and 1, as do their heroes.
    EXPECT_EQ(cur.OpenBlocks, (std::vector<std::int32_t>{3, 7}));
    EXPECT_EQ(cur.BlockHeros, (std::vector<std::string>{"4001,0002", "4001,0004"}));
    // "a" and 99 survive as the first two entries; after them 10 and 0 are dropped, and 2 and "8"
    // remain.
    EXPECT_TRUE(Value::deepEquals(cur.lockList, Value::array({"a", 99, 2, 8})));
}
