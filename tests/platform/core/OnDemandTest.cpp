/*
 * Checks a holder that makes its block only at the first fill(), reads as a default block until
 * then, and copies deeply.
 */
#include "platform/core/OnDemand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Block {
    std::string name = "unset";
    std::vector<int> marks;
};

struct Holder {
    platform::OnDemand<Block> block;
};

}  // namespace

TEST(OnDemand, ReadsAsMadeUntilFilledAndCopiesItsOwnBlock) {
    Holder a;
    EXPECT_FALSE(a.block.filled());
    EXPECT_EQ(a.block->name, "unset");
    EXPECT_TRUE(a.block->marks.empty());
    EXPECT_FALSE(a.block.filled()) << "reading makes no block";

    a.block.fill().name = "first";
    // This appends to the block that the first fill() made; a fresh one would have lost the name.
    a.block.fill().marks.push_back(1);
    EXPECT_EQ(a.block->name, "first") << "a second fill() writes to the same block";
    EXPECT_EQ(a.block->marks, (std::vector<int>{1}));

    Holder b = a;
    b.block.fill().name = "second";
    EXPECT_EQ(a.block->name, "first") << "the copy has a block of its own";
    EXPECT_EQ(b.block->marks, (std::vector<int>{1}));

    Holder unfilled;
    // Assigning an unfilled holder takes the block away again, so reads return to the defaults.
    b = unfilled;
    EXPECT_FALSE(b.block.filled());
    EXPECT_EQ(b.block->name, "unset");
    Holder moved = std::move(a);
    EXPECT_EQ(moved.block->name, "first");
}
