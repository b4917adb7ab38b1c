/*
 * Feeds a press and a release to the recognizer and checks that only quick, long enough and mostly
 * straight movements give a direction.
 */
#include "platform/input/SwipeRecognizer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using platform::Point;
using platform::SwipeRecognizer;

TEST(SwipeRecognizer, TellsSwipesFromTapsDragsAndDiagonals) {
    struct Case {
        std::string what;
        Point to;
        int ms;
        std::optional<std::pair<int, int>> offsets;
    };
    const Case cases[] = {
        {"right", {140, 100}, 100, std::pair{1, 0}},
        {"left", {60, 100}, 100, std::pair{-1, 0}},
        {"down", {100, 150}, 100, std::pair{0, 1}},
        {"up", {100, 20}, 100, std::pair{0, -1}},
        {"right with a little drift", {160, 125}, 100, std::pair{1, 0}},
        {"just the shortest", {100 + SwipeRecognizer::MIN_DISTANCE, 100}, 0, std::pair{1, 0}},
        {"too short", {139, 100}, 100, std::nullopt},
        {"a tap", {100, 100}, 50, std::nullopt},
        {"diagonal", {160, 160}, 100, std::nullopt},
        {"just in time", {200, 100}, static_cast<int>(SwipeRecognizer::MAX_DURATION_MS), std::pair{1, 0}},
        {"too slow: a drag", {200, 100}, static_cast<int>(SwipeRecognizer::MAX_DURATION_MS) + 1, std::nullopt},
    };
    for (const auto& c : cases) {
        SwipeRecognizer r;
        // Each press starts at (100, 100) at time 1000, so {140, 100} is 40 to the right and
        // passes, while {139, 100} is 39 and fails. A movement exactly at the distance or time
        // limit still counts.
        r.begin({100, 100}, 1000);
        const auto swipe = r.end(c.to, 1000 + c.ms);
        ASSERT_EQ(swipe.has_value(), c.offsets.has_value()) << c.what;
        if (!swipe) continue;
        EXPECT_EQ(swipe->offsetX, c.offsets->first) << c.what;
        EXPECT_EQ(swipe->offsetY, c.offsets->second) << c.what;
    }

    SwipeRecognizer unpressed;
    // Without begin() there is no start to measure from, so even an end far off gives nothing.
    EXPECT_FALSE(unpressed.end({500, 100}, 0).has_value());
}
