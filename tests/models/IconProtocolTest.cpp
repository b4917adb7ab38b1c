/*
 * Checks that all 43 icon rows stand in number order and that each asset class is its id behind
 * "main.".
 */
#include "models/protocol/IconProtocol.h"

#include <gtest/gtest.h>

#include <cstdio>

using kestoria::IconProtocol;

TEST(IconProtocol, RowsCarryTheirIdAndAssetClass) {
    ASSERT_EQ(IconProtocol::items.size(), 43u);
    for (std::size_t i = 0; i < IconProtocol::items.size(); ++i) {
        char id[32];
        // Numbers start at 1 and are padded to three digits: index 41 gives Icon_S042.
        std::snprintf(id, sizeof id, "Icon_S%03zu", i + 1);
        EXPECT_EQ(IconProtocol::items[i]->id(), id);
        EXPECT_EQ(IconProtocol::items[i]->iconClassName(), std::string("main.") + id);
    }
    EXPECT_EQ(IconProtocol::ICON_S042.iconClassName(), "main.Icon_S042");
}
