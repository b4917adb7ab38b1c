/*
 * Checks a seeded random source: equal seeds repeat a sequence, ranges are kept with both ends
 * included, and values spread evenly enough. The seeds are fixed, so each check gives the same
 * result on every run.
 */
#include "platform/core/Random.h"

#include "platform/core/SingletonReset.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <limits>
#include <set>
#include <vector>

using platform::Random;

namespace {

// Advances the source by count draws, so a second call continues the sequence instead of repeating
// it.
std::vector<std::int64_t> draws(Random& random, int count, std::int64_t low, std::int64_t high) {
    std::vector<std::int64_t> out;
    for (int i = 0; i < count; ++i) out.push_back(random.between(low, high));
    return out;
}

}  // namespace

TEST(Random, OneSeedGivesOneSequenceAndSeedingAgainStartsItOver) {
    Random a(42);
    Random b(42);
    Random other(43);
    const auto first = draws(a, 20, 0, 80);
    EXPECT_EQ(first, draws(b, 20, 0, 80));
    EXPECT_NE(first, draws(other, 20, 0, 80));
    a.seed(42);
    EXPECT_EQ(draws(a, 20, 0, 80), first);
}

TEST(Random, BetweenStaysInItsRangeAndReachesBothEnds) {
    Random random(7);
    std::set<std::int64_t> seen;
    // Five possible values over 2000 draws come up about 400 times each, so a missing end would
    // mean that it cannot be reached.
    for (const auto v : draws(random, 2000, -2, 2)) {
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 2);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<std::int64_t>{-2, -1, 0, 1, 2}));

    EXPECT_EQ(random.between(5, 5), 5);
    EXPECT_EQ(random.between(5, 1), 5);  // an empty range gives its low end
    constexpr auto LOW = std::numeric_limits<std::int64_t>::min();
    constexpr auto HIGH = std::numeric_limits<std::int64_t>::max();
    // The whole range holds 2^64 values, one more than an unsigned 64-bit number can express, so
    // computing its size needs a special case.
    const auto any = random.between(LOW, HIGH);  // the whole range: no overflow (checked under the sanitizers)
    EXPECT_NE(any, random.between(LOW, HIGH));
    for (const auto v : draws(random, 50, HIGH - 1, HIGH)) EXPECT_GE(v, HIGH - 1);
}

TEST(Random, CoinAndFractionSpreadOverTheirValues) {
    Random random(11);
    int heads = 0;
    for (int i = 0; i < 1000; ++i) heads += random.coin() ? 1 : 0;
    // About 500 heads are expected; the margin of 100 is over six standard deviations.
    EXPECT_GT(heads, 400);
    EXPECT_LT(heads, 600);
    // Both start at the opposite end, so that the draws pull them apart.
    double low = 1;
    double high = 0;
    for (int i = 0; i < 1000; ++i) {
        const double f = random.fraction();
        ASSERT_GE(f, 0.0);
        ASSERT_LT(f, 1.0);
        low = std::min(low, f);
        high = std::max(high, f);
    }
    EXPECT_LT(low, 0.05);
    EXPECT_GT(high, 0.95);
}

TEST(Random, TheSharedSourceIsOneObjectThatATestCanSeed) {
    Random& shared = Random::shared();
    EXPECT_EQ(&shared, &Random::shared());
    shared.seed(99);
    Random same(99);
    EXPECT_EQ(draws(shared, 10, 0, 1000), draws(same, 10, 0, 1000));
    // The shared reference is not used after this, as the reset may drop the object behind it.
    platform::SingletonReset::resetAll();
}
