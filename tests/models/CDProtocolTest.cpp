/*
 * Checks two lookups of the cooldown table: the ruby price for skipping the minutes left, with a
 * divisor for each kind, and the pause that belongs to an action id.
 */
#include "models/protocol/CDProtocol.h"

#include <gtest/gtest.h>

using kestoria::CDProtocol;

TEST(CDProtocol, RubyPriceIsTheWholePartOfMinutesOverTheKindsDivisorPlusOne) {
    using Price = std::int32_t (*)(double);
    struct Case {
        const char* what;
        Price price;
        double minutes;
        std::int32_t want;
    };
    // The one is added before the fraction is cut: research at 30 minutes is 30 / 4.5 + 1 = 7.67,
    // so 7. Zero minutes still cost 1. At -3 minutes the sum is -0.6 + 1 = 0.4, which gives 0;
    // cutting first and adding afterwards would give 1.
    const Case cases[] = {
        {"research 30 min (d 4.5)", &CDProtocol::getTechCdCost, 30, 7},
        {"research 4.5 min", &CDProtocol::getTechCdCost, 4.5, 2},
        {"enhance 59.9 min (d 5)", &CDProtocol::getEnhanceCdCost, 59.9, 12},
        {"enhance 0 min", &CDProtocol::getEnhanceCdCost, 0, 1},
        {"building 30 s (d 8)", &CDProtocol::getBuildingCdCost, 0.5, 1},
        {"building 16 min", &CDProtocol::getBuildingCdCost, 16, 3},
        {"levy 60 min (d 6)", &CDProtocol::getLevyCdCost, 60, 11},
        {"orders 10 min (d 5)", &CDProtocol::getOrderCdCost, 10, 3},
        {"training 11.9 min (d 6)", &CDProtocol::getTrainCdCost, 11.9, 2},
        {"smelting 25 min (d 5)", &CDProtocol::getSmeltingCdCost, 25, 6},
        {"zeppelin 12 min (d 6)", &CDProtocol::getZeppelinCdCost, 12, 3},
        {"past end: cut toward zero", &CDProtocol::getEnhanceCdCost, -3, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.price(c.minutes), c.want) << c.what;
}

TEST(CDProtocol, ActionPausesByIdAndZeroWithoutRow) {
    struct Case {
        std::string_view id;
        std::int32_t want;
    };
    // An id without a row and the empty id both read as 0, so a caller can't tell them from a
    // pause of zero.
    for (auto [id, want] : {Case{"4008,0021", 1}, Case{"4008,0022", 4}, Case{"4008,0026", 4}, Case{"4008,0028", 1},
                            Case{"4008,0029", 0}, Case{"", 0}})
        EXPECT_EQ(CDProtocol::getActionCdById(id), want) << id;
}
